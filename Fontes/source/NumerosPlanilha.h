#pragma once

// How a workbook cell's number format turns its number into text: dates, times and date-times
// are recognised by the format (built-in id or format code) and written in the forms the
// validation reads; everything else keeps the general number form. Used by both workbook
// readers (.xls and .xlsx), whose formats share ids and codes.

#include <cstddef>
#include <string>
#include <string_view>

namespace versalto {

enum class TipoFormato : unsigned char { Numero, Data, Hora, DataHora };

// The kind of a built-in format id (those a workbook uses without writing their code).
TipoFormato TipoDoFormatoEmbutido(int id);

// The kind of a format code: date and time tokens (d, m, y, h, s, elapsed [h] [m] [s]) counted
// only outside quoted text, escaped characters and other bracketed sections.
TipoFormato TipoDoCodigoFormato(std::string_view codigo);

// "dd/mm/yyyy hh:mm:ss" is the longest text.
inline constexpr std::size_t kMaximoTextoSerial = 19;

// Writes a serial date or time as "dd/mm/yyyy", "hh:mm:ss" or "dd/mm/yyyy hh:mm:ss" (by `tipo`,
// which is not Numero) into `saida` and returns its length; 0 when the serial has no such
// form (negative, not finite, beyond 31/12/9999), and the number keeps its general form.
// `data1904`: the workbook counts days from 01/01/1904 instead of 1900, with its leap-year bug.
std::size_t EscreveSerial(double serial, TipoFormato tipo, bool data1904, char* saida);

// The text of a number cell by its format kind: a date form when it has one, else the general
// number form.
std::string TextoDoNumero(double valor, TipoFormato tipo, bool data1904);

}  // namespace versalto
