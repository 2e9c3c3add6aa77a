// versalto-cli converter: a whole source file converted as "&Converter" does it, without a
// window: the same checks, files, error log, general log and summary.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "model/PacoteDados.h"
#include "shell/cli/Comandos.h"
#include "shell/cli/InteracaoTerminal.h"
#include "shell/cli/Terminal.h"
#include "source/execucao/Conversor.h"
#include "source/planilha/Planilha.h"
#include "source/previa/LeituraPlanilha.h"
#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/Inicializacao.h"
#include "support/InteracaoComLog.h"
#include "support/Plataforma.h"
#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto::cli {

namespace {

constexpr int kSaidaComErros = 1;

constexpr const char* kAjuda =
    "  converter --tipo simples|header-detalhe|planilha|separador\n"
    "            --parametrizacao NOME|CAMINHO.xml --arquivo FONTE\n"
    "            [--separador S] [--linha-inicial N] [--linha-final N]\n"
    "            [--saida txt|xml] [--gravar-validos sim|nao] [--pasta-programa DIR]\n"
    "      Converte o arquivo de origem como o botão Converter: confere a parametrização,\n"
    "      valida cada registro entre a linha inicial e a final e grava o arquivo no layout\n"
    "      padrão (P/../cnv/Versalto_DDMMAA_HHNNSS[_<computador>].txt) ou um documento XML por\n"
    "      registro válido a partir de P/template_xml_outros.txt\n"
    "      (P/../cnv/Versalto_DDMMAA_HHNNSS_NNN.XML). Os erros vão para a tela e para\n"
    "      P/Log/Versalto_Log_Erros_DDMMAAHHNNSS[_<computador>].Log; as mensagens e respostas,\n"
    "      para o log geral P/../Log/Versalto_DDMMAA[_<computador>].Log.\n"
    "      --parametrizacao NOME: P/Layouts/<pasta do tipo>/NOME.xml, atualizada pelo catálogo\n"
    "        como ao ser escolhida na janela; um valor terminado em .xml é o caminho de um\n"
    "        arquivo de parametrização, lido como está.\n"
    "      --separador: obrigatório com --tipo separador; só o primeiro caractere separa.\n"
    "      --linha-inicial (padrão 1; 0 também é o primeiro registro) e --linha-final (padrão:\n"
    "        o último registro): números de linha (header-detalhe: da linha do header; planilha:\n"
    "        da linha da planilha).\n"
    "      --saida txt (padrão, layout padrão) ou xml (documentos XML).\n"
    "      --gravar-validos sim (padrão) ou nao: a resposta à pergunta \"Deseja gerar conversor\n"
    "        para os registros válidos?\", feita quando há erros e registros válidos.\n"
    "      --pasta-programa DIR: a pasta do programa P (senão VERSALTO_PASTA ou a pasta do\n"
    "        executável).\n"
    "      O resumo sai na saída padrão (uma linha por quebra de linha); as mensagens de erro e\n"
    "      as falhas, na saída de erros; o resumo só é escrito depois que os arquivos gerados têm\n"
    "      nome. Ctrl+C, SIGTERM e SIGHUP interrompem a conversão depois do registro atual (um\n"
    "      segundo sinal encerra o programa na hora).\n"
    "      Saída 0: todos os registros válidos; 1: conversão concluída com registros com erro ou\n"
    "      ignorados, ou interrompida; 2: recusada ou falhou (argumentos, arquivo, modelo XML,\n"
    "      parametrização, erro de processamento, saída padrão fechada ou cheia).\n"
    "      Para testes: VERSALTO_RELOGIO=AAAA-MM-DDTHH:MM:SS faz o relógio começar nesse\n"
    "        instante quando o programa inicia (os nomes dos arquivos levam data e hora).\n";

struct Opcoes {
  std::optional<TipoArquivo> tipo;
  std::string parametrizacao;
  std::string arquivo;
  std::optional<std::string> separador;
  std::string linhaInicial = "1";
  int64_t linhaFinal = kUltimaLinha;
  TipoSaida saida = TipoSaida::LayoutPadrao;
  int respostaSimNao = mrYes;
  std::string pastaPrograma;
};

int Recusa(const std::string& mensagem) {
  std::fprintf(stderr, "%s (versalto-cli converter --ajuda)\n", mensagem.c_str());
  return kSaidaFalha;
}

// Reads the options; a refusal message when they are not what the command takes.
std::optional<std::string> LeOpcoes(const std::vector<std::string>& argumentos, Opcoes& o) {
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    if (i + 1 >= argumentos.size()) return "Opção sem valor ou desconhecida: " + a + ".";
    const std::string& valor = argumentos[++i];
    if (a == "--tipo") {
      o.tipo = TipoPorNome(valor);
      if (!o.tipo) return "Tipo desconhecido: use simples, header-detalhe, planilha ou separador.";
    } else if (a == "--parametrizacao") {
      o.parametrizacao = valor;
    } else if (a == "--arquivo") {
      o.arquivo = valor;
    } else if (a == "--separador") {
      o.separador = Utf8ParaCp1252(valor);
    } else if (a == "--linha-inicial") {
      o.linhaInicial = Utf8ParaCp1252(valor);
    } else if (a == "--linha-final") {
      char* fim = nullptr;
      long long n = std::strtoll(valor.c_str(), &fim, 10);
      if (valor.empty() || *fim != '\0') return "Linha final inválida: " + valor + ".";
      o.linhaFinal = n;
    } else if (a == "--saida") {
      if (valor != "txt" && valor != "xml") return "Saída desconhecida: use txt ou xml.";
      o.saida = valor == "xml" ? TipoSaida::XmlOutros : TipoSaida::LayoutPadrao;
    } else if (a == "--gravar-validos") {
      if (valor != "sim" && valor != "nao") return "Use --gravar-validos sim ou nao.";
      o.respostaSimNao = valor == "sim" ? mrYes : mrNo;
    } else if (a == "--pasta-programa") {
      o.pastaPrograma = valor;
    } else {
      return "Opção desconhecida: " + a + ".";
    }
  }
  if (!o.tipo) return "Informe o tipo do arquivo (--tipo).";
  if (o.parametrizacao.empty()) return "Informe a parametrização (--parametrizacao).";
  if (o.arquivo.empty()) return "Informe o arquivo de origem (--arquivo).";
  if (*o.tipo == TipoArquivo::TextoSeparador && (!o.separador || TrimView(*o.separador).empty())) {
    return "Informe o separador de campos (--separador).";
  }
  return std::nullopt;
}

// VERSALTO_RELOGIO (tests): the clock starts at that moment and runs on with the program.
std::optional<std::string> DefineRelogioDeTeste() {
  const char* texto = std::getenv("VERSALTO_RELOGIO");
  if (texto == nullptr || *texto == '\0') return std::nullopt;
  int a, m, d, h, mi, s;
  char fim;
  if (std::sscanf(texto, "%4d-%2d-%2dT%2d:%2d:%2d%c", &a, &m, &d, &h, &mi, &s, &fim) != 6 ||
      !DataValida(a, m, d) || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) {
    return std::string("VERSALTO_RELOGIO inválido (use AAAA-MM-DDTHH:MM:SS): ") + texto;
  }
  using namespace std::chrono;
  sys_seconds inicio =
      sys_days{year{a} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}} +
      hours{h} + minutes{mi} + seconds{s};
  auto partida = steady_clock::now();
  DefineRelogio([inicio, partida] {
    sys_seconds agora = inicio + duration_cast<seconds>(steady_clock::now() - partida);
    sys_days dia = floor<days>(agora);
    year_month_day ymd{dia};
    hh_mm_ss hora{agora - dia};
    return DataHora{
        Data{static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
             static_cast<int>(unsigned(ymd.day()))},
        Hora{static_cast<int>(hora.hours().count()), static_cast<int>(hora.minutes().count()),
             static_cast<int>(hora.seconds().count())}};
  });
  return std::nullopt;
}

bool EhCaminhoXml(const std::string& valor) {
  return valor.size() > 4 &&
         IguaisSemCaixa(std::string_view(valor).substr(valor.size() - 4), ".xml");
}

// Loads the parametrization as the window does when it is chosen; false when it could not be
// (the message has been shown).
bool CarregaParametrizacao(Conversor& conversor, const Opcoes& o, InteracaoTerminal& terminal) {
  ModeloParametrizacao& modelo = conversor.Modelo();
  modelo.DefineTipo(*o.tipo);
  if (EhCaminhoXml(o.parametrizacao)) {
    std::filesystem::path caminho(o.parametrizacao);
    try {
      modelo.CdsTemp() = LeTabelaParametrizacao(caminho);
    } catch (const std::exception& falha) {
      terminal.MostraMensagem(std::string("Erro ao carregar o arquivo: \r\r") + falha.what(),
                              kDialogoErro);
      return false;
    }
    conversor.Configuracao().parametrizacao = TextoDoCaminho(caminho.stem());
    return true;
  }
  int errosAntes = terminal.MensagensDeErro();
  std::string nome = Utf8ParaCp1252(o.parametrizacao);
  if (!modelo.MontaCDS() || !modelo.CarregaCDS()) return false;
  modelo.CmbArquivosClick(nome);
  conversor.Configuracao().parametrizacao = nome;
  return terminal.MensagensDeErro() == errosAntes;
}

// The data columns of the sheet, for the parametrization check of spreadsheets.
bool ContaColunasDaPlanilha(Conversor& conversor, InteracaoTerminal& terminal) {
  try {
    conversor.Configuracao().colunasPrevia =
        LePlanilha(conversor.Configuracao().arquivo).QuantidadeColunas();
    return true;
  } catch (const std::exception& falha) {
    terminal.MostraMensagem(falha.what(), kDialogoErro);
    return false;
  }
}

int Executa(const std::vector<std::string>& argumentos) {
  for (const std::string& a : argumentos) {
    if (a == "--ajuda" || a == "--help" || a == "-h") {
      std::fputs(kAjuda, stdout);
      return 0;
    }
  }
  Opcoes o;
  if (auto recusa = LeOpcoes(argumentos, o)) return Recusa(*recusa);
  if (auto recusa = DefineRelogioDeTeste()) return Recusa(*recusa);
  if (!o.pastaPrograma.empty()) DefinePastaPrograma(o.pastaPrograma);

  try {
    PreparaPastasIniciais();
  } catch (const std::exception& falha) {
    EscreveTexto(stderr, falha.what());
    return kSaidaFalha;
  }

  InteracaoTerminal terminal(o.respostaSimNao);
  InteracaoTerminal::CapturaInterrupcao();
  InteracaoComLog interacao(terminal);
  Conversor conversor(interacao);
  ConfiguracaoConversao& c = conversor.Configuracao();
  c.tipo = *o.tipo;
  c.saida = o.saida;
  c.arquivo = o.arquivo;
  c.linhaInicial = o.linhaInicial;
  c.linhaFinal = o.linhaFinal;
  c.separador = o.separador.value_or("");

  if (!CarregaParametrizacao(conversor, o, terminal)) return kSaidaFalha;
  if (c.tipo == TipoArquivo::PlanilhaExcel && !ContaColunasDaPlanilha(conversor, terminal)) {
    return kSaidaFalha;
  }

  ResultadoConversao resultado = conversor.CmdProcessarClick();
  // Only now, with every file named, the report goes to standard output.
  terminal.EscreveSaida();
  if (resultado != ResultadoConversao::Concluida) return kSaidaFalha;
  const EstadoExecucao& e = conversor.Execucao();
  if (e.registrosComErro > 0 || e.registrosIgnorados > 0 || e.processamentoInterrompido) {
    return kSaidaComErros;
  }
  return 0;
}

}  // namespace

Comando ComandoConverter() {
  return {"converter", Executa, kAjuda};
}

}  // namespace versalto::cli
