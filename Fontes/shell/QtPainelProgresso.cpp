/*
 * Counts steps in atual against maximo and, once every kIntervaloMs, scales the count onto the bar
 * and runs processEvents. IniciaProgresso must come first: it resets the count, the flag and the
 * timer and shows the panel. TerminaProgresso fills the bar and hides it. The Interromper click
 * only sets a flag, which the next AvancaProgresso returns as false, and emits Interrompido.
 */
#include "shell/QtPainelProgresso.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "support/QtGuarda.h"
#include "support/QtTexto.h"

namespace versalto {

namespace {

// The bar counts in ten-thousandths, so a count past the range of int still moves it.
constexpr int kEscalaBarra = 10'000;

}  // namespace

PainelProgresso::PainelProgresso(QWidget* pai) : QFrame(pai) {
  setObjectName(QStringLiteral("PnlProgresso"));
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);

  GrpStatus = new QGroupBox(this);
  GrpStatus->setObjectName(QStringLiteral("GrpStatus"));
  Gauge1 = new QProgressBar(GrpStatus);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->setAccessibleName(QStringLiteral("Progresso"));
  // The range is fixed; MoveBarra scales steps into it.
  Gauge1->setRange(0, kEscalaBarra);
  Gauge1->setAlignment(Qt::AlignCenter);
  QPalette paleta = Gauge1->palette();
  paleta.setColor(QPalette::Highlight, QColor(0, 0, 0x80));  // navy
  Gauge1->setPalette(paleta);
  btnInterromperProcessamento = new QPushButton(QStringLiteral("Interromper"), GrpStatus);
  btnInterromperProcessamento->setObjectName(QStringLiteral("btnInterromperProcessamento"));
  btnInterromperProcessamento->setAccessibleName(QStringLiteral("Interromper"));

  GrpStatus->setGeometry(0, 0, kLargura, kAlturaComBotao);
  Gauge1->setGeometry(12, 24, kLargura - 24, 32);
  btnInterromperProcessamento->setGeometry((kLargura - 100) / 2, 66, 100, 28);
  connect(btnInterromperProcessamento, &QPushButton::clicked, this, Guardado([this] {
            interromper = true;
            emit Interrompido();
          }));
  // Hidden until IniciaProgresso shows it.
  hide();
}

void PainelProgresso::IniciaProgresso(const std::string& legenda, int64_t maximoPassos,
                                      bool podeInterromper) {
  // A negative maximum is clamped to 0, and with 0 MoveBarra leaves the bar where it is.
  maximo = std::max<int64_t>(0, maximoPassos);
  atual = 0;
  interrompivel = podeInterromper;
  interromper = false;
  GrpStatus->setTitle(TextoQt(legenda));
  // A hidden button leaves no empty strip.
  btnInterromperProcessamento->setVisible(interrompivel);
  const int altura = interrompivel ? kAlturaComBotao : kAlturaSemBotao;
  GrpStatus->resize(kLargura, altura);
  // The frame takes the group box's height before Centraliza uses it.
  resize(kLargura, altura);
  Centraliza();
  Gauge1->setValue(0);
  show();
  raise();
  // The timer starts here, so the first serve comes about 33 ms into the loop.
  desdeServido.start();
  // The panel shows before the first step: a read of one piece has no steps to show it.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool PainelProgresso::AvancaProgresso() {
  ++atual;
  // 100,000 steps over one second serve about 30 times, not 100,000.
  if (desdeServido.elapsed() >= kIntervaloMs) Serve();
  return !interromper;
}

void PainelProgresso::TerminaProgresso() {
  Gauge1->setValue(Gauge1->maximum());
  hide();
}

void PainelProgresso::Centraliza() {
  if (QWidget* base = parentWidget()) {
    move((base->width() - width()) / 2, (base->height() - height()) / 2);
  }
}

void PainelProgresso::MostraPassos(int64_t passos) {
  atual = passos;
  MoveBarra();
}

void PainelProgresso::MoveBarra() {
  if (maximo > 0) {
    // maximo 3,000,000,000 and atual 1,500,000,000 give 1,500,000,000 × 10,000 / 3,000,000,000 =
    // 5,000, half the bar; a count past maximo is capped at full.
    Gauge1->setValue(
        static_cast<int>(std::min(atual, maximo) * kEscalaBarra / std::max<int64_t>(1, maximo)));
  }
}

void PainelProgresso::Serve() {
  MoveBarra();
  // Only an interruptible run takes clicks and keys, so its button can be pressed; a load only
  // repaints.
  QCoreApplication::processEvents(interrompivel ? QEventLoop::AllEvents
                                                : QEventLoop::ExcludeUserInputEvents);
  // Restarted after serving, so time spent on events is not counted toward the next interval.
  desdeServido.restart();
}

}  // namespace versalto
