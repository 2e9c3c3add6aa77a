// versalto-cli converter: a whole source file converted as "&Converter" does it, without a
// window: the same checks, files, error log, general log and summary.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/PacoteDados.h"
#include "shell/cli/Comandos.h"
#include "shell/cli/InteracaoTerminal.h"
#include "shell/cli/Opcoes.h"
#include "shell/cli/Terminal.h"
#include "source/execucao/Conversor.h"
#include "source/execucao/RegistrosDoTexto.h"
#include "source/planilha/Planilha.h"
#include "source/previa/LeituraPlanilha.h"
#include "support/Arquivos.h"
#include "support/DialogosComLog.h"
#include "support/Erros.h"
#include "support/Inicializacao.h"
#include "support/MostraFalha.h"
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
    "        da linha da planilha). Uma faixa sem nenhum registro do arquivo (arquivo vazio,\n"
    "        linha inicial depois do fim, linha final antes da inicial ou menor que 1) é\n"
    "        recusada.\n"
    "      --saida txt (padrão, layout padrão) ou xml (documentos XML).\n"
    "      --gravar-validos sim (padrão) ou nao: a resposta à pergunta \"Deseja gerar conversor\n"
    "        para os registros válidos?\", feita quando há erros e registros válidos.\n"
    "      --pasta-programa DIR: a pasta do programa P (senão VERSALTO_PASTA, a pasta do\n"
    "        executável numa cópia portátil, ou ~/.local/share/OV&E/Versalto/programa no\n"
    "        programa instalado).\n"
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
  std::optional<std::string> pastaPrograma;
};

constexpr std::string_view kComando = "converter";

// The rules of the options, writing into `o`.
std::vector<Opcao> RegrasDasOpcoes(Opcoes& o) {
  return {
      OpcaoTipo(o.tipo),
      {"--parametrizacao", Guarda(o.parametrizacao)},
      {"--arquivo", Guarda(o.arquivo)},
      OpcaoSeparador(o.separador),
      {"--linha-inicial",
       [&o](const std::string& valor) -> RecusaOpcao {
         o.linhaInicial = Utf8ParaCp1252(valor);
         return std::nullopt;
       }},
      {"--linha-final",
       [&o](const std::string& valor) -> RecusaOpcao {
         std::optional<int64_t> n = LeInteiro64(valor);
         if (!n) return "Linha final inválida: " + valor + ".";
         o.linhaFinal = *n;
         return std::nullopt;
       }},
      {"--saida",
       [&o](const std::string& valor) -> RecusaOpcao {
         if (valor != "txt" && valor != "xml") return "Saída desconhecida: use txt ou xml.";
         o.saida = valor == "xml" ? TipoSaida::XmlOutros : TipoSaida::LayoutPadrao;
         return std::nullopt;
       }},
      {"--gravar-validos",
       [&o](const std::string& valor) -> RecusaOpcao {
         if (valor != "sim" && valor != "nao") return "Use --gravar-validos sim ou nao.";
         o.respostaSimNao = valor == "sim" ? mrYes : mrNo;
         return std::nullopt;
       }},
      {"--pasta-programa",
       [&o](const std::string& valor) -> RecusaOpcao {
         // An empty name would fall back to another folder than the one the user named.
         if (valor.empty()) return "Informe o nome da pasta do programa (--pasta-programa).";
         o.pastaPrograma = valor;
         return std::nullopt;
       }},
  };
}

// What the options must hold together; a refusal message when they do not.
std::optional<std::string> ConfereOpcoes(const Opcoes& o) {
  if (!o.tipo) return "Informe o tipo do arquivo (--tipo).";
  if (o.parametrizacao.empty()) return "Informe a parametrização (--parametrizacao).";
  if (o.arquivo.empty()) return "Informe o arquivo de origem (--arquivo).";
  if (*o.tipo == TipoArquivo::TextoSeparador && !o.separador) {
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

// A parametrization file named by its path, read as it is; false when it could not be (the
// failure has been shown).
bool LeArquivoParametrizacao(Conversor& conversor, const std::filesystem::path& caminho,
                             Dialogos& dialogos) {
  if (!ExecutaOperacao(dialogos, Operacao::CarregarArquivo,
                       [&] { conversor.Modelo().CdsTemp() = LeTabelaParametrizacao(caminho); })) {
    return false;
  }
  conversor.Configuracao().parametrizacao = TextoDoCaminho(caminho.stem());
  return true;
}

// A saved parametrization chosen by name, as the window loads it after the catalogue; false
// when it could not be (the failure or the refusal has been shown).
bool EscolheParametrizacao(Conversor& conversor, const std::string& nome, Dialogos& dialogos) {
  ModeloParametrizacao& modelo = conversor.Modelo();
  if (!ExecutaOperacao(dialogos, Operacao::CriarTabela, [&] { modelo.MontaCDS(); }) ||
      !ExecutaOperacao(dialogos, Operacao::CarregarDados, [&] { modelo.CarregaCDS(); })) {
    return false;
  }
  ResultadoEscolha escolha = ResultadoEscolha::NaoEncontrada;
  bool escolhida = ExecutaOperacao(dialogos, Operacao::CarregarArquivo,
                                   [&] { escolha = modelo.EscolheParametrizacao(nome); });
  conversor.Configuracao().parametrizacao = nome;
  return escolhida && escolha == ResultadoEscolha::Carregada;
}

// The workbook, read once: its data columns for the parametrization check of spreadsheets,
// its sheet for the run, its rows for the range; nullopt when it cannot be read (the failure has
// been shown).
std::optional<ListaLinhas> LePlanilhaDaConversao(Conversor& conversor, Dialogos& dialogos) {
  ConfiguracaoConversao& c = conversor.Configuracao();
  try {
    c.planilha = std::make_shared<const Planilha>(LePlanilha(c.arquivo));
    c.colunasPrevia = c.planilha->QuantidadeColunas();
    return ListaLinhas{c.planilha->QuantidadeLinhas(), 1, 1};
  } catch (const std::exception& falha) {
    MostraFalha(dialogos, falha);
    return std::nullopt;
  }
}

// The records of the source, for the run's check of the range (the window's line lists hold
// only the file's lines); false when the source cannot be read (the failure has been shown).
bool LeRegistrosDaFonte(Conversor& conversor, Dialogos& dialogos, Dialogos& terminal) {
  ConfiguracaoConversao& c = conversor.Configuracao();
  std::optional<ListaLinhas> registros;
  if (c.tipo == TipoArquivo::PlanilhaExcel) {
    registros = LePlanilhaDaConversao(conversor, terminal);
  } else if (!ExecutaOperacao(dialogos, Operacao::ProcessarArquivo,
                              [&] { registros = RegistrosDoTexto(c.tipo, c.arquivo); })) {
    return false;
  }
  c.registros = registros;
  return registros.has_value();
}

// The conversion as "&Converter" runs it, its failure shown as the window shows it.
int Converte(Conversor& conversor, Dialogos& dialogos) {
  ResultadoConversao resultado = ResultadoConversao::Recusada;
  ExecutaOperacao(dialogos, Operacao::ProcessarArquivo, [&] { resultado = conversor.Converte(); });
  if (resultado != ResultadoConversao::Concluida) return kSaidaFalha;
  const EstadoExecucao& e = conversor.Execucao();
  if (e.registrosComErro > 0 || e.registrosIgnorados > 0 || e.processamentoInterrompido) {
    return kSaidaComErros;
  }
  return 0;
}

int Executa(const std::vector<std::string>& argumentos) {
  Opcoes o;
  if (auto saida = LeOpcoes(kComando, kAjuda, argumentos, RegrasDasOpcoes(o))) return *saida;
  if (auto recusa = ConfereOpcoes(o)) return Recusa(kComando, *recusa);
  if (auto recusa = DefineRelogioDeTeste()) return Recusa(kComando, *recusa);
  if (o.pastaPrograma) DefinePastaPrograma(*o.pastaPrograma);

  InteracaoTerminal terminal(o.respostaSimNao);
  try {
    PreparaPastasIniciais(terminal);
  } catch (const std::exception& falha) {
    MostraFalha(terminal, falha);
    return kSaidaFalha;
  }
  InteracaoTerminal::CapturaInterrupcao();
  DialogosComLog dialogos(terminal);
  Conversor conversor(dialogos, terminal);
  ConfiguracaoConversao& c = conversor.Configuracao();
  c.tipo = *o.tipo;
  c.saida = o.saida;
  c.arquivo = o.arquivo;
  c.linhaInicial = o.linhaInicial;
  c.linhaFinal = o.linhaFinal;
  c.separador = o.separador.value_or("");

  conversor.Modelo().DefineTipo(c.tipo);
  // The command's own steps show their failures on the terminal alone; what the window would
  // show goes to the general log too.
  bool carregada =
      EhCaminhoXml(o.parametrizacao)
          ? LeArquivoParametrizacao(conversor, o.parametrizacao, terminal)
          : EscolheParametrizacao(conversor, Utf8ParaCp1252(o.parametrizacao), dialogos);
  if (!carregada || !LeRegistrosDaFonte(conversor, dialogos, terminal)) return kSaidaFalha;
  int status = Converte(conversor, dialogos);
  // Only now, with every file named, the report goes to standard output.
  terminal.EscreveSaida();
  return status;
}

}  // namespace

Comando ComandoConverter() {
  return {"converter", Executa, kAjuda};
}

}  // namespace versalto::cli
