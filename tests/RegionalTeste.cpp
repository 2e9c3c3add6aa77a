/*
 * Tests how Brazilian-style text is read and shown. Integers are read into 32 and 64 bits with
 * range limits. Decimals are read as sign, digits, comma, digits and rounded exactly to two
 * places. The general format keeps 15 significant digits and switches to E notation. Dates are
 * read with a two-digit-year window, times are read, and dates convert to and from day serials.
 * Each TEST stands alone and shares no state.
 */
#include "support/Regional.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "support/Erros.h"

namespace versalto {
namespace {

// Outer blanks are accepted (" 42 "), but a value past the range, trailing letters, an empty text
// or a lone sign give nullopt rather than zero.
TEST(Regional, LeInteiros) {
  EXPECT_EQ(LeInteiro32("2147483647"), 2147483647);
  EXPECT_EQ(LeInteiro32("-2147483648"), INT32_MIN);
  EXPECT_EQ(LeInteiro32(" 42 "), 42);
  EXPECT_EQ(LeInteiro32("3000000000"), std::nullopt);
  EXPECT_EQ(LeInteiro32("12A"), std::nullopt);
  EXPECT_EQ(LeInteiro32(""), std::nullopt);
  EXPECT_EQ(LeInteiro32("-"), std::nullopt);
  EXPECT_EQ(LeInteiro64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(LeInteiro64("-9223372036854775808"), INT64_MIN);
  // Each text is either one past the int64 range or written as something other than digits with
  // one sign: exponent, hex, comma, a double sign or an inner blank.
  for (const char* foraOuNada : {"9223372036854775808", "-9223372036854775809",
                                 "99999999999999999999", "1e5", "0x10", "1,0", "+-1", "1 2"}) {
    EXPECT_EQ(LeInteiro64(foraOuNada), std::nullopt) << foraOuNada;
  }
  // StrToInt reports failure by throwing FalhaConversao instead of returning an optional, and its
  // message quotes the input text.
  EXPECT_THROW(StrToInt("x1"), FalhaConversao);
  try {
    StrToInt("x1");
  } catch (const FalhaConversao& f) {
    EXPECT_STREQ(f.what(), "'x1' is not a valid integer value");
  }
}

// Groups of three are joined with '.', and the minus sign stays in front of the first group: -1500
// gives "-1.500".
TEST(Regional, FormataMilhar) {
  EXPECT_EQ(FormataMilhar(0), "0");
  EXPECT_EQ(FormataMilhar(999), "999");
  EXPECT_EQ(FormataMilhar(1234), "1.234");
  EXPECT_EQ(FormataMilhar(1234567), "1.234.567");
  EXPECT_EQ(FormataMilhar(-1500), "-1.500");
}

// Dereferences without a check, so every text passed here must be a number that LeDecimal accepts.
std::string DuasCasas(std::string_view texto) {
  return FormataDuasCasas(*LeDecimal(texto));
}

// The integer part is padded to two digits, and ties round away from zero on the exact decimal:
// 1,005 gives 01,01. -0,001 rounds to zero and loses its sign. 99,995 carries into the integer
// part (100,00). The last case keeps an integer part far wider than 64 bits exactly.
TEST(Regional, DecimaisExatos) {
  EXPECT_EQ(DuasCasas("1,005"), "01,01");
  EXPECT_EQ(DuasCasas("1234,5"), "1234,50");
  EXPECT_EQ(DuasCasas("7,456"), "07,46");
  EXPECT_EQ(DuasCasas("0"), "00,00");
  EXPECT_EQ(DuasCasas("-12,344"), "-12,34");
  EXPECT_EQ(DuasCasas("-0,001"), "00,00");
  EXPECT_EQ(DuasCasas("99,995"), "100,00");
  EXPECT_EQ(DuasCasas(",5"), "00,50");
  EXPECT_EQ(DuasCasas("123456789012345678901234567890,125"), "123456789012345678901234567890,13");
}

// Sign, digits, comma, digits is the only number there is: no exponent, grouping, blank or
// any other spelling a float reader would take.
TEST(Regional, SoSinalDigitosVirgulaDigitosEhNumero) {
  // " 1" and "1 " fail here, although LeInteiro32 trims outer blanks; the point as a decimal mark
  // and a lone comma are also refused.
  for (const char* texto : {"1.234,56", "1 2", ",", "", "+", "-,", "1E5", "1e5", "1,5e3", "25e-3",
                            "1,5E+3", "1e", " 1", "1 ", "1.5", "0x10", "inf", "NaN", "1,2,3"}) {
    EXPECT_FALSE(LeDecimal(texto)) << texto;
  }
  // A leading '+' is accepted and dropped, "-,5" keeps its sign, and a trailing comma with no
  // decimals still counts as a number.
  EXPECT_EQ(DuasCasas("+1"), "01,00");
  EXPECT_EQ(DuasCasas("-,5"), "-00,50");
  EXPECT_EQ(DuasCasas("5,"), "05,00");
}

// Unlike FormataDuasCasas, the integer part is not padded ("0,00"), and DeCentesimos takes its
// argument as hundredths: 123456789 gives 1.234.567,89.
TEST(Regional, MilharDuasCasas) {
  EXPECT_EQ(FormataMilharDuasCasas(*LeDecimal("1234,5")), "1.234,50");
  EXPECT_EQ(FormataMilharDuasCasas(*LeDecimal("0")), "0,00");
  EXPECT_EQ(FormataMilharDuasCasas(DeCentesimos(123456789)), "1.234.567,89");
}

TEST(Regional, FormaGeral) {
  struct Caso {
    const char* entrada;
    const char* esperado;
  };
  // Leading zeros drop. Up to 15 integer digits print plainly, and 16 or more switch to E form
  // rounded to 15 significant digits. 0,0001 stays plain but 0,00001 becomes 1E-5. Trailing zeros
  // go. 999999999999999,5 rounds up to 16 digits and so becomes 1E15.
  for (auto [entrada, esperado] :
       {Caso{"00012345678000190", "12345678000190"},
        Caso{"12345678901234567", "1,23456789012346E16"},
        Caso{"123456789012345", "123456789012345"}, Caso{"1234567890123456", "1,23456789012346E15"},
        Caso{"0,0001", "0,0001"}, Caso{"0,00001", "1E-5"}, Caso{"1,50", "1,5"},
        Caso{"-2,25", "-2,25"}, Caso{"0", "0"}, Caso{"999999999999999,5", "1E15"}}) {
    EXPECT_EQ(FormataGeral(*LeDecimal(entrada)), esperado) << entrada;
  }
  // The double overload follows the same rules: a comma as the decimal mark, E with no '+', and no
  // trailing zeros.
  EXPECT_EQ(FormataGeral(1.5e20), "1,5E20");
  EXPECT_EQ(FormataGeral(0.1), "0,1");
  EXPECT_EQ(FormataGeral(1e-5), "1E-5");
  EXPECT_EQ(FormataGeral(42.0), "42");
  EXPECT_EQ(FormataGeral(-3.25), "-3,25");
  // One third shows the cut at 15 significant digits.
  EXPECT_EQ(FormataGeral(1.0 / 3.0), "0,333333333333333");
  // A tie at the 15th significant digit goes away from zero, as the spreadsheet program shows
  // it; the exact binary values of these end in that 5.
  EXPECT_EQ(FormataGeral(100000.0009765625), "100000,000976563");
  EXPECT_EQ(FormataGeral(-100000.0009765625), "-100000,000976563");
  EXPECT_EQ(FormataGeral(1234567890.078125), "1234567890,07813");
  // Rounded once from the binary value: these are stored just below a tie, although their
  // shortest texts (730.0000000000005, 0.9702957262759965) end in 5.
  for (auto [valor, esperado] :
       {std::pair{730.00000000000045, "730"}, std::pair{-730.00000000000045, "-730"},
        std::pair{0.97029572627599647, "0,970295726275996"},
        std::pair{804.5694845140355, "804,569484514035"},
        std::pair{123456789012345.5, "123456789012346"},
        std::pair{1000000000000005.0, "1,00000000000001E15"},
        std::pair{4.9e-324, "4,94065645841247E-324"}}) {
    EXPECT_EQ(FormataGeral(valor), esperado) << valor;
  }
  // NaN and infinity print in upper case, and infinity keeps its sign.
  EXPECT_EQ(FormataGeral(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(FormataGeral(-std::numeric_limits<double>::infinity()), "-INF");
}

// The second argument anchors the two-digit-year window. With 2026, 24 and 75 land in the 2000s
// and 76 in the 1900s. A date without a year takes 2026, and a three-digit year such as 024 is
// taken as written.
TEST(Regional, LeDataComJanelaDeAnos) {
  EXPECT_EQ(LeData("05/03/2024", 2026), (Data{2024, 3, 5}));
  EXPECT_EQ(LeData("5/3/24", 2026), (Data{2024, 3, 5}));
  EXPECT_EQ(LeData("1/1/75", 2026), (Data{2075, 1, 1}));
  EXPECT_EQ(LeData("1/1/76", 2026), (Data{1976, 1, 1}));
  EXPECT_EQ(LeData("01/02", 2026), (Data{2026, 2, 1}));
  EXPECT_EQ(LeData("1/1/024", 2026), (Data{24, 1, 1}));
  // An impossible day for the month, the ISO form, trailing text and an empty text are all
  // refused.
  EXPECT_FALSE(LeData("31/02/2024", 2026));
  EXPECT_FALSE(LeData("2024-03-05", 2026));
  EXPECT_FALSE(LeData("05/03/2024x", 2026));
  EXPECT_FALSE(LeData("", 2026));
  // dd/mm/yyyy, the shape read without the general way, gives what the general way gives.
  EXPECT_EQ(LeData(" 29/02/2024 ", 2026), (Data{2024, 2, 29}));
  EXPECT_EQ(LeData("31/12/9999", 2026), (Data{9999, 12, 31}));
  // A leap day in a common year, a zero day, month or year, a month past 12, non-digits and
  // another separator are all refused.
  for (const char* fora : {"29/02/2023", "00/01/2024", "05/13/2024", "05/00/2024", "05/03/0000",
                           "0a/03/2024", "05/03/20 4", "05-03-2024"}) {
    EXPECT_FALSE(LeData(fora, 2026)) << fora;
  }
}

// A single field is the hour, and missing minutes or seconds become 0. Digits without a colon,
// hour 24, minute 60 and a trailing colon are refused.
TEST(Regional, LeHora) {
  EXPECT_EQ(LeHora("14"), (Hora{14, 0, 0}));
  EXPECT_EQ(LeHora("14:30"), (Hora{14, 30, 0}));
  EXPECT_EQ(LeHora("9:5:7"), (Hora{9, 5, 7}));
  EXPECT_FALSE(LeHora("1430"));
  EXPECT_FALSE(LeHora("24:00"));
  EXPECT_FALSE(LeHora("12:60"));
  EXPECT_FALSE(LeHora("12:"));
  // hh:mm and hh:mm:ss, read without the general way.
  EXPECT_EQ(LeHora("23:59:59"), (Hora{23, 59, 59}));
  EXPECT_EQ(LeHora("00:00"), (Hora{0, 0, 0}));
  // Second 60, letters inside a field and text after the last field are refused.
  for (const char* fora : {"23:59:60", "24:00:00", "14:3a", "14:30:5x", "14:30-15"}) {
    EXPECT_FALSE(LeHora(fora)) << fora;
  }
}

// Serial 0 is 30/12/1899, and DataDeSerial inverts SerialDeData. FormataData pads day and month to
// two digits and keeps years longer than four digits. FormataHora lets the hour pass 23.
TEST(Regional, SerialDeDatas) {
  EXPECT_EQ(SerialDeData(Data{1899, 12, 30}), 0);
  EXPECT_EQ(SerialDeData(Data{2024, 3, 5}), 45356);
  EXPECT_EQ(DataDeSerial(45356), (Data{2024, 3, 5}));
  EXPECT_EQ(FormataData(Data{2024, 3, 5}), "05/03/2024");
  EXPECT_EQ(FormataHora(Hora{9, 5, 0}), "09:05:00");
  EXPECT_EQ(FormataData(Data{9999, 12, 31}), "31/12/9999");
  EXPECT_EQ(FormataData(Data{12345, 1, 1}), "01/01/12345");
  EXPECT_EQ(FormataHora(Hora{123, 0, 59}), "123:00:59");
}

}  // namespace
}  // namespace versalto
