/*
 * Copies the dialog pictures embedded under :/Img into the Img folder beside the program's folder.
 * A file already there is left alone and is not counted as a failure.
 */
#include "support/QtImagensDialogo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "support/Plataforma.h"

namespace versalto {

namespace {

const QString kRecursos = QStringLiteral(":/Img");

bool GravaImagem(const QString& recurso, const QString& destino) {
  QFile origem(recurso);
  QSaveFile arquivo(destino);
  // QSaveFile replaces the target only on commit, so a failed or short write leaves no partial
  // picture behind. The size check catches a write that stopped early.
  return origem.open(QIODevice::ReadOnly) && arquivo.open(QIODevice::WriteOnly) &&
         arquivo.write(origem.readAll()) == origem.size() && arquivo.commit();
}

}  // namespace

QStringList ImagensDialogoEmbutidas() {
  return QDir(kRecursos).entryList({QStringLiteral("dialog_*.bmp")}, QDir::Files, QDir::Name);
}

QStringList GravaImagensDialogo() {
  const auto pasta = (PastaPrograma() / ".." / "Img").lexically_normal();
  const QDir destino(QString::fromStdString(pasta.string()));
  QStringList falhas;
  // If the folder cannot be made, each missing picture is listed as failed instead of the loop
  // stopping.
  const bool pastaPronta = destino.mkpath(QStringLiteral("."));
  for (const QString& nome : ImagensDialogoEmbutidas()) {
    if (QFileInfo::exists(destino.filePath(nome))) continue;
    if (!pastaPronta || !GravaImagem(kRecursos + '/' + nome, destino.filePath(nome))) {
      falhas << nome;
    }
  }
  return falhas;
}

}  // namespace versalto
