/*
 * Builds a main window that holds only a centred notice and a "Sai&r" button. Both the button and
 * Esc close it. The caption joins the program name with PegaVersao's text and also becomes the
 * application display name. Construction ends by preparing the program's folders.
 */
#include "shell/FormProvisorio.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <exception>

#include "support/Inicializacao.h"
#include "support/MostraFalha.h"
#include "support/QtTexto.h"

namespace versalto {

TFrmProvisorio::TFrmProvisorio(Dialogos& dialogos, QWidget* pai) : QMainWindow(pai) {
  setObjectName(QStringLiteral("FrmConversor"));
  auto* centro = new QWidget(this);
  auto* leiaute = new QVBoxLayout(centro);
  auto* aviso = new QLabel(QStringLiteral("A janela de conversão ainda não está pronta."), centro);
  aviso->setAlignment(Qt::AlignCenter);
  auto* sair = new QPushButton(QStringLiteral("Sai&r"), centro);
  sair->setObjectName(QStringLiteral("CmdSair"));
  leiaute->addWidget(aviso, 1);
  leiaute->addWidget(sair, 0, Qt::AlignRight);
  setCentralWidget(centro);
  connect(sair, &QPushButton::clicked, this, &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);

  const QString titulo = QStringLiteral("QX-Versalto - ") + TextoQt(PegaVersao());
  setWindowTitle(titulo);
  QGuiApplication::setApplicationDisplayName(titulo);
  // A failure to prepare the folders is shown through dialogos and construction still finishes, so
  // the caller gets a window either way.
  try {
    PreparaPastasIniciais();
  } catch (const std::exception& falha) {
    MostraFalha(dialogos, Operacao::CriarFormulario, falha);
  }
}

}  // namespace versalto
