#pragma once

// The main of a window test that drives the main window: a clean home and settings store for the
// whole program (never the user's own), and native dialogs off, so the open dialog is a window
// the test can answer.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace versalto::teste {

// Aplicacao: the application class (a QApplication that watches its event dispatch, say).
template <class Teste, class Aplicacao = QApplication>
int ExecutaEmCasaLimpa(int argc, char** argv) {
  QTemporaryDir casa;
  qputenv("HOME", casa.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (casa.path() + QStringLiteral("/config")).toLocal8Bit());
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  Aplicacao aplicacao(argc, argv);
  Teste teste;
  return QTest::qExec(&teste, argc, argv);
}

}  // namespace versalto::teste
