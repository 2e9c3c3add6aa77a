// TFrmConversor: "&Converter". The run goes on a thread of its own (shell/QtPonteExecucao), so
// the window repaints and "Interromper" answers however long a stretch of the run takes; the
// run's questions and dialogs are still answered here, on the window's thread. The controls that
// could change what the run reads are locked while it goes and given back on every way out.

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QUrl>
#include <exception>
#include <optional>

#include "model/QtGradeParametrizacao.h"
#include "shell/FormConversor.h"
#include "shell/QtPainelProgresso.h"
#include "shell/QtPonteExecucao.h"
#include "source/previa/QtGradePrevia.h"
#include "source/previa/QtVisaoTexto.h"
#include "support/MostraFalha.h"
#include "support/QtAcesso.h"
#include "support/QtGuarda.h"
#include "support/QtRotuloElidido.h"
#include "support/QtTexto.h"
#include "support/Regional.h"

namespace versalto {

namespace {

// Asked by PedeFechamentoDuranteConversao; a Yes answer turns into an interruption followed by a
// close once the run returns.
constexpr std::string_view kPerguntaFecharDuranteConversao =
    "Há uma conversão em andamento.\r\rDeseja interrompê-la e fechar o programa?"_cp;

}  // namespace

// False both before ponte exists and after its run has ended; CmdProcessarClick relies on it to
// ignore a click while a run is going.
bool TFrmConversor::EmConversao() const {
  return ponte != nullptr && ponte->EmExecucao();
}

// The label and button sit in the status bar's permanent area, with the label taking the spare
// width (stretch 1). Both start hidden and are shown only by MostraArquivosGerados.
void TFrmConversor::CriaControlesConversao() {
  lblArquivosGerados = new RotuloElidido(this);
  lblArquivosGerados->setObjectName(QStringLiteral("lblArquivosGerados"));
  DescreveMostrador(lblArquivosGerados, QStringLiteral("Arquivos gerados"));
  lblArquivosGerados->setTextInteractionFlags(Qt::TextSelectableByMouse);
  BtnPastaSaida = new QPushButton(QStringLiteral("Abrir pasta de saída"), this);
  BtnPastaSaida->setObjectName(QStringLiteral("BtnPastaSaida"));
  BtnPastaSaida->setAccessibleName(QStringLiteral("Abrir pasta de saída"));
  // With NoFocus, clicking the button leaves keyboard focus where it was.
  BtnPastaSaida->setFocusPolicy(Qt::NoFocus);
  statusBar()->addPermanentWidget(lblArquivosGerados, 1);
  statusBar()->addPermanentWidget(BtnPastaSaida);
  lblArquivosGerados->hide();
  BtnPastaSaida->hide();
}

void TFrmConversor::ConectaConversao() {
  Dialogos& eu = *this;
  connect(CmdProcessar, &QPushButton::clicked, this,
          Guardado(eu, Operacao::ProcessarArquivo, [this] { CmdProcessarClick(); }));
  connect(BtnPastaSaida, &QPushButton::clicked, this,
          Guardado(eu, std::nullopt, [this] { AbrePastaSaida(); }));
  // The engine calls these from the run's thread: each crosses to the window's and waits.
  conversor->DefineSalvaConfiguracoes(
      [this] { ponte->NaJanela([this] { SalvaConfiguracoes(); }); });
  // Locking is left to the engine, so it happens at the point of Converte the engine chooses.
  // DestravaConversao's early return makes an unlock without a matching lock do nothing.
  conversor->DefineTravamento([this] { ponte->NaJanela([this] { TravaConversao(); }); },
                              [this] { ponte->NaJanela([this] { DestravaConversao(); }); });
}

// PreparaConfiguracao must run first, because arquivoConvertido is read from the configuration it
// sets up. ProgressoIniciado is read on both the normal and the failing path, so files produced
// before a failure are still reported.
void TFrmConversor::CmdProcessarClick() {
  if (EmConversao()) return;
  PreparaConfiguracao();
  arquivoConvertido = conversor->Configuracao().arquivo;
  // Cleared so the status bar lists only an error log written by this run.
  ultimoLogErros.clear();
  bool executou = false;
  try {
    ponte->Executa([&] { conversor->Converte(); });
    executou = ponte->ProgressoIniciado();
  } catch (const std::exception& falha) {
    executou = ponte->ProgressoIniciado();
    MostraFalha(*this, Operacao::ProcessarArquivo, falha);
  }
  MostraArquivosGerados(executou);
  // If the run left the button disabled or hidden, focus stays where it is.
  if (CmdProcessar->isEnabled() && CmdProcessar->isVisible()) CmdProcessar->setFocus();
  // A close asked for during the run is carried out only here, after the results are shown. The
  // flag is reset first, so a later run starts without it.
  if (fecharAoTerminar) {
    fecharAoTerminar = false;
    close();
  }
}

// Each control's enabled state is saved before it is disabled, so DestravaConversao restores that
// state; a control that was already disabled stays disabled afterwards.
void TFrmConversor::TravaConversao() {
  controlesTravados.clear();
  for (QWidget* controle : std::initializer_list<QWidget*>{
           CmbTipoArquivo, BtnArquivo, CmbLinha, cmbLinhaFinal, rbtLayoutPadrao, rbtXmlOutros,
           CmdProcessar, CmdSair, CmbArquivos, CmdSalvar, GrdTemp, BtnEditCondicao, BtnEditFormat,
           BtnMarcarCampo}) {
    controlesTravados.emplace_back(controle, controle->isEnabled());
    controle->setEnabled(false);
  }
  // Paired with the single restoreOverrideCursor in DestravaConversao.
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TFrmConversor::DestravaConversao() {
  // An empty list means nothing is locked, so a second unlock neither touches the controls nor
  // pops the override cursor again.
  if (controlesTravados.empty()) return;
  for (const auto& [controle, habilitado] : controlesTravados)
    controle->setEnabled(habilitado);
  controlesTravados.clear();
  // The run may have marked a line in the preview (a record shown from the error window).
  BtnMarcarCampo->setEnabled(trechoMarcado.has_value());
  QApplication::restoreOverrideCursor();
}

void TFrmConversor::PedeFechamentoDuranteConversao() {
  // A pending request returns at once without asking again; any answer but Yes leaves the run
  // going.
  if (fecharAoTerminar) return;
  if (Pergunta(std::string(kPerguntaFecharDuranteConversao), TipoDialogo::Pergunta,
               BotoesDialogo::SimNao) != mrYes) {
    return;
  }
  // The run ends as an interrupted run does (its report, its files), then the window closes.
  fecharAoTerminar = true;
  ponte->Interrompe();
}

void TFrmConversor::MostraRegistroNaPrevia(int64_t numero) {
  // numero is 1-based: record 5 moves the text view to line index 4, or selects grid row 4, column
  // 0. Nothing happens without a preview, when the preview shows a file other than the one
  // converted, or for numero below 1. In the grid, a number past the last row is ignored.
  if (!previa.previa || previa.arquivo != arquivoConvertido || numero < 1) return;
  if (previa.visivel == PreviaVisivel::Texto) {
    TXTArqTexto->MostraLinha(numero - 1);
  } else if (previa.visivel == PreviaVisivel::Grade && numero <= StgXls->model()->rowCount()) {
    const QModelIndex celula = StgXls->model()->index(static_cast<int>(numero - 1), 0);
    StgXls->setCurrentIndex(celula);
    StgXls->scrollTo(celula, QAbstractItemView::PositionAtCenter);
  }
}

// With XML output, registrosValidos 1 gives "Gerado o documento NAME" and larger counts give the
// count followed by " documentos gerados, o último NAME". Otherwise, a produced file gives "Gerado
// o arquivo NAME". The error log shows only its file name, while the tooltip shows full paths.
void TFrmConversor::MostraArquivosGerados(bool executou) {
  const EstadoExecucao& e = conversor->Execucao();
  const QString pasta = QDir::cleanPath(TextoQt(e.pastaSaida));
  QStringList partes;
  QStringList completas;  // the tooltip: the same with whole paths
  if (executou && conversor->Configuracao().saida == TipoSaida::XmlOutros &&
      e.registrosValidos > 0) {
    partes << (e.registrosValidos == 1 ? QStringLiteral("Gerado o documento ")
                                       : TextoQt(FormataMilhar(e.registrosValidos)) +
                                             QStringLiteral(" documentos gerados, o último ")) +
                  TextoQt(e.nomeArquivoSaida);
  } else if (executou && e.arquivoGerado) {
    partes << QStringLiteral("Gerado o arquivo ") + TextoQt(e.nomeArquivoSaida);
  }
  // At this point partes holds at most that one output entry, so back() is the entry that receives
  // the folder.
  const bool gerou = !partes.isEmpty();
  if (gerou) {
    partes.back() += QStringLiteral(" em ") + pasta;
    completas << partes.back();
  }
  if (!ultimoLogErros.isEmpty()) {
    partes << QStringLiteral("Log de erros: ") + QFileInfo(ultimoLogErros).fileName();
    completas << QStringLiteral("Log de erros: ") + ultimoLogErros;
  }
  lblArquivosGerados->setText(partes.join(QStringLiteral("    ")));
  lblArquivosGerados->setVisible(!partes.isEmpty());
  lblArquivosGerados->setToolTip(completas.join(QLatin1Char('\n')));
  BtnPastaSaida->setVisible(gerou);
  // The folder is stored on the button for AbrePastaSaida even when the button stays hidden.
  BtnPastaSaida->setProperty("pasta", pasta);
}

void TFrmConversor::AbrePastaSaida() {
  // Uses the folder stored by the last MostraArquivosGerados; an empty path opens nothing.
  const QString pasta = BtnPastaSaida->property("pasta").toString();
  if (!pasta.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(pasta));
}

}  // namespace versalto
