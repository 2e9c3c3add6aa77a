#pragma once

// What the screen readers are told beyond Qt's own: a control named by the label beside it, a
// combo box named by its label on every platform (Qt names it by its value on Linux and leaves
// the label to a relation), a display that says what it shows, and the events the program sends
// of its own. Those events go through AvisaLeitorTela, so a test hears them where no screen
// reader listens (Qt passes events on only while one is attached).

#include <QString>
#include <functional>

class QAccessibleEvent;
class QLabel;
class QWidget;

namespace versalto {

// Gives the program's own accessible interfaces to the widgets created from now on: a window
// calls it before it creates its controls (Qt keeps the first interface it made for a widget).
void InstalaAcessibilidade();

// The accessible name a caption gives: no "&", no blanks around it, no final ":", one line.
QString NomeDoRotulo(const QString& legenda);

// Links `rotulo` to `controle` (its buddy: Alt with the underlined letter, and the screen
// reader's "labelled by") and names the control by the label's caption.
void LigaRotulo(QLabel* rotulo, QWidget* controle);

// A display whose accessible name is what it shows (kept by Qt as the text changes) and whose
// description says what it is.
void DescreveMostrador(QLabel* mostrador, const QString& descricao);

// Makes `janela` an alert (role AlertMessage): its accessible name says its kind, its
// description holds its text, and it sends the Alert event when it shows (AvisaAlerta).
void MarcaAlerta(QWidget* janela);
void AvisaAlerta(QWidget* janela);

// Sends `evento` to the screen readers and to the listener a test set.
void AvisaLeitorTela(QAccessibleEvent& evento);
// Hears every event AvisaLeitorTela sends; an empty function stops.
void DefineOuvinteLeitorTela(std::function<void(QAccessibleEvent&)> ouvinte);

}  // namespace versalto
