/*
 * Builds and runs the program's modal message dialog: a picture of the dialog kind on the left,
 * the text in a read-only memo, and one or two buttons. MostraDialogo sets the buttons first, then
 * the kind, then the text, and only then fits the dialog to the screen, because DefineTexto grows
 * the dialog to fit the text. The skin may replace the colours and button glyphs; any skin failure
 * leaves the built-in look. One event filter covers the dialog and its children: it beeps on key
 * presses and drags the dialog from any point except the buttons. The title and beep are
 * process-wide settings kept in function-local statics.
 */
#include "support/FormShowMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

#include "support/Erros.h"
#include "support/NomeTipoDialogo.h"
#include "support/Plataforma.h"
#include "support/QtAcesso.h"
#include "support/QtTela.h"
#include "support/QtTexto.h"
#include "support/Skin.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// Indexed by the numeric value of TipoDialogo: Informacao (0) picks "speaker.bmp", Erro (2) picks
// "error.bmp", Pergunta (11) picks "question.bmp".
constexpr std::array<std::string_view, 19> kImagensDialogo = {
    "speaker.bmp",  "confirma.bmp", "error.bmp",     "checklist.bmp", "note.bmp",
    "printer.bmp",  "setup.bmp",    "important.bmp", "help.bmp",      "locked.bmp",
    "lembrete.bmp", "question.bmp", "tudibom.bmp",   "tempobom.bmp",  "package.bmp",
    "sorry.bmp",    "broken.bmp",   "debug.bmp",     "bug.bmp"};

// The built-in look: clGray behind the text, clWindowText for it.
const QColor kFundoPadrao(0x80, 0x80, 0x80);
const QColor kTextoPadrao(0, 0, 0);

// The memo spans rows 16 to 194, and the buttons start at row 205 below it. AjustaAoTexto moves
// both down by the same growth.
constexpr QSize kTamanhoDialogo(598, 245);
constexpr QRect kLugarMemo(141, 16, 445, 178);
constexpr int kTopoBotoes = 205;
constexpr QSize kTamanhoBotao(92, 38);

QString& TituloGuardado() {
  // The static is built on first use, so a title set before any dialog opens is the one every
  // later dialog shows.
  static QString titulo = QStringLiteral("Versalto");
  return titulo;
}

// The height the text takes in a box `largura` pixels wide, wrapped as the memo wraps it.
int AlturaDoTexto(const QString& texto, const QFont& fonte, int largura) {
  QTextOption opcao;
  opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  int linhas = 0;
  // Lines are split only on LF, because DefineTexto has already turned every CR and CR LF into LF.
  for (const QString& paragrafo : texto.split(QLatin1Char('\n'))) {
    QTextLayout leiaute(paragrafo, fonte);
    leiaute.setTextOption(opcao);
    leiaute.beginLayout();
    for (QTextLine linha = leiaute.createLine(); linha.isValid(); linha = leiaute.createLine()) {
      linha.setLineWidth(largura);
      ++linhas;
    }
    leiaute.endLayout();
  }
  // The result is lines times line spacing: for example, 3 wrapped lines at a spacing of 13 give
  // 39 pixels.
  return linhas * QFontMetrics(fonte).lineSpacing();
}

std::function<void()>& BipeDefinido() {
  static std::function<void()> bipe;
  return bipe;
}

void Bipe() {
  // A function set through DefineBipe replaces the system beep; an empty one falls back to
  // QApplication::beep.
  if (BipeDefinido()) {
    BipeDefinido()();
  } else {
    QApplication::beep();
  }
}

QString NomeArquivoQt(const std::filesystem::path& caminho) {
  return QString::fromStdString(caminho.string());
}

// A colour as the skin gives it (0x00BBGGRR).
QColor CorQt(Cor cor) {
  // For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
  return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
}

// A button picture of the skin: the colour of its bottom-left pixel is transparent, as button
// glyphs have always had it. The path joins P's parent (UTF-8 on disk) and the skin's value.
QPixmap CarregaGlifo(const std::string& caminho) {
  // Valid UTF-8 is used as it is; any other byte string goes through TextoQt.
  QString nome = Utf8Valido(caminho) ? QString::fromStdString(caminho) : TextoQt(caminho);
  QImage imagem(nome);
  // AplicaSkin catches this, keeping the glyph that was there before.
  if (imagem.isNull()) throw Falha("Bitmap image is not valid: " + caminho);
  QPixmap glifo = QPixmap::fromImage(imagem);
  // Every pixel that has the bottom-left pixel's colour becomes transparent.
  glifo.setMask(glifo.createMaskFromColor(imagem.pixelColor(0, imagem.height() - 1)));
  return glifo;
}

// The built-in glyph: drawn at twice the size it is shown, so it stays sharp on dense screens.
QPixmap GlifoInterno(const QString& recurso) {
  QPixmap glifo(recurso);
  // A ratio of 2 makes, for example, a 64-pixel-wide resource show 32 logical pixels wide.
  glifo.setDevicePixelRatio(2);
  return glifo;
}

QPushButton* CriaBotao(QWidget* pai, const char* nome, const QString& legenda, int esquerda) {
  auto* botao = new QPushButton(legenda, pai);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setGeometry(QRect(QPoint(esquerda, kTopoBotoes), kTamanhoBotao));
  // With auto-default, Enter presses whichever button has the focus.
  botao->setAutoDefault(true);
  return botao;
}

}  // namespace

int MostraDialogo(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) {
  // The active window becomes the parent, so the dialog is placed over it.
  TfrmShowMessage dialogo(QApplication::activeWindow());
  dialogo.DefineBotoes(botoes);
  dialogo.DefineTipo(tipo);
  dialogo.DefineTexto(texto);
  CabeNaTela(&dialogo);
  // exec returns whatever the button's lambda passed to done, i.e. resultadoOk or
  // resultadoCancelar.
  return dialogo.exec();
}

std::filesystem::path CaminhoImagemDialogo(TipoDialogo tipo) {
  const auto indice = static_cast<std::size_t>(tipo);
  std::string nome = "dialog_";
  // An index past the table adds nothing. For example, Erro gives P/../Img/dialog_error.bmp,
  // normalized to remove the "..".
  if (indice < kImagensDialogo.size()) nome += kImagensDialogo[indice];
  return (PastaPrograma() / ".." / "Img" / nome).lexically_normal();
}

void DefineTituloDialogos(const QString& titulo) {
  TituloGuardado() = titulo;
}

const QString& TituloDialogos() {
  return TituloGuardado();
}

void DefineBipe(std::function<void()> bipe) {
  BipeDefinido() = std::move(bipe);
}

TfrmShowMessage::TfrmShowMessage(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowStaysOnTopHint) {
  // The controls must exist before the colours are set, because DefineFundo and DefineCorTexto use
  // Memo. The built-in glyphs must be loaded before AplicaSkin, which keeps them when the skin
  // fails.
  MarcaAlerta(this);
  setObjectName(QStringLiteral("frmShowMessage"));
  setWindowTitle(TituloDialogos());
  setFixedSize(kTamanhoDialogo);
  QFont fonte(QStringLiteral("MS Sans Serif"));
  fonte.setStyleHint(QFont::SansSerif);
  fonte.setPixelSize(11);
  setFont(fonte);
  setAutoFillBackground(true);
  CriaControles();
  DefineFundo(kFundoPadrao);
  DefineCorTexto(kTextoPadrao);
  glifoOk.imagem = GlifoInterno(QStringLiteral(":/Img/glifo_ok.png"));
  glifoCancelar.imagem = GlifoInterno(QStringLiteral(":/Img/glifo_cancelar.png"));
  AplicaSkin();
  MostraGlifo(btnOk, glifoOk);
  MostraGlifo(btnCancelar, glifoCancelar);
  // The image label, the memo's viewport and the buttons are filtered as well as the dialog, so
  // clicks on any of them reach TrataMouse and key presses reach the beep check.
  for (QObject* alvo :
       std::initializer_list<QObject*>{this, Image, Memo->viewport(), btnOk, btnCancelar}) {
    alvo->installEventFilter(this);
  }
  // OK starts with the focus, so Enter presses it and Esc goes to reject.
  btnOk->setFocus();
}

void TfrmShowMessage::CriaControles() {
  Image = new QLabel(this);
  Image->setObjectName(QStringLiteral("Image"));
  Image->setGeometry(8, 16, 128, 177);
  Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setAccessibleName(QStringLiteral("Mensagem"));
  Memo->setGeometry(kLugarMemo);
  Memo->setFrameShape(QFrame::NoFrame);
  Memo->setReadOnly(true);
  Memo->setTextInteractionFlags(Qt::NoTextInteraction);
  Memo->setFocusPolicy(Qt::NoFocus);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Memo->viewport()->setCursor(Qt::ArrowCursor);
  QFont fonte(QStringLiteral("Courier New"));
  fonte.setStyleHint(QFont::TypeWriter);
  fonte.setFixedPitch(true);
  fonte.setPixelSize(11);
  Memo->setFont(fonte);
  // This is a placeholder; DefineTexto replaces it.
  Memo->setPlainText(QStringLiteral("Teste da fonte"));

  btnOk = CriaBotao(this, "btnOk", QStringLiteral("&OK"), 409);
  btnOk->setDefault(true);
  btnCancelar = CriaBotao(this, "btnCancelar", QStringLiteral("&Cancelar"), 503);
  // The lambdas read resultadoOk and resultadoCancelar when the button is clicked, so DefineBotoes
  // can change them after these connections are made.
  connect(btnOk, &QPushButton::clicked, this, [this] { done(resultadoOk); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { done(resultadoCancelar); });
}

void TfrmShowMessage::DefineFundo(const QColor& cor) {
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, cor);
  setPalette(paleta);
  QPalette paletaMemo = Memo->palette();
  // Both Base and Window are set, so the memo's text area shows the dialog's own background.
  paletaMemo.setColor(QPalette::Base, cor);
  paletaMemo.setColor(QPalette::Window, cor);
  Memo->setPalette(paletaMemo);
}

void TfrmShowMessage::DefineCorTexto(const QColor& cor) {
  QPalette paleta = Memo->palette();
  paleta.setColor(QPalette::Text, cor);
  Memo->setPalette(paleta);
}

void TfrmShowMessage::AplicaSkin() {
  // The first lookup or load that fails ends the attempt: what was set before it stays, the
  // rest keeps the built-in look, and nothing is said.
  try {
    DefineFundo(CorQt(SkinCor("dialogs.fundo")));
    DefineCorTexto(CorQt(SkinCor("dialogs.texto")));
    // The count of the previous glyph is carried over and then corrected by AjustaGlyphs from the
    // new picture's size.
    glifoOk = Glifo{CarregaGlifo(SkinImagem("dialogs.btnYesOk")), glifoOk.quantidade};
    glifoCancelar =
        Glifo{CarregaGlifo(SkinImagem("dialogs.btnNoCancel")), glifoCancelar.quantidade};
    for (Glifo* glifo : {&glifoOk, &glifoCancelar}) {
      glifo->quantidade =
          AjustaGlyphs(glifo->imagem.width(), glifo->imagem.height(), glifo->quantidade);
    }
  } catch (const std::exception&) {
  }
}

void TfrmShowMessage::MostraGlifo(QPushButton* botao, const Glifo& glifo) {
  // The max guards against a count of zero. For example, a 120-pixel strip with 4 glyphs shows the
  // first 30 pixels.
  const int largura = glifo.imagem.width() / std::max(1, glifo.quantidade);
  QPixmap primeiro = glifo.imagem.copy(0, 0, largura, glifo.imagem.height());
  // Copying the ratio keeps the built-in glyph, loaded at ratio 2, at half its pixel size on
  // screen.
  primeiro.setDevicePixelRatio(glifo.imagem.devicePixelRatio());
  botao->setIcon(QIcon(primeiro));
  botao->setIconSize(primeiro.deviceIndependentSize().toSize());
}

void TfrmShowMessage::DefineBotoes(BotoesDialogo botoes) {
  auto posiciona = [](QPushButton* botao, const QString& legenda, int esquerda) {
    botao->setText(legenda);
    botao->move(esquerda, botao->y());
  };
  // Only SimNaoCancelar lets Esc withdraw the question; every other set routes Esc through the
  // Cancelar button.
  escRetira = botoes == BotoesDialogo::SimNaoCancelar;
  switch (botoes) {
    case BotoesDialogo::Ok:
      posiciona(btnOk, QStringLiteral("&OK"), 208);
      resultadoOk = mrOk;
      // Hiding Cancelar also makes reject find it invisible, so Esc does nothing in an OK-only
      // dialog.
      btnCancelar->hide();
      break;
    case BotoesDialogo::OkCancelar:
      posiciona(btnOk, QStringLiteral("&OK"), 136);
      posiciona(btnCancelar, QStringLiteral("&Cancelar"), 503);
      resultadoOk = mrOk;
      resultadoCancelar = mrCancel;
      btnCancelar->show();
      break;
    case BotoesDialogo::SimNao:
    case BotoesDialogo::SimNaoCancelar:
      posiciona(btnOk, QStringLiteral("&Sim"), 136);
      posiciona(btnCancelar, QStringLiteral("&Não"), 503);
      resultadoOk = mrYes;
      resultadoCancelar = mrNo;
      btnCancelar->show();
      break;
    // Any other value leaves the captions, places and results that CriaControles gave.
    default:
      break;
  }
}

void TfrmShowMessage::CarregaImagem(TipoDialogo tipo) {
  QPixmap imagem;
  if (!imagem.load(NomeArquivoQt(CaminhoImagemDialogo(tipo)))) {
    // A kind whose file is missing leaves the label empty rather than showing the previous
    // picture.
    Image->clear();
    return;
  }
  Image->setPixmap(imagem);
  Image->resize(imagem.deviceIndependentSize().toSize());
}

void TfrmShowMessage::DefineTipo(TipoDialogo tipo) {
  CarregaImagem(tipo);
  // What the picture shows, a screen reader says.
  setAccessibleName(TextoQt(NomeDoTipoDialogo(tipo)));
}

void TfrmShowMessage::DefineTexto(const std::string& texto) {
  // CR LF, a lone CR and a lone LF each start a line.
  QString linhas = TextoQt(texto);
  // CR LF must be replaced first; otherwise its CR would become a second line break.
  linhas.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  linhas.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  Memo->setPlainText(linhas);
  setAccessibleDescription(linhas);
  AjustaAoTexto();
}

void TfrmShowMessage::AjustaAoTexto() {
  // The dialog grows downwards until the whole text shows, as far as the screen lets it; past
  // that the text scrolls, and the memo becomes a tab stop so the keyboard scrolls it too.
  const int margens = 2 * static_cast<int>(Memo->document()->documentMargin());
  // One line more than the text's: the memo counts a line out of sight unless it has room to
  // spare below it.
  const int precisa = AlturaDoTexto(Memo->toPlainText() + QLatin1Char('\n'), Memo->font(),
                                    kLugarMemo.width() - margens) +
                      margens;
  const QRect area = AreaLivre(this);
  const QSize sem = QSize(kTamanhoDialogo.width(), QWIDGETSIZE_MAX);
  // An empty free area means the screen could not be measured, so the height is not limited.
  const QSize cabe = area.isEmpty() ? sem : TamanhoQueCabe(sem, MolduraJanela(this), area);
  const int sobra = std::max(0, cabe.height() - kTamanhoDialogo.height());
  const int cresce = std::clamp(precisa - kLugarMemo.height(), 0, sobra);
  const bool rola = precisa > kLugarMemo.height() + cresce;
  setFixedSize(kTamanhoDialogo.width(), kTamanhoDialogo.height() + cresce);
  Memo->setGeometry(kLugarMemo.adjusted(0, 0, 0, cresce));
  for (QPushButton* botao : {btnOk, btnCancelar})
    botao->move(botao->x(), kTopoBotoes + cresce);
  Memo->setVerticalScrollBarPolicy(rola ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  Memo->setFocusPolicy(rola ? Qt::StrongFocus : Qt::NoFocus);
  Memo->setTextInteractionFlags(rola ? Qt::TextSelectableByKeyboard : Qt::NoTextInteraction);
}

bool TfrmShowMessage::eventFilter(QObject* objeto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::Show:
      // The alert is announced only when the dialog itself is shown, not its children. Returning
      // false lets every filtered event continue.
      if (objeto == this) AvisaAlerta(this);
      return false;
    case QEvent::KeyPress: {
      // A key event goes to the focus widget first and then up to its parents: sound once.
      QWidget* foco = QApplication::focusWidget();
      // The same key press passes through several filtered objects, so only the one matching the
      // focus widget (or the dialog when nothing has the focus) beeps.
      if (objeto == (foco != nullptr ? static_cast<QObject*>(foco) : this)) Bipe();
      return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      // The buttons keep their own mouse handling; everywhere else the mouse drags the dialog.
      if (objeto == btnOk || objeto == btnCancelar) return false;
      return TrataMouse(static_cast<QMouseEvent*>(evento));
    default:
      return QDialog::eventFilter(objeto, evento);
  }
}

bool TfrmShowMessage::TrataMouse(QMouseEvent* evento) {
  const QPoint global = evento->globalPosition().toPoint();
  switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The window system moves the window where it can; elsewhere the dialog follows the mouse.
      if (windowHandle() != nullptr && windowHandle()->startSystemMove()) return true;
      inicioArraste = global;
      posicaoAntesArraste = pos();
      return true;
    case QEvent::MouseMove:
      // Moves happen only while a press has recorded a start point; the offset is added to where
      // the dialog stood at the press.
      if (inicioArraste) move(posicaoAntesArraste + (global - *inicioArraste));
      return true;
    default:
      // A release ends the manual drag.
      inicioArraste.reset();
      return true;
  }
}

void TfrmShowMessage::reject() {
  if (escRetira) {
    done(mrCancel);
  } else if (btnCancelar->isVisibleTo(this)) {
    btnCancelar->click();
  }
}

void TfrmShowMessage::closeEvent(QCloseEvent* evento) {
  // Ignoring the event keeps the title bar's close button from ending the dialog without a result.
  evento->ignore();
}

}  // namespace versalto
