/*
 * Tests Conversor runs end to end. A recording InteracaoFalsa captures dialogs, progress calls and
 * error windows, and an AmbienteMaquina provides the folders and the clock that fix output names.
 * The fixture builds a small parametrization and writes the source and XML template into that
 * environment. Each test checks the result (Recusada, Concluida or a thrown Falha), the messages,
 * the order of interaction calls, the counters in Execucao() and the files left in cnv. Text runs
 * write one Versalto_*_PC01.txt file. XML runs write one numbered .XML document per valid record.
 */
#include "source/execucao/Conversor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "apoio/InteracaoFalsa.h"
#include "apoio/MensagemDaFalha.h"
#include "apoio/NomesNaPasta.h"
#include "model/CatalogoInicial.h"
#include "model/PacoteDados.h"
#include "source/previa/LeituraPlanilha.h"
#include "source/texto/LeitorLinhas.h"
#include "support/Erros.h"
#include "support/Plataforma.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;
using teste::InteracaoFalsa;
using teste::MensagemDaFalha;

// Turns a _cp literal into a std::string so it can be concatenated and compared with std::string
// values.
std::string T(std::string_view v) {
  return std::string(v);
}

// Copies the row found by field name, lets the lambda change the copy, and writes it back through
// t.Altera so the table records the change. Dereferencing Localiza assumes the field is in the
// catalogue.
void Altera(TabelaParametrizacao& t, std::string_view campo,
            const std::function<void(LinhaParametrizacao&)>& muda) {
  std::size_t i = *t.Localiza(campo);
  LinhaParametrizacao l = t[i];
  muda(l);
  t.Altera(i, l);
}

// A "Simples" parametrization: document number in columns 1-4, origin in 5-6 (header line of a
// pair for Header/Detalhe), everything else mandatory from defaults.
TabelaParametrizacao TabelaPequena() {
  // Starts from the full catalogue so that every field not overridden below keeps its catalogue
  // row.
  TabelaParametrizacao t = TabelaCatalogo();
  auto padrao = [&](std::string_view campo, const char* valor) {
    Altera(t, campo, [&](LinhaParametrizacao& l) { l.padrao = valor; });
  };
  auto posicao = [&](std::string_view campo, int coluna, int tamanho, const char* registro) {
    Altera(t, campo, [&](LinhaParametrizacao& l) {
      l.coluna = coluna;
      l.tamanho = tamanho;
      l.registro = registro;
    });
  };
  // Number in columns 1-4 and origin in 5-6 match FonteDe lines such as "0001SP". An origin of
  // "XX" is an unknown state, so those records fail validation.
  posicao("mvtmp_numero", 1, 4, "Header");
  posicao("mvtmp_origem", 5, 2, "Detalhe");
  padrao("mvtmp_codcliente", "12345678000190");
  padrao("mvtmp_serie", "1");
  padrao("mvtmp_ramo", "54");
  padrao("mvtmp_tipo_doc", "2");
  padrao("mvtmp_data_emissao", "25/03/2024");
  padrao("mvtmp_destino", "RJ");
  padrao("mvtmp_valor_merc", "100,00");
  padrao("mvtmp_tp_mercadoria", "1");
  padrao("mvtmp_placa", "ABC1234");
  padrao("mvtmp_tipo_transp", "1");
  padrao("mvtmp_tipo_mov", "1");
  return t;
}

class ConversorTeste : public ::testing::Test {
 protected:
  // cnv under raiz receives the outputs, and Log under pasta receives the error logs. A run with
  // Log removed fails when it writes its report.
  ConversorTeste() {
    std::filesystem::create_directories(maquina.raiz / "cnv");
    std::filesystem::create_directories(maquina.pasta / "Log");
    conversor.Modelo().CdsTemp() = TabelaPequena();
    ConfiguracaoConversao& c = conversor.Configuracao();
    c.parametrizacao = "Pequena";
    c.arquivo = maquina.raiz / "fonte.txt";
  }

  void Fonte(const std::string& conteudo) {
    std::ofstream(conversor.Configuracao().arquivo, std::ios::binary) << conteudo;
  }
  // Source lines: every odd line valid ("SP"), every even one with an unknown state ("XX").
  void FonteDe(int linhas) {
    // For example, FonteDe(3) writes "0001SP\r\n0002XX\r\n0003SP\r\n". Every line is 8 bytes,
    // which FonteAlteradaDuranteAConversaoFalha relies on when it cuts the file.
    std::string s;
    for (int i = 1; i <= linhas; ++i) {
      char numero[16];
      std::snprintf(numero, sizeof numero, "%04d", i);
      s += std::string(numero) + (i % 2 == 1 ? "SP" : "XX") + "\r\n";
    }
    Fonte(s);
  }
  void Modelo(const std::string& texto) {
    std::ofstream(maquina.pasta / "template_xml_outros.txt", std::ios::binary) << texto;
  }
  std::vector<std::string> Cnv() const { return teste::NomesNaPasta(maquina.raiz / "cnv"); }
  // "Linha N:" of every error text in the last error window.
  static std::vector<std::string> LinhasComErro(const InteracaoFalsa& falsa) {
    std::vector<std::string> r;
    // With no error window there are no error lines.
    if (falsa.janelas.empty()) return r;
    for (const std::string& l : InteracaoFalsa::LinhasDaJanela(falsa.janelas.back())) {
      if (l.starts_with("Linha ")) r.push_back(l);
    }
    return r;
  }
  std::vector<std::string> LinhasComErro() const { return LinhasComErro(interacao); }

  AmbienteMaquina maquina;
  InteracaoFalsa interacao;
  // Declared after interacao so the references it receives point to a constructed object. The same
  // object serves both roles.
  Conversor conversor{interacao, interacao};
};

// The missing template is reported in one error dialog with the path. Nothing is saved and no
// record is counted.
TEST_F(ConversorTeste, XmlSemModeloRecusaSemTocarEmNada) {
  int salvas = 0;
  conversor.DefineSalvaConfiguracoes([&] { ++salvas; });
  conversor.Configuracao().saida = TipoSaida::XmlOutros;
  FonteDe(2);
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Recusada);
  EXPECT_EQ(interacao.Mensagens(),
            std::vector<std::string>{"Arquivo: " + maquina.pasta.string() +
                                     T("/template_xml_outros.txt\rNão encontrado!"_cp)});
  EXPECT_EQ(interacao.chamadas.at(0).tipo, TipoDialogo::Erro);
  EXPECT_EQ(salvas, 0);
  EXPECT_EQ(conversor.Execucao().totalRegistros, 0);
}

// A template that would give malformed documents refuses the run before anything is saved or
// written, naming the template and where it fails.
TEST_F(ConversorTeste, XmlComModeloMalFormadoRecusaAntesDeGravar) {
  int salvas = 0;
  conversor.DefineSalvaConfiguracoes([&] { ++salvas; });
  conversor.Configuracao().saida = TipoSaida::XmlOutros;
  FonteDe(2);
  // Cases: an empty template, an unclosed element, text with no element, and a null byte. Each
  // case gets its own Conversor and InteracaoFalsa so messages from earlier cases do not mix in.
  // The configuration is copied from the fixture.
  for (const std::string& modelo : {std::string(), std::string("<d>[Numero]"), std::string("texto"),
                                    std::string("<d>\0</d>", 8)}) {
    Modelo(modelo);
    InteracaoFalsa falsa;
    Conversor outro(falsa, falsa);
    outro.DefineSalvaConfiguracoes([&] { ++salvas; });
    outro.Modelo().CdsTemp() = TabelaPequena();
    outro.Configuracao() = conversor.Configuracao();
    EXPECT_EQ(outro.Converte(), ResultadoConversao::Recusada) << modelo;
    ASSERT_EQ(falsa.Mensagens().size(), 1u) << modelo;
    EXPECT_TRUE(falsa.Mensagens()[0].starts_with("O modelo XML \"" + maquina.pasta.string() +
                                                 T("/template_xml_outros.txt\" não é um XML bem "
                                                   "formado: "_cp)))
        << falsa.Mensagens()[0];
    EXPECT_NE(falsa.Mensagens()[0].find("(linha "), std::string::npos);
    EXPECT_EQ(falsa.chamadas.at(0).tipo, TipoDialogo::Erro);
    EXPECT_EQ(outro.Execucao().totalRegistros, 0);
  }
  // The save counter is shared by all cases, so zero means no refused run saved anything. An empty
  // cnv means none wrote anything.
  EXPECT_EQ(salvas, 0);
  EXPECT_TRUE(Cnv().empty());
}

// A source cut short while it is converted fails the run: the text output is not written, and
// an XML run says which documents it had already written.
TEST_F(ConversorTeste, FonteAlteradaDuranteAConversaoFalha) {
  for (TipoSaida saida : {TipoSaida::LayoutPadrao, TipoSaida::XmlOutros}) {
    // cnv is emptied and the clock moved on each pass, so the second pass's files are counted
    // alone and get distinct names.
    std::filesystem::remove_all(maquina.raiz / "cnv");
    std::filesystem::create_directories(maquina.raiz / "cnv");
    ++maquina.instante.hora.segundo;
    FonteDe(40);
    Modelo("<d>[Numero]</d>");
    InteracaoFalsa falsa;
    Conversor outro(falsa, falsa);
    outro.Modelo().CdsTemp() = TabelaPequena();
    outro.Configuracao() = conversor.Configuracao();
    outro.Configuracao().saida = saida;
    // mrYes answers the question about records with errors so the run goes on to write.
    falsa.respostas = {mrYes};
    const std::filesystem::path fonte = outro.Configuracao().arquivo;
    // At progress step 10 the source is cut to 160 bytes, 20 of its 8-byte lines. The run must
    // notice the change only when it reaches the end.
    falsa.aoAvancar = [&](int64_t passo) {
      if (passo == 10) std::filesystem::resize_file(fonte, 20 * 8);
    };
    try {
      outro.Converte();
      ADD_FAILURE() << "a fonte encurtada não foi notada";
    } catch (const FalhaFonteAlterada& f) {
      std::string m = f.what();
      EXPECT_NE(m.find("durante a conversão"_cp), std::string::npos) << m;
      if (saida == TipoSaida::XmlOutros) {
        // The lines already read (the whole small file) were converted before the end showed
        // the change.
        EXPECT_NE(m.find("Documentos XML gravados nesta conversão: 20, de "_cp), std::string::npos)
            << m;
        EXPECT_NE(m.find("Versalto_"), std::string::npos) << m;
      } else {
        EXPECT_EQ(m.find("Documentos XML"), std::string::npos) << m;
      }
    }
    // A run that fails shows no summary: no message starting with "Conversão".
    for (const std::string& mensagem : falsa.Mensagens())
      EXPECT_FALSE(mensagem.starts_with("Conversão"_cp)) << mensagem;
    EXPECT_EQ(Cnv().size(), saida == TipoSaida::XmlOutros ? 20u : 0u);
  }
}

// The controls of a run are locked only once the start checks pass, and unlocked on every way
// out after that (a refusal of the check, a failure) before any summary is shown.
TEST_F(ConversorTeste, TravaDepoisDasChecagensEDestravaEmTodaSaida) {
  // Cases: a blank parametrization is refused before locking. A first line of -1 is refused by the
  // checks after locking, then unlocked. "abc" throws, unlocking with no message. A finished run
  // unlocks before its summary.
  struct Caso {
    const char* nome;
    std::string parametrizacao;
    std::string linhaInicial;
    std::string fonte;
    std::vector<std::string> esperado;
  };
  const std::vector<Caso> casos = {
      {"recusada no inicio", " ", "1", "0001SP\r\n", {"msg"}},
      {"recusada na checagem", "Pequena", "-1", "0001SP\r\n", {"trava", "msg", "destrava"}},
      {"falha", "Pequena", "abc", "0001SP\r\n", {"trava", "destrava"}},
      {"concluida", "Pequena", "1", "0001SP\r\n", {"trava", "destrava", "msg"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    InteracaoFalsa falsa;
    Conversor c(falsa, falsa);
    c.Modelo().CdsTemp() = TabelaPequena();
    c.Configuracao() = conversor.Configuracao();
    c.Configuracao().parametrizacao = caso.parametrizacao;
    c.Configuracao().linhaInicial = caso.linhaInicial;
    Fonte(caso.fonte);
    std::vector<std::string> passos;
    std::size_t mensagensVistas = 0;
    // Messages that arrived since the last step are logged as "msg" before the new step. This
    // shows where each message fell relative to lock and unlock.
    auto anota = [&](const char* passo) {
      for (; mensagensVistas < falsa.Mensagens().size(); ++mensagensVistas)
        passos.emplace_back("msg");
      passos.emplace_back(passo);
    };
    c.DefineTravamento([&] { anota("trava"); }, [&] { anota("destrava"); });
    // The failing case throws. Catching Falha lets it still compare its steps.
    try {
      c.Converte();
    } catch (const Falha&) {
    }
    // Messages after the last step.
    for (; mensagensVistas < falsa.Mensagens().size(); ++mensagensVistas)
      passos.emplace_back("msg");
    EXPECT_EQ(passos, caso.esperado);
  }
}

// A name with only spaces counts as no parametrization.
TEST_F(ConversorTeste, SemParametrizacaoRecusa) {
  conversor.Configuracao().parametrizacao = "  ";
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Recusada);
  EXPECT_EQ(interacao.Mensagens(),
            std::vector<std::string>{
                T("Nenhuma parametrização selecionada!\r\rFavor selecionar uma parametrização para "
                  "que a conversão seja realizada"_cp)});
}

// Ramo loses its default and keeps a column without size. Placa gets a blank default and column 6,
// one past the 5 preview columns. The wording depends on the type. With a spreadsheet and XML
// output only the column problem of Placa is reported. The separator type reports nothing and is
// accepted. Problems are separated by an empty line.
TEST_F(ConversorTeste, ProblemasDaParametrizacaoPorTipo) {
  struct Caso {
    TipoArquivo tipo;
    TipoSaida saida;
    std::vector<std::string> linhas;
  };
  auto problemaColuna = [](std::string_view descricao) {
    return std::string(descricao) + std::string(" - Coluna não existente na planilha."_cp);
  };
  const Caso casos[] = {
      {TipoArquivo::Simples,
       TipoSaida::LayoutPadrao,
       {T("Ramo - Não informado coluna e tamanho nem padrão."_cp), "",
        T("Placa do Veículo - Não informado coluna e tamanho nem padrão."_cp)}},
      {TipoArquivo::HeaderDetalhe,
       TipoSaida::LayoutPadrao,
       {T("Ramo - Não informado registro, coluna e tamanho nem padrão."_cp), "",
        T("Placa do Veículo - Não informado registro, coluna e tamanho nem padrão."_cp)}},
      {TipoArquivo::PlanilhaExcel,
       TipoSaida::LayoutPadrao,
       {T("Ramo - Não informado coluna nem padrão."_cp), "",
        problemaColuna("Placa do Veículo"_cp)}},
      {TipoArquivo::PlanilhaExcel, TipoSaida::XmlOutros, {problemaColuna("Placa do Veículo"_cp)}},
      {TipoArquivo::TextoSeparador, TipoSaida::LayoutPadrao, {}},
  };
  Modelo("<x/>");
  FonteDe(1);
  for (const Caso& c : casos) {
    ++maquina.instante.hora.segundo;  // each error log in a second of its own
    InteracaoFalsa falsa;
    Conversor outro(falsa, falsa);
    TabelaParametrizacao t = TabelaPequena();
    Altera(t, "mvtmp_ramo", [](LinhaParametrizacao& l) {
      l.padrao.reset();
      l.coluna = 3;  // no size; with spreadsheets, a column that exists
    });
    // For spreadsheets Ramo has neither column nor default, so it is reported as missing both.
    if (c.tipo == TipoArquivo::PlanilhaExcel) {
      Altera(t, "mvtmp_ramo", [](LinhaParametrizacao& l) { l.coluna.reset(); });
    }
    Altera(t, "mvtmp_placa", [](LinhaParametrizacao& l) {
      l.padrao = "  ";
      l.coluna = 6;  // one more than the preview's columns
    });
    outro.Modelo().CdsTemp() = t;
    outro.Configuracao() = conversor.Configuracao();
    outro.Configuracao().tipo = c.tipo;
    outro.Configuracao().saida = c.saida;
    outro.Configuracao().colunasPrevia = 5;
    // ValidaParametros is called on its own, so only the problem window is checked, not a run.
    bool aceito = outro.ValidaParametros();
    EXPECT_EQ(aceito, c.linhas.empty()) << static_cast<int>(c.tipo);
    if (c.linhas.empty()) {
      EXPECT_TRUE(falsa.janelas.empty());
      continue;
    }
    ASSERT_EQ(falsa.janelas.size(), 1u);
    EXPECT_EQ(falsa.janelas[0].titulo,
              "Foram encontrados os seguintes problemas na parametrização:"_cp);
    EXPECT_EQ(InteracaoFalsa::LinhasDaJanela(falsa.janelas[0]), c.linhas)
        << static_cast<int>(c.tipo);
  }
}

// A missing default refuses through the problem window alone, with no message dialog and no record
// counted.
TEST_F(ConversorTeste, ProblemasImpedemAExecucao) {
  FonteDe(2);
  TabelaParametrizacao t = TabelaPequena();
  Altera(t, "mvtmp_ramo", [](LinhaParametrizacao& l) { l.padrao.reset(); });
  conversor.Modelo().CdsTemp() = t;
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Recusada);
  EXPECT_EQ(interacao.janelas.size(), 1u);
  EXPECT_TRUE(interacao.Mensagens().empty());
  EXPECT_EQ(conversor.Execucao().totalRegistros, 0);
}

// -1 and a missing last line are refused with messages. "abc" throws FalhaConversao carrying the
// integer conversion's text and adds no message. That is why only two messages are recorded.
TEST_F(ConversorTeste, LinhasDaFaixaRecusadas) {
  FonteDe(2);
  conversor.Configuracao().linhaInicial = "-1";
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Recusada);
  conversor.Configuracao().linhaInicial = "1";
  conversor.Configuracao().linhaFinal.reset();
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Recusada);
  conversor.Configuracao().linhaFinal = 2;
  conversor.Configuracao().linhaInicial = "abc";
  EXPECT_THROW(conversor.Converte(), FalhaConversao);
  EXPECT_EQ(MensagemDaFalha([&] { conversor.Converte(); }), "'abc' is not a valid integer value");
  EXPECT_EQ(interacao.Mensagens(),
            (std::vector<std::string>{
                T("É necessário informar a partir de qual linha estão os dados."_cp),
                T("É necessário informar até qual linha estão os dados."_cp)}));
}

TEST_F(ConversorTeste, SimplesComErrosPerguntaEGravaOsValidos) {
  FonteDe(4);
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Concluida);
  const EstadoExecucao& e = conversor.Execucao();
  EXPECT_EQ(e.totalRegistros, 4);
  EXPECT_EQ(e.registrosValidos, 2);
  EXPECT_EQ(e.registrosComErro, 2);
  EXPECT_EQ(LinhasComErro(), (std::vector<std::string>{"Linha 2:", "Linha 4:"}));
  ASSERT_EQ(interacao.chamadas.size(), 5u);
  EXPECT_EQ(interacao.chamadas[0].metodo, "IniciaProgresso");
  EXPECT_EQ(interacao.chamadas[0].texto, " Validando as gerações: "_cp);
  EXPECT_EQ(interacao.chamadas[0].maximo, 4);  // the records in the range
  EXPECT_TRUE(interacao.chamadas[0].interrompivel);
  EXPECT_EQ(interacao.chamadas[1].metodo, "TerminaProgresso");
  EXPECT_EQ(interacao.chamadas[2].metodo, "MostraJanelaErros");
  EXPECT_EQ(interacao.chamadas[3].metodo, "Pergunta");
  EXPECT_EQ(interacao.chamadas[4].metodo, "MostraMensagem");
  EXPECT_TRUE(interacao.chamadas[4].texto.starts_with("Conversão realizada com SUCESSO."_cp));
  EXPECT_EQ(interacao.passos, 4);
  EXPECT_TRUE(e.arquivoGerado);
  EXPECT_EQ(Cnv(), std::vector<std::string>{"Versalto_110425_102030_PC01.txt"});
  std::string saida = AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / Cnv()[0]);
  EXPECT_EQ(saida.size(), 2u * 571u);
  EXPECT_EQ(saida.substr(14, 6), "000001");
  EXPECT_EQ(saida.substr(571 + 14, 6), "000003");
}

TEST_F(ConversorTeste, FaixaDeLinhasENumerosDosRegistros) {
  struct Caso {
    const char* primeira;
    int64_t ultima;
    int64_t total;
    std::vector<std::string> erros;
  };
  const Caso casos[] = {
      {"3", 6, 4, {"Linha 4:", "Linha 6:"}},
      {"0", 2, 2, {"Linha 2:"}},  // 0: from the first record
      {"5", kUltimaLinha, 4, {"Linha 6:", "Linha 8:"}},
      {"7", 20, 2, {"Linha 8:"}},
      {"6", 5, 0, {}},  // first after last: nothing
      {"2", std::numeric_limits<int64_t>::min(), 0, {}},
  };
  FonteDe(8);
  Modelo("<d>[Numero]</d>");
  for (const Caso& c : casos) {
    ++maquina.instante.hora.segundo;  // each error log in a second of its own
    InteracaoFalsa falsa;
    Conversor outro(falsa, falsa);
    outro.Modelo().CdsTemp() = TabelaPequena();
    outro.Configuracao() = conversor.Configuracao();
    outro.Configuracao().saida = TipoSaida::XmlOutros;
    outro.Configuracao().linhaInicial = c.primeira;
    outro.Configuracao().linhaFinal = c.ultima;
    EXPECT_EQ(outro.Converte(), ResultadoConversao::Concluida);
    EXPECT_EQ(outro.Execucao().totalRegistros, c.total) << c.primeira;
    EXPECT_EQ(LinhasComErro(falsa), c.erros) << c.primeira;
    // The progress maximum is the number of records in the range, even when it is 0.
    EXPECT_EQ(falsa.chamadas.at(0).maximo, c.total);
    EXPECT_TRUE(falsa.Mensagens().back().starts_with("Conversão Finalizada."_cp));
  }
}

// The text output with an empty range shows only the total, with no summary and no file.
TEST_F(ConversorTeste, FaixaVaziaNoTextoMostraBESemResumo) {
  FonteDe(4);
  conversor.Configuracao().linhaInicial = "3";
  conversor.Configuracao().linhaFinal = 2;
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Concluida);
  ASSERT_EQ(interacao.Mensagens().size(), 1u);
  EXPECT_TRUE(interacao.Mensagens()[0].starts_with("Total de registros : 0."));
  EXPECT_TRUE(Cnv().empty());
}

// Interrupting at step 10 leaves 10 records counted. The answer mrYes lets the run go on to its
// summary.
TEST_F(ConversorTeste, InterrupcaoTerminaDepoisDoRegistroAtual) {
  FonteDe(100);
  interacao.interromperNoPasso = 10;
  interacao.respostas = {mrYes};
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Concluida);
  EXPECT_EQ(conversor.Execucao().totalRegistros, 10);
  EXPECT_TRUE(conversor.Execucao().processamentoInterrompido);
  // The summary says the run was interrupted, not that it succeeded.
  EXPECT_TRUE(interacao.Mensagens().back().starts_with("Conversão INTERROMPIDA pelo usuário."_cp));
}

TEST_F(ConversorTeste, HeaderDetalheConvertePares) {
  // Pairs: header line with the number, detail line with the origin.
  std::string s;
  for (int par = 1; par <= 5; ++par) {
    char numero[8];
    std::snprintf(numero, sizeof numero, "%04d", par);
    s += std::string(numero) + "\r\n" + "    " + (par == 3 ? "XX" : "SP") + "\r\n";
  }
  Fonte(s);
  conversor.Configuracao().tipo = TipoArquivo::HeaderDetalhe;
  conversor.Configuracao().linhaInicial = "3";
  conversor.Configuracao().linhaFinal = 7;
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Concluida);
  EXPECT_EQ(conversor.Execucao().totalRegistros, 3);
  EXPECT_EQ(LinhasComErro(), std::vector<std::string>{"Linha 5:"});
  EXPECT_EQ(interacao.chamadas.at(0).maximo, 3);
  std::string saida = AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / Cnv().at(0));
  EXPECT_EQ(saida.substr(14, 6), "000002");
  EXPECT_EQ(saida.substr(571 + 14, 6), "000004");
}

TEST_F(ConversorTeste, HeaderDetalheComLinhasImparesFalha) {
  // Three lines cannot form pairs. The failure is thrown before any message is shown.
  Fonte("0001\r\n    SP\r\n0002\r\n");
  conversor.Configuracao().tipo = TipoArquivo::HeaderDetalhe;
  EXPECT_EQ(MensagemDaFalha([&] { conversor.Converte(); }),
            T("O arquivo selecionado não se trata de um arquivo do tipo Header/Detalhe."_cp));
  EXPECT_TRUE(interacao.Mensagens().empty());
}

TEST_F(ConversorTeste, SequenciaXmlContinuaDeUmaExecucaoParaAOutra) {
  FonteDe(3);
  Modelo("<d>[Numero]</d>");
  conversor.Configuracao().saida = TipoSaida::XmlOutros;
  conversor.Converte();
  ++maquina.instante.hora.segundo;
  conversor.Converte();
  EXPECT_EQ(conversor.Execucao().sequenciaXml, 4);
  EXPECT_EQ(Cnv(), (std::vector<std::string>{
                       "Versalto_110425_102030_001.XML", "Versalto_110425_102030_002.XML",
                       "Versalto_110425_102031_003.XML", "Versalto_110425_102031_004.XML"}));
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / "Versalto_110425_102031_004.XML"),
            "<d>3</d>\r\n");
}

// With a spreadsheet each run starts the sequence at 001 again. Three documents each leave
// sequenciaXml at 3.
TEST_F(ConversorTeste, PlanilhaRecomecaASequenciaXml) {
  Modelo("<d>[Numero]</d>");
  conversor.Modelo().CdsTemp() =
      LeTabelaParametrizacao(std::filesystem::path(VERSALTO_FIXTURES) / "saida" / "Planilha.xml");
  ConfiguracaoConversao& c = conversor.Configuracao();
  c.tipo = TipoArquivo::PlanilhaExcel;
  c.saida = TipoSaida::XmlOutros;
  c.arquivo = std::filesystem::path(VERSALTO_FIXTURES) / "saida" / "planilha.xls";
  c.linhaInicial = "2";
  c.colunasPrevia = 5;
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Concluida);
  EXPECT_EQ(conversor.Execucao().sequenciaXml, 3);
  ++maquina.instante.hora.segundo;
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Concluida);
  EXPECT_EQ(conversor.Execucao().sequenciaXml, 3);
  EXPECT_EQ(Cnv(), (std::vector<std::string>{
                       "Versalto_110425_102030_001.XML", "Versalto_110425_102030_002.XML",
                       "Versalto_110425_102030_003.XML", "Versalto_110425_102031_001.XML",
                       "Versalto_110425_102031_002.XML", "Versalto_110425_102031_003.XML"}));
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / "Versalto_110425_102031_003.XML"),
            "<d>304</d>\r\n");
}

// A sheet already read for the run (versalto-cli reads the workbook once) is the one
// converted: the file is not read again.
TEST_F(ConversorTeste, PlanilhaJaLidaNaoELidaDeNovo) {
  Modelo("<d>[Numero]</d>");
  conversor.Modelo().CdsTemp() =
      LeTabelaParametrizacao(std::filesystem::path(VERSALTO_FIXTURES) / "saida" / "Planilha.xml");
  ConfiguracaoConversao& c = conversor.Configuracao();
  c.tipo = TipoArquivo::PlanilhaExcel;
  c.saida = TipoSaida::XmlOutros;
  c.planilha = std::make_shared<const Planilha>(
      LePlanilha(std::filesystem::path(VERSALTO_FIXTURES) / "saida" / "planilha.xls"));
  // The path does not exist, so a run that read the file again would fail.
  c.arquivo = maquina.raiz / "ja_nao_existe.xls";
  c.linhaInicial = "2";
  c.colunasPrevia = 5;
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Concluida);
  EXPECT_EQ(Cnv().size(), 3u);
}

TEST_F(ConversorTeste, SeparadorConverteAFaixaSemALinhaFinalEmBranco) {
  Fonte("0001;SP\r\n0002;XX\r\n0003;SP\r\n   \r\n");
  TabelaParametrizacao t = TabelaPequena();
  Altera(t, "mvtmp_origem", [](LinhaParametrizacao& l) { l.coluna = 2; });
  Altera(t, "mvtmp_numero", [](LinhaParametrizacao& l) { l.coluna = 1; });
  conversor.Modelo().CdsTemp() = t;
  conversor.Configuracao().tipo = TipoArquivo::TextoSeparador;
  conversor.Configuracao().separador = ";";
  conversor.Configuracao().linhaInicial = "2";
  conversor.Configuracao().linhaFinal = 3;
  interacao.respostas = {mrNo};
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Concluida);
  EXPECT_EQ(conversor.Execucao().totalRegistros, 2);
  EXPECT_EQ(LinhasComErro(), std::vector<std::string>{"Linha 2:"});
  EXPECT_TRUE(Cnv().empty());  // answered Não

  conversor.Configuracao().linhaFinal = kUltimaLinha;
  ++maquina.instante.hora.segundo;
  conversor.Converte();
  EXPECT_EQ(conversor.Execucao().totalRegistros, 2);  // the blank last line is not a record
}

// The lines read one by one keep the numbering of the whole file whatever their breaks; quoted
// fields and "[*ESPACO*]" beside plain ones read as before; a blank last line without a break
// counts neither as a record nor in the progress.
TEST_F(ConversorTeste, SeparadorLidoLinhaALinha) {
  Fonte(
      "\"0001\";SP\r\n"
      "0002;\"X\"\"X\"\n"
      "0003;[*ESPACO*]SP[*ESPACO*]\r"
      "\"0004\";\"SP\";\"a \"\"b\"\"\"\r\n"
      " \t ");
  TabelaParametrizacao t = TabelaPequena();
  Altera(t, "mvtmp_origem", [](LinhaParametrizacao& l) { l.coluna = 2; });
  Altera(t, "mvtmp_numero", [](LinhaParametrizacao& l) { l.coluna = 1; });
  conversor.Modelo().CdsTemp() = t;
  ConfiguracaoConversao& c = conversor.Configuracao();
  c.tipo = TipoArquivo::TextoSeparador;
  c.separador = ";";
  c.linhaFinal = kUltimaLinha;
  const std::vector<std::pair<std::string, int64_t>> faixas = {{"0", 4}, {"3", 2}, {"6", 0}};
  for (const auto& [primeira, registros] : faixas) {
    interacao.chamadas.clear();
    // mrNo keeps each pass from writing, so only the counts and the progress maximum change.
    interacao.respostas = {mrNo};
    c.linhaInicial = primeira;
    ++maquina.instante.hora.segundo;
    EXPECT_EQ(conversor.Converte(), ResultadoConversao::Concluida);
    EXPECT_EQ(conversor.Execucao().totalRegistros, registros) << primeira;
    ASSERT_FALSE(interacao.chamadas.empty());
    EXPECT_EQ(interacao.chamadas[0].maximo, registros) << primeira;
  }
  c.linhaInicial = "0";
  interacao.janelas.clear();
  ++maquina.instante.hora.segundo;
  conversor.Converte();
  EXPECT_EQ(LinhasComErro(), std::vector<std::string>{"Linha 2:"});
}

TEST_F(ConversorTeste, FalhaDeLeituraMostraMensagemSemRelatorio) {
  // The read failure names the file and leaves no message, window or output behind.
  conversor.Configuracao().arquivo = maquina.raiz / "nao-existe.txt";
  EXPECT_THROW(conversor.Converte(), FalhaArquivo);
  EXPECT_NE(MensagemDaFalha([&] { conversor.Converte(); }).find("nao-existe.txt"),
            std::string::npos);
  EXPECT_TRUE(interacao.Mensagens().empty());
  EXPECT_TRUE(interacao.janelas.empty());
  EXPECT_TRUE(Cnv().empty());
}

TEST_F(ConversorTeste, FalhaNoMeioDaExecucaoNaoDeixaArquivoDeTexto) {
  // A condition list that cannot be read fails on the first record that reaches it.
  TabelaParametrizacao t = TabelaPequena();
  // The condition text has no separators, so the first record that evaluates it throws.
  Altera(t, "mvtmp_destino", [](LinhaParametrizacao& l) { l.condicao = "sem barras"; });
  conversor.Modelo().CdsTemp() = t;
  FonteDe(3);
  EXPECT_THROW(conversor.Converte(), Falha);
  // The progress panel is put away before the failure goes up.
  EXPECT_EQ(interacao.chamadas.back().metodo, "TerminaProgresso");
  EXPECT_TRUE(Cnv().empty());
}

// An empty source leaves the window's line lists empty: refused as the command line refuses it,
// not failed on the empty first-line box.
TEST_F(ConversorTeste, FonteVaziaRecusada) {
  Fonte("");
  ConfiguracaoConversao& c = conversor.Configuracao();
  c.linhaInicial = "";
  c.linhaFinal.reset();
  // ListaLinhas here is the window's state for an empty source. The run must refuse with the
  // first-line message, not fail converting the empty text.
  c.registros = ListaLinhas{0, 1, 1};
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Recusada);
  EXPECT_EQ(interacao.Mensagens(),
            std::vector<std::string>{T("É necessário informar a partir de qual linha estão os "
                                       "dados."_cp)});
  EXPECT_EQ(interacao.chamadas[0].tipo, TipoDialogo::Erro);
  // A range with none of the records known is refused too.
  interacao.chamadas.clear();
  // Two lines with the first line at 3 leaves no known record in the range, which is refused the
  // same way.
  FonteDe(2);
  c.linhaInicial = "3";
  c.linhaFinal = kUltimaLinha;
  c.registros = ListaLinhas{2, 1, 1};
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Recusada);
  EXPECT_EQ(interacao.Mensagens(),
            std::vector<std::string>{T("É necessário informar a partir de qual linha estão os "
                                       "dados."_cp)});
  EXPECT_TRUE(Cnv().empty());
}

// A stray Enter on "&Converter" after a run would write the same documents again: the same
// source, parametrization and target are asked for first.
TEST_F(ConversorTeste, MesmaConversaoDeNovoPerguntaAntes) {
  FonteDe(3);
  Modelo("<d>[Numero]</d>");
  ConfiguracaoConversao& c = conversor.Configuracao();
  c.saida = TipoSaida::XmlOutros;
  ASSERT_EQ(conversor.Converte(), ResultadoConversao::Concluida);
  const std::vector<std::string> primeira = Cnv();
  ASSERT_EQ(primeira.size(), 2u);

  // The clock moves on, but the question reports the time of the earlier run, 10:20:30.
  maquina.instante.hora.minuto = 45;
  interacao.chamadas.clear();
  // mrNo to the repeat question refuses the run without writing. Only the question is shown.
  interacao.respostas = {mrNo};
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Recusada);
  EXPECT_EQ(Cnv(), primeira);
  ASSERT_EQ(interacao.chamadas.size(), 1u);
  EXPECT_EQ(interacao.chamadas[0].metodo, "Pergunta");
  EXPECT_EQ(interacao.chamadas[0].tipo, TipoDialogo::Pergunta);
  EXPECT_EQ(interacao.chamadas[0].botoes, BotoesDialogo::SimNao);
  EXPECT_EQ(interacao.chamadas[0].texto,
            T("O arquivo fonte.txt já foi convertido às 10:20:30 com esta parametrização e este "
              "destino: 2 documentos XML gravados (o último, Versalto_110425_102030_002.XML)."
              "\r\rConverter novamente?"_cp));

  // mrYes repeats the run, adding two more documents.
  interacao.respostas = {mrYes};
  EXPECT_EQ(conversor.Converte(), ResultadoConversao::Concluida);
  EXPECT_EQ(Cnv().size(), 4u);

  // Another target, table, name, range or state of the source is another conversion.
  auto perguntasDeRepeticao = [&] {
    int n = 0;
    for (const teste::ChamadaInteracao& chamada : interacao.chamadas)
      n += chamada.texto.starts_with("O arquivo fonte.txt j") ? 1 : 0;
    return n;
  };
  // Each change alone makes the next run differ from the last one, so no repeat question is asked.
  const std::function<void()> mudancas[] = {
      [&] { c.saida = TipoSaida::LayoutPadrao; },
      [&] {
        Altera(conversor.Modelo().CdsTemp(), "mvtmp_serie",
               [](LinhaParametrizacao& l) { l.padrao = "2"; });
      },
      [&] { c.parametrizacao = "Outra"; },
      [&] { c.linhaInicial = "2"; },
      [&] { FonteDe(5); },
  };
  for (const auto& muda : mudancas) {
    muda();
    ++maquina.instante.hora.segundo;
    interacao.chamadas.clear();
    EXPECT_EQ(conversor.Converte(), ResultadoConversao::Concluida);
    EXPECT_EQ(perguntasDeRepeticao(), 0);
  }
}

// The output folder gone in the middle of an XML run (a full disk or a read-only folder fails the
// same way): the run stops at the first document it cannot write, with no summary, saying why,
// where it stopped and what it published, so the operator can go on without duplicates.
TEST_F(ConversorTeste, XmlParaNoPrimeiroDocumentoQueNaoPodeSerGravado) {
  FonteDe(9);  // lines 1, 3, 5, 7 and 9 valid
  Modelo("<d>[Numero]</d>");
  // The clock moves on at every reading: each document is named with its batch at once.
  DefineRelogio([this] {
    DataHora agora = maquina.instante;
    maquina.instante = SegundoSeguinte(maquina.instante);
    return agora;
  });
  std::vector<std::string> publicados;
  interacao.aoAvancar = [&](int64_t passo) {
    if (passo != 4) return;
    publicados = Cnv();
    std::filesystem::remove_all(maquina.raiz / "cnv");
  };
  conversor.Configuracao().saida = TipoSaida::XmlOutros;
  std::string mensagem = MensagemDaFalha([&] { conversor.Converte(); });

  ASSERT_EQ(publicados.size(), 2u);
  const std::string esperado =
      "_003.XML': o arquivo ou a pasta não existe.\r\r"
      "A conversão parou no registro da linha 5.\r"
      "Documentos XML gravados nesta conversão: 2, de " +
      publicados[0] + " a " + publicados[1] +
      " (o último, do registro da linha 3).\r"
      "Para continuar sem duplicar documentos, converta a partir do registro seguinte.";
  EXPECT_TRUE(mensagem.starts_with(T("Não foi possível gravar o arquivo '"_cp))) << mensagem;
  EXPECT_TRUE(mensagem.ends_with(Utf8ParaCp1252(esperado))) << mensagem;
  EXPECT_EQ(conversor.Execucao().totalRegistros, 5);
  EXPECT_EQ(conversor.Execucao().registrosComErro, 2);
  EXPECT_TRUE(interacao.Mensagens().empty());
  EXPECT_TRUE(interacao.janelas.empty());
}

// The first document already refused: nothing was published, and the message says so.
TEST_F(ConversorTeste, XmlSemNenhumDocumentoGravadoDizQueNenhumFoi) {
  FonteDe(3);
  Modelo("<d>[Numero]</d>");
  // With cnv gone before the run, the first valid record fails, so one record is counted.
  std::filesystem::remove_all(maquina.raiz / "cnv");
  conversor.Configuracao().saida = TipoSaida::XmlOutros;
  std::string mensagem = MensagemDaFalha([&] { conversor.Converte(); });
  EXPECT_TRUE(
      mensagem.ends_with(T("A conversão parou no registro da linha 1.\r"
                           "Nenhum documento XML foi gravado nesta conversão."_cp)))
      << mensagem;
  EXPECT_EQ(conversor.Execucao().totalRegistros, 1);
}

// Any other failure of an XML run that had published documents (here its error report, with
// P/Log gone) says what was published too.
TEST_F(ConversorTeste, XmlQueFalhaDepoisDeGravarDizOQueGravou) {
  FonteDe(3);
  Modelo("<d>[Numero]</d>");
  // Removing Log makes the error report fail after both documents were written. The message names
  // the log and the published documents, but does not say the run stopped at a record.
  std::filesystem::remove_all(maquina.pasta / "Log");
  conversor.Configuracao().saida = TipoSaida::XmlOutros;
  std::string mensagem = MensagemDaFalha([&] { conversor.Converte(); });
  EXPECT_NE(mensagem.find("Versalto_Log_Erros_"), std::string::npos) << mensagem;
  EXPECT_TRUE(mensagem.ends_with(
      T(".\r\rDocumentos XML gravados nesta conversão: 2, de Versalto_110425_102030_001.XML a "
        "Versalto_110425_102030_002.XML (o último, do registro da linha 3).\r"
        "Para continuar sem duplicar documentos, converta a partir do registro seguinte."_cp)))
      << mensagem;
  EXPECT_EQ(mensagem.find("parou"), std::string::npos) << mensagem;
  EXPECT_EQ(Cnv().size(), 2u);
}

}  // namespace
}  // namespace versalto
