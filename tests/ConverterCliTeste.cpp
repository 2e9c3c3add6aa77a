// versalto-cli converter end to end: small sources of every kind converted in a program folder of
// their own, with the clock fixed for the test, and every written file compared byte for byte
// with the expected file in tests/fixtures/saida (worked out from the layout, the placeholders and
// the error report's rules).

#include <stdlib.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apoio/ExecutaCli.h"
#include "apoio/NomesNaPasta.h"
#include "apoio/PastaTemporaria.h"
#include "support/Plataforma.h"
#include "support/Texto.h"

namespace versalto {
namespace {

namespace fs = std::filesystem;
using teste::NomesNaPasta;

// Every fixture, expected output and sample source the tests read lives under the "saida" folder
// of the build-time VERSALTO_FIXTURES path.
const fs::path kFixtures = fs::path(VERSALTO_FIXTURES) / "saida";

// Reads the whole file as raw bytes with no newline translation, so byte-for-byte comparisons see
// CR LF exactly as written. A file that cannot be opened yields an empty string because the stream
// is already at its end.
std::string Conteudo(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// "_" and the name of this machine when it has a network, as versalto-cli will see it.
std::string Computador() {
  // Returns an empty string when there is no network, so every expected file name built with it
  // also drops the suffix.
  return RedePresente() ? "_" + NomeComputador() : "";
}

struct Resultado {
  // The child's exit code, or -1 when the shell did not exit normally.
  int status;
  std::string saida;  // standard output, UTF-8
  std::string erros;  // standard error, UTF-8
};

// Each test gets a fresh temporary root with the program folder "prog" inside it. The four layout
// folders match the four --tipo kinds. The XML template is copied because --saida xml fails
// without it. Converted files land in raiz/cnv and the general log in raiz/Log, both beside the
// program folder.
class ConverterCli : public ::testing::Test {
 protected:
  ConverterCli() : raiz(teste::PastaTemporariaNova()), pasta(raiz / "prog") {
    for (const char* tipo : {"Simples", "Header_Detalhe", "Planilha_Excel", "Texto_com_separador"})
      fs::create_directories(pasta / "Layouts" / tipo);
    fs::copy_file(kFixtures / "template_xml_outros.txt", pasta / "template_xml_outros.txt");
  }
  ~ConverterCli() override {
    // Uses the error_code overload so that cleanup can never throw out of the destructor.
    std::error_code erro;
    fs::remove_all(raiz, erro);
  }

  // Installs a fixture as Layouts/<tipo>/<nome>.xml, so that "--parametrizacao <nome>" finds it.
  // Overwriting lets a test replace a layout that was already installed.
  void Parametrizacao(const char* tipo, const char* nome, const char* fixture) {
    fs::copy_file(kFixtures / fixture, pasta / "Layouts" / tipo / (std::string(nome) + ".xml"),
                  fs::copy_options::overwrite_existing);
  }

  // Runs the CLI through the shell and reads its redirected output back from files in raiz. The
  // argument string is spliced in as given, so callers must single-quote their own paths.
  Resultado Converte(const std::string& argumentos) {
    fs::path saida = raiz / "stdout.txt";
    fs::path erros = raiz / "stderr.txt";
    // VERSALTO_RELOGIO fixes the clock at 2024-03-25 14:30:05. That clock yields the "250324" and
    // "143005" parts of every expected name.
    std::string comando = "VERSALTO_RELOGIO=2024-03-25T14:30:05 '" + std::string(VERSALTO_CLI) +
                          "' converter " + argumentos + " --pasta-programa '" + pasta.string() +
                          "' >'" + saida.string() + "' 2>'" + erros.string() + "'";
    // std::system returns a wait status, not the exit code, so WIFEXITED and WEXITSTATUS decode
    // it.
    int status = std::system(comando.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Conteudo(saida), Conteudo(erros)};
  }

  // Compares a written file with its fixture.
  void Igual(const fs::path& escrito, const char* fixture) {
    // Existence is checked separately because Conteudo returns an empty string for a missing file,
    // which would match an empty fixture.
    EXPECT_TRUE(fs::exists(escrito)) << escrito;
    EXPECT_EQ(Conteudo(escrito), Conteudo(kFixtures / fixture)) << escrito << " x " << fixture;
  }

  // The output folder sits beside the program folder. This matches the "/../cnv/" path the CLI
  // prints in its report.
  fs::path Cnv() const { return raiz / "cnv"; }
  fs::path LogErros() const {
    // With the fixed clock, the stamp reads day 25, month 03, year 24, then 14:30:05, giving
    // "250324143005".
    return pasta / "Log" / ("Versalto_Log_Erros_250324143005" + Computador() + ".Log");
  }
  // The hour part defaults to the fixed second. Passing "143006" builds the name the CLI uses
  // after waiting one second for a free name.
  std::string NomeTxt(const char* hora = "143005") const {
    return "Versalto_250324_" + std::string(hora) + Computador() + ".txt";
  }

  // The whole temporary tree under raiz is removed by the destructor.
  fs::path raiz;
  fs::path pasta;
};

TEST_F(ConverterCli, SimplesParaOLayoutPadrao) {
  Parametrizacao("Simples", "Teste", "Simples.xml");
  Resultado r = Converte("--tipo simples --parametrizacao Teste --arquivo '" +
                         (kFixtures / "simples.txt").string() + "'");
  // A run that finds record errors but still writes the valid records exits with 1. Refusals exit
  // with 2, and a run with no errors exits with 0.
  EXPECT_EQ(r.status, 1) << r.erros;
  EXPECT_EQ(NomesNaPasta(Cnv()), std::vector<std::string>{NomeTxt()});
  Igual(Cnv() / NomeTxt(), "simples_esperado.txt");
  Igual(LogErros(), "simples_erros_esperado.Log");
  // Record errors are reported on standard output, so standard error stays empty here.
  EXPECT_EQ(r.erros, "");
  const std::string explicacao =
      "Registros são ignorados por não ser possível identificar o campo Número do Documento.\n";
  // No answer is typed at the question; --gravar-validos supplies it, defaulting to "sim", and the
  // report names the option. Counts trace as 7 records = 2 valid + 1 ignored + 4 with errors.
  EXPECT_EQ(r.saida,
            "Foram encontrados os seguintes erros durante o processo:\n"
            "Linha 2:\n"
            "Documento 43 - Origem - Valor fora da faixa aceita. (XX) / (XX).\n"
            "\n"
            "Linha 3:\n"
            "Documento 44 - Ramo - Tipo de dado incorreto. (5A) / (5A).\n"
            "\n"
            "Linha 6:\n"
            "Documento 47 - Valor da Mercadoria - Valor fora da faixa aceita. "
            "(10000000000000,00) / (10000000000000,00).\n"
            "\n"
            "Linha 7:\n"
            "Documento 48 - Valor de Container - Valor fora da faixa aceita. (-01,00) / (-01,00).\n"
            "\n"
            "Total de Erros: 4\n"
            "Arquivo de log salvo em : " +
                LogErros().string() +
                "\n\n"
                "Total de registros : 7.\n"
                "Registros Válidos  : 2.\n"
                "Registros IGNORADOS: 1.\n"
                "Registros com ERRO : 4.\n"
                "\n\n" +
                explicacao +
                "\n"
                "Deseja gerar conversor para os registros válidos?\n"
                "Resposta: Sim (--gravar-validos sim)\n"
                "\n"
                "Conversão realizada com SUCESSO.\n"
                "\n"
                "Valor total da IS............: 10.000.000.001.234,49.\n"
                "Qtdade de doctos gerados.....: 2.\n"
                "Qtdade de registros IGNORADOS: 1.\n"
                "\n" +
                explicacao +
                "\n"
                "Gerado o arquivo:\n" +
                pasta.string() + "/../cnv/\n" + NomeTxt() + "\n\n");
  // The general log traces the question, the answer and the summary.
  std::string logGeral = Conteudo(raiz / "Log" / ("Versalto_250324" + Computador() + ".Log"));
  // The general log is stamped with the fixed clock's time, and it records the summary dialog and
  // its answer.
  EXPECT_NE(logGeral.find("14:30:05 Dialog: Total de registros : 7."), std::string::npos);
  EXPECT_NE(logGeral.find("Dialog: Clicou OK/SIM"), std::string::npos);
}

// No layout is installed here; the parametrization is given as a file path, which the CLI reads
// directly instead of looking it up under Layouts.
TEST_F(ConverterCli, DocumentoDeNoveDigitosComParametrizacaoPorCaminho) {
  Resultado r =
      Converte("--tipo simples --parametrizacao '" + (kFixtures / "SimplesNove.xml").string() +
               "' --arquivo '" + (kFixtures / "simples.txt").string() + "'");
  EXPECT_EQ(r.status, 1) << r.erros;
  Igual(Cnv() / NomeTxt(), "simples_nove_esperado.txt");
}

TEST_F(ConverterCli, SimplesParaDocumentosXml) {
  Parametrizacao("Simples", "Teste", "Simples.xml");
  Resultado r = Converte("--tipo simples --parametrizacao Teste --saida xml --arquivo '" +
                         (kFixtures / "simples.txt").string() + "'");
  // XML output writes one file per generated document. These names carry no computer suffix.
  EXPECT_EQ(r.status, 1) << r.erros;
  std::vector<std::string> esperados;
  // Builds the names "001" to "005". Prefixing "00" only gives three digits for single-digit
  // numbers, which is enough for these five documents.
  for (int i = 1; i <= 5; ++i) {
    std::string numero = "00" + std::to_string(i);
    esperados.push_back("Versalto_250324_143005_" + numero + ".XML");
    Igual(Cnv() / esperados.back(), ("simples_xml_esperado_" + numero + ".XML").c_str());
  }
  // Comparing the whole folder listing also proves that no extra file was written.
  EXPECT_EQ(NomesNaPasta(Cnv()), esperados);
  Igual(LogErros(), "simples_xml_erros_esperado.Log");
  // Here 7 records give 5 documents, 1 record with an error and 1 ignored.
  EXPECT_TRUE(r.saida.ends_with(
      "Conversão Finalizada.\n\n"
      "Total de registros...........: 7.\n"
      "Qtdade de doctos gerados.....: 5.\n"
      "Qtdade de registros com ERRO.: 1.\n"
      "Qtdade de registros IGNORADOS: 1.\n\n"
      "Registros são ignorados por não ser possível identificar o campo Número do Documento.\n"
      "\n\n"))
      << r.saida;
}

TEST_F(ConverterCli, RespostaNaoNaoDeixaArquivo) {
  Parametrizacao("Simples", "Teste", "Simples.xml");
  Resultado r = Converte("--tipo simples --parametrizacao Teste --gravar-validos nao --arquivo '" +
                         (kFixtures / "simples.txt").string() + "'");
  EXPECT_EQ(r.status, 1);
  // The answer "nao" leaves the output folder empty.
  EXPECT_TRUE(NomesNaPasta(Cnv()).empty());  // not even the temporary file of the lines
  EXPECT_NE(r.saida.find("Resposta: Não (--gravar-validos nao)\n"), std::string::npos);
  EXPECT_EQ(r.saida.find("Conversão realizada"), std::string::npos);
}

TEST_F(ConverterCli, FaixaComecandoEmZeroSoComValidosSaiComZero) {
  Parametrizacao("Simples", "Teste", "Simples.xml");
  // A start line of 0 is accepted, whereas -1 is refused elsewhere.
  Resultado r = Converte(
      "--tipo simples --parametrizacao Teste --linha-inicial 0 --linha-final 1 --arquivo '" +
      (kFixtures / "simples.txt").string() + "'");
  EXPECT_EQ(r.status, 0) << r.erros;
  std::string esperado = Conteudo(kFixtures / "simples_esperado.txt");
  EXPECT_EQ(Conteudo(Cnv() / NomeTxt()), esperado.substr(0, 571));
  EXPECT_TRUE(NomesNaPasta(pasta / "Log").empty());
}

TEST_F(ConverterCli, ArquivoComONomeTomadoEsperaOSegundoSeguinte) {
  Parametrizacao("Simples", "Teste", "Simples.xml");
  // Takes the output name in advance. The CLI must leave that file untouched and write under the
  // next second's name.
  fs::create_directories(Cnv());
  std::ofstream(Cnv() / NomeTxt()) << "anterior";
  Resultado r = Converte("--tipo simples --parametrizacao Teste --arquivo '" +
                         (kFixtures / "simples.txt").string() + "'");
  EXPECT_EQ(r.status, 1) << r.erros;
  EXPECT_EQ(Conteudo(Cnv() / NomeTxt()), "anterior");
  Igual(Cnv() / NomeTxt("143006"), "simples_esperado.txt");
}

// The sample a new user converts first (exemplos/): what the window-built parametrization of the
// window tests must give too.
TEST_F(ConverterCli, ExemploDaDistribuicao) {
  // The distribution sample comes from the build-time VERSALTO_EXEMPLOS folder.
  const fs::path exemplos(VERSALTO_EXEMPLOS);
  fs::copy_file(exemplos / "Exemplo.xml", pasta / "Layouts" / "Simples" / "Exemplo.xml");
  Resultado r = Converte("--tipo simples --parametrizacao Exemplo --arquivo '" +
                         (exemplos / "embarques_simples.txt").string() + "'");
  EXPECT_EQ(r.status, 1) << r.erros;
  Igual(Cnv() / NomeTxt(), "exemplo_esperado.txt");
}

TEST_F(ConverterCli, HeaderDetalheComFaixaDeHeaders) {
  Parametrizacao("Header_Detalhe", "Teste", "HeaderDetalhe.xml");
  Resultado r = Converte(
      "--tipo header-detalhe --parametrizacao Teste --linha-inicial 3 --linha-final 5 "
      "--arquivo '" +
      (kFixtures / "header_detalhe.txt").string() + "'");
  EXPECT_EQ(r.status, 1) << r.erros;
  Igual(Cnv() / NomeTxt(), "header_detalhe_esperado.txt");
  Igual(LogErros(), "header_detalhe_erros_esperado.Log");
  EXPECT_NE(r.saida.find("Total de registros : 2."), std::string::npos);
}

TEST_F(ConverterCli, SeparadorComFaixaESemALinhaFinalEmBranco) {
  Parametrizacao("Texto_com_separador", "Teste", "Separador.xml");
  std::string fonte = "--arquivo '" + (kFixtures / "separador.csv").string() + "'";
  Resultado r = Converte(
      "--tipo separador --separador ';' --parametrizacao Teste "
      "--linha-inicial 2 --linha-final 3 " +
      fonte);
  EXPECT_EQ(r.status, 1) << r.erros;
  Igual(Cnv() / NomeTxt(), "separador_faixa_esperado.txt");
  Igual(LogErros(), "separador_erros_esperado.Log");

  // The separator trimmed as the separator dialog trims it: " ; " separates like ";".
  for (const char* separador : {"';'", "' ; '"}) {
    // Both folders are cleared between runs. A file left from the previous run would otherwise
    // take the name and push the output to the next second.
    fs::remove_all(Cnv());
    fs::remove_all(pasta / "Log");
    // The separator is passed both bare and with spaces around it. Both must give the same output,
    // and 4 records over the whole file.
    r = Converte("--tipo separador --separador " + std::string(separador) +
                 " --parametrizacao Teste " + fonte);
    EXPECT_EQ(r.status, 1) << r.erros;
    Igual(Cnv() / NomeTxt(), "separador_esperado.txt");
    EXPECT_NE(r.saida.find("Total de registros : 4."), std::string::npos) << separador;
  }
}

// In delimited text, tax numbers and postcodes keep every digit past their dash, as in the
// other kinds; an integer pick-list value is still cut at it.
TEST_F(ConverterCli, SeparadorNaoCortaCnpjNemCepNoTraco) {
  // Adds COLUNA attributes to the postcode and tax-number fields in a copy of the layout. The
  // ASSERT stops the test if the fixture no longer contains the text being replaced.
  std::string parametrizacao = Conteudo(kFixtures / "Separador.xml");
  for (auto [de, para] : {std::pair<std::string, std::string>{
                              "DESCRICAO=\"CEP de Origem\" TIPO=\"Inteiro\"",
                              "DESCRICAO=\"CEP de Origem\" TIPO=\"Inteiro\" COLUNA=\"6\""},
                          {"DESCRICAO=\"CNPJ do Segurado\" TIPO=\"Inteiro\"",
                           "DESCRICAO=\"CNPJ do Segurado\" TIPO=\"Inteiro\" COLUNA=\"7\""}}) {
    std::size_t onde = parametrizacao.find(de);
    ASSERT_NE(onde, std::string::npos) << de;
    parametrizacao.replace(onde, de.size(), para);
  }
  std::ofstream(pasta / "Layouts" / "Texto_com_separador" / "Teste.xml", std::ios::binary)
      << parametrizacao;
  const fs::path fonte = raiz / "cnpj.csv";
  // A single CSV line ending in CR LF: column 6 holds a postcode with a dash, and column 7 holds a
  // tax number with dots, a slash and a dash.
  std::ofstream(fonte, std::ios::binary)
      << "000201;SP;RJ;100,00;54;01310-100;98.765.432/0001-10\r\n";
  Resultado r = Converte("--tipo separador --separador ';' --parametrizacao Teste --arquivo '" +
                         fonte.string() + "'");
  EXPECT_EQ(r.status, 0) << r.erros << r.saida;
  const std::string linha = Conteudo(Cnv() / NomeTxt());
  // The tax number 98.765.432/0001-10 must appear as its 14 digits, 98765432000110, preceded by
  // twelve zeros of padding. The split literal is concatenated at compile time.
  EXPECT_NE(linha.find("000000000000"
                       "98765432000110"),
            std::string::npos)
      << linha;
  // The postcode 01310-100 must keep both parts of its digits, giving "01310100".
  EXPECT_NE(linha.find("01310100"), std::string::npos) << linha;
}

// A template that would make malformed documents refuses the run before anything is written,
// naming the template and where it fails.
TEST_F(ConverterCli, ModeloXmlMalFormadoSaiComDoisSemGravar) {
  Parametrizacao("Simples", "Teste", "Simples.xml");
  const std::string argumentos = "--tipo simples --parametrizacao Teste --saida xml --arquivo '" +
                                 (kFixtures / "simples.txt").string() + "'";
  // Three bad templates are tried: an empty one, plain text, and an element that is never closed.
  for (const std::string& modelo :
       {std::string(), std::string("texto simples\n"), std::string("<doc n=\"[Numero]\">\n")}) {
    std::ofstream(pasta / "template_xml_outros.txt", std::ios::binary) << modelo;
    Resultado r = Converte(argumentos);
    // Each bad template exits with 2. Standard error names the template path and a line, stdout
    // has no conversion report, and no output file is written.
    EXPECT_EQ(r.status, 2) << modelo;
    EXPECT_NE(r.erros.find("O modelo XML \"" + pasta.string() +
                           "/template_xml_outros.txt\" não é um XML bem formado: "),
              std::string::npos)
        << r.erros;
    EXPECT_NE(r.erros.find("(linha "), std::string::npos) << r.erros;
    EXPECT_EQ(r.saida.find("Conversão"), std::string::npos) << r.saida;
    EXPECT_TRUE(NomesNaPasta(Cnv()).empty()) << modelo;
  }
}

TEST_F(ConverterCli, PlanilhasXlsEXlsxAPartirDaSegundaLinha) {
  Parametrizacao("Planilha_Excel", "Teste", "Planilha.xml");
  for (const char* planilha : {"planilha.xls", "planilha.xlsx"}) {
    fs::remove_all(Cnv());
    fs::remove_all(pasta / "Log");
    Resultado r = Converte("--tipo planilha --parametrizacao Teste --linha-inicial 2 --arquivo '" +
                           (kFixtures / planilha).string() + "'");
    EXPECT_EQ(r.status, 1) << planilha << r.erros;
    Igual(Cnv() / NomeTxt(), "planilha_esperado.txt");
    Igual(LogErros(), "planilha_erros_esperado.Log");
    EXPECT_NE(r.saida.find("Total de registros : 4."), std::string::npos) << planilha;
  }
}

TEST_F(ConverterCli, PlanilhaComColunaQueNaoExisteERecusada) {
  Parametrizacao("Planilha_Excel", "Teste", "Planilha.xml");
  std::string xml = Conteudo(pasta / "Layouts" / "Planilha_Excel" / "Teste.xml");
  // Points the Ramo field at column 6 instead of 5. The length 10 is the length of the text
  // COLUNA="5".
  xml.replace(xml.find("COLUNA=\"5\""), 10, "COLUNA=\"6\"");
  std::ofstream(pasta / "Layouts" / "Planilha_Excel" / "Teste.xml", std::ios::binary) << xml;
  Resultado r = Converte("--tipo planilha --parametrizacao Teste --arquivo '" +
                         (kFixtures / "planilha.xlsx").string() + "'");
  // This refusal exits with 2 but prints the parametrization problems on standard output, not on
  // standard error.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.saida.find("Foram encontrados os seguintes problemas na parametrização:\n"
                         "Ramo - Coluna não existente na planilha.\n"),
            std::string::npos)
      << r.saida;
  EXPECT_TRUE(NomesNaPasta(Cnv()).empty());
}

TEST_F(ConverterCli, RecusasEFalhasSaemComDois) {
  Parametrizacao("Simples", "Teste", "Simples.xml");
  // Installs a layout that is just an unclosed DATAPACKET element, so loading it must fail.
  std::ofstream(pasta / "Layouts" / "Simples" / "Ruim.xml") << "<DATAPACKET Version=\"2.0\">";
  const std::string fonte = " --arquivo '" + (kFixtures / "simples.txt").string() + "'";
  struct Caso {
    std::string argumentos;
    std::string mensagem;  // in standard error
  };
  // Each case must exit with 2, have its message somewhere in standard error, and leave no output
  // file. Note that "-1" as a start line gets the range message, while "x" gets a parse error.
  const Caso casos[] = {
      {"--tipo simples", "Informe a parametrização (--parametrizacao)."},
      {"--tipo outro --parametrizacao Teste" + fonte, "Tipo desconhecido"},
      {"--tipo simples --parametrizacao Teste --saida pdf" + fonte, "Saída desconhecida"},
      {"--tipo simples --parametrizacao Teste --linha-final x" + fonte, "Linha final inválida"},
      {"--tipo separador --parametrizacao Teste" + fonte, "Informe o separador de campos"},
      {"--tipo separador --separador ' ' --parametrizacao Teste" + fonte,
       "Informe o separador de campos"},
      {"--tipo simples --outra x --parametrizacao Teste" + fonte, "Opção desconhecida: --outra."},
      // An empty folder name would put the files in a folder the user never named.
      {"--pasta-programa '' --tipo simples --parametrizacao Teste" + fonte,
       "Informe o nome da pasta do programa (--pasta-programa)."},
      {"--tipo simples --parametrizacao Outra" + fonte, "Arquivo não encontrado.\n"},
      {"--tipo simples --parametrizacao Ruim" + fonte,
       "Erro ao carregar o arquivo: \n\nO arquivo '" +
           (pasta / "Layouts/Simples/Ruim.xml").string() + "' não é um pacote de dados válido"},
      {"--tipo simples --parametrizacao Teste --arquivo '" + (raiz / "nao-existe.txt").string() +
           "'",
       "Erro ao processar o arquivo: \n\nNão foi possível"},
      {"--tipo simples --parametrizacao Teste --linha-inicial x" + fonte,
       "Erro ao processar o arquivo: \n\n'x' is not a valid integer value\n"},
      {"--tipo simples --parametrizacao Teste --linha-inicial -1" + fonte,
       "É necessário informar a partir de qual linha estão os dados.\n"},
  };
  for (const Caso& c : casos) {
    Resultado r = Converte(c.argumentos);
    EXPECT_EQ(r.status, 2) << c.argumentos;
    EXPECT_NE(r.erros.find(c.mensagem), std::string::npos) << c.argumentos << "\n" << r.erros;
    EXPECT_TRUE(NomesNaPasta(Cnv()).empty()) << c.argumentos;
  }
  // With the XML template gone, an XML run must fail with exactly this two-line message on
  // standard error.
  fs::remove(pasta / "template_xml_outros.txt");
  Resultado r = Converte("--tipo simples --parametrizacao Teste --saida xml" + fonte);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.erros, "Arquivo: " + pasta.string() + "/template_xml_outros.txt\nNão encontrado!\n");
}

// What was typed is quoted escaped, as every text the terminal gets: an option's bytes cannot
// clear the screen or forge a line.
TEST_F(ConverterCli, ArgumentosDesconhecidosSaemEscapados) {
  // These cases go through ExecutaCli with an argument vector. No shell quoting is involved, and
  // "converter" is not added, so the first case can test the command name itself.
  struct Caso {
    std::vector<std::string> argumentos;
    std::string erros;
  };
  // Control bytes must appear as \xNN in the message, while the accented "Ação" is printed as
  // typed.
  const Caso casos[] = {
      {{"\x1b[2J"}, "Comando desconhecido: \\x1B[2J (versalto-cli --help lista os comandos).\n"},
      {{"converter", "--\x1b[2J", "x"},
       "Opção desconhecida: --\\x1B[2J. (versalto-cli converter --ajuda)\n"},
      {{"converter", "--tipo", "simples", "--a\nb"},
       "Opção sem valor ou desconhecida: --a\\x0Ab. (versalto-cli converter --ajuda)\n"},
      {{"converter", "--linha-final",
        "\xc2\x9b"
        "2J\x9b\x07"},
       "Linha final inválida: \\xC2\\x9B2J\\x9B\\x07. (versalto-cli converter --ajuda)\n"},
      {{"converter", "--linha-final", "Ação"},
       "Linha final inválida: Ação. (versalto-cli converter --ajuda)\n"},
  };
  for (const Caso& c : casos) {
    teste::SaidaCli r = teste::ExecutaCli(c.argumentos, pasta);
    // The argument is escaped in the failure note too, so that gtest's own output stays readable.
    EXPECT_EQ(r.status, 2) << EscapaControles(c.argumentos.back());
    EXPECT_EQ(r.erros, c.erros);
    EXPECT_EQ(r.saida, "");
  }
}

// A range that holds none of the source's records is refused before anything is read for the
// run, as the window, whose line lists hold only the file's lines, never starts such a run.
TEST_F(ConverterCli, FaixaSemRegistroDaFonteERecusada) {
  // All four layouts are installed so that every source kind can reach the range check.
  Parametrizacao("Simples", "Teste", "Simples.xml");
  Parametrizacao("Header_Detalhe", "Teste", "HeaderDetalhe.xml");
  Parametrizacao("Texto_com_separador", "Teste", "Separador.xml");
  Parametrizacao("Planilha_Excel", "Teste", "Planilha.xml");
  const fs::path vazio = raiz / "vazio.txt";
  // Creates an empty source, which has no record for any range to hold.
  std::ofstream{vazio};
  auto fonte = [](const fs::path& arquivo) { return " --arquivo '" + arquivo.string() + "'"; };
  const std::string simples =
      "--tipo simples --parametrizacao Teste" + fonte(kFixtures / "simples.txt");
  const std::string ate = "É necessário informar até qual linha estão os dados.\n";
  const std::string aPartir = "É necessário informar a partir de qual linha estão os dados.\n";
  struct Caso {
    std::string argumentos;
    std::string mensagem;  // all of standard error
  };
  // simples.txt holds 7 records, so a start at 8, or even at the largest int, is past them. Ends
  // at 0 or below, or below the start, hold nothing.
  const Caso casos[] = {
      {"--tipo simples --parametrizacao Teste" + fonte(vazio), ate},
      {"--tipo header-detalhe --parametrizacao Teste" + fonte(vazio), ate},
      {"--tipo separador --separador ';' --parametrizacao Teste" + fonte(vazio), ate},
      {simples + " --linha-inicial 8", aPartir},
      {simples + " --linha-inicial 2147483647", aPartir},
      {simples + " --linha-final 0", ate},
      {simples + " --linha-inicial 0 --linha-final -5", ate},
      {simples + " --linha-inicial 5 --linha-final 3", ate},
      {simples + " --linha-final -99999999999999999999",
       "Linha final inválida: -99999999999999999999. (versalto-cli converter --ajuda)\n"},
      {simples + " --linha-final 99999999999999999999",
       "Linha final inválida: 99999999999999999999. (versalto-cli converter --ajuda)\n"},
      // Header lines are the odd ones: 4 is no header, and the pair of 5 starts after it.
      {"--tipo header-detalhe --parametrizacao Teste --linha-inicial 4 --linha-final 4" +
           fonte(kFixtures / "header_detalhe.txt"),
       ate},
      // The blank last line is no record.
      {"--tipo separador --separador ';' --parametrizacao Teste --linha-inicial 5" +
           fonte(kFixtures / "separador.csv"),
       aPartir},
      {"--tipo planilha --parametrizacao Teste --linha-inicial 6" +
           fonte(kFixtures / "planilha.xlsx"),
       aPartir},
  };
  // A refusal prints only its message: nothing goes to stdout, nothing is written to cnv or Log.
  for (const Caso& c : casos) {
    Resultado r = Converte(c.argumentos);
    EXPECT_EQ(r.status, 2) << c.argumentos;
    EXPECT_EQ(r.erros, c.mensagem) << c.argumentos;
    EXPECT_EQ(r.saida, "") << c.argumentos;
    EXPECT_TRUE(NomesNaPasta(Cnv()).empty()) << c.argumentos;
    EXPECT_TRUE(NomesNaPasta(pasta / "Log").empty()) << c.argumentos;
  }
  // A last line past the end still reaches the last record, as the default does.
  Resultado r = Converte(simples + " --linha-inicial 5 --linha-final 100");
  EXPECT_EQ(r.status, 1) << r.erros;
  EXPECT_NE(r.saida.find("Total de registros : 3."), std::string::npos) << r.saida;
}

TEST_F(ConverterCli, AjudaEmPortugues) {
  // --help exits with 0 and documents the --gravar-validos default and the VERSALTO_RELOGIO clock
  // variable.
  Resultado r = Converte("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.saida.find("--gravar-validos sim (padrão) ou nao"), std::string::npos);
  EXPECT_NE(r.saida.find("VERSALTO_RELOGIO"), std::string::npos);
}

}  // namespace
}  // namespace versalto
