#pragma once

// Stands where the main window TFrmConversor will be: it prepares the program's folders and the
// day's general log as that window's creation does, shows the caption with the version, and
// closes with "Sai&r" or Esc. main.cpp names it in one place.

#include <QMainWindow>

#include "support/Interacao.h"

namespace versalto {

class TFrmProvisorio : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFrmProvisorio(Dialogos& dialogos, QWidget* pai = nullptr);
};

}  // namespace versalto
