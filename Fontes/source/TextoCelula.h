#pragma once

// Number formats of workbook cells, for both workbook kinds: which formats show a date, a time
// or both, and the text of a numeric cell in the system's forms (general number form,
// dd/mm/yyyy, hh:mm:ss, dd/mm/yyyy hh:mm:ss).

#include <string>
#include <string_view>

namespace versalto {

enum class ClasseFormato {
  Numero,
  Data,
  Hora,
  DataHora,
  HorasDecorridas,  // [h]:mm:ss: hours counted past 24
};

// The class of a built-in format id (14-22 and 45-47, and the Asian locale ids 27-36 and
// 50-58); every other id is a number.
ClasseFormato ClasseFormatoEmbutido(int id);

// The class of a format code such as "dd/mm/yyyy hh:mm" or "#,##0.00": date and time tokens
// count only outside quoted text, escaped characters and brackets ([h], [mm] and [ss] are
// elapsed time; [Red], [$-416] and conditions are not).
ClasseFormato ClassificaFormato(std::string_view codigo);

// The text of a numeric cell: the general number form for numbers, and for a date or time
// format the serial date read as the workbook's date system (1900 with its phantom 29/02/1900,
// or 1904). A value no date can show (negative, past 9999, not finite) keeps the number form.
std::string TextoDeNumero(double valor, ClasseFormato classe, bool sistema1904);

}  // namespace versalto
