#pragma once

// Brazilian Portuguese conventions, fixed in code whatever the machine's locale: decimal comma,
// no grouping on input, "." as thousands separator in the ",0" and ",0.00" patterns, dates
// day/month/year with "/", times with ":".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace versalto {

__extension__ typedef __int128 Inteiro128;
__extension__ typedef unsigned __int128 Natural128;

// ---- Whole numbers ----

// The text as a 32-bit signed integer: optional surrounding blanks, optional sign, decimal digits.
std::optional<int32_t> LeInteiro32(std::string_view texto);
// The same form as a 64-bit signed integer.
std::optional<int64_t> LeInteiro64(std::string_view texto);
// As the platform's StrToInt: throws FalhaConversao "'<texto>' is not a valid integer value".
int32_t StrToInt(std::string_view texto);

// Pattern ",0": 1234567 -> "1.234.567".
std::string FormataMilhar(int64_t valor);

// ---- Exact decimals ----

// A decimal number kept as its digits, never through binary floating point.
// `inteiros` has no leading zeros (empty for zero); `fracao` is every decimal digit written.
struct NumeroDecimal {
  bool negativo = false;
  std::string inteiros;
  std::string fracao;

  bool EhZero() const;
};

// "[sign]digits[,digits]", the only form of a number the system reads: no exponent, no grouping,
// no blanks. At least one digit is required.
std::optional<NumeroDecimal> LeDecimal(std::string_view texto);

// Rounded to `casas` decimal places, half away from zero.
NumeroDecimal Arredonda(const NumeroDecimal& n, int casas);

// At least two integer digits, a comma and exactly two decimals, rounded: 7,456 -> "07,46".
std::string FormataDuasCasas(const NumeroDecimal& n);

// Pattern ",0.00": 1234.5 -> "1.234,50".
std::string FormataMilharDuasCasas(const NumeroDecimal& n);

// The platform's general float form: at most 15 significant digits, decimal comma, no grouping,
// no trailing zeros; exponent form ("1,5E20", "1E-5") when the number needs more than 15 integer
// digits or its absolute value is below 0,0001.
std::string FormataGeral(const NumeroDecimal& n);
std::string FormataGeral(double valor);

// Value in hundredths, rounded half away from zero; nullopt when it does not fit.
std::optional<Inteiro128> EmCentesimos(const NumeroDecimal& n);
// A number of hundredths as a decimal with two decimal digits.
NumeroDecimal DeCentesimos(Inteiro128 centesimos);

// ---- Dates and times ----

struct Data {
  int ano = 0;
  int mes = 0;
  int dia = 0;
  auto operator<=>(const Data&) const = default;
};

struct Hora {
  int hora = 0;
  int minuto = 0;
  int segundo = 0;
  auto operator<=>(const Hora&) const = default;
};

bool DataValida(int ano, int mes, int dia);

// day/month[/year]: a year of one or two digits falls in the window from 50 years before to 49
// years after `anoAtual`; three or four digits are taken as written; day/month alone take
// `anoAtual`.
std::optional<Data> LeData(std::string_view texto, int anoAtual);

// hour[:minute[:second]], hours 0-23, minutes and seconds 0-59.
std::optional<Hora> LeHora(std::string_view texto);

// Days since 30/12/1899 (the platform's day 0) and back; used by workbook serial dates.
int64_t SerialDeData(const Data& d);
Data DataDeSerial(int64_t serial);

// "dd/mm/yyyy", "hh:mm:ss" with two digits each (four for the year).
std::string FormataData(const Data& d);
std::string FormataHora(const Hora& h);

}  // namespace versalto
