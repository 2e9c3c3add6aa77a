/*
 * Runs the catalogo and parametrizacao commands as a program, each inside a temporary program
 * folder, either through ExecutaCli or through a shell command line given to std::system. The
 * catalog written must match a fixture byte for byte, and an unwritable destination exits 2. A
 * parametrization prints as a tab-separated table without changing its file. A truncated package,
 * a field in two rows, no argument, shrinking memory limits and a closed standard output must each
 * end with exit 2 and a Portuguese message instead of a runtime abort.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "apoio/ExecutaCli.h"
#include "apoio/PastaProgramaTemporaria.h"
#include "support/Arquivos.h"

namespace versalto {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VERSALTO_FIXTURES) / "modelo";

TEST(ComandosModelo, CatalogoGravaATabelaRecemMontada) {
  teste::PastaProgramaTemporaria pasta;
  // The space in the file name checks that a destination path with blanks is written as given.
  std::filesystem::path destino = pasta() / "com espaço.xml";
  teste::SaidaCli r = teste::ExecutaCli({"catalogo", destino.string()}, pasta());
  EXPECT_EQ(r.status, 0) << r.erros;
  EXPECT_EQ(LeArquivo(destino), LeArquivo(kFixtures / "catalogo.xml"));

  // The folder "falta" does not exist, so creating the file fails and the command exits 2.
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
  // There is one header row, then one row for each field. Within a value, CR, LF, tab and
  // backslash print as \r, \n, \t and \\, as in the mvtmp_ramo condition.
  EXPECT_EQ(r.saida,
            "CAMPO\tDESCRICAO\tTIPO\tREGISTRO\tCOLUNA\tPOSINI\tTAMANHO\tPADRAO\tFORMATO\tCONDICAO\t"
            "DEFAULT\tOBSERVACAO\tORDEM\tMANDATORIO\n"
            "mvtmp_codcliente\tCNPJ do Segurado\tInteiro\t\t3\t\t14\t\t\t\t\t\t1\tS\n"
            "mvtmp_numero\tNúmero do Documento\tInteiro\t\t\t7\t\t\t6-Digitos\t\t\t\t3\tS\n"
            "mvtmp_ramo\tRamo\tTexto(2)\t\t\t\t\t21-TN\t\t21|TN|21;\\r\\n32\\tx\\\\y\t\t\t4\tS\n"
            "mvtmp_origem\tOrigem\tTexto(2)\t\t38\t\t2\t\t\t\t\t\t7\tS\n"
            "mvtmp_destino\tDestino\tTexto(2)\t\t41\t\t2\t\t\t\t\t\t8\tS\n");
  // Showing a parametrization must leave its source file byte for byte as it was.
  EXPECT_EQ(LeArquivo(arquivo), antes);
}

TEST(ComandosModelo, ParametrizacaoIlegivelSaiComMensagem) {
  teste::PastaProgramaTemporaria pasta;
  // The first 700 bytes of the catalog make a package that ends early, so the message says it
  // "termina antes".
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

  // With no path argument the command prints its usage and exits 2.
  r = teste::ExecutaCli({"parametrizacao"}, pasta());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.erros.find("Uso: versalto-cli parametrizacao"), std::string::npos);
}

// Two rows of one field: refused by path as by name (ArquivosParametrizacaoTeste), in Portuguese,
// naming the field, and the file is left as it was.
TEST(ComandosModelo, ParametrizacaoComCampoRepetidoERecusada) {
  teste::PastaProgramaTemporaria pasta;
  std::string pacote = LeArquivo(kFixtures / "catalogo.xml");
  const std::string linha =
      "<ROW CAMPO=\"mvtmp_ramo\" DESCRICAO=\"Ramo\" TIPO=\"Texto(2)\" "
      "ORDEM=\"99\" MANDATORIO=\"S\"/>";
  // A second row for mvtmp_ramo goes just before </ROWDATA>, and the message must name both
  // records, 4 and 52.
  pacote.insert(pacote.find("</ROWDATA>"), linha);
  GravaArquivoAtomico(pasta() / "dupla.xml", pacote);
  teste::SaidaCli r =
      teste::ExecutaCli({"parametrizacao", (pasta() / "dupla.xml").string()}, pasta());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.saida, "");
  EXPECT_NE(r.erros.find("dupla.xml' não pode ser carregado: o campo mvtmp_ramo está em dois "
                         "registros (4 e 52)."),
            std::string::npos)
      << r.erros;
  EXPECT_EQ(r.erros.find("Key"), std::string::npos) << r.erros;
  EXPECT_EQ(LeArquivo(pasta() / "dupla.xml"), pacote);
}

// A parametrization of nearly 16 MB read with less and less memory: the command ends, at every
// limit, with its table, or with exit 2 and a Portuguese message; never with the runtime's
// "terminate called" and an abort.
TEST(ComandosModelo, MemoriaInsuficienteTerminaEmPortugues) {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer reserves its shadow memory at start, which no address-space limit allows.
  GTEST_SKIP() << "sem sentido sob o AddressSanitizer";
#endif
  teste::PastaProgramaTemporaria pasta;
  std::string pacote = LeArquivo(kFixtures / "catalogo.xml");
  std::string apagadas;
  // The deleted rows are appended until one more would pass 15 << 20 = 15,728,640 bytes, which
  // keeps the whole package just under 16 MB.
  const std::string apagada = "<ROW RowState=\"2\" CAMPO=\"mvtmp_apagado\" DESCRICAO=\"" +
                              std::string(90, 'd') + "\" ORDEM=\"1\"/>";
  while (apagadas.size() + apagada.size() < (std::size_t{15} << 20))
    apagadas += apagada;
  pacote.insert(pacote.find("</ROWDATA>"), apagadas);
  const std::filesystem::path arquivo = pasta() / "grande.xml";
  GravaArquivoAtomico(arquivo, pacote);
  int recusas = 0;
  // Limits are in MB and are passed to ulimit -v in KiB, so 32 becomes 32768, and they are tried
  // from largest to smallest.
  for (int megas : {1024, 512, 256, 160, 128, 96, 80, 64, 48, 40, 32}) {
    const std::filesystem::path erros = pasta() / "erros.txt";
    std::string comando = "ulimit -v " + std::to_string(megas * 1024) + "; " +
                          teste::AspasShell(VERSALTO_CLI) + " parametrizacao " +
                          teste::AspasShell(arquivo.string()) + " >/dev/null 2>" +
                          teste::AspasShell(erros.string());
    // std::system returns a raw wait status, so a run killed by a signal, such as an abort, fails
    // the WIFEXITED assertion.
    int bruto = std::system(comando.c_str());
    ASSERT_TRUE(WIFEXITED(bruto)) << megas << " MB: terminou por um sinal";
    int status = WEXITSTATUS(bruto);
    std::string mensagem = LeArquivo(erros);
    if (status == 127) continue;  // too little memory to start the program at all
    EXPECT_TRUE(status == 0 || status == 2) << megas << " MB: " << status << "\n" << mensagem;
    EXPECT_EQ(mensagem.find("std::"), std::string::npos) << megas << " MB: " << mensagem;
    EXPECT_EQ(mensagem.find("terminate"), std::string::npos) << megas << " MB: " << mensagem;
    if (status == 2) {
      // Searching for "emória" matches the message whether "Memória" is capitalized or not.
      EXPECT_NE(mensagem.find("emória insuficiente"), std::string::npos)
          << megas << " MB: " << mensagem;
      ++recusas;
    }
  }
  // At least one limit must have refused the file, or the low-memory path was never exercised.
  EXPECT_GT(recusas, 0);
}

// A standard output the caller closed is said in Portuguese, not as a system code.
TEST(ComandosModelo, SaidaPadraoFechadaEmPortugues) {
  teste::PastaProgramaTemporaria pasta;
  const std::filesystem::path erros = pasta() / "erros.txt";
  // The shell's ">&-" starts the program with standard output closed, while standard error goes to
  // a file for the check.
  std::string comando = teste::AspasShell(VERSALTO_CLI) + " parametrizacao " +
                        teste::AspasShell((kFixtures / "catalogo.xml").string()) + " >&- 2>" +
                        teste::AspasShell(erros.string());
  int bruto = std::system(comando.c_str());
  ASSERT_TRUE(WIFEXITED(bruto));
  EXPECT_EQ(WEXITSTATUS(bruto), 2);
  EXPECT_EQ(LeArquivo(erros),
            "Não foi possível escrever na saída padrão: o destino não está aberto.\n");
}

}  // namespace
}  // namespace versalto
