#include "source/previa/LeituraPlanilha.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apoio/PastaTemporaria.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = VERSALTO_FIXTURES;

class LeituraPlanilha : public ::testing::Test {
 protected:
  ~LeituraPlanilha() override { fs::remove_all(pasta_); }

  // A copy of a fixture under another name.
  fs::path Copia(const fs::path& fixture, const std::string& nome) {
    fs::copy_file(fixture, pasta_ / nome, fs::copy_options::overwrite_existing);
    return pasta_ / nome;
  }

  static std::string Mensagem(const fs::path& arquivo) {
    try {
      LePlanilha(arquivo);
    } catch (const FalhaFormato& f) {
      return Cp1252ParaUtf8(f.what());
    }
    return "(lida sem falha)";
  }

  fs::path pasta_ = teste::PastaTemporariaNova();
};

// The reader is chosen by what the file holds, whatever its name says.
TEST_F(LeituraPlanilha, LeitorEscolhidoPeloConteudo) {
  struct Caso {
    fs::path fixture;
    const char* nome;
    FormatoPlanilha formato;
  };
  const fs::path xlsx = kFixtures / "planilhas" / "varias_folhas.xlsx";
  const fs::path xls = kFixtures / "planilhas" / "varias_folhas.xls";
  const Caso casos[] = {
      {xlsx, "pacote.xls", FormatoPlanilha::Xlsx},  {xlsx, "pacote.xlsm", FormatoPlanilha::Xlsx},
      {xlsx, "pacote.xltx", FormatoPlanilha::Xlsx}, {xlsx, "pacote", FormatoPlanilha::Xlsx},
      {xls, "composto.xlsx", FormatoPlanilha::Xls}, {xls, "composto.XLSX", FormatoPlanilha::Xls},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    fs::path arquivo = Copia(c.fixture, c.nome);
    EXPECT_EQ(FormatoDaPlanilha(arquivo), c.formato);
    EXPECT_EQ(LePlanilha(arquivo).Celula(0, 0), "primeira folha");
  }
}

// Workbooks of other formats are refused with the format they have and what to do, whatever
// their name; a file that is no workbook at all gets the message of its extension's reader.
TEST_F(LeituraPlanilha, OutrosFormatosRecusadosPeloNome) {
  const std::string salve = ", que não é lida: salve-a como Pasta de Trabalho do Excel (.xlsx).";
  struct Caso {
    const char* fixture;
    const char* nome;
    std::string motivo;
  };
  const Caso casos[] = {
      {"opendocument.ods", "planilha.xlsx", "o arquivo é uma planilha OpenDocument (.ods)" + salve},
      {"opendocument.ods", "planilha.xls", "o arquivo é uma planilha OpenDocument (.ods)" + salve},
      {"binaria.xlsb", "binaria.xlsx",
       "o arquivo é uma pasta de trabalho binária do Excel (.xlsb)" + salve},
      {"binaria.xlsb", "binaria.xls",
       "o arquivo é uma pasta de trabalho binária do Excel (.xlsb)" + salve},
      {"texto.xlsx", "texto.xlsx", "o arquivo não é um pacote zip, como todo arquivo .xlsx."},
      {"texto.xlsx", "texto.xls", "o arquivo não é uma pasta de trabalho do Excel 97-2003 (.xls)."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Mensagem(Copia(kFixtures / "planilhas" / c.fixture, c.nome)),
              "Não foi possível ler a planilha \"" + std::string(c.nome) + "\": " + c.motivo);
  }
}

// The same numbers in both readers: NaN and infinities (#NUM!), dates past 31/12/9999 (the
// number form), ties at the 15th digit (away from zero) and values just below a tie, rounded
// once from the binary value. Each row names its case in A, holds the cell in B and the text
// expected in C.
TEST_F(LeituraPlanilha, LimitesNumericosIguaisNosDoisLeitores) {
  Planilha xls = LePlanilha(kFixtures / "xls" / "limites.xls");
  Planilha xlsx = LePlanilha(kFixtures / "planilhas" / "limites.xlsx");
  ASSERT_EQ(xls.QuantidadeLinhas(), 18);
  ASSERT_EQ(xlsx.QuantidadeLinhas(), xls.QuantidadeLinhas());
  for (int64_t l = 0; l < xls.QuantidadeLinhas(); ++l) {
    SCOPED_TRACE(xls.Celula(l, 0));
    EXPECT_EQ(xlsx.Celula(l, 0), xls.Celula(l, 0));
    EXPECT_EQ(xls.Celula(l, 1), xls.Celula(l, 2));
    EXPECT_EQ(xlsx.Celula(l, 1), xlsx.Celula(l, 2));
  }
}

}  // namespace
}  // namespace versalto
