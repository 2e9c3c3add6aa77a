#include <gtest/gtest.h>

#include "apoio/ExecutaCli.h"
#include "apoio/PastaProgramaTemporaria.h"
#include "support/Arquivos.h"

namespace versalto {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VERSALTO_FIXTURES) / "modelo";

TEST(ComandosModelo, CatalogoGravaATabelaRecemMontada) {
  teste::PastaProgramaTemporaria pasta;
  std::filesystem::path destino = pasta() / "com espaço.xml";
  teste::SaidaCli r = teste::ExecutaCli({"catalogo", destino.string()}, pasta());
  EXPECT_EQ(r.status, 0) << r.erros;
  EXPECT_EQ(LeArquivo(destino), LeArquivo(kFixtures / "catalogo.xml"));

  r = teste::ExecutaCli({"catalogo", (pasta() / "falta" / "x.xml").string()}, pasta());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.erros.find("Não foi possível criar o arquivo"), std::string::npos) << r.erros;
}

TEST(ComandosModelo, ParametrizacaoMostraAVersaoAtualDeCadaLinha) {
  teste::PastaProgramaTemporaria pasta;
  std::filesystem::path arquivo = kFixtures / "registro_alteracoes.xml";
  std::string antes = LeArquivo(arquivo);
  teste::SaidaCli r = teste::ExecutaCli({"parametrizacao", arquivo.string()}, pasta());
  EXPECT_EQ(r.status, 0) << r.erros;
  EXPECT_EQ(r.saida,
            "CAMPO\tDESCRICAO\tTIPO\tREGISTRO\tCOLUNA\tPOSINI\tTAMANHO\tPADRAO\tFORMATO\tCONDICAO\t"
            "DEFAULT\tOBSERVACAO\tORDEM\tMANDATORIO\n"
            "mvtmp_codcliente\tCNPJ do Segurado\tInteiro\t\t3\t\t14\t\t\t\t\t\t1\tS\n"
            "mvtmp_numero\tNúmero do Documento\tInteiro\t\t\t7\t\t\t6-Digitos\t\t\t\t3\tS\n"
            "mvtmp_ramo\tRamo\tTexto(2)\t\t\t\t\t21-TN\t\t21|TN|21;\\r\\n32\\tx\\\\y\t\t\t4\tS\n"
            "mvtmp_origem\tOrigem\tTexto(2)\t\t38\t\t2\t\t\t\t\t\t7\tS\n"
            "mvtmp_destino\tDestino\tTexto(2)\t\t41\t\t2\t\t\t\t\t\t8\tS\n");
  EXPECT_EQ(LeArquivo(arquivo), antes);
}

TEST(ComandosModelo, ParametrizacaoIlegivelSaiComMensagem) {
  teste::PastaProgramaTemporaria pasta;
  std::string truncado = LeArquivo(kFixtures / "catalogo.xml").substr(0, 700);
  GravaArquivoAtomico(pasta() / "ruim.xml", truncado);
  teste::SaidaCli r =
      teste::ExecutaCli({"parametrizacao", (pasta() / "ruim.xml").string()}, pasta());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.saida, "");
  EXPECT_NE(r.erros.find("ruim.xml' não é um pacote de dados válido: o arquivo termina antes"),
            std::string::npos)
      << r.erros;
  EXPECT_EQ(LeArquivo(pasta() / "ruim.xml"), truncado);

  r = teste::ExecutaCli({"parametrizacao"}, pasta());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.erros.find("Uso: versalto-cli parametrizacao"), std::string::npos);
}

}  // namespace
}  // namespace versalto
