/*
 * Startup steps of the desktop program. IniciaPrograma names the application, installs Qt's
 * Portuguese texts and loads the skin, then takes the single-copy lock, and only afterwards writes
 * the dialog pictures. AplicacaoVersalto routes each event dispatch through DespachaGuardado.
 */
#include "shell/QtPrograma.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtDebug>

#include "support/PastasPrograma.h"
#include "support/Plataforma.h"
#include "support/QtGuarda.h"
#include "support/QtImagensDialogo.h"
#include "support/Skin.h"
#include "support/Texto.h"

namespace versalto {

bool AplicacaoVersalto::notify(QObject* destino, QEvent* evento) {
  // Each event dispatch runs inside DespachaGuardado.
  return DespachaGuardado([&] { return QApplication::notify(destino, evento); });
}

void NomeiaAplicacao() {
  QCoreApplication::setOrganizationName(QString::fromUtf8(kNomeOrganizacao));
  QCoreApplication::setApplicationName(QString::fromUtf8(kNomeAplicacao));
  QGuiApplication::setDesktopFileName(QStringLiteral("versalto"));
  QIcon icone;
  // Seven icon sizes are taken from the resources.
  for (int tamanho : {16, 24, 32, 48, 64, 128, 256})
    icone.addFile(QStringLiteral(":/icone/versalto-%1.png").arg(tamanho));
  QGuiApplication::setWindowIcon(icone);
}

QStringList PastasTraducoesQt() {
  const QDir programa(QCoreApplication::applicationDirPath());
  return {programa.filePath(QStringLiteral("translations")),
          programa.filePath(QStringLiteral("../share/versalto/translations")),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QString CarregaTraducoesQt() {
  // Kept across calls: after one success, later calls return the installed file's path without
  // loading again.
  static QTranslator* traducao = nullptr;
  if (traducao != nullptr) return traducao->filePath();
  // Parented to the application so it lives as long as the application; deleted when no folder
  // works.
  auto* nova = new QTranslator(QCoreApplication::instance());
  for (const QString& pasta : PastasTraducoesQt()) {
    // Loading alone is not enough; the translator counts only once it is installed.
    if (nova->load(QStringLiteral("qtbase_pt_BR"), pasta) &&
        QCoreApplication::installTranslator(nova)) {
      traducao = nova;
      return nova->filePath();
    }
  }
  delete nova;
  qWarning().noquote() << "Versalto: sem qtbase_pt_BR.qm em"
                       << PastasTraducoesQt().join(QStringLiteral(", "))
                       << "- os textos do próprio Qt ficam em inglês.";
  return {};
}

bool IniciaPrograma(InstanciaUnica& instancia, Dialogos& dialogos) {
  NomeiaAplicacao();
  CarregaTraducoesQt();
  CarregaSkin(PastaPrograma() / "SKIN.CFG");
  // Checked after names, translations and skin are set, so the refusal message uses them, and
  // before the pictures are written, so a second copy writes none.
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
