#pragma once

// What the small dialogs share in their look and their key filters: the "Tahoma" face, the
// bitmap buttons with the program's two glyphs, a label beside its control, and the boxes that
// take or change characters as they are typed.

#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace versalto {

// "Tahoma" at 8 points (11 pixels at 96 dots per inch), or the nearest sans-serif face.
QFont FonteTahoma();

// The glyph a bitmap button shows beside its caption.
enum class Glifo { Nenhum, Ok, Cancelar };

// A button named `nome` (the objectName), its caption `legenda` with its "&" mnemonic, and its
// glyph. The accessible name is the caption without the "&".
QPushButton* CriaBotao(QWidget* pai, const char* nome, const QString& legenda, Glifo glifo);

// A label with `legenda` for `controle`, which takes the caption (trimmed, without the final
// ":") as its accessible name.
QLabel* CriaRotulo(QWidget* pai, const QString& legenda, QWidget* controle);

// A rule for the characters typed in a box (Windows-1252, '\b' for Backspace): nullopt drops
// the key, another character is typed in its place. Tab, Enter and Esc are never filtered, so
// they still move the focus or press the dialog's buttons.
using RegraCaractere = std::function<std::optional<char>(char)>;
void FiltraCaracteres(QLineEdit* caixa, RegraCaractere regra);

}  // namespace versalto
