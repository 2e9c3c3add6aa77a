#pragma once

// The message dialog TfrmShowMessage: every message and yes/no question of the program, with the
// picture of its dialog kind, kept above the other windows and dragged by any point of its
// surface. Sizes are pixels at 96 dots per inch; Qt scales them with the screen. The "Dialog: "
// lines of the general log are written by DialogosComLog around the caller, not here.

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/Interacao.h"

class QLabel;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;

namespace versalto {

// Shows the dialog modally; returns the modal result of the button pressed (mrOk, mrCancel,
// mrYes or mrNo). `texto` is Windows-1252, its lines broken by CR, LF or CR LF.
int MostraDialogo(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes);

// Where the picture of a kind is looked for: P/../Img/dialog_<name>. A kind above 18 has no
// name, so the file is "dialog_", which is not found.
std::filesystem::path CaminhoImagemDialogo(TipoDialogo tipo);

// The caption of the message dialogs: the application's title, "Versalto" until the main window
// gives its own.
void DefineTituloDialogos(const QString& titulo);
const QString& TituloDialogos();

// What a key pressed in the dialog sounds (the system beep); an empty function restores it.
void DefineBipe(std::function<void()> bipe);

class TfrmShowMessage : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmShowMessage(QWidget* pai = nullptr);

  // Captions, places and results of the buttons; a set other than 0, 1 or 2 leaves them as
  // designed.
  void DefineBotoes(BotoesDialogo botoes);
  // The kind's picture; a picture that cannot be loaded leaves none.
  void CarregaImagem(TipoDialogo tipo);
  // The kind's picture, and the kind as the screen readers' name of the dialog (an alert whose
  // description is the text).
  void DefineTipo(TipoDialogo tipo);
  // The text, with the dialog grown to show it whole (or scrolling where the screen is too small).
  void DefineTexto(const std::string& texto);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Esc presses "Cancelar" while it is shown, and does nothing otherwise; with Sim, Não and Esc
  // for neither (SimNaoCancelar) it closes the dialog with mrCancel.
  void reject() override;
  // Only the buttons close the dialog.
  void closeEvent(QCloseEvent* evento) override;

 private:
  // A picture for a button: `quantidade` glyphs side by side, the first one shown.
  struct Glifo {
    QPixmap imagem;
    int quantidade = 1;
  };

  void CriaControles();
  // The dialog's background, which the text area shares, and the colour of the text.
  void DefineFundo(const QColor& cor);
  void DefineCorTexto(const QColor& cor);
  void AplicaSkin();
  void AjustaAoTexto();
  static void MostraGlifo(QPushButton* botao, const Glifo& glifo);
  bool TrataMouse(QMouseEvent* evento);

  QLabel* Image = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancelar = nullptr;
  int resultadoOk = mrOk;
  int resultadoCancelar = mrCancel;
  bool escRetira = false;  // Esc withdraws the question instead of pressing "Não"
  Glifo glifoOk;
  Glifo glifoCancelar;

  // A drag the window system does not take over: the dialog follows the mouse from here.
  std::optional<QPoint> inicioArraste;
  QPoint posicaoAntesArraste;
};

}  // namespace versalto
