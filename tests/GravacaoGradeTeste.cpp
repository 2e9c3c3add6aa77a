/*
 * Checks editing one cell of a parameter table built from the initial catalog, and writing a span
 * marked in the preview into a row's COLUNA, POSINI and TAMANHO. Each edit either stores the text
 * in the column's parsed form or throws a Falha with a set message and leaves the row as it was.
 * The listener tests register an OuvinteGravador and read back which cells were reported, in
 * order.
 */
#include "model/GravacaoGrade.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "apoio/OuvinteGravador.h"
#include "model/Catalogo.h"
#include "model/CatalogoInicial.h"
#include "support/Erros.h"

namespace versalto {
namespace {

using C = ColunaTabela;
using enum IdCampo;

// The enum's value serves as the row index, so the cases rely on the catalog table listing its
// fields in IdCampo order.
std::size_t Indice(IdCampo campo) {
  return static_cast<std::size_t>(campo);
}

// What a cell holds, as text; "(nulo)" for no value.
std::string Valor(const LinhaParametrizacao& l, ColunaTabela c) {
  // Integer columns, per their Definicao, are read through Inteiro and the others through Texto.
  // An empty value in either shows as "(nulo)".
  if (Definicao(c).inteiro) return l.Inteiro(c) ? std::to_string(*l.Inteiro(c)) : "(nulo)";
  return l.Texto(c) ? *l.Texto(c) : "(nulo)";
}

struct CasoCelula {
  const char* nome;
  IdCampo campo;
  ColunaTabela coluna;
  std::string_view texto;
  // When falha is set, this holds the expected what() text instead of a stored value.
  std::string_view guardado;  // or the failure's message
  bool falha = false;
};

// Printed as its name (where GetParam() shows), not as a dump of its bytes.
void PrintTo(const CasoCelula& c, std::ostream* os) {
  *os << c.nome;
}

class AlteraCelulaCasos : public testing::TestWithParam<CasoCelula> {};

TEST_P(AlteraCelulaCasos, Guarda) {
  const CasoCelula& c = GetParam();
  TabelaParametrizacao t = TabelaCatalogo();
  // The row is copied before the edit so a refused edit can be shown to have left it untouched.
  const LinhaParametrizacao antes = t[Indice(c.campo)];
  if (c.falha) {
    try {
      AlteraCelula(t, Indice(c.campo), c.coluna, c.texto);
      ADD_FAILURE() << "esperava falha";
    } catch (const Falha& f) {
      EXPECT_EQ(f.what(), c.guardado);
    }
    EXPECT_EQ(t[Indice(c.campo)], antes);
    return;
  }
  AlteraCelula(t, Indice(c.campo), c.coluna, c.texto);
  EXPECT_EQ(Valor(t[Indice(c.campo)], c.coluna), c.guardado);
}

// Blank text clears a cell, and trailing blanks are dropped while leading ones stay, so " ab  "
// becomes " ab". A 29-character text is cut to its first 25 characters. COLUNA 0 is stored as
// empty, but POSINI 0 is kept. A value too large for the table's 32 bits is refused rather than
// wrapped.
INSTANTIATE_TEST_SUITE_P(
    Celulas, AlteraCelulaCasos,
    testing::Values(
        CasoCelula{"EntradaDaLista", mvtmp_ramo, C::Padrao, "21-TN", "21-TN"},
        CasoCelula{"EntradaVaziaLimpa", mvtmp_urbano, C::Padrao, "", "(nulo)"},
        CasoCelula{"SoBrancosLimpa", mvtmp_serie, C::Padrao, " ", "(nulo)"},
        CasoCelula{"BrancosFinaisSaem", mvtmp_serie, C::Padrao, " ab  ", " ab"},
        CasoCelula{"CortadoNaLargura", mvtmp_serie, C::Padrao, "12345678901234567890123456789",
                   "1234567890123456789012345"},
        CasoCelula{"ColunaZeroFicaVazia", mvtmp_ramo, C::Coluna, "0", "(nulo)"},
        CasoCelula{"ColunaComBrancos", mvtmp_ramo, C::Coluna, " 12 ", "12"},
        CasoCelula{"ColunaVazia", mvtmp_ramo, C::Coluna, "", "(nulo)"},
        CasoCelula{"TamanhoComSinal", mvtmp_ramo, C::Tamanho, "+3", "3"},
        CasoCelula{"PosicaoZeroFica", mvtmp_ramo, C::PosIni, "0", "0"},
        CasoCelula{"FormatoDoDialogo", mvtmp_valor_merc, C::Formato, "S|,||N", "S|,||N"},
        CasoCelula{"FormatoDeTextoDesmarcado", mvtmp_placa, C::Formato, "", "(nulo)"},
        CasoCelula{"TamanhoNaoNumerico", mvtmp_ramo, C::Tamanho, "abc",
                   "'abc' is not a valid integer value for field 'TAMANHO'", true},
        CasoCelula{"ColunaGrandeDemais", mvtmp_ramo, C::Coluna, "99999999999",
                   "'99999999999' is not a valid integer value for field 'COLUNA'", true},
        CasoCelula{"CampoObrigatorio", mvtmp_ramo, C::Descricao, "",
                   "Field 'DESCRICAO' must have a value", true}),
    [](const testing::TestParamInfo<CasoCelula>& i) { return std::string(i.param.nome); });

// A COLUNA of 0, as loaded from a file, is cleared when any other cell of the row is stored.
// COLUNA is reported before the edited cell.
TEST(AlteraCelula, ColunaZeroSaiAoGuardarQualquerCelula) {
  TabelaParametrizacao t = TabelaCatalogo();
  LinhaParametrizacao l = t[0];
  l.coluna = 0;  // as a file may bring it
  t.Altera(0, l);
  teste::OuvinteGravador ouvinte;
  t.AdicionaOuvinte(ouvinte);
  AlteraCelula(t, 0, C::Padrao, "1");
  EXPECT_EQ(t[0].coluna, std::nullopt);
  EXPECT_EQ(ouvinte.Toma(), (std::vector<std::string>{"celula 0 COLUNA", "celula 0 PADRAO"}));
  // Storing what the cell already holds changes nothing.
  AlteraCelula(t, 0, C::Coluna, "0");
  EXPECT_EQ(ouvinte.Toma(), std::vector<std::string>{});
  // ouvinte was declared after t and is destroyed first, so it is unregistered here while it still
  // exists.
  t.RemoveOuvinte(ouvinte);
}

// Each case starts from a row whose COLUNA, POSINI and TAMANHO are 9. Its expected list gives them
// after the mark, or is empty when the mark must be refused.
struct CasoTrecho {
  const char* nome;
  TipoArquivo tipo;
  TrechoMarcado trecho;
  // COLUNA, POSINI, TAMANHO after; the row starts with 9, 9, 9. Empty: refused.
  std::vector<std::string> esperado;
};

// Printed as its name (where GetParam() shows), not as a dump of its bytes.
void PrintTo(const CasoTrecho& c, std::ostream* os) {
  *os << c.nome;
}

class MarcaTrechoCasos : public testing::TestWithParam<CasoTrecho> {};

TEST_P(MarcaTrechoCasos, Grava) {
  const CasoTrecho& c = GetParam();
  TabelaParametrizacao t = TabelaCatalogo();
  LinhaParametrizacao l = t[3];
  // The 9s make fields that the file type does not write show through unchanged.
  l.coluna = l.posIni = l.tamanho = 9;
  t.Altera(3, l);
  if (c.esperado.empty()) {
    EXPECT_THROW(MarcaTrecho(t, 3, c.tipo, c.trecho), Falha);
    EXPECT_EQ(t[3], l);
    return;
  }
  MarcaTrecho(t, 3, c.tipo, c.trecho);
  EXPECT_EQ((std::vector<std::string>{Valor(t[3], C::Coluna), Valor(t[3], C::PosIni),
                                      Valor(t[3], C::Tamanho)}),
            c.esperado);
}

using TA = TipoArquivo;

// Simples and HeaderDetalhe write the column and size but keep the position. PlanilhaExcel writes
// all three, with a zero position and size (the whole cell) stored as empty. TextoSeparador writes
// only the column. 2147483647 still fits, while 2^32+3 is refused rather than becoming 3.
INSTANTIATE_TEST_SUITE_P(
    Trechos, MarcaTrechoCasos,
    testing::Values(
        CasoTrecho{"Simples", TA::Simples, {5, 0, 3}, {"5", "9", "3"}},
        CasoTrecho{"HeaderDetalhe", TA::HeaderDetalhe, {1, 0, 10}, {"1", "9", "10"}},
        CasoTrecho{"PlanilhaDentroDaCelula", TA::PlanilhaExcel, {2, 3, 2}, {"2", "3", "2"}},
        CasoTrecho{
            "PlanilhaCelulaInteira", TA::PlanilhaExcel, {2, 0, 0}, {"2", "(nulo)", "(nulo)"}},
        CasoTrecho{"Separador", TA::TextoSeparador, {4, 0, 0}, {"4", "9", "9"}},
        CasoTrecho{"SemColuna", TA::Simples, {0, 0, 3}, {}},
        CasoTrecho{"SemTamanho", TA::Simples, {5, 0, 0}, {}},
        CasoTrecho{"PlanilhaSemTamanho", TA::PlanilhaExcel, {2, 3, 0}, {}},
        CasoTrecho{"SeparadorSemCampo", TA::TextoSeparador, {0, 0, 0}, {}},
        // The preview counts in 64 bits; the table holds 32: what does not fit is refused, never
        // cut down to its low bits.
        CasoTrecho{
            "TamanhoMaximoDaTabela", TA::Simples, {1, 0, 2147483647}, {"1", "9", "2147483647"}},
        CasoTrecho{"TamanhoAlemDaTabela", TA::Simples, {5, 0, (int64_t{1} << 32) + 3}, {}},
        CasoTrecho{"ColunaAlemDaTabela", TA::HeaderDetalhe, {int64_t{1} << 31, 0, 3}, {}},
        CasoTrecho{"PlanilhaPosicaoNegativa", TA::PlanilhaExcel, {2, -1, 2}, {}},
        CasoTrecho{"PlanilhaPosicaoAlemDaTabela", TA::PlanilhaExcel, {2, int64_t{1} << 40, 2}, {}},
        CasoTrecho{
            "SeparadorCampoAlemDaTabela", TA::TextoSeparador, {(int64_t{1} << 32) + 4, 0, 0}, {}}),
    [](const testing::TestParamInfo<CasoTrecho>& i) { return std::string(i.param.nome); });

// A Simples mark reports only COLUNA and TAMANHO, in that order, since its position is never
// written.
TEST(MarcaTrecho, AvisaAsCelulasGravadas) {
  TabelaParametrizacao t = TabelaCatalogo();
  teste::OuvinteGravador ouvinte;
  t.AdicionaOuvinte(ouvinte);
  MarcaTrecho(t, 0, TipoArquivo::Simples, {3, 0, 14});
  EXPECT_EQ(ouvinte.Toma(), (std::vector<std::string>{"celula 0 COLUNA", "celula 0 TAMANHO"}));
  t.RemoveOuvinte(ouvinte);
}

}  // namespace
}  // namespace versalto
