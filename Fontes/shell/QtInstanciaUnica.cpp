#include "shell/QtInstanciaUnica.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>

namespace versalto {

namespace {

// A copy that is starting writes its lock at once; an unreadable lock older than this was left
// half-written by a copy that died.
constexpr qint64 kSegundosLockIlegivel = 10;

}  // namespace

InstanciaUnica::InstanciaUnica(const QString& pasta)
    : caminho(QDir(pasta).filePath(QStringLiteral("OVE_VERSALTO.lock"))), trava(caminho) {
  // The lock of a running copy never grows stale with time, however long it runs.
  trava.setStaleLockTime(0);
}

bool InstanciaUnica::Adquire() {
  if (trava.isLocked()) return true;
  // tryLock itself takes over a lock whose process is gone.
  if (trava.tryLock(0)) return true;
  if (trava.error() != QLockFile::LockFailedError) return true;
  if (!DonoSumiu()) return false;
  trava.removeStaleLockFile();
  return trava.tryLock(0);
}

bool InstanciaUnica::DonoSumiu() const {
  qint64 processo = 0;
  QString maquina;
  QString programa;
  if (!trava.getLockInfo(&processo, &maquina, &programa)) {
    const QDateTime alterado = QFileInfo(caminho).lastModified();
    return alterado.isValid() &&
           alterado.secsTo(QDateTime::currentDateTime()) > kSegundosLockIlegivel;
  }
  return !maquina.isEmpty() && maquina != QSysInfo::machineHostName();
}

}  // namespace versalto
