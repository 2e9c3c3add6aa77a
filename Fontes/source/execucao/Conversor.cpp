/*
 * Runs a conversion from its checks to its summary. Converte checks the XML template and the
 * chosen parametrization, asks before repeating a run of this session, locks the controls, checks
 * each table row for the source kind, and then hands over to the procedure of that kind. Every
 * procedure goes through ExecutaProcedimento. It prepares the validator, extraction and writer,
 * lets the kind's loop pass each record of the range through EntregaRegistro, and then finishes
 * the run or, on a failure, abandons it. What a run wrote is remembered, failed or not.
 */
#include "source/execucao/Conversor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "output/ConferenciaModeloXml.h"
#include "output/RelatorioErros.h"
#include "output/Resumos.h"
#include "output/SaidaXml.h"
#include "source/execucao/Extracao.h"
#include "source/execucao/FaixaLinhas.h"
#include "source/planilha/Planilha.h"
#include "source/previa/CarregaArquivo.h"
#include "source/previa/LeituraPlanilha.h"
#include "source/texto/LeitorLinhas.h"
#include "source/texto/UltimaLinha.h"
#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/PastasPrograma.h"
#include "support/Plataforma.h"
#include "support/Regional.h"
#include "support/Temporarios.h"
#include "support/Texto.h"
#include "support/TextoNaLinha.h"
#include "transform/Validador.h"

namespace versalto {

namespace {

// Text made only of blanks counts as not filled.
bool Preenchida(const std::optional<std::string>& v) {
  return v && !TrimView(*v).empty();
}
bool Preenchida(const std::optional<int32_t>& v) {
  return v.has_value();
}

// The problem of a row for the chosen kind, or "" when the row is fine.
std::string_view ProblemaDaLinha(const LinhaParametrizacao& l, TipoArquivo tipo, TipoSaida saida,
                                 int32_t colunasPrevia) {
  // Only the exact text "S" makes a row mandatory; a missing or other value lets an incomplete row
  // pass.
  bool mandatoria = l.mandatorio && *l.mandatorio == "S";
  switch (tipo) {
    case TipoArquivo::Simples:
      // A position needs both column and size; a default alone is enough instead.
      if ((Preenchida(l.coluna) && Preenchida(l.tamanho)) || Preenchida(l.padrao)) return "";
      return mandatoria ? " - Não informado coluna e tamanho nem padrão."_cp : "";
    case TipoArquivo::HeaderDetalhe:
      if ((Preenchida(l.registro) && Preenchida(l.coluna) && Preenchida(l.tamanho)) ||
          Preenchida(l.padrao)) {
        return "";
      }
      return mandatoria ? " - Não informado registro, coluna e tamanho nem padrão."_cp : "";
    case TipoArquivo::PlanilhaExcel:
      // An empty column and default is reported only for the mandatory row described "Ramo" in the
      // standard layout.
      if (!Preenchida(l.coluna) && !Preenchida(l.padrao) && mandatoria &&
          saida == TipoSaida::LayoutPadrao && l.descricao && TrimView(*l.descricao) == "Ramo") {
        return " - Não informado coluna nem padrão."_cp;
      }
      // A missing column reads as 0, so only a given column beyond the preview's data columns is
      // refused, mandatory or not.
      if (l.coluna.value_or(0) > colunasPrevia) return " - Coluna não existente na planilha."_cp;
      return "";
    case TipoArquivo::TextoSeparador:
      return "";
  }
  return "";
}

// What an XML run that failed had already published.
// Locks the run's controls for its life; they are unlocked on every way out.
class Travamento {
 public:
  Travamento(const std::function<void()>& trava, const std::function<void()>& destrava)
      : destrava_(destrava) {
    if (trava) trava();
  }
  // Runs at the end of Converte's block whether it refuses, finishes or throws, so the controls
  // come back before any summary.
  ~Travamento() {
    if (!destrava_) return;
    try {
      destrava_();
    } catch (...) {
      // Unlocking only gives the controls back; a failure of it must not hide the run's own.
    }
  }
  Travamento(const Travamento&) = delete;
  Travamento& operator=(const Travamento&) = delete;

 private:
  // The unlock callable is looked up only when this object dies, so the callable set at that
  // moment is the one that runs.
  const std::function<void()>& destrava_;
};

}  // namespace

// Example: first 3, last kUltimaLinha and 10 existing lines gives fim 10 and 8 records; a last
// line not picked (0) gives 0.
int64_t Conversor::Faixa::Quantidade(int64_t existentes) const {
  // Compared before subtracting: a last line far below the first must not wrap round.
  const int64_t fim = std::min(ultima, existentes);
  return fim < primeira ? 0 : fim - primeira + 1;
}

Conversor::Conversor(Dialogos& dialogos, Progresso& progresso)
    : dialogos_(dialogos), progresso_(progresso), modelo_(dialogos) {}

Conversor::~Conversor() = default;

// The checks run in this order, each refusing before anything is read: template present, regular
// and well-formed; a parametrization chosen; the repetition question. Settings are saved only
// after all of them pass.
ResultadoConversao Conversor::Converte() {
  const bool xml = configuracao_.saida == TipoSaida::XmlOutros;
  std::error_code erro;
  if (xml && !std::filesystem::exists(CaminhoModeloXml(), erro)) {
    dialogos_.MostraMensagem(
        "Arquivo: " + TextoDoCaminho(CaminhoModeloXml()) + "\r" + std::string("Não encontrado!"_cp),
        TipoDialogo::Erro);
    return ResultadoConversao::Recusada;
  }
  if (xml) {
    // A FIFO or a device in the template's place would hold the run on its first record; a
    // template that is no XML document would give one malformed document per record.
    try {
      ExigeArquivoComum(CaminhoModeloXml());
      ExigeModeloXmlBemFormado(CaminhoModeloXml(), kMarcadoresXml);
    } catch (const Falha& falha) {
      dialogos_.MostraMensagem(falha.what(), TipoDialogo::Erro);
      return ResultadoConversao::Recusada;
    }
  }
  if (TrimView(configuracao_.parametrizacao).empty()) {
    dialogos_.MostraMensagem(
        std::string("Nenhuma parametrização selecionada!\r\rFavor selecionar uma parametrização "
                    "para que a conversão seja realizada"_cp),
        TipoDialogo::Erro);
    return ResultadoConversao::Recusada;
  }
  IdentidadeConversao desta;
  desta.arquivo = configuracao_.arquivo;
  desta.tipo = configuracao_.tipo;
  desta.linhaInicial = configuracao_.linhaInicial;
  desta.linhaFinal = configuracao_.linhaFinal;
  desta.parametrizacao = configuracao_.parametrizacao;
  // The table as it is now goes into the identity, so an edited table makes a different identity.
  desta.tabela = modelo_.CdsTemp();
  desta.saida = configuracao_.saida;
  const std::optional<IdentidadeConversao> identidade = IdentificaConversao(std::move(desta));
  if (!ConfirmaRepeticao(identidade)) return ResultadoConversao::Recusada;
  if (salvaConfiguracoes_) salvaConfiguracoes_();
  // Cleared before the run so that DescreveGravado, which is called even when the run fails early,
  // does not report the previous run's file.
  execucao_.arquivoGerado = false;
  {
    Travamento travamento(trava_, destrava_);
    // A refusal here leaves through the lock's destructor, so the controls are unlocked.
    if (!ValidaParametros()) return ResultadoConversao::Recusada;
    // What the run wrote is remembered even when it failed on the way: those files are there.
    const Hora inicio = Agora().hora;
    auto lembra = [&] {
      if (identidade) {
        conversoesFeitas_.Registra(*identidade, inicio,
                                   DescreveGravado(execucao_, configuracao_.saida));
      }
    };
    try {
      ProcessaArquivo();
    } catch (...) {
      lembra();
      throw;
    }
    lembra();
  }
  // An XML run always gets its summary; a standard run gets one only when it generated its file.
  if (xml) {
    dialogos_.MostraMensagem(ResumoXml(execucao_), TipoDialogo::Informacao);
  } else if (execucao_.arquivoGerado) {
    dialogos_.MostraMensagem(ResumoPadrao(execucao_), TipoDialogo::Informacao);
  }
  return ResultadoConversao::Concluida;
}

bool Conversor::ConfirmaRepeticao(const std::optional<IdentidadeConversao>& identidade) {
  // Without an identity there is nothing to compare, so no question is asked.
  if (!identidade) return true;
  const std::optional<std::string> pergunta = conversoesFeitas_.PerguntaRepeticao(*identidade);
  // Any answer other than mrYes refuses the run.
  return !pergunta ||
         dialogos_.Pergunta(*pergunta, TipoDialogo::Pergunta, BotoesDialogo::SimNao) == mrYes;
}

void Conversor::ProcessaArquivo() {
  switch (configuracao_.tipo) {
    case TipoArquivo::Simples:
      ProcessaArquivoSimples();
      break;
    case TipoArquivo::HeaderDetalhe:
      ProcessaArquivoHeaderDetalhe();
      break;
    case TipoArquivo::PlanilhaExcel:
      ProcessaArquivoXLS();
      break;
    case TipoArquivo::TextoSeparador:
      ProcessaArquivoCSV();
      break;
  }
}

bool Conversor::ValidaParametros() {
  // The line choices are checked before the rows, and a refusal there shows only its own message.
  const std::optional<std::string_view> recusa = RecusaDasLinhas(
      configuracao_.linhaInicial, configuracao_.linhaFinal, configuracao_.registros);
  if (recusa) {
    dialogos_.MostraMensagem(std::string(*recusa), TipoDialogo::Erro);
    return false;
  }
  std::vector<std::string> problemas;
  for (const LinhaParametrizacao& linha : modelo_.CdsTemp().Linhas()) {
    std::string_view problema = ProblemaDaLinha(linha, configuracao_.tipo, configuracao_.saida,
                                                configuracao_.colunasPrevia);
    if (problema.empty()) continue;
    // An empty entry separates each problem from the one before it.
    if (!problemas.empty()) problemas.emplace_back();
    // Each entry is the row's trimmed description followed by the problem text, which begins with
    // " - ".
    problemas.push_back(NaLinha(Trim(linha.descricao.value_or(""))) + std::string(problema));
  }
  if (problemas.empty()) return true;
  AbreJanelaErros(kTituloProblemasParametrizacao, problemas, dialogos_);
  return false;
}

Conversor::Faixa Conversor::FaixaDeRegistros() const {
  // A first line of 0 means the first record, for every kind.
  int64_t primeira = std::max<int64_t>(1, StrToInt(configuracao_.linhaInicial));
  return Faixa{primeira, configuracao_.linhaFinal.value_or(0)};
}

void Conversor::IniciaProcedimento() {
  // What a killed run left in the folders this run writes to.
  RemoveTemporariosAbandonados(PastaSaida());
  RemoveTemporariosAbandonados(PastaLog());
  execucao_.IniciaExecucao();
  erros_.Descarta();
  // The old extraction was built on the old validator, so it goes before that validator is
  // replaced.
  extracao_.reset();
  validador_ = std::make_unique<Validador>(modelo_.CdsTemp(), configuracao_.saida, registro_,
                                           dialogos_, Agora().data.ano);
  extracao_ = std::make_unique<Extracao>(modelo_.CdsTemp(), registro_, *validador_);
  documentosXml_.reset();
  // The standard layout starts the text writer. Any other target gets a new document batch and a
  // template built again for each run.
  if (configuracao_.saida == TipoSaida::LayoutPadrao) {
    saidaTxt_.IniciaExecucao(modelo_.CdsTemp());
  } else {
    documentosXml_ =
        std::make_unique<LoteArquivosNovos>(PastaSaida(), SerieDocumentosXml(execucao_));
    modeloXml_ = std::make_unique<ModeloXml>(CaminhoModeloXml(), kMarcadoresXml);
  }
}

void Conversor::IniciaProgresso(int64_t quantidade) {
  progresso_.IniciaProgresso(std::string(kLegendaValidando), quantidade, true);
  // An Interrompe left over from before this run is forgotten here.
  execucao_.processamentoInterrompido = false;
}

bool Conversor::EntregaRegistro() {
  if (configuracao_.saida == TipoSaida::XmlOutros) {
    GeraRegistroXml(registro_, execucao_, *documentosXml_, *modeloXml_);
  } else {
    saidaTxt_.ProcessaRegistroTxt(registro_, execucao_);
  }
  erros_.Descarrega(execucao_);
  // A false from the progress interrupts just as Interrompe does. The flag is returned either way,
  // so an Interrompe during the record also stops the loop.
  if (!progresso_.AvancaProgresso()) execucao_.processamentoInterrompido = true;
  return execucao_.processamentoInterrompido;
}

void Conversor::FinalizaProcedimento() {
  progresso_.TerminaProgresso();
  if (configuracao_.saida == TipoSaida::XmlOutros) {
    ConcluiDocumentosXml(*documentosXml_, execucao_);
    MostraErros(execucao_, erros_, dialogos_);
  } else {
    FinalizaConversaoTxt(execucao_, erros_, saidaTxt_, dialogos_);
  }
}

// Each step that can throw is wrapped, so abandoning a run never replaces the failure that caused
// it.
void Conversor::AbandonaProcedimento() noexcept {
  try {
    progresso_.TerminaProgresso();
  } catch (...) {
  }
  saidaTxt_.DescartaLinhas();
  erros_.Descarta();
  // The documents of the records before the failure were written: they get their names.
  try {
    if (documentosXml_) ConcluiDocumentosXml(*documentosXml_, execucao_);
  } catch (...) {
  }
}

std::optional<std::string> Conversor::RelatoDaFalhaXml(const Falha& falha) const {
  if (!documentosXml_) return std::nullopt;
  // A document failure is reported even when no document has been named yet, since it names the
  // record. Any other failure is reported only when documents were published.
  const bool documento = dynamic_cast<const FalhaDocumentoXml*>(&falha) != nullptr;
  const ArquivosNomeados& nomeados = documentosXml_->Nomeados();
  if (!documento && nomeados.quantidade == 0) return std::nullopt;
  std::string relato = falha.what();
  relato += "\r\r";
  if (documento) {
    // registro_ still holds the record being converted when the failure came.
    relato += std::string("A conversão parou no registro da linha "_cp) +
              std::to_string(registro_.numero) + ".\r";
  }
  relato += TextoDocumentosGravados(nomeados);
  return relato;
}

// Runs the loop `percorre` (which opens its source, starts the progress and hands each record
// on), then the end-of-run report; on failure the lines of the run are dropped and the failure
// passed on, saying, in an XML run, which documents were published before it.
template <typename Percorre>
void Conversor::ExecutaProcedimento(Percorre&& percorre) {
  try {
    // This runs inside the try, so a failure while preparing is abandoned like one in the loop.
    IniciaProcedimento();
    percorre();
    FinalizaProcedimento();
  } catch (const Falha& falha) {
    AbandonaProcedimento();
    // The report is built before the batch is reset, because it reads the batch's named files.
    std::optional<std::string> relato = RelatoDaFalhaXml(falha);
    documentosXml_.reset();
    // Without a report the original failure is rethrown as it was. Otherwise a non-source failure
    // becomes a FalhaArquivo carrying the report.
    if (!relato) throw;
    // A source changed under the run stays that failure, now naming what was published.
    if (dynamic_cast<const FalhaFonteAlterada*>(&falha) != nullptr)
      throw FalhaFonteAlterada(*relato);
    throw FalhaArquivo(*relato);
  } catch (...) {
    AbandonaProcedimento();
    documentosXml_.reset();
    throw;
  }
  // On success the text lines and the batch are released too, so the next run starts without them.
  saidaTxt_.DescartaLinhas();
  documentosXml_.reset();
}

void Conversor::ProcessaArquivoSimples() {
  ExecutaProcedimento([&] {
    Faixa faixa = FaixaDeRegistros();
    LeitorLinhas leitor(configuracao_.arquivo);
    IniciaProgresso(faixa.Quantidade(leitor.QuantidadeLinhas()));
    std::string_view linha;
    // Lines before the first are read and skipped to reach it. The loop also stops at the file's
    // end when the range goes past it.
    for (int64_t numero = 1; numero <= faixa.ultima && leitor.Proxima(linha); ++numero) {
      if (numero < faixa.primeira) continue;
      registro_.IniciaRegistro(numero);
      extracao_->GeraValores(linha, numero);
      if (EntregaRegistro()) break;
    }
    // A stop leaves the loop by break, so this check still runs for an interrupted run.
    leitor.ConfereInalterado();
  });
}

void Conversor::ProcessaArquivoHeaderDetalhe() {
  ExecutaProcedimento([&] {
    Faixa faixa = FaixaDeRegistros();
    LeitorLinhas leitor(configuracao_.arquivo);
    int64_t linhas = leitor.QuantidadeLinhas();
    // An odd line count cannot pair each header with a detail, so the run fails before any record.
    if (linhas % 2 != 0) throw FalhaFormato(std::string(kMensagemNaoHeaderDetalhe));
    // Pairs whose header line (1, 3, 5, ...) lies in the range.
    int64_t ultimaHeader = std::min(faixa.ultima, linhas - 1);
    int64_t primeiraHeader = faixa.primeira % 2 == 0 ? faixa.primeira + 1 : faixa.primeira;
    IniciaProgresso(ultimaHeader >= primeiraHeader ? (ultimaHeader - primeiraHeader) / 2 + 1 : 0);
    std::string header;
    std::string_view linha;
    for (int64_t numero = 1; numero <= ultimaHeader && leitor.Proxima(linha); numero += 2) {
      header.assign(linha);
      std::string_view detalhe;
      // A missing detail line is taken as empty.
      if (!leitor.Proxima(detalhe)) detalhe = {};
      // A pair is skipped only after both of its lines are read, so the next pass still starts on
      // a header.
      if (numero < faixa.primeira) continue;
      registro_.IniciaRegistro(numero);
      extracao_->GeraValoresHeaderDetalhe(header, numero, detalhe);
      if (EntregaRegistro()) break;
    }
    leitor.ConfereInalterado();
  });
}

// Both workbook forms are read into the same sheet store (LePlanilha picks the reader by the
// file's content), so one procedure serves them.
void Conversor::ProcessaArquivoXLS() {
  ProcessaPlanilha();
}

void Conversor::ProcessaArquivoXLSX() {
  ProcessaPlanilha();
}

void Conversor::ProcessaPlanilha() {
  execucao_.sequenciaXml = 0;
  ExecutaProcedimento([&] {
    Faixa faixa = FaixaDeRegistros();
    // A sheet passed in the settings is used as it is; one read here is kept alive by the pointer
    // through the loop.
    std::shared_ptr<const Planilha> lida = configuracao_.planilha;
    if (!lida) lida = std::make_shared<const Planilha>(LePlanilha(configuracao_.arquivo));
    const Planilha& planilha = *lida;
    int64_t ultima = std::min(faixa.ultima, planilha.QuantidadeLinhas());
    IniciaProgresso(faixa.Quantidade(planilha.QuantidadeLinhas()));
    // Rows are reached by number, so the loop starts at the first line directly and stops at the
    // sheet's last row.
    for (int64_t numero = faixa.primeira; numero <= ultima; ++numero) {
      registro_.IniciaRegistro(numero);
      extracao_->GeraValoresPlanilha(planilha, numero);
      if (EntregaRegistro()) break;
    }
  });
}

void Conversor::ProcessaArquivoCSV() {
  ExecutaProcedimento([&] {
    Faixa faixa = FaixaDeRegistros();
    LeitorLinhas leitor(configuracao_.arquivo);
    int64_t existentes = leitor.QuantidadeLinhas();
    // A blank last line is no record: asked only when the range reaches it.
    if (existentes > 0 && faixa.ultima >= existentes &&
        UltimaLinhaEmBranco(configuracao_.arquivo)) {
      --existentes;
    }
    const int64_t ultima = std::min(faixa.ultima, existentes);
    IniciaProgresso(faixa.Quantidade(existentes));
    std::string_view linha;
    for (int64_t numero = 1; numero <= ultima && leitor.Proxima(linha); ++numero) {
      if (numero < faixa.primeira) continue;
      registro_.IniciaRegistro(numero);
      extracao_->GeraValoresCSV(linha, numero, configuracao_.separador);
      if (EntregaRegistro()) break;
    }
    leitor.ConfereInalterado();
  });
}

}  // namespace versalto
