/*
 * Table-driven tests of AplicaFormato, which rewrites a cell value in place from a rule string and
 * a column type. A broken rule is reported through an interaction object and leaves the value
 * unchanged. Each CasoFormato gives type, rule, input and expected output, plus the text of the
 * single error dialog when the rule is bad. Suites are split by type: none, text, date, time and
 * decimal. The last test applies a parsed RegraFormato repeatedly with one AreaFormato and expects
 * the error each time.
 */
#include "transform/RegraFormato.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "apoio/InteracaoFalsa.h"
#include "support/Texto.h"

namespace versalto {
namespace {

// nome also becomes the gtest case name through Nome, so it must be unique within its suite and
// contain only letters, digits or underscores.
struct CasoFormato {
  const char* nome;
  std::string_view tipo;
  std::string_view formato;
  std::string_view valor;
  std::string_view esperado;
  // Text after "Erro ao aplicar formato: \r\r" when the format fails; empty when it does not.
  std::string_view falha = "";
};

// Printed as its name (where GetParam() shows), not as a dump of its bytes.
void PrintTo(const CasoFormato& c, std::ostream* os) {
  *os << c.nome;
}

// An empty fixture; all data comes from GetParam().
class FormatoCasos : public testing::TestWithParam<CasoFormato> {};

TEST_P(FormatoCasos, Aplica) {
  const CasoFormato& c = GetParam();
  // A fresh InteracaoFalsa per case records each dialog in chamadas instead of showing it, so the
  // test can count dialogs and check their text and type.
  teste::InteracaoFalsa interacao;
  // The value is copied because AplicaFormato changes its argument in place, and the case data is
  // read-only.
  std::string valor(c.valor);
  AplicaFormato(valor, c.formato, c.tipo, interacao);
  EXPECT_EQ(valor, c.esperado);
  // An empty falha means success, so no dialog of any kind may have been recorded.
  if (c.falha.empty()) {
    EXPECT_TRUE(interacao.chamadas.empty());
  } else {
    // ASSERT stops the case before chamadas[0] is read when nothing was recorded.
    ASSERT_EQ(interacao.chamadas.size(), 1u);
    EXPECT_EQ(interacao.chamadas[0].texto, "Erro ao aplicar formato: \r\r" + std::string(c.falha));
    EXPECT_EQ(interacao.chamadas[0].tipo, TipoDialogo::Erro);
  }
}

// Gives each instance its case name, so output shows, for example,
// Data/FormatoCasos.Aplica/AnoNoMeio instead of an index.
std::string Nome(const testing::TestParamInfo<CasoFormato>& i) {
  return i.param.nome;
}

// With an empty or blank rule, an Inteiro column or an unknown type, the value passes through
// untouched, including its outer blanks.
INSTANTIATE_TEST_SUITE_P(
    SemFormato, FormatoCasos,
    testing::Values(CasoFormato{"Vazio", "Data", "", " 5.3.24 ", " 5.3.24 "},
                    CasoFormato{"SoBrancos", "Texto(5)", "   ", " a b ", " a b "},
                    CasoFormato{"InteiroNaoTemFormato", "Inteiro", "9-Digitos", "00123", "00123"},
                    CasoFormato{"TipoDesconhecido", "Moeda", "S|,||N", "1,5", "1,5"}),
    Nome);

// The first Texto field "S", even with blanks around it, drops accents, blanks and
// non-alphanumerics ("Ação nº 5-B" gives "Acaon5B"). An empty or lowercase flag only trims.
INSTANTIATE_TEST_SUITE_P(
    Texto, FormatoCasos,
    testing::Values(CasoFormato{"LimpaEspeciais", "Texto(20)", "S", " Ação nº 5-B "_cp, "Acaon5B"},
                    CasoFormato{"FlagVazioSoApara", "Texto(20)", "|", " Ação nº 5-B "_cp,
                                "Ação nº 5-B"_cp},
                    CasoFormato{"FlagEntreBrancosContaComoS", "Texto(20)", "  S  ", "a-b", "ab"},
                    CasoFormato{"MinusculoNaoLimpa", "Texto(20)", "s", " a-b ", "a-b"}),
    Nome);

// Date rules are fields split by '|': the D/M/A order, S/N for a separator, the separator, the
// year digits and a clean-first flag. Without a separator, parts are cut by position: "050324"
// with 2 year digits gives 05/03/24. Output is always dd/mm with the year. Every fault in the
// rule, or a part that is not numeric, opens one error dialog and keeps the value. A value that
// does not split into three parts is left alone silently.
INSTANTIATE_TEST_SUITE_P(
    Data, FormatoCasos,
    testing::Values(
        CasoFormato{"AnoPrimeiroSemSeparador", "Data", "AMD|N||4|N", "20240305", "05/03/2024"},
        CasoFormato{"AnoDeDoisDigitos", "Data", "DMA|N||2|N", "050324", "05/03/24"},
        CasoFormato{"MesPrimeiro", "Data", "MDA|N||4|N", "03052024", "05/03/2024"},
        CasoFormato{"AnoNoMeio", "Data", "DAM|N||4|N", "05202403", "05/03/2024"},
        CasoFormato{"ComPontos", "Data", "DMA|S|.||N", "5.3.2024", "05/03/2024"},
        CasoFormato{"BrancosSaemAntes", "Data", "DMA|S|.||N", "5 . 3 . 2024", "05/03/2024"},
        CasoFormato{"ZerosAlemDeDoisSaem", "Data", "DMA|S|/||N", "005/3/024", "05/03/24"},
        CasoFormato{"SeparadorDiferenteNaoDivide", "Data", "DMA|S|/||N", "05-03-2024",
                    "05-03-2024"},
        CasoFormato{"LimpaAntesDeCortar", "Data", "DMA|N||2|S", "05/03/24", "05/03/24"},
        // The parts are cut as delimited lines are: quotes group, a "|" in the value counts.
        CasoFormato{"AspasAgrupamComoNoSplit", "Data", "DMA|S|/||N", "05/\"03\"/24", "05/03/24"},
        CasoFormato{"BarraVerticalNoValorSemSeparador", "Data", "DMA|N||2|N", "05|0324", "05|0324"},
        CasoFormato{"CurtoDemaisDaParteVazia", "Data", "DMA|N||4|N", "0503", "0503",
                    "Formato \"DMA|N||4|N\": a parte \"\" do valor \"0503\" não é um número."_cp},
        CasoFormato{"SemLetraAFicaInteiro", "Data", "DMX|N||4|N", "05032024", "05032024"},
        CasoFormato{"OrdemSemDia", "Data", "XMA|S|/||N", "05/03/2024", "05/03/2024",
                    "Formato \"XMA|S|/||N\": a ordem \"XMA\" não indica a posição de \"D\"."_cp},
        CasoFormato{"OrdemSemDiaNaoFalhaSemTresPartes", "Data", "XMA|S|/||N", "05032024",
                    "05032024"},
        CasoFormato{"FaltaDigitosDoAno", "Data", "DMA|N|", "050324", "050324",
                    "Formato \"DMA|N|\": falta o campo \"dígitos do ano\"."_cp},
        CasoFormato{"FaltaSeparador", "Data", "DMA|S", "05/03/24", "05/03/24",
                    "Formato \"DMA|S\": falta o campo \"separador\"."},
        CasoFormato{"SeparadorVazio", "Data", "DMA|S|||N", "05/03/24", "05/03/24",
                    "Formato \"DMA|S|||N\": o separador está vazio."_cp},
        CasoFormato{"ParteNaoNumerica", "Data", "DMA|S|/||N", "05/ab/24", "05/ab/24",
                    "Formato \"DMA|S|/||N\": a parte \"ab\" do valor \"05/ab/24\" não é um "
                    "número."_cp}),
    Nome);

// Time rules carry the H/M/S order and the separator fields. Without a separator, each part is two
// digits ("143005" gives 14:30:05). Output is always hh:mm:ss, with missing seconds as 00. A third
// part is kept even when the order omits S. With only two parts for HMS, the value stays silently.
INSTANTIATE_TEST_SUITE_P(
    Hora, FormatoCasos,
    testing::Values(
        CasoFormato{"SemSeparadorSemSegundos", "Hora", "N|HM|N||N", "1430", "14:30:00"},
        CasoFormato{"ComSeparadorESegundos", "Hora", "S|HMS|S|:|N", "9:5:7", "09:05:07"},
        CasoFormato{"MinutoPrimeiro", "Hora", "N|MH|S|.|N", "30.14", "14:30:00"},
        CasoFormato{"SemSeparadorComSegundos", "Hora", "S|HMS|N||N", "143005", "14:30:05"},
        CasoFormato{"SegundosNaoMarcadosVaoNaTerceira", "Hora", "S|HM|S|:|N", "14:30:05",
                    "14:30:05"},
        CasoFormato{"ValorCurtoDaParteVazia", "Hora", "N|HM|N||N", "14", "14",
                    "Formato \"N|HM|N||N\": a parte \"\" do valor \"14\" não é um número."_cp},
        CasoFormato{"FaltaPossuiSeparador", "Hora", "N|HM", "1430", "1430",
                    "Formato \"N|HM\": falta o campo \"possui separador\"."},
        CasoFormato{"DuasPartesNaoMudam", "Hora", "S|HMS|S|:|N", "14:30", "14:30"}),
    Nome);

// Decimal rules say whether a separator exists, name it, or otherwise give fixed decimal places,
// and end with a clean flag. Results follow the two-place rounding of FormataDuasCasas. A huge
// place count rounds to 00,00 and drops the sign. A text that is not a number is kept without a
// dialog; only faults in the rule itself open one.
INSTANTIATE_TEST_SUITE_P(
    Decimal, FormatoCasos,
    testing::Values(
        CasoFormato{"CasasFixas", "Decimal(15,2)", "N||2|N", "123456", "1234,56"},
        CasoFormato{"CasasFixasNegativo", "Decimal(15,2)", "N||2|N", "-123456", "-1234,56"},
        // Fewer digits than decimal places: the digits are the last decimals, 0,0150 here.
        CasoFormato{"CasasAlemDoTamanho", "Decimal(15,2)", "N||4|N", "150", "00,02"},
        CasoFormato{"CasasFixasValorCurto", "Decimal(15,2)", "N||2|N", "5", "00,05"},
        CasoFormato{"CasasFixasSinalFicaNaFrente", "Decimal(15,2)", "N||2|N", "-5", "-00,05"},
        CasoFormato{"CasasFixasMuitoAlemDoTamanho", "Decimal(15,2)", "N||2000000000|N", "-999",
                    "00,00"},
        CasoFormato{"CasasFixasSoOSinalFica", "Decimal(15,2)", "N||2|S", "-", "-"},
        CasoFormato{"VirgulaUmaCasa", "Decimal(15,2)", "S|,||N", "1234,5", "1234,50"},
        CasoFormato{"ArredondaMetadeParaCima", "Decimal(15,2)", "S|,||N", "7,456", "07,46"},
        CasoFormato{"ArredondaExato", "Decimal(15,2)", "S|,||N", "1,005", "01,01"},
        // Not the zero an unreadable number would become: the value stays, to be refused.
        CasoFormato{"PontoDeMilharFicaComoEstava", "Decimal(15,2)", "S|,||N", "1.234,56",
                    "1.234,56"},
        CasoFormato{"LetrasNasCasasFixasFicam", "Decimal(15,2)", "N||2|N", "12a45", "12a45"},
        CasoFormato{"SemSeparadorNaoMuda", "Decimal(15,2)", "S|,||N", "abc", "abc"},
        // A number is sign, digits, comma, digits: an exponent makes no number either.
        CasoFormato{"ExpoenteFicaComoEstava", "Decimal(15,2)", "S|,||N", "1,5e3", "1,5e3"},
        CasoFormato{"ExpoenteNasCasasFixasFica", "Decimal(15,2)", "N||2|N", "1e5", "1e5"},
        CasoFormato{"ExpoenteComPontoFica", "Decimal(15,2)", "S|.||N", "1.5E+3", "1.5E+3"},
        CasoFormato{"LimpaAntesDeCortar", "Decimal(15,2)", "N||2|S", "1.234,56", "1234,56"},
        CasoFormato{"PontoComoSeparador", "Decimal(15,2)", "S|.||N", "1234.5", "1234,50"},
        // Only a separator of exactly one blank cuts at blanks; this one never separates.
        CasoFormato{"SeparadorUmBranco", "Decimal(15,2)", "S| ||N", "12 5", "12,50"},
        CasoFormato{"SeparadorComBrancoNaFrente", "Decimal(15,2)", "S| ,||N", "12 5", "12 5"},
        CasoFormato{"CasasNaoNumericas", "Decimal(15,2)", "N||x|N", "123", "123",
                    "Formato \"N||x|N\": o número de casas decimais \"x\" não é um número "
                    "inteiro."_cp},
        CasoFormato{"FaltaCasas", "Decimal(15,2)", "N|", "123", "123",
                    "Formato \"N|\": falta o campo \"casas decimais\"."}),
    Nome);

// The error is reported on every application, not once per rule, and each value is left as it was.
TEST(AplicaFormato, FalhaAparaceCadaVezQueOFormatoEhAplicado) {
  teste::InteracaoFalsa interacao;
  // The rule is parsed once with its type, and the same AreaFormato is reused by both calls.
  RegraFormato formato("XMA|S|/||N", "Data");
  AreaFormato area;
  for (std::string valor : {"05/03/2024", "06/03/2024"}) {
    std::string antes = valor;
    AplicaFormato(formato, valor, area, interacao);
    EXPECT_EQ(valor, antes);
  }
  // Two values give two messages, one per call.
  EXPECT_EQ(interacao.Mensagens().size(), 2u);
}

}  // namespace
}  // namespace versalto
