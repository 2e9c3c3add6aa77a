/*
 * Checks how a text conversion run ends. Records go through SaidaTxt::ProcessaRegistroTxt into
 * EstadoExecucao's counters and error list, and MostraErros or FinalizaConversaoTxt then decide
 * what the fake InteracaoFalsa is shown. That can be an error window, a yes/no question or an
 * information message, and the same call decides whether a log appears under Log or a converted
 * file under cnv. The fixture builds the folders and starts the output before each test, so every
 * helper that processes records relies on that setup. The Resumos tests check the summary texts on
 * their own: number formatting, and lines that appear only when their count is non-zero or the run
 * was interrupted.
 */
#include "output/RelatorioErros.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "apoio/InteracaoFalsa.h"
#include "apoio/NomesNaPasta.h"
#include "apoio/RegistroSaida.h"
#include "output/Resumos.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;
using teste::InteracaoFalsa;
using teste::NomesNaPasta;
using teste::RegistroCompleto;
using teste::TabelaDoCatalogo;

// Members are built in declaration order, so layout exists before saida is bound to it. The
// constructor body runs only after every member is built.
class RelatorioErrosTeste : public ::testing::Test {
 protected:
  RelatorioErrosTeste() {
    // Both folders are needed: the tests that remove Log or cnv show that writing there then
    // fails.
    std::filesystem::create_directories(maquina.raiz / "cnv");
    std::filesystem::create_directories(maquina.pasta / "Log");
    // IniciaExecucao has to run before any record is processed, so it is done here and not in each
    // test.
    saida.IniciaExecucao(TabelaDoCatalogo());
  }

  std::vector<std::string> Linhas(std::size_t janela = 0) const {
    // at() makes a test fail with an exception when the window it asks for was never opened,
    // rather than reading past the recorded windows.
    return InteracaoFalsa::LinhasDaJanela(interacao.janelas.at(janela));
  }

  void Valido() {
    // Processed with no error text, the record counts as valid; FinalizaConversaoTxt then has
    // lines to write.
    EstadoRegistro r = RegistroCompleto();
    saida.ProcessaRegistroTxt(r, execucao);
  }
  void ComErro(int linha, const char* numero = "4521") {
    EstadoRegistro r = RegistroCompleto(linha);
    r.numeroDocumento = numero;
    // The "\r" splits the header from the problem line, and MostraErros shows them as two window
    // lines, as the first test expects. An empty number (or one like "X1") makes the record count
    // as ignored rather than as an error.
    r.erros =
        "Linha " + std::to_string(linha) + ":\rDocumento " + numero + " - Ramo - Campo vazio.";
    saida.ProcessaRegistroTxt(r, execucao);
  }

  AmbienteMaquina maquina;
  TLayoutStringList layout;
  SaidaTxt saida{layout};
  EstadoExecucao execucao;
  // Passed to MostraErros and FinalizaConversaoTxt; Descarrega moves entries of
  // execucao.listaErros out to it.
  ErrosDaExecucao erros;
  InteracaoFalsa interacao;
};

TEST_F(RelatorioErrosTeste, JanelaListaOsErrosSeparadosEOTotalEGravaOLog) {
  ComErro(1);
  ComErro(3);
  ComErro(5);
  MostraErros(execucao, erros, interacao);

  // Each entry is followed by a blank separator, and the total closes the window. The log file
  // holds these same lines, each ended by CR LF.
  const std::vector<std::string> linhas = {
      "Linha 1:",         "Documento 4521 - Ramo - Campo vazio.", "",
      "Linha 3:",         "Documento 4521 - Ramo - Campo vazio.", "",
      "Linha 5:",         "Documento 4521 - Ramo - Campo vazio.", "",
      "Total de Erros: 3"};
  ASSERT_EQ(interacao.janelas.size(), 1u);
  const JanelaErros& janela = interacao.janelas[0];
  EXPECT_EQ(janela.titulo, "Foram encontrados os seguintes erros durante o processo:");
  EXPECT_EQ(Linhas(), linhas);
  // The log name comes from the fixture's clock and machine; the window gets the path both as a
  // string and as a path.
  auto log = maquina.pasta / "Log" / "Versalto_Log_Erros_110425102030_PC01.Log";
  EXPECT_EQ(janela.caminhoLog, log.string());
  EXPECT_EQ(janela.log, log);
  std::string esperado;
  for (const std::string& l : linhas)
    esperado += l + "\r\n";
  EXPECT_EQ(AmbienteMaquina::Conteudo(log), esperado);
  EXPECT_EQ(NomesNaPasta(maquina.pasta / "Log"), std::vector<std::string>{log.filename().string()});
}

TEST_F(RelatorioErrosTeste, ListaLongaVaiParaOArquivoSemMudarAsLinhas) {
  // Entries move to the file in batches of three: the separators stay where they were.
  for (int linha = 1; linha <= 5; ++linha) {
    ComErro(linha);
    // Flushing after each error keeps at most three entries in memory. The window still lists all
    // five in order, so the separators must come out the same whether an entry came from the file
    // or from the list.
    erros.Descarrega(execucao, 3);
  }
  EXPECT_LE(execucao.listaErros.size(), 3u);
  MostraErros(execucao, erros, interacao);
  std::vector<std::string> esperado;
  for (int linha = 1; linha <= 5; ++linha) {
    if (linha > 1) esperado.push_back("");
    esperado.push_back("Linha " + std::to_string(linha) + ":");
    esperado.push_back("Documento 4521 - Ramo - Campo vazio.");
  }
  esperado.push_back("");
  esperado.push_back("Total de Erros: 5");
  EXPECT_EQ(Linhas(), esperado);
  EXPECT_EQ(NomesNaPasta(maquina.pasta / "Log").size(), 1u);  // no temporary file left
}

TEST_F(RelatorioErrosTeste, TotalDeErrosComSeparadorDeMilhar) {
  // The total comes from registrosComErro, not from the list size: one entry in the list still
  // reports 1500, written with a dot as the thousands separator.
  execucao.registrosComErro = 1500;
  execucao.listaErros = {"Linha 1:\rx"};
  MostraErros(execucao, erros, interacao);
  EXPECT_EQ(Linhas().back(), "Total de Erros: 1.500");
}

TEST_F(RelatorioErrosTeste, SemErrosAJanelaDoXmlNaoAbre) {
  MostraErros(execucao, erros, interacao);
  EXPECT_TRUE(interacao.chamadas.empty());
  EXPECT_TRUE(NomesNaPasta(maquina.pasta / "Log").empty());
}

TEST_F(RelatorioErrosTeste, CadaAberturaGravaUmLogNovo) {
  // Each reading of this clock returns the current instant and then moves it one second.
  DefineRelogio([this] {
    DataHora agora = maquina.instante;
    ++maquina.instante.hora.segundo;
    return agora;
  });
  AbreJanelaErros("t", {"a"}, interacao);
  maquina.instante.hora.segundo = 30;  // the same second again
  // With the clock reading the same second again, the second window still gets a log of its own
  // instead of overwriting the first.
  AbreJanelaErros("t", {"b"}, interacao);
  auto nomes = NomesNaPasta(maquina.pasta / "Log");
  ASSERT_EQ(nomes.size(), 2u);
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.pasta / "Log" / nomes[0]), "a\r\n");
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.pasta / "Log" / nomes[1]), "b\r\n");
}

TEST_F(RelatorioErrosTeste, LogQueNaoPodeSerGravadoEFalhaSemJanela) {
  std::filesystem::remove_all(maquina.pasta / "Log");
  execucao.listaErros = {"Linha 1:\rx"};
  // The log is written before the window opens: when it cannot be written, FalhaArquivo escapes
  // and no window is recorded.
  EXPECT_THROW(MostraErros(execucao, erros, interacao), FalhaArquivo);
  EXPECT_TRUE(interacao.janelas.empty());
}

TEST_F(RelatorioErrosTeste, ErrosEValidosPerguntaAEGravaSoComSim) {
  Valido();
  ComErro(2);
  ComErro(3, "");  // ignored
  // With no answer queued, the fake's reply to the question lets the file be written, as the test
  // name's "yes" case expects.
  FinalizaConversaoTxt(execucao, erros, saida, interacao);
  ASSERT_EQ(interacao.chamadas.size(), 2u);
  EXPECT_EQ(interacao.chamadas[0].metodo, "MostraJanelaErros");
  EXPECT_EQ(interacao.chamadas[1].metodo, "Pergunta");
  EXPECT_EQ(interacao.chamadas[1].tipo, TipoDialogo::Pergunta);
  EXPECT_EQ(interacao.chamadas[1].botoes, BotoesDialogo::SimNao);
  // The total of 3 includes the ignored record, while the valid and error counts stay at 1 each.
  EXPECT_EQ(interacao.chamadas[1].texto,
            "Total de registros : 3.\r"
            "Registros Válidos  : 1.\r"
            "Registros IGNORADOS: 1.\r"
            "Registros com ERRO : 1.\r"
            "\r"
            "\r"
            "Registros são ignorados por não ser possível identificar o campo Número do "
            "Documento.\r"
            "\r"
            "Deseja gerar conversor para os registros válidos?"_cp);
  EXPECT_TRUE(execucao.arquivoGerado);
  EXPECT_EQ(NomesNaPasta(maquina.raiz / "cnv"),
            std::vector<std::string>{"Versalto_110425_102030_PC01.txt"});
}

TEST_F(RelatorioErrosTeste, RespostaNaoNaoGravaNemMudaContadores) {
  Valido();
  ComErro(2);
  interacao.respostas = {mrNo};
  // A "no" leaves the counters as they were: 2 records, since the fake answer affects only
  // writing.
  FinalizaConversaoTxt(execucao, erros, saida, interacao);
  EXPECT_FALSE(execucao.arquivoGerado);
  EXPECT_TRUE(NomesNaPasta(maquina.raiz / "cnv").empty());
  EXPECT_EQ(execucao.totalRegistros, 2);
  EXPECT_EQ(execucao.registrosValidos, 1);
  EXPECT_EQ(execucao.registrosComErro, 1);
}

TEST_F(RelatorioErrosTeste, ErrosSemValidosSoMostramAJanela) {
  ComErro(2);
  FinalizaConversaoTxt(execucao, erros, saida, interacao);
  ASSERT_EQ(interacao.chamadas.size(), 1u);
  EXPECT_EQ(interacao.chamadas[0].metodo, "MostraJanelaErros");
  EXPECT_FALSE(execucao.arquivoGerado);
}

TEST_F(RelatorioErrosTeste, SemErrosComValidosGravaSemMostrarNada) {
  Valido();
  Valido();
  FinalizaConversaoTxt(execucao, erros, saida, interacao);
  EXPECT_TRUE(interacao.chamadas.empty());
  EXPECT_TRUE(execucao.arquivoGerado);
  EXPECT_EQ(execucao.registrosValidos, 2);
}

TEST_F(RelatorioErrosTeste, TodosIgnoradosOuNenhumRegistroMostramB) {
  ComErro(1, "");
  ComErro(2, "X1");
  FinalizaConversaoTxt(execucao, erros, saida, interacao);
  // Two ignored records and no valid ones give an information message instead of an error window
  // or question.
  EXPECT_EQ(interacao.Mensagens(),
            std::vector<std::string>{std::string(
                "Total de registros : 2.\r"
                "Registros IGNORADOS: 2.\r"
                "\r"
                "\r"
                "Registros são ignorados por não ser possível identificar o campo Número do "
                "Documento.\r"
                "\r"
                "Conversão não foi realizada para este arquivo."_cp)});
  EXPECT_EQ(interacao.chamadas.at(0).tipo, TipoDialogo::Informacao);
  EXPECT_FALSE(execucao.arquivoGerado);

  EstadoExecucao vazia;
  InteracaoFalsa outra;
  FinalizaConversaoTxt(vazia, erros, saida, outra);
  // A run with no records gives the same kind of message; its first 48 characters are the two
  // 24-character count lines, zeros included.
  EXPECT_EQ(outra.Mensagens().at(0).substr(0, 48),
            "Total de registros : 0.\rRegistros IGNORADOS: 0.\r");
  EXPECT_TRUE(NomesNaPasta(maquina.raiz / "cnv").empty());
}

TEST(Resumos, ResumoXmlComLinhasCondicionais) {
  EstadoExecucao e;
  e.totalRegistros = 1234;
  e.registrosValidos = 1234;
  // With only the total and the valid count set, only those two lines appear, and 1234 is written
  // as 1.234.
  EXPECT_EQ(ResumoXml(e),
            "Conversão Finalizada.\r\r"
            "Total de registros...........: 1.234.\r"
            "Qtdade de doctos gerados.....: 1.234."_cp);
  e.registrosValidos = 1000;
  e.registrosComErro = 200;
  e.registrosIgnorados = 34;
  EXPECT_EQ(ResumoXml(e),
            "Conversão Finalizada.\r\r"
            "Total de registros...........: 1.234.\r"
            "Qtdade de doctos gerados.....: 1.000.\r"
            "Qtdade de registros com ERRO.: 200.\r"
            "Qtdade de registros IGNORADOS: 34.\r\r"
            "Registros são ignorados por não ser possível identificar o campo Número do "
            "Documento.\r"_cp);
}

TEST(Resumos, ResumoPadraoComValorEArquivo) {
  EstadoExecucao e;
  e.registrosValidos = 2;
  e.registrosComErro = 5;
  e.valorTotalISCentesimos = 123456789;
  e.pastaSaida = "/p/../cnv/";
  e.nomeArquivoSaida = "Versalto_250324_143005.txt";
  // The standard summary shows no error count even though registrosComErro is 5. The IS value in
  // hundredths, 123456789, is written as 1.234.567,89, and 0 becomes 0,00.
  EXPECT_EQ(ResumoPadrao(e),
            "Conversão realizada com SUCESSO.\r\r"
            "Valor total da IS............: 1.234.567,89.\r"
            "Qtdade de doctos gerados.....: 2.\r"
            "Gerado o arquivo:\r/p/../cnv/\rVersalto_250324_143005.txt"_cp);
  // Setting a non-zero ignored count adds its line and the explanation sentence before the file
  // lines.
  e.registrosIgnorados = 1;
  e.valorTotalISCentesimos = 0;
  EXPECT_EQ(ResumoPadrao(e),
            "Conversão realizada com SUCESSO.\r\r"
            "Valor total da IS............: 0,00.\r"
            "Qtdade de doctos gerados.....: 2.\r"
            "Qtdade de registros IGNORADOS: 1.\r\r"
            "Registros são ignorados por não ser possível identificar o campo Número do "
            "Documento.\r\r"
            "Gerado o arquivo:\r/p/../cnv/\rVersalto_250324_143005.txt"_cp);
}

// An interrupted run says so, and that what it wrote holds only the records before it, where a
// finished one says it finished.
TEST(Resumos, ResumosDeUmaConversaoInterrompida) {
  EstadoExecucao e;
  e.processamentoInterrompido = true;
  e.totalRegistros = 10;
  e.registrosValidos = 10;
  EXPECT_EQ(ResumoXml(e),
            "Conversão INTERROMPIDA pelo usuário.\r"
            "Somente os registros lidos antes da interrupção foram convertidos.\r\r"
            "Total de registros...........: 10.\r"
            "Qtdade de doctos gerados.....: 10."_cp);
  e.pastaSaida = "/p/../cnv/";
  e.nomeArquivoSaida = "Versalto_250324_143005.txt";
  EXPECT_EQ(ResumoPadrao(e),
            "Conversão INTERROMPIDA pelo usuário.\r"
            "O arquivo gerado contém somente os registros lidos antes da interrupção.\r\r"
            "Valor total da IS............: 0,00.\r"
            "Qtdade de doctos gerados.....: 10.\r"
            "Gerado o arquivo:\r/p/../cnv/\rVersalto_250324_143005.txt"_cp);
  // Both summaries are checked together so neither wording of a finished run leaks into an
  // interrupted one.
  for (const std::string& resumo : {ResumoXml(e), ResumoPadrao(e)}) {
    EXPECT_EQ(resumo.find("SUCESSO"), std::string::npos);
    EXPECT_EQ(resumo.find("Finalizada"), std::string::npos);
  }
}

}  // namespace
}  // namespace versalto
