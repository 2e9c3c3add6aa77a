#include "shell/QtPrograma.h"

#include <QGuiApplication>
#include <QIcon>
#include <QtDebug>

#include "support/PastasPrograma.h"
#include "support/Plataforma.h"
#include "support/QtGuarda.h"
#include "support/QtImagensDialogo.h"
#include "support/Skin.h"
#include "support/Texto.h"

namespace versalto {

bool AplicacaoVersalto::notify(QObject* destino, QEvent* evento) {
  return DespachaGuardado([&] { return QApplication::notify(destino, evento); });
}

void NomeiaAplicacao() {
  QCoreApplication::setOrganizationName(QString::fromUtf8(kNomeOrganizacao));
  QCoreApplication::setApplicationName(QString::fromUtf8(kNomeAplicacao));
  QGuiApplication::setDesktopFileName(QStringLiteral("versalto"));
  QIcon icone;
  for (int tamanho : {16, 24, 32, 48, 64, 128, 256})
    icone.addFile(QStringLiteral(":/icone/versalto-%1.png").arg(tamanho));
  QGuiApplication::setWindowIcon(icone);
}

bool IniciaPrograma(InstanciaUnica& instancia, Dialogos& dialogos) {
  NomeiaAplicacao();
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Versalto"));
  CarregaSkin(PastaPrograma() / "SKIN.CFG");
  if (!instancia.Adquire()) {
    dialogos.MostraMensagem(std::string("O aplicativo já está sendo executado."_cp),
                            TipoDialogo::Erro);
    return false;
  }
  const QStringList falhas = GravaImagensDialogo();
  if (!falhas.isEmpty()) {
    qWarning().noquote() << "Versalto: sem as imagens dos diálogos em P/../Img:"
                         << falhas.join(QStringLiteral(", "));
  }
  return true;
}

}  // namespace versalto
