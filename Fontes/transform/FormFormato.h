#pragma once

// What the four format dialogs share: the 308 x 227 form "Formato:" in "Tahoma", the group box
// GroupBox1 that holds each dialog's controls, and the buttons "&Salvar" (Enter) and
// "Ca&ncelar" (Esc) below it. The dialog closes only through them. Salvar runs the dialog's
// checks, showing the first refusal as a kind 0 message and moving the focus to its control;
// once they pass, it writes the text into the FORMATO of the row and closes. Cancelar leaves the
// row untouched.

#include <QDialog>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/TabelaParametrizacao.h"
#include "support/Interacao.h"
#include "transform/EdicaoFormato.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace versalto {

class TFrmFormato : public QDialog {
  Q_OBJECT

 public:
  // FormatoAtual: the FORMATO of row `linha` of `tabela`, the row Salvar writes.
  TFrmFormato(Dialogos& dialogos, TabelaParametrizacao& tabela, std::size_t linha,
              QWidget* pai = nullptr);

  const std::string& FormatoAtual() const { return formatoAtual; }

 protected:
  // Puts `controle` with its label in the next line of the group box.
  void AdicionaLinha(const QString& legenda, QWidget* controle);
  // The line "Ordem: " of the date and time dialogs: the two order boxes and the third part.
  void AdicionaLinhaOrdem(QComboBox* ordem1, QComboBox* ordem2, QLineEdit* ordem3);
  // The "Retirar caracteres especiais" box every dialog ends with.
  QCheckBox* AdicionaChkCaracteres();
  // A check box, a drop-down list or an edit box named `nome`, for AdicionaLinha.
  QCheckBox* CriaCheckBox(const char* nome);
  QComboBox* CriaLista(const char* nome);
  QLineEdit* CriaCaixa(const char* nome);
  // TxtSeparador: one character, digits refused, letters shown in capitals.
  QLineEdit* CriaTxtSeparador();

  // An order box: the units of `letras` as its items, `escolhida` selected (none for 0).
  static void MostraUnidades(QComboBox* lista, std::span<const UnidadeOrdem> unidades,
                             std::string_view letras, char escolhida);
  // The letter of the unit selected in the box; 0 for none.
  static char LetraEscolhida(const QComboBox* lista, std::span<const UnidadeOrdem> unidades);
  static QString NomeDaUnidade(std::span<const UnidadeOrdem> unidades, char letra);

  // The first check of Salvar that fails, and the control it names.
  virtual std::optional<RecusaFormato> Verifica() const { return std::nullopt; }
  virtual QWidget* ControleDe(CampoFormato /*campo*/) { return nullptr; }
  // What Salvar writes: the empty text leaves the row without a format.
  virtual std::string Texto() const = 0;
  // The control that has the focus when the dialog opens; nullptr leaves the first one.
  virtual QWidget* FocoInicial() { return nullptr; }

  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  // Every event of the dialog runs guarded.
  bool event(QEvent* evento) override;
  // The dialogs the format dialog shows its messages and failures with.
  Dialogos& DialogosFormato() { return dialogos_; }
  // Esc presses "Ca&ncelar".
  void reject() override;

  QGroupBox* GroupBox1 = nullptr;
  QPushButton* BtnSalvar = nullptr;
  QPushButton* BtnCancelar = nullptr;

 private:
  void BtnSalvarClick();
  void BtnCancelarClick();

  Dialogos& dialogos_;
  TabelaParametrizacao& tabela_;
  std::size_t linha_;
  std::string formatoAtual;
  QGridLayout* leiaute = nullptr;
  bool podeFechar = false;
  bool mostrado = false;
};

}  // namespace versalto
