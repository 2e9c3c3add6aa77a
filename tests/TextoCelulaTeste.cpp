/*
 * Checks how number-format codes are classed as number, date, time, date-time or elapsed hours. It
 * also checks that a format declared by the workbook replaces the built-in one for each style, and
 * how a number becomes cell text when its class asks for a date or time.
 */
#include "source/planilha/TextoCelula.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versalto {
namespace {

TEST(TextoCelula, ClasseDoCodigoDeFormato) {
  struct Caso {
    std::string codigo;
    ClasseFormato classe;
  };
  // Quoted text, backslash-escaped letters, colour brackets and "@" never make a date. "mm" alone
  // is a month, but it is minutes beside "h" or "ss". Only "[h]" gives elapsed hours, while
  // "[mm]:ss" stays a time.
  const Caso casos[] = {
      {"General", ClasseFormato::Numero},
      {"#,##0.00", ClasseFormato::Numero},
      {"0.00E+00", ClasseFormato::Numero},
      {"0 \"dias\"", ClasseFormato::Numero},
      {"[Red]0;[Blue]-0", ClasseFormato::Numero},
      {"\\d0", ClasseFormato::Numero},
      {"@", ClasseFormato::Numero},
      {"dd/mm/yyyy", ClasseFormato::Data},
      {"[$-416]d \"de\" mmmm \"de\" yyyy", ClasseFormato::Data},
      {"mmm-yy", ClasseFormato::Data},
      {"mm", ClasseFormato::Data},
      {"h:mm", ClasseFormato::Hora},
      {"mm:ss", ClasseFormato::Hora},
      {"hh:mm AM/PM", ClasseFormato::Hora},
      {"dd/mm/yyyy hh:mm:ss", ClasseFormato::DataHora},
      {"[h]:mm:ss", ClasseFormato::HorasDecorridas},
      {"[mm]:ss", ClasseFormato::Hora},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ClassificaFormato(c.codigo), c.classe) << c.codigo;
  }
}

TEST(TextoCelula, FormatoDeclaradoPelaPastaTomaOLugarDoEmbutido) {
  ClassesDosEstilos estilos;
  estilos.AcrescentaEstilo(14);   // built-in date, redeclared below as a number
  estilos.AcrescentaEstilo(22);   // built-in date and time
  estilos.AcrescentaEstilo(164);  // declared as a time
  estilos.AcrescentaEstilo(200);  // declared nowhere
  estilos.DeclaraFormato(14, "0.00");
  estilos.DeclaraFormato(164, "hh:mm");
  // Resolve gives one class per style in the order added. Style 14 takes its declared "0.00",
  // style 22 keeps its built-in class, and style 200 falls back to Numero.
  EXPECT_EQ(estilos.Resolve(),
            (std::vector<ClasseFormato>{ClasseFormato::Numero, ClasseFormato::DataHora,
                                        ClasseFormato::Hora, ClasseFormato::Numero}));
}

// A value no date can show is printed in general form with a decimal comma. 3e6 is past the last
// date, 2958465 still maps to a date, and 0 gives day 00.
TEST(TextoCelula, NumeroSemDataPossivelFicaNaFormaGeral) {
  EXPECT_EQ(TextoDeNumero(-0.5, ClasseFormato::Hora, false), "-0,5");
  EXPECT_EQ(TextoDeNumero(3e6, ClasseFormato::Data, false), "3000000");
  EXPECT_EQ(TextoDeNumero(2958465, ClasseFormato::Data, false), "31/12/9999");
  EXPECT_EQ(TextoDeNumero(0, ClasseFormato::Data, false), "00/01/1900");
}

}  // namespace
}  // namespace versalto
