#pragma once

// The progress panel PnlProgresso of the main window, placed over the preview while a file loads
// or a run goes: the group box GrpStatus with what is running, the bar Gauge1 and, for a run, the
// button "Interromper". It is the window's Progresso: the core reports every row or record, and
// the panel moves the bar and lets the window serve its events about 30 times a second, never per
// row, so a long loop costs the window little and the button still answers. While a load that
// cannot be stopped runs, the window repaints but takes no clicks or keys.

#include <QElapsedTimer>
#include <QFrame>
#include <cstdint>
#include <string>

#include "support/Interacao.h"

class QGroupBox;
class QProgressBar;
class QPushButton;

namespace versalto {

class PainelProgresso : public QFrame, public Progresso {
  Q_OBJECT

 public:
  // Heights of the group box with and without the "Interromper" button.
  static constexpr int kAlturaComBotao = 106;
  static constexpr int kAlturaSemBotao = 71;
  static constexpr int kLargura = 420;
  // How often a long loop lets the window serve its events.
  static constexpr int kIntervaloMs = 33;

  explicit PainelProgresso(QWidget* pai = nullptr);

  void IniciaProgresso(const std::string& legenda, int64_t maximo, bool interrompivel) override;
  bool AvancaProgresso() override;
  void TerminaProgresso() override;

  // Places the panel in the middle of the widget it lies over.
  void Centraliza();

  // Moves the bar to `passos` steps done, serving nothing: a run on a thread of its own reports
  // its steps this way, from the window's thread.
  void MostraPassos(int64_t passos);

  // Steps reported since the start, and whether "Interromper" was pressed.
  int64_t Atual() const { return atual; }
  bool InterrupcaoPedida() const { return interromper; }

 signals:
  // "Interromper" was pressed (the loop also learns it from its next step).
  void Interrompido();

 private:
  // Moves the bar to the steps done and lets the window serve what is pending.
  void Serve();
  void MoveBarra();

  QGroupBox* GrpStatus = nullptr;
  QProgressBar* Gauge1 = nullptr;
  QPushButton* btnInterromperProcessamento = nullptr;
  int64_t maximo = 0;
  int64_t atual = 0;
  bool interrompivel = false;
  bool interromper = false;
  QElapsedTimer desdeServido;
};

}  // namespace versalto
