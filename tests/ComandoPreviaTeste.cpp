// versalto-cli previa, run as a program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apoio/ExecutaCli.h"

namespace {

namespace fs = std::filesystem;
using versalto::teste::SaidaCli;

// Each test gets its own folder under the system temporary folder. Its name joins the run's random
// seed and the test name, so repeated or parallel runs do not share files.
class ComandoPrevia : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ =
        fs::temp_directory_path() /
        ("versalto_previa_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(pasta_);
  }
  // Removes the folder and everything the test or the command wrote into it.
  void TearDown() override { fs::remove_all(pasta_); }

  // Puts the "previa" subcommand before the caller's arguments and hands pasta_ to ExecutaCli with
  // them.
  SaidaCli Previa(std::vector<std::string> argumentos) {
    argumentos.insert(argumentos.begin(), "previa");
    return versalto::teste::ExecutaCli(argumentos, pasta_);
  }

  fs::path pasta_;
};

// The fixture root comes from the build definition VERSALTO_FIXTURES; paths under it are built by
// plain string concatenation with "/".
const std::string kFixtures = VERSALTO_FIXTURES;
const std::string kTexto = kFixtures + "/texto/";

// The separator is trimmed as the separator dialog trims it.
TEST_F(ComandoPrevia, GradeDoSeparadorComTabulacoesEmUtf8) {
  // All three spellings must give the same grid, because the separator is trimmed down to ";". A
  // quoted "A;B" stays one cell, and cells print joined by tabs.
  for (const char* separador : {";", " ; ", "\t;\r\n"}) {
    SaidaCli r = Previa(
        {"--tipo", "separador", "--separador", separador, "--arquivo", kTexto + "separador.csv"});
    EXPECT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(r.saida,
              "numero\tsérie\tvalor\n"
              "1\tA;B\t10,50\n"
              "2\t C \tdiz \"oi\"\n"
              "3\n"
              "Total de Registros: 4\n")
        << "[" << separador << "]";
  }
}

TEST_F(ComandoPrevia, CelulaComTabulacaoEBarraEscapadas) {
  fs::path arquivo = pasta_ / "escape.csv";
  std::ofstream(arquivo, std::ios::binary) << "\"a\tb\";c\\d\r\n";
  SaidaCli r = Previa({"--tipo", "separador", "--separador", ";", "--arquivo", arquivo.string()});
  EXPECT_EQ(r.saida, "a\\tb\tc\\\\d\nTotal de Registros: 1\n");
}

TEST_F(ComandoPrevia, LinhasDoTextoETotal) {
  // Four lines are printed, but the total is 2, so the total does not count text lines.
  SaidaCli r = Previa({"--tipo", "header-detalhe", "--arquivo", kTexto + "header_detalhe.txt"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.saida,
            "H0001CLIENTE UM\nD0001PRODUTO A  0010\nH0002CLIENTE DOIS\nD0002PRODUTO B  0020\n"
            "Total de Registros: 2\n");
}

TEST_F(ComandoPrevia, PlanilhaXls) {
  SaidaCli r = Previa({"--tipo", "planilha", "--arquivo", kFixtures + "/xls/tipos_biff8.xls"});
  EXPECT_EQ(r.status, 0) << r.erros;
  // Only the first row is compared exactly; later rows are checked by a fragment and by the
  // closing total.
  EXPECT_EQ(r.saida.substr(0, r.saida.find('\n')),
            "compartilhado\tAção\t?mega\trico\trótulo\trico rstring");
  EXPECT_NE(r.saida.find("\nTrue\tFalse\t#DIV/0!"), std::string::npos);
  EXPECT_TRUE(r.saida.ends_with("\nTotal de Registros: 8\n"));
}

TEST_F(ComandoPrevia, PlanilhaXlsxTerminaSemTotal) {
  SaidaCli r = Previa({"--tipo", "planilha", "--arquivo", kFixtures + "/planilhas/lacunas.xlsx"});
  EXPECT_EQ(r.status, 0) << r.erros;
  // A .xlsx preview has no total line: an empty row prints as an empty line, and missing cells
  // before a value as empty tab slots.
  EXPECT_EQ(r.saida, "a1\n\n\t\tc3\n\n\t5\n\n");
}

// Each row up to its own last cell: a sheet with cells at A1 and XFD1048576 prints a million
// short lines, not a million lines of 16,383 tabs.
TEST_F(ComandoPrevia, PlanilhaLargaEscreveCadaLinhaAteSuaUltimaCelula) {
  SaidaCli r = Previa({"--tipo", "planilha", "--arquivo", kFixtures + "/planilhas/extremos.xlsx"});
  EXPECT_EQ(r.status, 0) << r.erros;
  ASSERT_TRUE(r.saida.starts_with("1\n\n\n"));
  // The size adds up as 2 bytes for "1\n", one "\n" for each of the 1048574 empty rows, 16383 tabs
  // plus "2\n" for the last row, and a final "\n".
  EXPECT_EQ(r.saida.size(), 2 + (1048576 - 2) + 16383 + 2 + 1);
  EXPECT_TRUE(r.saida.ends_with("\n" + std::string(16383, '\t') + "2\n\n"));
}

TEST_F(ComandoPrevia, FalhasNaSaidaDeErrosComStatus2) {
  struct Caso {
    std::vector<std::string> argumentos;
    std::string mensagem;
  };
  // Every case must exit 2, print nothing on standard output and write exactly its message on
  // standard error. A separator of only blanks counts as missing, since it trims to nothing.
  const Caso casos[] = {
      {{"--tipo", "header-detalhe", "--arquivo", kTexto + "header_detalhe_impar.txt"},
       "O arquivo selecionado não se trata de um arquivo do tipo Header/Detalhe.\n"},
      {{"--tipo", "simples", "--arquivo", "/nao/existe.txt"},
       "Não foi possível abrir o arquivo '/nao/existe.txt': o arquivo ou a pasta não existe.\n"},
      {{"--tipo", "separador", "--arquivo", kTexto + "separador.csv"},
       "Informe o separador de campos (--separador). (versalto-cli previa --ajuda)\n"},
      {{"--tipo", "separador", "--separador", " \t ", "--arquivo", kTexto + "separador.csv"},
       "Informe o separador de campos (--separador). (versalto-cli previa --ajuda)\n"},
      // A binary workbook is refused by name, never shown as an empty sheet.
      {{"--tipo", "planilha", "--arquivo", kFixtures + "/planilhas/binaria.xlsb"},
       "Não foi possível ler a planilha \"binaria.xlsb\": o arquivo é uma pasta de trabalho "
       "binária do Excel (.xlsb), que não é lida: salve-a como Pasta de Trabalho do Excel "
       "(.xlsx).\n"},
      {{"--tipo", "simples", "--arquivo", "x", "--outra", "y"},
       "Opção desconhecida: --outra. (versalto-cli previa --ajuda)\n"},
      {{"--tipo", "csv", "--arquivo", "x"},
       "Tipo desconhecido: use simples, header-detalhe, planilha ou separador. (versalto-cli "
       "previa --ajuda)\n"},
  };
  for (const Caso& c : casos) {
    // Index 1 is the value after --tipo in every case, so it labels which case failed.
    SCOPED_TRACE(c.argumentos[1]);
    SaidaCli r = Previa(c.argumentos);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, c.mensagem);
  }
}

}  // namespace
