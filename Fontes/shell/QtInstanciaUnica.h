#pragma once

// One copy of the program at a time: the first holds the lock file "OVE_VERSALTO.lock" in the
// temporary folder while it runs. A lock whose owner is gone is taken over, so a crashed copy
// never keeps the program from starting: its process no longer runs (or the number now belongs
// to another program), it was written on a machine of another name, or it was left unreadable.

#include <QDir>
#include <QLockFile>
#include <QString>

namespace versalto {

class InstanciaUnica {
 public:
  explicit InstanciaUnica(const QString& pasta = QDir::tempPath());

  // True when this copy holds the lock; false when another running copy does. A folder where
  // no lock can be written cannot tell: the program runs.
  bool Adquire();

  QString Caminho() const { return caminho; }

 private:
  bool DonoSumiu() const;

  QString caminho;
  QLockFile trava;
};

}  // namespace versalto
