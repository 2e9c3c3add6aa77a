#pragma once

// The conversion engine: what the main window holds outside its controls (the parametrization
// model, the record and run state, the fixed-width line builder, the XML sequence, the choices
// for a run) and the conversion itself, without a window: the start checks, the
// parametrization check, the run procedure of each source kind, the end-of-run report and the
// summaries. It speaks to a person only through its dialogs and its progress.
//
// The windows call its operations from their handlers: "&Converter" runs Converte,
// "Interromper" Interrompe; the parametrization list, the save dialog and the kind list reach
// the parametrization model through Modelo() (EscolheParametrizacao, SalvaParametrizacao,
// ListaParametrizacoes, EscolheTipo). A failure is thrown to the handler, which shows it with
// its operation's prefix (support/MostraFalha.h).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "model/ModeloParametrizacao.h"
#include "output/ArquivoNovo.h"
#include "output/LayoutStringList.h"
#include "output/ModeloXml.h"
#include "output/RelatorioErros.h"
#include "output/SaidaTxt.h"
#include "source/estado/EstadoExecucao.h"
#include "source/estado/EstadoRegistro.h"
#include "source/execucao/ConversoesFeitas.h"
#include "source/execucao/FaixaLinhas.h"
#include "source/planilha/Planilha.h"
#include "source/previa/CarregaArquivo.h"
#include "support/Erros.h"
#include "support/Interacao.h"
#include "support/Texto.h"
#include "support/TiposArquivo.h"

namespace versalto {

class Extracao;
class Validador;

// The last-line choice that reaches the last record of the source.
inline constexpr int64_t kUltimaLinha = std::numeric_limits<int64_t>::max();

inline constexpr std::string_view kLegendaValidando = " Validando as gerações: "_cp;
inline constexpr std::string_view kTituloProblemasParametrizacao =
    "Foram encontrados os seguintes problemas na parametrização:"_cp;

// The choices the window's controls hold for a run.
struct ConfiguracaoConversao {
  TipoArquivo tipo = TipoArquivo::Simples;
  TipoSaida saida = TipoSaida::LayoutPadrao;
  std::filesystem::path arquivo;   // the source file
  std::string parametrizacao;      // the text of the parametrization list
  std::string linhaInicial = "1";  // the text of the first-line box
  // The item picked in the last-line list: a record number, kUltimaLinha for the last record,
  // nullopt when none is picked.
  std::optional<int64_t> linhaFinal = kUltimaLinha;
  // The records of the source as the line lists offer them; when known, a range that holds
  // none of them is refused before the run.
  std::optional<ListaLinhas> registros;
  std::string separador;      // of delimited text
  int32_t colunasPrevia = 0;  // data columns of the spreadsheet preview
  // The sheet of `arquivo` when it has already been read for this run (versalto-cli reads the
  // workbook once, for its columns and for the run); null: the run reads the file.
  std::shared_ptr<const Planilha> planilha;
};

enum class ResultadoConversao {
  Recusada,   // a start check or the parametrization check refused it; nothing was read
  Concluida,  // the run went to its end (or was interrupted) and its report was given
};

class Conversor {
 public:
  Conversor(Dialogos& dialogos, Progresso& progresso);
  ~Conversor();
  Conversor(const Conversor&) = delete;
  Conversor& operator=(const Conversor&) = delete;

  ModeloParametrizacao& Modelo() { return modelo_; }
  ConfiguracaoConversao& Configuracao() { return configuracao_; }
  // The state of the last run and of its last record, for reading.
  const EstadoExecucao& Execucao() const { return execucao_; }
  const EstadoRegistro& Registro() const { return registro_; }

  // Called at the start of every conversion, to remember the settings.
  void DefineSalvaConfiguracoes(std::function<void()> salva) {
    salvaConfiguracoes_ = std::move(salva);
  }
  // Called once the start checks have passed and the settings are saved (`trava`: the controls
  // of a run locked), and on every way out of the run after that, a failure included, before the
  // summary (`destrava`).
  void DefineTravamento(std::function<void()> trava, std::function<void()> destrava) {
    trava_ = std::move(trava);
    destrava_ = std::move(destrava);
  }

  // "&Converter": the whole conversion, with its refusals, report and summary. The same source
  // converted again with the same parametrization and target in this session is asked for
  // first; "&Não" refuses the run. A failure of the
  // run (or of the parametrization check) is thrown with its message, after the run has put back
  // what it changed; the caller shows it as Operacao::ProcessarArquivo.
  ResultadoConversao Converte();

  // True when the parametrization may be used with the chosen kind; shows the problems (in the
  // error window) otherwise. The line choices come first (RecusaDasLinhas); a first line that is
  // no whole number throws FalhaConversao.
  bool ValidaParametros();

  // The run procedures; failures are passed on with their messages.
  void ProcessaArquivoSimples();
  void ProcessaArquivoHeaderDetalhe();
  void ProcessaArquivoXLS();
  void ProcessaArquivoXLSX();
  void ProcessaArquivoCSV();

  // "Interromper": the run ends after the record being converted. The progress can ask for the
  // same by answering false to a step.
  void Interrompe() { execucao_.processamentoInterrompido = true; }

 private:
  struct Faixa {
    int64_t primeira;
    int64_t ultima;
    int64_t Quantidade(int64_t existentes) const;
  };
  Faixa FaixaDeRegistros() const;
  void ProcessaPlanilha();
  // The run procedure of the chosen kind.
  void ProcessaArquivo();
  // False when the run repeats one of this session and the operator answered "&Não".
  bool ConfirmaRepeticao(const std::optional<IdentidadeConversao>& identidade);

  // Start of a run procedure: state reset, validators and extraction prepared.
  void IniciaProcedimento();
  void IniciaProgresso(int64_t quantidade);
  // Hands the extracted record to the writer of the output; true when the run is to stop.
  bool EntregaRegistro();
  void FinalizaProcedimento();
  void AbandonaProcedimento() noexcept;
  // The failure of an XML run with what it published, once the documents written before it are
  // named; nullopt when there is nothing to add.
  std::optional<std::string> RelatoDaFalhaXml(const Falha& falha) const;
  template <typename Percorre>
  void ExecutaProcedimento(Percorre&& percorre);

  Dialogos& dialogos_;
  Progresso& progresso_;
  ModeloParametrizacao modelo_;
  ConfiguracaoConversao configuracao_;
  EstadoRegistro registro_;
  EstadoExecucao execucao_;
  TLayoutStringList layout_;
  SaidaTxt saidaTxt_{layout_};
  std::unique_ptr<LoteArquivosNovos> documentosXml_;  // of the XML run under way
  std::unique_ptr<ModeloXml> modeloXml_;              // its template
  ErrosDaExecucao erros_;
  ConversoesFeitas conversoesFeitas_;
  std::unique_ptr<Validador> validador_;
  std::unique_ptr<Extracao> extracao_;
  std::function<void()> salvaConfiguracoes_;
  std::function<void()> trava_;
  std::function<void()> destrava_;
};

}  // namespace versalto
