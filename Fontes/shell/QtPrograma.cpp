#include "shell/QtPrograma.h"

#include <QGuiApplication>
#include <QtDebug>

#include "support/Plataforma.h"
#include "support/QtImagensDialogo.h"
#include "support/Skin.h"
#include "support/Texto.h"

namespace versalto {

bool IniciaPrograma(InstanciaUnica& instancia, Dialogos& dialogos) {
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
