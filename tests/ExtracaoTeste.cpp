/*
 * Tests Extracao, which walks the rows of a TabelaParametrizacao and cuts each field's raw value
 * out of a fixed-width line, a header/detail pair, a delimited line or a sheet row. It hands each
 * value, with its row index, to a DestinoValores. Gravador keeps each value by row and copies it
 * into EstadoRegistro's slot for the field, so later rows see earlier fields. The parametrized
 * cases drive one row through one file kind each. The tests after them cover key capture order,
 * per-record resets, error text, lines outside a file, state kept across lines and a run with the
 * real Validador.
 */
#include "source/execucao/Extracao.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "apoio/InteracaoFalsa.h"
#include "model/Catalogo.h"
#include "source/texto/Split.h"
#include "support/Erros.h"
#include "support/Texto.h"
#include "transform/Validador.h"

namespace versalto {
namespace {

// A row of the parametrization for the field mvtmp_obser unless told otherwise.
LinhaParametrizacao Linha(std::string tipo, std::optional<int32_t> coluna,
                          std::optional<int32_t> tamanho, std::optional<std::string> padrao,
                          std::optional<int32_t> posIni = std::nullopt,
                          std::optional<std::string> registro = std::nullopt) {
  // Every row gets ordem 1 and mandatorio "N", so each case varies only type, positions, default
  // and registro.
  LinhaParametrizacao l;
  l.campo = "mvtmp_obser";
  l.descricao = "Campo";
  l.tipo = std::move(tipo);
  l.registro = std::move(registro);
  l.coluna = coluna;
  l.posIni = posIni;
  l.tamanho = tamanho;
  l.padrao = std::move(padrao);
  l.ordem = 1;
  l.mandatorio = "N";
  return l;
}

LinhaParametrizacao NoCampo(LinhaParametrizacao l, std::string campo) {
  l.campo = std::move(campo);
  return l;
}

using FuncaoDestino = std::function<void(std::size_t linha, std::string_view valor)>;

// Runs a function for every raw value handed on.
class DestinoFuncao final : public DestinoValores {
 public:
  explicit DestinoFuncao(FuncaoDestino funcao) : funcao_(std::move(funcao)) {}
  void Valida(std::size_t linha, std::string_view valor) override { funcao_(linha, valor); }

 private:
  FuncaoDestino funcao_;
};

// The raw values handed on, by row; the slot of the row's field gets the value as the validator
// would store it.
struct Gravador {
  // Indexed by table row and grown on demand; a row never handed on stays nullopt.
  std::vector<std::optional<std::string>> valores;
  // Both pointers must point at live objects whenever the function from Destino runs.
  EstadoRegistro* registro = nullptr;
  const TabelaParametrizacao* tabela = nullptr;

  FuncaoDestino Destino() {
    return [this](std::size_t i, std::string_view v) {
      if (valores.size() <= i) valores.resize(i + 1);
      valores[i] = std::string(v);
      // IndiceCampo maps the row's campo name to its slot in registro->valores.
      int slot = IndiceCampo(*(*tabela)[i].campo);
      registro->valores[static_cast<std::size_t>(slot)] = std::string(v);
    };
  }
};

// Cell c of the list goes to row 0, column c; Conclui runs before the sheet is used.
Planilha PlanilhaDeUmaLinha(const std::vector<std::string>& celulas) {
  Planilha p;
  for (std::size_t c = 0; c < celulas.size(); ++c)
    p.AdicionaCelula(0, static_cast<int32_t>(c), celulas[c]);
  p.Conclui();
  return p;
}

struct CasoExtracao {
  const char* nome;
  TipoArquivo tipo;
  LinhaParametrizacao linha;
  // Kinds 0 and 3: the line; kind 1: the header line; kind 2: cells separated by "|".
  std::string texto;
  std::string detalhe;
  std::optional<std::string> esperado;  // nullopt: the row is not handed on
};

// Printed as its name (where GetParam() shows), not as a dump of its bytes.
void PrintTo(const CasoExtracao& c, std::ostream* os) {
  *os << c.nome;
}

// A fresh table holding just the case's row, so any value handed on lands at index 0. The number
// passed is 1 in every kind, and detalhe is used only by HeaderDetalhe.
std::optional<std::string> Extrai(const CasoExtracao& c) {
  TabelaParametrizacao tabela;
  tabela.Inclui(c.linha);
  EstadoRegistro registro;
  Gravador g{{}, &registro, &tabela};
  DestinoFuncao destino(g.Destino());
  Extracao extracao(tabela, registro, destino);
  switch (c.tipo) {
    case TipoArquivo::Simples:
      extracao.GeraValores(c.texto, 1);
      break;
    case TipoArquivo::HeaderDetalhe:
      extracao.GeraValoresHeaderDetalhe(c.texto, 1, c.detalhe);
      break;
    case TipoArquivo::TextoSeparador:
      // Delimited cases always split on ';'.
      extracao.GeraValoresCSV(c.texto, 1, ";");
      break;
    case TipoArquivo::PlanilhaExcel: {
      std::vector<std::string> celulas;
      Split("|", c.texto, celulas);
      extracao.GeraValoresPlanilha(PlanilhaDeUmaLinha(celulas), 1);
      break;
    }
  }
  // nullopt when nothing was handed on, as for a type with no family.
  return g.valores.empty() ? std::nullopt : g.valores[0];
}

class ExtracaoCasos : public ::testing::TestWithParam<CasoExtracao> {};

// Delimited: coluna is the 1-based field, and past the last field, missing or negative gives the
// default. Values are not trimmed (" b "), but a blank field takes the default. An Inteiro is cut
// at its first dash ("12-34" gives 12), except for codcliente, cpf_motorista, cep_origem,
// CEP_DESTINO in any case, and cnpj_cli_ddr; their defaults are still cut. Sheets: Texto with
// posIni and tamanho cuts (ABCDEF at 3 for 2 gives CD), posIni alone runs to the end, and tamanho
// alone is ignored. Text and its default are trimmed, while Inteiro and Data are kept whole.
TEST_P(ExtracaoCasos, ValorEntregue) {
  const CasoExtracao& c = GetParam();
  EXPECT_EQ(Extrai(c), c.esperado) << c.nome;
}

constexpr auto kSimples = TipoArquivo::Simples;
constexpr auto kHD = TipoArquivo::HeaderDetalhe;
constexpr auto kPlanilha = TipoArquivo::PlanilhaExcel;
constexpr auto kSeparador = TipoArquivo::TextoSeparador;
// nulo marks an absent column, size, default, start or registro in the cases below.
const auto nulo = std::nullopt;

// Fixed width: coluna is 1-based and tamanho counts bytes, so column 5 size 3 of ABCDEFGH gives
// EFG. A line too short for the start, a missing size or column 0 gives the default, and a partial
// cut gives what exists (CD). Cuts are trimmed, and a blank cut falls back to the default. An
// Inteiro default keeps what precedes its dash ("7-Sete" gives 7, "2 - Não" gives "2 "), while a
// Texto default or a cut integer keeps its dash. Header/detail: registro "Header" in any case
// reads the header line, and "Detalhe" or none reads the detail.
INSTANTIATE_TEST_SUITE_P(
    Extracao, ExtracaoCasos,
    ::testing::Values(
        // Fixed-width text.
        CasoExtracao{"SimplesCorta", kSimples, Linha("Texto(3)", 5, 3, "pad"), "ABCDEFGH", "",
                     "EFG"},
        CasoExtracao{"SimplesLinhaCurtaDaPadrao", kSimples, Linha("Texto(3)", 5, 3, "pad"), "ABCD",
                     "", "pad"},
        CasoExtracao{"SimplesCorteParcial", kSimples, Linha("Texto(3)", 3, 9, "pad"), "ABCD", "",
                     "CD"},
        CasoExtracao{"SimplesSemTamanhoDaPadrao", kSimples, Linha("Texto(3)", 5, nulo, "pad"),
                     "ABCDEFGH", "", "pad"},
        CasoExtracao{"SimplesColunaZeroNaoEDada", kSimples, Linha("Texto(3)", 0, 3, "pad"),
                     "ABCDEFGH", "", "pad"},
        CasoExtracao{"SimplesCorteAparado", kSimples, Linha("Texto(5)", 2, 6, nulo), "A  xy \tB",
                     "", "xy"},
        CasoExtracao{"SimplesCorteEmBrancoDaPadrao", kSimples, Linha("Inteiro", 2, 3, "7-Sete"),
                     "A   B", "", "7"},
        CasoExtracao{"SimplesInteiroPadraoComTraco", kSimples,
                     Linha("Inteiro", nulo, nulo, "1-Sim"), "", "", "1"},
        CasoExtracao{"SimplesInteiroTracoNaoApara", kSimples,
                     Linha("Inteiro", nulo, nulo, "2 - N\xE3o"), "", "", "2 "},
        CasoExtracao{"SimplesTextoPadraoInteiro", kSimples, Linha("Texto(1)", nulo, nulo, "1-Sim"),
                     "", "", "1-Sim"},
        CasoExtracao{"SimplesInteiroCortadoNaoPerdeTraco", kSimples, Linha("Inteiro", 1, 5, nulo),
                     "12-34", "", "12-34"},
        CasoExtracao{"SimplesSemPadraoDaVazio", kSimples, Linha("Data", nulo, nulo, nulo), "x", "",
                     ""},
        CasoExtracao{"TipoSemFamiliaNaoEEntregue", kSimples, Linha("Outro", 1, 2, "x"), "ABC", "",
                     nulo},
        // Header/Detalhe.
        CasoExtracao{"HeaderLeOHeader", kHD, Linha("Texto(2)", 1, 2, nulo, nulo, "Header"), "H1",
                     "D1", "H1"},
        CasoExtracao{"HeaderEmMinusculas", kHD, Linha("Texto(2)", 1, 2, nulo, nulo, "header"), "H1",
                     "D1", "H1"},
        CasoExtracao{"DetalheLeODetalhe", kHD, Linha("Texto(2)", 1, 2, nulo, nulo, "Detalhe"), "H1",
                     "D1", "D1"},
        CasoExtracao{"RegistroVazioLeODetalhe", kHD, Linha("Texto(2)", 1, 2, nulo), "H1", "D1",
                     "D1"},
        CasoExtracao{"HeaderDetalheInteiroPadrao", kHD, Linha("Inteiro", nulo, nulo, "3-x"), "", "",
                     "3"},
        // Delimited text.
        CasoExtracao{"SeparadorCampoAlemDoFimDaPadrao", kSeparador, Linha("Texto(5)", 3, nulo, "p"),
                     "a;b", "", "p"},
        CasoExtracao{"SeparadorInteiroCortaNoTraco", kSeparador, Linha("Inteiro", 1, nulo, nulo),
                     "12-34;b", "", "12"},
        // Tax numbers and postcodes keep their dash (the validation keeps the digits); their
        // defaults and every other integer field are still cut.
        CasoExtracao{"SeparadorCnpjNaoCortaNoTraco", kSeparador,
                     NoCampo(Linha("Inteiro", 1, nulo, nulo), "mvtmp_codcliente"),
                     "12.345.678/0001-90;b", "", "12.345.678/0001-90"},
        CasoExtracao{"SeparadorCpfNaoCortaNoTraco", kSeparador,
                     NoCampo(Linha("Inteiro", 1, nulo, nulo), "mvtmp_cpf_motorista"),
                     "123.456.789-09", "", "123.456.789-09"},
        CasoExtracao{"SeparadorCepOrigemNaoCortaNoTraco", kSeparador,
                     NoCampo(Linha("Inteiro", 1, nulo, nulo), "mvtmp_cep_origem"), "01310-100", "",
                     "01310-100"},
        CasoExtracao{"SeparadorCepDestinoNaoCortaNoTraco", kSeparador,
                     NoCampo(Linha("Inteiro", 1, nulo, nulo), "MVTMP_CEP_DESTINO"), "20040-002", "",
                     "20040-002"},
        CasoExtracao{"SeparadorCnpjDdrNaoCortaNoTraco", kSeparador,
                     NoCampo(Linha("Inteiro", 1, nulo, nulo), "mvtmp_cnpj_cli_ddr"),
                     "12.345.678/0001-90", "", "12.345.678/0001-90"},
        CasoExtracao{"SeparadorCepPadraoCortaNoTraco", kSeparador,
                     NoCampo(Linha("Inteiro", 1, nulo, "1-Sim"), "mvtmp_cep_origem"), " ;b", "",
                     "1"},
        CasoExtracao{"SeparadorOutroInteiroCortaNoTraco", kSeparador,
                     NoCampo(Linha("Inteiro", 1, nulo, nulo), "mvtmp_tipo_doc"), "12-34", "", "12"},
        CasoExtracao{"SeparadorNaoApara", kSeparador, Linha("Texto(5)", 2, nulo, "p"), "a; b ", "",
                     " b "},
        CasoExtracao{"SeparadorEmBrancoPadraoInteiro", kSeparador,
                     Linha("Texto(5)", 1, nulo, "1-Sim"), " ;b", "", "1-Sim"},
        CasoExtracao{"SeparadorPadraoDeInteiroCortado", kSeparador,
                     Linha("Inteiro", 1, nulo, "1-Sim"), ";b", "", "1"},
        CasoExtracao{"SeparadorSemColunaDaPadrao", kSeparador,
                     Linha("Decimal(15,2)", nulo, nulo, "1-2"), "5;6", "", "1-2"},
        CasoExtracao{"SeparadorColunaNegativaDaPadrao", kSeparador,
                     Linha("Texto(5)", -1, nulo, "p"), "a;b", "", "p"},
        // Sheets.
        CasoExtracao{"PlanilhaTextoPosIniETamanho", kPlanilha, Linha("Texto(2)", 2, 2, nulo, 3),
                     "x|ABCDEF", "", "CD"},
        CasoExtracao{"PlanilhaTextoPosIniAteOFim", kPlanilha, Linha("Texto(9)", 2, nulo, nulo, 3),
                     "x|ABCDEF", "", "CDEF"},
        CasoExtracao{"PlanilhaTextoTamanhoSemPosIniNaoCorta", kPlanilha,
                     Linha("Texto(9)", 2, 2, nulo), "x|ABCDEF", "", "ABCDEF"},
        CasoExtracao{"PlanilhaTextoAparado", kPlanilha, Linha("Texto(9)", 1, nulo, nulo), "  ab  ",
                     "", "ab"},
        CasoExtracao{"PlanilhaTextoPadraoAparado", kPlanilha, Linha("Texto(9)", 1, nulo, " p "),
                     "   ", "", "p"},
        CasoExtracao{"PlanilhaTextoPosIniSemColunaDaPadrao", kPlanilha,
                     Linha("Texto(9)", nulo, 2, "p", 1), "abc", "", "p"},
        CasoExtracao{"PlanilhaInteiroInteiro", kPlanilha, Linha("Inteiro", 1, nulo, "1-Sim"),
                     "12-34", "", "12-34"},
        CasoExtracao{"PlanilhaInteiroNaoApara", kPlanilha, Linha("Inteiro", 1, nulo, nulo), " 12 ",
                     "", " 12 "},
        CasoExtracao{"PlanilhaInteiroEmBrancoPadraoComTraco", kPlanilha,
                     Linha("Inteiro", 2, nulo, "1-Sim"), "12", "", "1"},
        CasoExtracao{"PlanilhaInteiroSemColuna", kPlanilha, Linha("Inteiro", nulo, nulo, "4-Q"),
                     "12", "", "4"},
        CasoExtracao{"PlanilhaDataNaoApara", kPlanilha, Linha("Data", 1, nulo, "01/01/2020"),
                     " 02/03/2021", "", " 02/03/2021"},
        CasoExtracao{"PlanilhaDataEmBrancoPadraoInteiro", kPlanilha,
                     Linha("Data", 1, nulo, "01-01-2020"), "", "", "01-01-2020"},
        CasoExtracao{"PlanilhaHoraSemColuna", kPlanilha, Linha("Hora", nulo, nulo, "10:00"), "x",
                     "", "10:00"},
        CasoExtracao{"PlanilhaDecimal", kPlanilha, Linha("Decimal(15,2)", 3, nulo, "0"),
                     "a|b|1234,5", "", "1234,5"}),
    [](const ::testing::TestParamInfo<CasoExtracao>& caso) {
      // gtest takes each test name from nome, so names must stay unique and use only letters,
      // digits and underscores.
      return std::string(caso.param.nome);
    });

// Positions and sizes that are not positive numbers, or that reach past any text: the field is
// absent and its default applies, and no offset overflows (the sanitizer build runs these too).
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A column at 3 with size INT32_MAX reads from C to the end (CDEFGH), on fixed-width lines and in
// sheets alike. Any negative or minimal size, and a column or posIni at INT32_MAX, gives the
// default.
INSTANTIATE_TEST_SUITE_P(
    Posicoes, ExtracaoCasos,
    ::testing::Values(CasoExtracao{"SimplesColunaNegativa", kSimples,
                                   Linha("Texto(9)", -1, 3, "pad"), "ABCDEFGH", "", "pad"},
                      CasoExtracao{"SimplesColunaMinima", kSimples,
                                   Linha("Texto(9)", kMin, 3, "pad"), "ABCDEFGH", "", "pad"},
                      CasoExtracao{"SimplesColunaMaxima", kSimples,
                                   Linha("Texto(9)", kMax, 3, "pad"), "ABCDEFGH", "", "pad"},
                      CasoExtracao{"SimplesTamanhoZero", kSimples, Linha("Texto(9)", 1, 0, "pad"),
                                   "ABCDEFGH", "", "pad"},
                      CasoExtracao{"SimplesTamanhoNegativo", kSimples,
                                   Linha("Texto(9)", 3, -1, "pad"), "ABCDEFGH", "", "pad"},
                      CasoExtracao{"SimplesTamanhoMinimo", kSimples,
                                   Linha("Texto(9)", 3, kMin, "pad"), "ABCDEFGH", "", "pad"},
                      CasoExtracao{"SimplesTamanhoMaximoAteOFim", kSimples,
                                   Linha("Texto(9)", 3, kMax, "pad"), "ABCDEFGH", "", "CDEFGH"},
                      CasoExtracao{"SimplesColunaETamanhoMaximos", kSimples,
                                   Linha("Texto(9)", kMax, kMax, "pad"), "ABCDEFGH", "", "pad"},
                      CasoExtracao{"SimplesInteiroColunaNegativaPadraoComTraco", kSimples,
                                   Linha("Inteiro", -3, 2, "7-Sete"), "12345", "", "7"},
                      CasoExtracao{"HeaderColunaNegativa", kHD,
                                   Linha("Texto(2)", -5, 2, "p", nulo, "Header"), "H1", "D1", "p"},
                      CasoExtracao{"DetalheColunaMinima", kHD, Linha("Texto(2)", kMin, kMax, "p"),
                                   "H1", "D1", "p"},
                      CasoExtracao{"PlanilhaColunaNegativa", kPlanilha,
                                   Linha("Texto(9)", -1, nulo, "p"), "x|ABCDEF", "", "p"},
                      CasoExtracao{"PlanilhaColunaMinima", kPlanilha,
                                   Linha("Texto(9)", kMin, nulo, "p"), "x|ABCDEF", "", "p"},
                      CasoExtracao{"PlanilhaColunaMaxima", kPlanilha,
                                   Linha("Texto(9)", kMax, nulo, "p"), "x|ABCDEF", "", "p"},
                      CasoExtracao{"PlanilhaPosIniNegativa", kPlanilha,
                                   Linha("Texto(9)", 2, 2, "p", -1), "x|ABCDEF", "", "p"},
                      CasoExtracao{"PlanilhaPosIniMinimaSemTamanho", kPlanilha,
                                   Linha("Texto(9)", 2, nulo, "p", kMin), "x|ABCDEF", "", "p"},
                      CasoExtracao{"PlanilhaPosIniMaxima", kPlanilha,
                                   Linha("Texto(9)", 2, 2, "p", kMax), "x|ABCDEF", "", "p"},
                      CasoExtracao{"PlanilhaTamanhoNegativo", kPlanilha,
                                   Linha("Texto(9)", 2, -1, "p", 3), "x|ABCDEF", "", "p"},
                      CasoExtracao{"PlanilhaTamanhoMinimo", kPlanilha,
                                   Linha("Texto(9)", 2, kMin, "p", 3), "x|ABCDEF", "", "p"},
                      CasoExtracao{"PlanilhaTamanhoMaximoAteOFim", kPlanilha,
                                   Linha("Texto(9)", 2, kMax, "p", 3), "x|ABCDEF", "", "CDEF"},
                      CasoExtracao{"PlanilhaPosIniETamanhoMaximos", kPlanilha,
                                   Linha("Texto(9)", 2, kMax, "p", kMax), "x|ABCDEF", "", "p"},
                      CasoExtracao{"PlanilhaInteiroColunaMinima", kPlanilha,
                                   Linha("Inteiro", kMin, nulo, "1-Sim"), "12", "", "1"},
                      CasoExtracao{"PlanilhaDataColunaNegativa", kPlanilha,
                                   Linha("Data", -1, nulo, "01/01/2020"), "02/03/2021", "",
                                   "01/01/2020"},
                      CasoExtracao{"SeparadorColunaMinima", kSeparador,
                                   Linha("Texto(5)", kMin, nulo, "p"), "a;b", "", "p"},
                      CasoExtracao{"SeparadorColunaMaxima", kSeparador,
                                   Linha("Texto(5)", kMax, nulo, "p"), "a;b", "", "p"}),
    [](const ::testing::TestParamInfo<CasoExtracao>& caso) {
      return std::string(caso.param.nome);
    });

// The catalogue's rows with positions in a fixed-width line.
TabelaParametrizacao TabelaDeTres(std::string tipoDoNumero = "Inteiro") {
  TabelaParametrizacao t;
  LinhaParametrizacao ramo = Linha("Texto(2)", 1, 2, nulo);
  ramo.campo = "mvtmp_ramo";
  ramo.ordem = 4;
  ramo.descricao = "Ramo";
  LinhaParametrizacao serie = Linha("Texto(5)", 3, 1, nulo);
  serie.campo = "mvtmp_serie";
  serie.ordem = 2;
  serie.descricao = "S\xE9rie";
  LinhaParametrizacao numero = Linha(std::move(tipoDoNumero), 4, 3, "0-zero");
  numero.campo = "mvtmp_numero";
  numero.ordem = 60;
  numero.descricao = "N\xFAmero";
  numero.condicao = "=|1|2";
  numero.mandatorio = "S";
  for (auto& l : {ramo, serie, numero})
    t.Inclui(l);
  return t;
}

// ramoAtual is read before each row is handed on, and it changes only after the ramo row itself,
// so serie and ramo both see 99. "32B" is too short for column 4, so numero falls back to
// "0-zero", cut to 0.
TEST(Extracao, ChavesCapturadasDepoisDaPropriaLinha) {
  TabelaParametrizacao tabela = TabelaDeTres();
  EstadoRegistro registro;
  registro.ramoAtual = "99";
  Gravador g{{}, &registro, &tabela};
  std::vector<std::string> ramoVisto;  // RamoAtual as each row is handed on
  FuncaoDestino gravar = g.Destino();
  DestinoFuncao destino([&](std::size_t i, std::string_view v) {
    ramoVisto.push_back(registro.ramoAtual);
    gravar(i, v);
  });
  Extracao extracao(tabela, registro, destino);

  extracao.GeraValores("21A123", 5);
  // Rows in ORDEM order: serie, ramo, numero. The serie row still sees the earlier ramo.
  EXPECT_EQ(ramoVisto, (std::vector<std::string>{"99", "99", "21"}));
  EXPECT_EQ(registro.ramoAtual, "21");
  EXPECT_EQ(registro.numeroDocumento, "123");

  extracao.GeraValores("32B", 6);
  EXPECT_EQ(registro.numeroDocumento, "0");  // the record's own value, from the default
}

// A date set beforehand is cleared before any row of the new record is handed on, and
// registro.numero takes the line number 3.
TEST(Extracao, DataDeReferenciaZeradaACadaRegistro) {
  TabelaParametrizacao tabela = TabelaDeTres();
  EstadoRegistro registro;
  registro.dataReferencia = Data{2020, 1, 1};
  std::vector<bool> tinhaData;
  DestinoFuncao destino([&](std::size_t, std::string_view) {
    tinhaData.push_back(registro.dataReferencia.has_value());
  });
  Extracao extracao(tabela, registro, destino);
  extracao.GeraValoresCSV("a;b", 3, ";");
  EXPECT_EQ(tinhaData, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(registro.numero, 3);
}

// Fixed-width extraction wraps the destination's failure. The message gives "Linha" and the
// number, then the row's description, column, size, type, default, condition and mandatory flag,
// then the whole line, and last the original message.
TEST(Extracao, FalhaDoSimplesLevaORastroDaLinha) {
  TabelaParametrizacao tabela = TabelaDeTres();
  EstadoRegistro registro;
  DestinoFuncao destino([](std::size_t i, std::string_view) {
    if (i == 2) throw FalhaConversao("'x' is not a valid integer value");
  });
  Extracao extracao(tabela, registro, destino);
  try {
    extracao.GeraValores("21A123", 7);
    FAIL() << "devia falhar";
  } catch (const Falha& f) {
    EXPECT_EQ(std::string(f.what()),
              "Linha 7: Campo: N\xFAmero, Coluna: 4, Tamanho: 3, Tipo: Inteiro, Padr\xE3o: 0-zero, "
              "Condic\xE3o: =|1|2, Mandat\xF3rio: S, Texto: 21A123 'x' is not a valid integer "
              "value");
  }
}

TEST(Extracao, FalhaDosOutrosTiposPassaComSuaMensagem) {
  TabelaParametrizacao tabela = TabelaDeTres();
  EstadoRegistro registro;
  DestinoFuncao destino([](std::size_t, std::string_view) { throw Falha("sem rastro"); });
  Extracao extracao(tabela, registro, destino);
  // The inner catch checks that the message is unchanged and rethrows, so EXPECT_THROW still sees
  // Falha.
  EXPECT_THROW(
      {
        try {
          extracao.GeraValoresHeaderDetalhe("H", 3, "D");
        } catch (const Falha& f) {
          EXPECT_STREQ(f.what(), "sem rastro");
          throw;
        }
      },
      Falha);
}

TEST(Extracao, LinhaDoArmazemForaDoArquivoFalha) {
  TabelaParametrizacao tabela = TabelaDeTres();
  EstadoRegistro registro;
  std::vector<std::string> entregues;
  DestinoFuncao destino([&](std::size_t, std::string_view v) { entregues.emplace_back(v); });
  Extracao extracao(tabela, registro, destino);
  ArquivoTexto linhas = ArquivoTexto::DeBytes("a;b;c\r\n21;S;9\r\n", "t");
  extracao.GeraValoresCSV(linhas, 2, ";");
  EXPECT_EQ(entregues, (std::vector<std::string>{"9", "21", "0"}));
  EXPECT_THROW(extracao.GeraValoresCSV(linhas, 3, ";"), Falha);
  EXPECT_THROW(extracao.GeraValoresCSV(linhas, 0, ";"), Falha);
}

// One extraction serves line after line: the fields built for one line (quotes, "[*ESPACO*]")
// are handed on whole and never show through in the next.
TEST(Extracao, SeparadorLinhaAposLinha) {
  TabelaParametrizacao tabela = TabelaDeTres();
  EstadoRegistro registro;
  std::vector<std::string> entregues;
  DestinoFuncao destino([&](std::size_t, std::string_view v) { entregues.emplace_back(v); });
  Extracao extracao(tabela, registro, destino);
  extracao.GeraValoresCSV("\"1\"\"2\";x;\"um \"\"longo\"\" texto\";\"4[*ESPACO*]4\"", 1, ";");
  extracao.GeraValoresCSV("7;8;\"a\"\"b\"", 2, ";");
  extracao.GeraValoresCSV("[*ESPACO*];;\"\";x", 3, ";");
  EXPECT_EQ(entregues, (std::vector<std::string>{"um \"longo\" texto", "1\"2", "4 4", "a\"b", "7",
                                                 "0", "", "", "x"}));
}

TEST(Extracao, LinhaDaPlanilhaQueNaoEPosicaoNaoLeCelula) {
  TabelaParametrizacao tabela;
  tabela.Inclui(Linha("Texto(9)", 1, nulo, "p"));
  EstadoRegistro registro;
  std::vector<std::string> entregues;
  DestinoFuncao destino([&](std::size_t, std::string_view v) { entregues.emplace_back(v); });
  Extracao extracao(tabela, registro, destino);
  const Planilha planilha = PlanilhaDeUmaLinha({"A1"});
  // Row 0, negative rows and INT64_MIN read no cell, so the default p is handed on each time; row
  // 1 then reads A1.
  for (int64_t numero : {int64_t{0}, int64_t{-1}, std::numeric_limits<int64_t>::min()})
    extracao.GeraValoresPlanilha(planilha, numero);
  extracao.GeraValoresPlanilha(planilha, 1);
  EXPECT_EQ(entregues, (std::vector<std::string>{"p", "p", "p", "A1"}));
}

TEST(Extracao, ComOValidadorDeVerdade) {
  TabelaParametrizacao tabela = TabelaDeTres();
  EstadoRegistro registro;
  teste::InteracaoFalsa interacao;
  Validador validador(tabela, TipoSaida::LayoutPadrao, registro, interacao, 2024);
  Extracao extracao(tabela, registro, validador);
  registro.IniciaRegistro(1);
  // The record is started before the line is extracted. numeroDocumento must equal whatever the
  // validator stored for mvtmp_numero, and that value must not be empty.
  extracao.GeraValores("21A  1", 1);
  EXPECT_EQ(registro.Valor(IdCampo::mvtmp_ramo), "21");
  EXPECT_EQ(registro.Valor(IdCampo::mvtmp_serie), "A");
  EXPECT_EQ(registro.numeroDocumento, registro.Valor(IdCampo::mvtmp_numero));
  EXPECT_FALSE(registro.numeroDocumento.empty());
}

}  // namespace
}  // namespace versalto
