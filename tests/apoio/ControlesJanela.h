#pragma once

// Helpers of the window tests: a control by its name, a choice in a drop-down list made with the
// keyboard, and an action run on a modal dialog once it is up.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace versalto::teste {

template <class T>
T* Controle(const QWidget& janela, const char* nome) {
  T* controle = janela.findChild<T*>(QString::fromLatin1(nome));
  if (controle == nullptr) qFatal("controle %s não encontrado", nome);
  return controle;
}

// Chooses the entry `texto` of a drop-down list as a person does, with Home and Down (each key
// a choice the list reports). False when the list has no such entry.
inline bool Escolhe(QComboBox* lista, const QString& texto) {
  if (lista->findText(texto) < 0) return false;
  QTest::keyClick(lista, Qt::Key_Home);
  for (int i = 0; i < lista->count() && lista->currentText() != texto; ++i)
    QTest::keyClick(lista, Qt::Key_Down);
  return lista->currentText() == texto;
}

// Types `texto` into `alvo` key by key, the characters QTest has no key for included.
inline void Digita(QWidget* alvo, const QString& texto) {
  for (QChar c : texto) {
    if (c.unicode() < 128) {
      QTest::keyClick(alvo, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Press, alvo, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, alvo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

// Chooses `texto` in the drop-down list of a grid's pick list: the list drops down and the
// entry is picked in it, as a person does with the mouse.
inline bool EscolheNaLista(QComboBox* lista, const QString& texto) {
  const int indice = lista->findText(texto);
  if (indice < 0) return false;
  lista->showPopup();
  lista->view()->setCurrentIndex(lista->model()->index(indice, 0));
  QTest::keyClick(lista->view(), Qt::Key_Return);
  return true;
}

// Closes a modal dialog with done(-1) when it is still open after a few seconds, so a failed
// test never hangs. The guard goes with the dialog's closing: a dialog object opened again later
// (the main window keeps its open dialog) is never closed by an earlier opening's guard.
inline void GuardaDialogo(QWidget* dialogo) {
  auto* d = qobject_cast<QDialog*>(dialogo);
  if (d == nullptr) return;
  auto* guarda = new QTimer(d);
  guarda->setSingleShot(true);
  QObject::connect(guarda, &QTimer::timeout, d, [d] { d->done(-1); });
  QObject::connect(d, &QDialog::finished, guarda, &QObject::deleteLater);
  guarda->start(5000);
}

// Runs `acao` on the modal dialog of kind T as soon as it is up, looking for it every few
// milliseconds while the caller (or a run on its own thread) opens it; guarded as above. Returns
// the watch, for a caller to end when the dialog may never come; one whose dialog has not come
// within `prazoMs` ends with a warning.
template <class T>
QPointer<QTimer> QuandoAbrir(std::function<void(T&)> acao, int prazoMs = 5000) {
  auto* relogio = new QTimer(QCoreApplication::instance());
  auto prazo = std::make_shared<QDeadlineTimer>(prazoMs);
  QObject::connect(relogio, &QTimer::timeout, [relogio, prazo, acao] {
    auto* dialogo = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialogo == nullptr) {
      if (prazo->hasExpired()) {
        relogio->deleteLater();
        qWarning("o diálogo esperado não abriu");
      }
      return;
    }
    relogio->stop();
    relogio->deleteLater();
    GuardaDialogo(dialogo);
    acao(*dialogo);
  });
  relogio->start(5);
  return relogio;
}

// Runs `acao` on the modal dialog that the caller is about to open, once it is up (guarded).
inline void QuandoAbrir(std::function<void(QWidget&)> acao) {
  QTimer::singleShot(0, [acao] {
    QWidget* dialogo = QApplication::activeModalWidget();
    if (dialogo == nullptr) qFatal("o diálogo não abriu");
    GuardaDialogo(dialogo);
    acao(*dialogo);
  });
}

}  // namespace versalto::teste
