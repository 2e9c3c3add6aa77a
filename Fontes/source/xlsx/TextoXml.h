#pragma once

// Text of a workbook's XML parts, decoded in the order the format layers it: first the XML
// references (&amp; &#233; ...), then the workbook's own _xHHHH_ escapes of UTF-16 units, and
// the UTF-8 result taken to Windows-1252 (characters it lacks become "?").

#include <string>
#include <string_view>

namespace versalto {

// Appends `bruto` (XML text or an attribute value) with its references resolved, as UTF-8.
// A malformed or unknown reference (there is no DTD to declare one) is kept as written; line
// ends (CR LF, CR) become LF, as XML reads them.
void AcrescentaSemReferencias(std::string_view bruto, std::string& saida);

// Appends workbook text (UTF-8 with _xHHHH_ escapes) as Windows-1252.
void AcrescentaTextoPlanilha(std::string_view utf8, std::string& saida);

}  // namespace versalto
