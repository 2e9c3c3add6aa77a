#pragma once

// What a screen reader reads of a text view (VisaoTexto: the text preview, the error list),
// which paints its lines itself and so has no text of Qt's to expose: a read-only multi-line
// text whose text is the lines in sight, whole, joined by line breaks (offsets count in it), its
// value the current line (the caret's), its caret and its selection. The view tells the screen
// readers when the caret or the selection move and when other lines come into sight.

namespace versalto {

class VisaoTexto;

// Gives `visao` its accessible interface and sends its events; the view calls it when created.
void AcompanhaLeitorTela(VisaoTexto* visao);

}  // namespace versalto
