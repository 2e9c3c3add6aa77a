#pragma once

// The program carries the message dialog's pictures (dialog_*.bmp) and writes any that is
// missing into P/../Img, where the dialog looks for them: a fresh program folder gets them, and
// a picture the user put in their place is kept.

#include <QStringList>

namespace versalto {

// The names of the pictures carried.
QStringList ImagensDialogoEmbutidas();

// Writes each missing picture (whole or not at all); returns the names of those that could not
// be written (a read-only place leaves the dialogs without pictures, and nothing else).
QStringList GravaImagensDialogo();

}  // namespace versalto
