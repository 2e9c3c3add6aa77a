#include "support/PastasPrograma.h"

#include <gtest/gtest.h>

#include "apoio/AmbienteMaquina.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;

// Where each file of the program lands, from P (root/prog) and from its parent (root).
TEST(PastasPrograma, CadaLugarAPartirDaPastaDoPrograma) {
  AmbienteMaquina maquina;
  const std::filesystem::path& p = maquina.pasta;
  const std::filesystem::path& pai = maquina.raiz;
  struct Caso {
    std::filesystem::path obtido;
    std::filesystem::path esperado;
  };
  for (const Caso& c : {
           Caso{PastaLayouts(), p / "Layouts"},
           Caso{PastaDoTipo(TipoArquivo::Simples), p / "Layouts" / "Simples"},
           Caso{PastaDoTipo(TipoArquivo::HeaderDetalhe), p / "Layouts" / "Header_Detalhe"},
           Caso{PastaDoTipo(TipoArquivo::PlanilhaExcel), p / "Layouts" / "Planilha_Excel"},
           Caso{PastaDoTipo(TipoArquivo::TextoSeparador), p / "Layouts" / "Texto_com_separador"},
           Caso{CaminhoTempXml(), p / "Temp.xml"},
           Caso{CaminhoModeloXml(), p / "template_xml_outros.txt"},
           Caso{PastaLog(), p / "Log"},
           Caso{PastaLogGeral(), pai / "Log"},
           Caso{PastaSaida(), pai / "cnv"},
           Caso{PastaImagens(), pai / "Img"},
       }) {
    EXPECT_EQ(c.obtido.lexically_normal(), c.esperado) << c.obtido;
  }
}

}  // namespace
}  // namespace versalto
