// versalto-cli previa, run as a program.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Resultado {
  int status = -1;
  std::string saida;
  std::string erros;
};

std::string LeTudo(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Aspas(const std::string& s) {
  std::string r = "'";
  for (char c : s)
    r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

Resultado Previa(const std::string& argumentos) {
  fs::path pasta =
      fs::temp_directory_path() /
      ("versalto_previa_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(pasta);
  std::string comando = std::string(VERSALTO_CLI) + " previa " + argumentos + " >" +
                        (pasta / "saida").string() + " 2>" + (pasta / "erros").string();
  Resultado r;
  int bruto = std::system(comando.c_str());
  r.status = WIFEXITED(bruto) ? WEXITSTATUS(bruto) : -1;
  r.saida = LeTudo(pasta / "saida");
  r.erros = LeTudo(pasta / "erros");
  fs::remove_all(pasta);
  return r;
}

const std::string kTexto = std::string(VERSALTO_FIXTURES) + "/texto/";

TEST(ComandoPrevia, GradeDoSeparadorComTabulacoesEmUtf8) {
  Resultado r =
      Previa("--tipo separador --separador ';' --arquivo " + Aspas(kTexto + "separador.csv"));
  EXPECT_EQ(r.status, 0) << r.erros;
  EXPECT_EQ(r.saida,
            "numero\tsérie\tvalor\n"
            "1\tA;B\t10,50\n"
            "2\t C \tdiz \"oi\"\n"
            "3\t\t\n"
            "Total de Registros: 4\n");
}

TEST(ComandoPrevia, CelulaComTabulacaoEBarraEscapadas) {
  fs::path arquivo = fs::temp_directory_path() / "versalto_previa_escape.csv";
  std::ofstream(arquivo, std::ios::binary) << "\"a\tb\";c\\d\r\n";
  Resultado r = Previa("--tipo separador --separador ';' --arquivo " + Aspas(arquivo.string()));
  fs::remove(arquivo);
  EXPECT_EQ(r.saida, "a\\tb\tc\\\\d\nTotal de Registros: 1\n");
}

TEST(ComandoPrevia, LinhasDoTextoETotal) {
  Resultado r = Previa("--tipo header-detalhe --arquivo " + Aspas(kTexto + "header_detalhe.txt"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.saida,
            "H0001CLIENTE UM\nD0001PRODUTO A  0010\nH0002CLIENTE DOIS\nD0002PRODUTO B  0020\n"
            "Total de Registros: 2\n");
}

TEST(ComandoPrevia, PlanilhaXls) {
  Resultado r = Previa("--tipo planilha --arquivo " +
                       Aspas(std::string(VERSALTO_FIXTURES) + "/xls/tipos_biff8.xls"));
  EXPECT_EQ(r.status, 0) << r.erros;
  EXPECT_EQ(r.saida.substr(0, r.saida.find('\n')),
            "compartilhado\tAção\t?mega\trico\trótulo\trico rstring\t");
  EXPECT_NE(r.saida.find("\nTrue\tFalse\t#DIV/0!"), std::string::npos);
  EXPECT_TRUE(r.saida.ends_with("\nTotal de Registros: 8\n"));
}

TEST(ComandoPrevia, FalhasNaSaidaDeErrosComStatus2) {
  struct Caso {
    std::string argumentos;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"--tipo header-detalhe --arquivo " + Aspas(kTexto + "header_detalhe_impar.txt"),
       "O arquivo selecionado não se trata de um arquivo do tipo Header/Detalhe.\n"},
      {"--tipo simples --arquivo /nao/existe.txt",
       "Não foi possível abrir o arquivo '/nao/existe.txt': o arquivo ou a pasta não existe.\n"},
      {"--tipo separador --arquivo " + Aspas(kTexto + "separador.csv"),
       "Informe o separador de campos (--separador). (versalto-cli previa --ajuda)\n"},
      {"--tipo csv --arquivo x",
       "Tipo desconhecido: use simples, header-detalhe, planilha ou separador. (versalto-cli "
       "previa --ajuda)\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos);
    Resultado r = Previa(c.argumentos);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, c.mensagem);
  }
}

}  // namespace
