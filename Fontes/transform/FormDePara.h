#pragma once

// The condition dialog TFrmDePara: the row's CONDICAO as a grid of entries (condition, De,
// Para), an entry line that adds one entry at a time after TabelaDePara's checks, deleting the
// selected entry after a question, and Salvar, which writes the grid's list into the row. Enter
// in the grid with a condition chosen saves at once; elsewhere it presses "Adicionar". The
// dialog closes only through "&Salvar" and "Ca&ncelar" (Esc presses it); Tab reaches the grid,
// whose selected entry "Excluir" (or Delete there) removes.

#include <QDialog>
#include <cstddef>
#include <string>

#include "model/TabelaParametrizacao.h"
#include "support/Interacao.h"
#include "transform/EdicaoCondicao.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace versalto {

class TFrmDePara : public QDialog {
  Q_OBJECT

 public:
  // CondicaoAtual: the CONDICAO of row `linha` of `tabela`, the row Salvar writes. Throws Falha
  // when an entry of it lacks an item. `telefoneSuporte` ends the message about a list too
  // long for the column.
  TFrmDePara(Dialogos& dialogos, TabelaParametrizacao& tabela, std::size_t linha,
             std::string telefoneSuporte, QWidget* pai = nullptr);

  const std::string& CondicaoAtual() const { return condicaoAtual; }
  std::string MontaCondicao() const { return dePara.MontaCondicao(); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Every event of the dialog runs guarded.
  bool event(QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  // Esc presses "Ca&ncelar".
  void reject() override;

 private:
  void CriaControles();
  // The grid as TabelaDePara holds it, the selected row kept where it can be.
  void MostraGrade();
  void btnAdicionarClick();
  void ExcluiLinha();
  void BtnSalvarClick();
  void BtnCancelarClick();

  Dialogos& dialogos;
  TabelaParametrizacao& parametrizacao;
  std::size_t linha;
  std::string telefone;
  std::string condicaoAtual;
  TabelaDePara dePara;
  bool podeFechar = false;
  bool mostrado = false;

  QGroupBox* GroupBox1 = nullptr;
  QComboBox* CmbCondicao = nullptr;
  QLineEdit* TxtDe = nullptr;
  QLineEdit* TxtPara = nullptr;
  QPushButton* btnAdicionar = nullptr;
  QPushButton* btnExcluir = nullptr;
  QTableWidget* StgDePara = nullptr;
  QPushButton* BtnSalvar = nullptr;
  QPushButton* BtnCancelar = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace versalto
