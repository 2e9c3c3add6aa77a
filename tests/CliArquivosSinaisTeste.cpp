// versalto-cli against hostile files, signals and a failing standard output, run as a program:
// FIFOs and devices refused at once, a file of nulls refused by its first block, SIGTERM and
// SIGHUP interrupting like Ctrl+C, what a killed run left removed by the next, a closed or full
// output failing the command without costing a file, control characters escaped on the terminal.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "apoio/NomesNaPasta.h"
#include "apoio/PastaTemporaria.h"
#include "apoio/ProcessoCli.h"
#include "support/Plataforma.h"
#include "support/Texto.h"

namespace versalto {
namespace {

namespace fs = std::filesystem;
using teste::NomesNaPasta;
using teste::ProcessoCli;

const fs::path kFixtures = fs::path(VERSALTO_FIXTURES) / "saida";

std::string Conteudo(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

struct Resultado {
  int status;  // -1: ended by a signal; -2: still running after the time allowed
  std::string saida;
  std::string erros;
};

// Names in a folder that a listing shows (not hidden).
std::vector<std::string> Visiveis(const fs::path& pasta) {
  std::vector<std::string> r;
  for (const std::string& n : NomesNaPasta(pasta)) {
    if (!n.starts_with('.')) r.push_back(n);
  }
  return r;
}
std::vector<std::string> Ocultos(const fs::path& pasta) {
  std::vector<std::string> r;
  for (const std::string& n : NomesNaPasta(pasta)) {
    if (n.starts_with('.')) r.push_back(n);
  }
  return r;
}

class CliArquivosSinais : public ::testing::Test {
 protected:
  CliArquivosSinais() : raiz(teste::PastaTemporariaNova()), pasta(raiz / "prog") {
    for (const char* tipo : {"Simples", "Header_Detalhe", "Planilha_Excel", "Texto_com_separador"})
      fs::create_directories(pasta / "Layouts" / tipo);
    fs::create_directories(raiz / "cnv");
    fs::create_directories(pasta / "Log");
    fs::copy_file(kFixtures / "template_xml_outros.txt", pasta / "template_xml_outros.txt");
    fs::copy_file(kFixtures / "Simples.xml", pasta / "Layouts" / "Simples" / "Teste.xml");
    fs::copy_file(kFixtures / "Separador.xml",
                  pasta / "Layouts" / "Texto_com_separador" / "Teste.xml");
    fs::copy_file(kFixtures / "Planilha.xml", pasta / "Layouts" / "Planilha_Excel" / "Teste.xml");
  }
  ~CliArquivosSinais() override {
    std::error_code erro;
    fs::remove_all(raiz, erro);
  }

  std::vector<std::string> Converter(std::vector<std::string> argumentos) const {
    argumentos.insert(argumentos.begin(), "converter");
    argumentos.insert(argumentos.end(), {"--pasta-programa", pasta.string()});
    return argumentos;
  }

  // Runs the command to its end with standard output to `saida` (a descriptor) or to a file.
  Resultado Executa(const std::vector<std::string>& argumentos, int saida = -1) {
    fs::path arquivoSaida = raiz / "stdout.txt";
    fs::path arquivoErros = raiz / "stderr.txt";
    int fdSaida =
        saida >= 0 ? saida : ::open(arquivoSaida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int fdErros = ::open(arquivoErros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ProcessoCli processo(argumentos, fdSaida, fdErros);
    if (saida < 0) ::close(fdSaida);
    ::close(fdErros);
    int status = processo.Espera(std::chrono::seconds(60));
    return {status, saida < 0 ? Conteudo(arquivoSaida) : "", Conteudo(arquivoErros)};
  }

  fs::path Cnv() const { return raiz / "cnv"; }
  fs::path Log() const { return pasta / "Log"; }

  fs::path raiz;
  fs::path pasta;
};

TEST_F(CliArquivosSinais, FifoEmLugarDeArquivoERecusadoNaHora) {
  const fs::path fila = raiz / "fila.xml";
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  const fs::path fonte = (kFixtures / "simples.txt");
  struct Caso {
    const char* nome;
    std::vector<std::string> argumentos;
  };
  const std::vector<Caso> casos = {
      {"fonte simples",
       Converter({"--tipo", "simples", "--parametrizacao", "Teste", "--arquivo", fila})},
      {"fonte separador", Converter({"--tipo", "separador", "--separador", ";", "--parametrizacao",
                                     "Teste", "--arquivo", fila})},
      {"fonte planilha",
       Converter({"--tipo", "planilha", "--parametrizacao", "Teste", "--arquivo", fila})},
      {"parametrizacao por caminho",
       Converter({"--tipo", "simples", "--parametrizacao", fila, "--arquivo", fonte})},
      {"previa", {"previa", "--tipo", "simples", "--arquivo", fila}},
      {"comando parametrizacao", {"parametrizacao", fila}},
  };
  for (const Caso& c : casos) {
    Resultado r = Executa(c.argumentos);
    EXPECT_EQ(r.status, 2) << c.nome;
    EXPECT_NE(r.erros.find("O arquivo '" + fila.string() + "' não é um arquivo comum."),
              std::string::npos)
        << c.nome << ": " << r.erros;
  }

  // In the places the program folder gives: a parametrization by name, the XML template.
  const fs::path nomeada = pasta / "Layouts" / "Simples" / "Fila.xml";
  ASSERT_EQ(::mkfifo(nomeada.c_str(), 0600), 0);
  Resultado r =
      Executa(Converter({"--tipo", "simples", "--parametrizacao", "Fila", "--arquivo", fonte}));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.erros.find("não é um arquivo comum."), std::string::npos) << r.erros;
  fs::remove(pasta / "template_xml_outros.txt");
  ASSERT_EQ(::mkfifo((pasta / "template_xml_outros.txt").c_str(), 0600), 0);
  r = Executa(Converter(
      {"--tipo", "simples", "--parametrizacao", "Teste", "--saida", "xml", "--arquivo", fonte}));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.erros.find("template_xml_outros.txt' não é um arquivo comum."), std::string::npos)
      << r.erros;
  EXPECT_EQ(NomesNaPasta(Cnv()), std::vector<std::string>{});
}

// A gigabyte of nulls (a sparse file: it costs no disk) is refused by its first block.
TEST_F(CliArquivosSinais, ArquivoDeNulosRecusadoNoPrimeiroBloco) {
  const fs::path nulos = raiz / "nulos.txt";
  std::ofstream(nulos, std::ios::binary).put('\0');
  fs::resize_file(nulos, uint64_t{1} << 30);
  const std::vector<std::vector<std::string>> comandos = {
      {"previa", "--tipo", "simples", "--arquivo", nulos},
      {"previa", "--tipo", "separador", "--separador", ";", "--arquivo", nulos},
      Converter({"--tipo", "simples", "--parametrizacao", "Teste", "--arquivo", nulos}),
      Converter({"--tipo", "separador", "--separador", ";", "--parametrizacao", "Teste",
                 "--arquivo", nulos}),
  };
  for (const auto& argumentos : comandos) {
    Resultado r = Executa(argumentos);
    EXPECT_EQ(r.status, 2) << argumentos[0] << " " << argumentos[2];
    EXPECT_NE(r.erros.find("contém caracteres nulos"), std::string::npos) << r.erros;
  }
  Resultado r = Executa({"parametrizacao", nulos});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.erros.find("tem mais de 16 MB"), std::string::npos) << r.erros;
}

class SinalInterrompe : public CliArquivosSinais, public ::testing::WithParamInterface<int> {};

// The run stops after the record being converted, names what it converted, leaves no temporary
// behind and exits 1.
TEST_P(SinalInterrompe, ComoCtrlC) {
  const std::string simples = Conteudo(kFixtures / "simples.txt");
  const std::string linha = simples.substr(0, simples.find("\r\n") + 2);  // a valid record
  const fs::path fonte = raiz / "grande.txt";
  {
    std::ofstream saida(fonte, std::ios::binary);
    for (int i = 0; i < 300000; ++i)
      saida << linha;
  }
  int fdSaida = ::open((raiz / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ProcessoCli processo(
      Converter({"--tipo", "simples", "--parametrizacao", "Teste", "--arquivo", fonte}), fdSaida,
      fdSaida);
  ::close(fdSaida);
  ASSERT_TRUE(processo.Iniciado());
  // The hidden file of the lines appears with the first valid record: the run is under way.
  auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Ocultos(Cnv()).empty() && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  processo.Sinaliza(GetParam());
  EXPECT_EQ(processo.Espera(), 1) << Conteudo(raiz / "stdout.txt");

  EXPECT_EQ(Ocultos(Cnv()), std::vector<std::string>{});
  EXPECT_EQ(Ocultos(Log()), std::vector<std::string>{});
  std::vector<std::string> saidas = Visiveis(Cnv());
  ASSERT_EQ(saidas.size(), 1u);
  auto tamanho = fs::file_size(Cnv() / saidas[0]);
  EXPECT_GT(tamanho, 0u);
  EXPECT_LT(tamanho, 300000u * 571);
  EXPECT_EQ(tamanho % 571, 0u);
  // The summary, on the terminal and in the general log, says the run was interrupted.
  const std::string terminal = Conteudo(raiz / "stdout.txt");
  EXPECT_NE(terminal.find("Conversão INTERROMPIDA pelo usuário."), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find("SUCESSO"), std::string::npos) << terminal;
  std::string logs;
  for (const std::string& nome : Visiveis(raiz / "Log"))
    logs += Conteudo(raiz / "Log" / nome);
  EXPECT_NE(logs.find("Conversão INTERROMPIDA pelo usuário."_cp), std::string::npos);
  EXPECT_EQ(logs.find("SUCESSO"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(CliArquivosSinais, SinalInterrompe,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& caso) {
                           return std::string(sigabbrev_np(caso.param));
                         });

// The name a temporary of this machine's process `processo` has.
std::string Temporario(long processo, const char* aleatorio) {
  std::string computador = NomeComputador();
  for (char& c : computador) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '-';
  }
  return ".Versalto_" + computador + "_" + std::to_string(processo) + "_" + aleatorio + ".tmp";
}

TEST_F(CliArquivosSinais, TemporariosDeExecucaoMortaSaoRemovidos) {
  pid_t morto = ::fork();
  if (morto == 0) ::_exit(0);
  ::waitpid(morto, nullptr, 0);
  for (const fs::path& p : {Cnv(), Log()}) {
    std::ofstream(p / Temporario(morto, "morto1")) << "linhas de uma execução morta";
    std::ofstream(p / Temporario(::getpid(), "vivo01")) << "linhas de uma execução viva";
  }
  Resultado r = Executa(Converter({"--tipo", "simples", "--parametrizacao", "Teste", "--arquivo",
                                   (kFixtures / "simples.txt").string()}));
  EXPECT_EQ(r.status, 1) << r.erros;
  EXPECT_EQ(Ocultos(Cnv()), std::vector<std::string>{Temporario(::getpid(), "vivo01")});
  EXPECT_EQ(Ocultos(Log()), std::vector<std::string>{Temporario(::getpid(), "vivo01")});
}

// Standard output closed (a pipe whose reader is gone): the files are named before the report is
// written, and the failed report makes the command fail.
TEST_F(CliArquivosSinais, SaidaFechadaNaoCustaOArquivo) {
  int tubo[2];
  ASSERT_EQ(::pipe(tubo), 0);
  ::close(tubo[0]);
  Resultado r = Executa(Converter({"--tipo", "simples", "--parametrizacao", "Teste", "--arquivo",
                                   (kFixtures / "simples.txt").string()}),
                        tubo[1]);
  ::close(tubo[1]);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.erros.find("Não foi possível escrever na saída padrão: o destino foi fechado."),
            std::string::npos)
      << r.erros;
  std::vector<std::string> saidas = Visiveis(Cnv());
  ASSERT_EQ(saidas.size(), 1u);
  EXPECT_EQ(Conteudo(Cnv() / saidas[0]), Conteudo(kFixtures / "simples_esperado.txt"));
  EXPECT_EQ(Ocultos(Cnv()), std::vector<std::string>{});
  EXPECT_EQ(Visiveis(Log()).size(), 1u);
}

TEST_F(CliArquivosSinais, SaidaCheiaFazOComandoFalhar) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "sem /dev/full";
  int cheio = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(cheio, 0);
  const std::vector<std::vector<std::string>> comandos = {
      {"parametrizacao", (kFixtures / "Simples.xml").string()},
      {"previa", "--tipo", "simples", "--arquivo", (kFixtures / "simples.txt").string()},
      Converter({"--tipo", "simples", "--parametrizacao", "Teste", "--arquivo",
                 (kFixtures / "simples.txt").string()}),
  };
  for (const auto& argumentos : comandos) {
    Resultado r = Executa(argumentos, cheio);
    EXPECT_EQ(r.status, 2) << argumentos[0];
    EXPECT_EQ(r.erros, "Não foi possível escrever na saída padrão: disco cheio.\n")
        << argumentos[0];
  }
  ::close(cheio);
  EXPECT_EQ(Visiveis(Cnv()).size(), 1u);
}

// A write refused by the system (here the file-size limit, with SIGXFSZ as the shell leaves it:
// ending the program) names the file the user would look for, in Portuguese, and leaves nothing
// behind.
TEST_F(CliArquivosSinais, FalhaDeGravacaoNomeiaOArquivoDoUsuario) {
  const std::string simples = Conteudo(kFixtures / "simples.txt");
  const fs::path fonte = raiz / "cem.txt";
  {
    std::ofstream saida(fonte, std::ios::binary);
    for (int i = 0; i < 100; ++i)
      saida << simples.substr(0, simples.find("\r\n") + 2);  // a valid record
  }
  struct rlimit antes {};
  ::getrlimit(RLIMIT_FSIZE, &antes);
  struct rlimit pequeno = antes;
  pequeno.rlim_cur = 20000;  // the logs and parametrizations fit, the 100 lines of 571 do not
  ::setrlimit(RLIMIT_FSIZE, &pequeno);
  Resultado r =
      Executa(Converter({"--tipo", "simples", "--parametrizacao", "Teste", "--arquivo", fonte}));
  ::setrlimit(RLIMIT_FSIZE, &antes);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(
      r.erros.find("Não foi possível gravar o arquivo '" + pasta.string() + "/../cnv/Versalto_"),
      std::string::npos)
      << r.erros;
  EXPECT_NE(r.erros.find(".txt': o arquivo passou do tamanho que o disco aceita."),
            std::string::npos)
      << r.erros;
  EXPECT_EQ(r.erros.find(".Versalto_"), std::string::npos) << r.erros;
  EXPECT_EQ(NomesNaPasta(Cnv()), std::vector<std::string>{});
  EXPECT_EQ(Ocultos(Log()), std::vector<std::string>{});
}

// XML documents on a disk that refuses them (here each document passes the file-size limit):
// the run stops at the first one, fails, and says so, with what it published (nothing), instead
// of counting every record as one in error.
TEST_F(CliArquivosSinais, XmlParaNoPrimeiroDocumentoRecusado) {
  std::ofstream(pasta / "template_xml_outros.txt", std::ios::app)
      << "<!-- " << std::string(3000, 'x') << " -->\r\n";
  struct rlimit antes {};
  ::getrlimit(RLIMIT_FSIZE, &antes);
  struct rlimit pequeno = antes;
  pequeno.rlim_cur = 2500;  // the logs fit, a document does not
  ::setrlimit(RLIMIT_FSIZE, &pequeno);
  Resultado r = Executa(
      Converter({"--tipo", "simples", "--parametrizacao", (kFixtures / "Simples.xml").string(),
                 "--arquivo", (kFixtures / "simples.txt").string(), "--saida", "xml"}));
  ::setrlimit(RLIMIT_FSIZE, &antes);
  EXPECT_EQ(r.status, 2) << r.erros;
  EXPECT_NE(r.erros.find("_001.XML': o arquivo passou do tamanho que o disco aceita."),
            std::string::npos)
      << r.erros;
  EXPECT_NE(r.erros.find("A conversão parou no registro da linha "), std::string::npos) << r.erros;
  EXPECT_NE(r.erros.find(".\nNenhum documento XML foi gravado nesta conversão."), std::string::npos)
      << r.erros;
  EXPECT_EQ(r.saida, "");
  EXPECT_EQ(NomesNaPasta(Cnv()), std::vector<std::string>{});
}

// A general log that cannot be written (a file in its folder's place) no longer refuses the
// run: it is said once on standard error, and the conversion goes on.
TEST_F(CliArquivosSinais, LogGeralQueNaoPodeSerGravadoEDitoUmaVez) {
  std::ofstream(raiz / "Log") << "um arquivo no lugar da pasta do log geral";
  Resultado r = Executa(Converter({"--tipo", "simples", "--parametrizacao", "Teste", "--arquivo",
                                   (kFixtures / "simples.txt").string()}));
  EXPECT_EQ(r.status, 1) << r.erros;
  const std::string aviso = "O programa continua; os eventos que não puderem ser gravados";
  std::size_t primeiro = r.erros.find(aviso);
  EXPECT_NE(primeiro, std::string::npos) << r.erros;
  EXPECT_EQ(r.erros.find(aviso, primeiro + 1), std::string::npos) << r.erros;
  EXPECT_EQ(Visiveis(Cnv()).size(), 1u);
  EXPECT_NE(r.saida.find("Conversão realizada com SUCESSO."), std::string::npos) << r.saida;
}

TEST_F(CliArquivosSinais, CaracteresDeControleEscapadosNoTerminal) {
  const fs::path texto = raiz / "controle.txt";
  std::ofstream(texto, std::ios::binary) << "\"a\x1b]0;t\x07\x9dz\";b\r\n";
  Resultado r = Executa({"previa", "--tipo", "simples", "--arquivo", texto});
  EXPECT_EQ(r.saida, "\"a\\x1B]0;t\\x07\\x9Dz\";b\nTotal de Registros: 1\n");
  r = Executa({"previa", "--tipo", "separador", "--separador", ";", "--arquivo", texto});
  EXPECT_EQ(r.saida, "a\\x1B]0;t\\x07\\x9Dz\tb\nTotal de Registros: 1\n");

  // The error list quotes the source's values.
  const std::string simples = Conteudo(kFixtures / "simples.txt");
  std::string linha = simples.substr(0, simples.find("\r\n"));
  linha.replace(linha.find("1234,5"), 6, "1\x1b[2J0");
  std::ofstream(texto, std::ios::binary) << linha << "\r\n";
  r = Executa(Converter({"--tipo", "simples", "--parametrizacao", "Teste", "--arquivo", texto}));
  EXPECT_NE(r.saida.find("Tipo de dado incorreto. (1\\x1B[2J0) / (1\\x1B[2J0)."), std::string::npos)
      << r.saida;
  EXPECT_EQ(r.saida.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace versalto
