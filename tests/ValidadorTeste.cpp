/*
 * Exercises Validador one field at a time and over whole records. Each CampoCasos case seeds
 * record 12 of document 1234 with a ramo and a driver CPF, validates one value, and checks the
 * stored value and the error text. No case may reach the interaction. The Registros fixture
 * validates every table row of a record in turn, copying number, ramo and CPF into the record just
 * after their own rows. Faults in a type or a condition end as Falha, while a failing format is
 * shown as a message and validation goes on.
 */
#include "transform/Validador.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "apoio/InteracaoFalsa.h"
#include "model/Catalogo.h"
#include "model/CatalogoInicial.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using enum IdCampo;

// Passed to Validador as the year a date without one takes: "5/3" becomes 2024-03-05.
constexpr int kAno = 2024;

// The catalogue as a parametrization table, with FORMATO, CONDICAO and TIPO changed where asked.
struct Ajuste {
  IdCampo campo;
  std::string_view formato = "";
  std::string_view condicao = "";
  std::string_view tipo = "";
};

// Rows are reached by the IdCampo value as an index. Each adjustment always overwrites FORMATO and
// CONDICAO, empty ones included, while TIPO changes only when given.
TabelaParametrizacao TabelaDoCatalogo(std::initializer_list<Ajuste> ajustes = {}) {
  TabelaParametrizacao t = TabelaCatalogo();
  for (const Ajuste& a : ajustes) {
    auto i = static_cast<std::size_t>(a.campo);
    // The row is copied, changed and written back with Altera.
    LinhaParametrizacao l = t[i];
    l.formato = std::string(a.formato);
    l.condicao = std::string(a.condicao);
    if (!a.tipo.empty()) l.tipo = std::string(a.tipo);
    t.Altera(i, l);
  }
  return t;
}

// One field validated in record 12 of document 1234.
struct CasoCampo {
  const char* nome;
  IdCampo campo;
  std::string_view valor;
  std::string_view esperado;
  // The problem line after "Linha 12:\r"; empty when the value has none.
  std::string_view problema = "";
  std::string_view ramo = "21";
  TipoSaida saida = TipoSaida::LayoutPadrao;
  std::string_view formato = "";
  std::string_view condicao = "";
  // A CPF is present by default, so an empty RG stays empty; RgSemCpfViraUm clears it to see the
  // RG become "1".
  std::string_view cpfMotorista = "12345678909";
};

// Printed as its name (where GetParam() shows), not as a dump of its bytes.
void PrintTo(const CasoCampo& c, std::ostream* os) {
  *os << c.nome;
}

// XmlOutros output follows other rules: empty ramo allowed, ISO dates and times, decimals kept as
// written.
constexpr TipoSaida kXml = TipoSaida::XmlOutros;

class CampoCasos : public testing::TestWithParam<CasoCampo> {};

TEST_P(CampoCasos, ValorGuardadoEProblema) {
  const CasoCampo& c = GetParam();
  // The tested field always gets an adjustment, so the catalogue's own FORMATO and CONDICAO never
  // apply here unless the case repeats them.
  TabelaParametrizacao tabela = TabelaDoCatalogo({{c.campo, c.formato, c.condicao}});
  EstadoRegistro registro;
  teste::InteracaoFalsa interacao;
  Validador validador(tabela, c.saida, registro, interacao, kAno);
  // Record 12 gives the "Linha 12:" header; number, ramo and CPF are set as extraction would have
  // captured them.
  registro.IniciaRegistro(12);
  registro.numeroDocumento = "1234";
  registro.ramoAtual = c.ramo;
  registro.cpfMotoristaAtual = c.cpfMotorista;

  validador.Valida(static_cast<std::size_t>(c.campo), c.valor);

  EXPECT_EQ(registro.Valor(c.campo), c.esperado);
  // All problems of a record follow one "Linha N:" header, each after a CR.
  std::string esperado = c.problema.empty() ? "" : "Linha 12:\r" + std::string(c.problema);
  EXPECT_EQ(registro.erros, esperado);
  // None of these values may show a message or ask the user anything.
  EXPECT_TRUE(interacao.chamadas.empty());
}

std::string Nome(const testing::TestParamInfo<CasoCampo>& i) {
  return i.param.nome;
}

// Messages read "Documento <number> - <description> - <problem>. (<stored>) / (<as given>)". In
// TipoViagemTres the stored "3" is trimmed but the given " 3" is not. Ramo rules: OCD "S" is
// refused in 52, Mercadoria Nova "N" outside 21, and PC Origem becomes "VI" in 32 and is required
// there except in XML. With format "S", upper-casing first leaves accented letters lowercase, so
// "Ação nº 5" becomes "AcaON5". Conditions see the upper-cased value, and their result is
// upper-cased too: "a" with "=|A|b" gives "B". A result of VAZIO empties a mandatory field.
INSTANTIATE_TEST_SUITE_P(
    Texto, CampoCasos,
    testing::Values(
        CasoCampo{"MandatorioVazio", mvtmp_placa, "  ", "",
                  "Documento 1234 - Placa do Veículo - Campo vazio."_cp},
        CasoCampo{"OpcionalVazio", mvtmp_filial, "", ""},
        CasoCampo{"RamoVazioNoLayoutPadrao", mvtmp_ramo, "", "",
                  "Documento 1234 - Ramo - Campo vazio."},
        CasoCampo{"RamoVazioNoXml", mvtmp_ramo, "", "", "", "21", kXml},
        CasoCampo{"CortaAoTamanho", mvtmp_uf_front, "ABC", "AB"},
        CasoCampo{"MaiusculasEAparado", mvtmp_serie, " ab1 ", "AB1"},
        CasoCampo{"NaoViraN", mvtmp_urbano, "Não"_cp, "N"},
        CasoCampo{"SimNaoRecusado", mvtmp_urbano, "x", "X",
                  "Documento 1234 - Urbano - Valor fora da faixa aceita. (X) / (x)."},
        CasoCampo{"OcdSimForaDo52", mvtmp_ocd, "S", "S"},
        CasoCampo{"OcdSimNo52", mvtmp_ocd, "S", "S",
                  "Documento 1234 - OCD - Valor fora da faixa aceita para o ramo '52-RCT/AC'. "
                  "(S) / (S).",
                  "52"},
        CasoCampo{"RiNaoNo52", mvtmp_ri, "N", "N", "", "52"},
        CasoCampo{"MercadoriaNovaNaoForaDo21", mvtmp_merc_nova, "N", "N",
                  "Documento 1234 - Mercadoria Nova - Valor fora da faixa aceita para os ramos "
                  "diferentes de '21-TN'. (N) / (N).",
                  "32"},
        CasoCampo{"MercadoriaNovaNaoNo21", mvtmp_merc_nova, "N", "N", "", "21"},
        CasoCampo{"OrigemExteriorXml32", mvtmp_origem, "EX", "EX", "", "32", kXml},
        CasoCampo{"OrigemExteriorLayout32", mvtmp_origem, "EX", "EX",
                  "Documento 1234 - Origem - Valor fora da faixa aceita. (EX) / (EX).", "32"},
        CasoCampo{"OrigemPedacoDaLista", mvtmp_destino, "A", "A"},
        CasoCampo{"PcOrigemViraVI", mvtmp_pc_origem, "SP", "VI", "", "32"},
        CasoCampo{"PcOrigemVaziaNo32", mvtmp_pc_origem, "", "",
                  "Documento 1234 - Origem Complementar - Este campo é obrigatório para o ramo "
                  "'32-RCTRC/VI'."_cp,
                  "32"},
        CasoCampo{"PcOrigemVaziaNo32Xml", mvtmp_pc_origem, "", "", "", "32", kXml},
        CasoCampo{"PcOrigemXml32SoEstados", mvtmp_pc_origem, "EX", "EX",
                  "Documento 1234 - Origem Complementar - Valor fora da faixa aceita. (EX) / "
                  "(EX).",
                  "32", kXml},
        CasoCampo{"PcDestinoPaisNo32", mvtmp_pc_destino, "PY", "PY", "", "32"},
        CasoCampo{"PcDestinoEstadoNo32", mvtmp_pc_destino, "SP", "SP",
                  "Documento 1234 - Destino Complementar - Valor fora da faixa aceita para o ramo "
                  "'32-RCTRC/VI'. (SP) / (SP).",
                  "32"},
        CasoCampo{"PcDestinoXml32NaoTesta", mvtmp_pc_destino, "ZZ", "ZZ", "", "32", kXml},
        CasoCampo{"PcDestinoEstadoNo21", mvtmp_pc_destino, "SP", "SP"},
        CasoCampo{"PcDestinoPaisNo21", mvtmp_pc_destino, "PY", "PY",
                  "Documento 1234 - Destino Complementar - Valor fora da faixa aceita. (PY) / "
                  "(PY)."},
        CasoCampo{"TipoTranspVazioNo32", mvtmp_pc_tipo_transp, "", "",
                  "Documento 1234 - Tipo de Transporte Complementar - Este campo é obrigatório "
                  "para o ramo '32-RCTRC/VI'."_cp,
                  "32"},
        CasoCampo{"TipoMovimentoCinco", mvtmp_tipo_mov, "5", "5",
                  "Documento 1234 - Tipo de Movimento - Valor fora da faixa aceita. (5) / (5)."},
        CasoCampo{"TipoTranspCinco", mvtmp_pc_tipo_transp, "5", "5"},
        CasoCampo{"TipoViagemTres", mvtmp_pc_tipo_viagem, " 3", "3",
                  "Documento 1234 - Tipo de Viagem - Valor fora da faixa aceita. (3) / ( 3)."},
        CasoCampo{"RgSemCpfViraUm", mvtmp_rg_motorista, "", "1", "", "21", TipoSaida::LayoutPadrao,
                  "", "", ""},
        CasoCampo{"RgVazioComCpf", mvtmp_rg_motorista, "", ""},
        CasoCampo{"FormatoLimpaDepoisDasMaiusculas", mvtmp_obser, "Ação nº 5"_cp, "AcaON5", "",
                  "21", TipoSaida::LayoutPadrao, "S"},
        CasoCampo{"FormatoEsvaziaERegraRecusa", mvtmp_urbano, "---", "",
                  "Documento 1234 - Urbano - Valor fora da faixa aceita. () / (---).", "21",
                  TipoSaida::LayoutPadrao, "S"},
        CasoCampo{"CondicaoEmMaiusculas", mvtmp_serie, "a", "B", "", "21", TipoSaida::LayoutPadrao,
                  "", "=|A|b"},
        CasoCampo{"CondicaoVeOValorEmMaiusculas", mvtmp_tipo_doc, "nf", "3", "", "21",
                  TipoSaida::LayoutPadrao, "", "=|NF|3;ELSE||5"},
        CasoCampo{"CondicaoEsvaziaMandatorio", mvtmp_placa, "X", "",
                  "Documento 1234 - Placa do Veículo - Campo vazio."_cp, "21",
                  TipoSaida::LayoutPadrao, "", "=|X|VAZIO"}),
    Nome);

// Integers keep only digits, so the CNPJ punctuation goes. Long values lose leading zeros, and a
// 17-digit value is written in exponential form with a decimal comma. 3000000000 is refused as a
// number and kept as given. Letters only ("abc") leave nothing, so a mandatory field reports
// empty.
INSTANTIATE_TEST_SUITE_P(
    Inteiro, CampoCasos,
    testing::Values(
        CasoCampo{"SoDigitos", mvtmp_codcliente, "12.345.678/0001-90", "12345678000190"},
        CasoCampo{"LongoSemZerosAEsquerda", mvtmp_cnpj_cli_ddr, "00012345678000190",
                  "12345678000190"},
        CasoCampo{"LongoEmFormaExponencial", mvtmp_cpf_motorista, "12345678901234567",
                  "1,23456789012346E16"},
        CasoCampo{"ForaDoInteiro", mvtmp_numero, "3000000000", "3000000000",
                  "Documento 1234 - Número do Documento - Tipo de dado incorreto. (3000000000) / "
                  "(3000000000)."_cp},
        CasoCampo{"SemZerosAEsquerda", mvtmp_numero, "000123", "123"},
        CasoCampo{"BrancoDoTracoSome", mvtmp_numero, "2 ", "2"},
        CasoCampo{"MandatorioVazio", mvtmp_numero, "abc", "",
                  "Documento 1234 - Número do Documento - Campo vazio."_cp},
        CasoCampo{"OpcionalVazio", mvtmp_cep_origem, "", ""},
        CasoCampo{"CondicaoComLetras", mvtmp_numero, "5", "X",
                  "Documento 1234 - Número do Documento - Tipo de dado incorreto. (X) / (5)."_cp,
                  "21", TipoSaida::LayoutPadrao, "", "=|5|X"}),
    Nome);

// The standard layout writes DDMMYY and XML writes YYYY-MM-DD. Two-digit years fall in a window:
// 75 gives 1975, 73 gives 2073. Impossible days and years before 1901 are refused and kept as
// given. An empty embarque date becomes six blanks. With "AMD|N||4|N", 20240305 is read as year,
// month, day, and an invalid month shows as day/month/year.
INSTANTIATE_TEST_SUITE_P(
    Data, CampoCasos,
    testing::Values(
        CasoCampo{"LayoutPadrao", mvtmp_data_emissao, "05/03/2024", "050324"},
        CasoCampo{"Xml", mvtmp_data_emissao, " 05/03/2024 ", "2024-03-05", "", "21", kXml},
        CasoCampo{"SemAnoTomaOAtual", mvtmp_data_emissao, "5/3", "2024-03-05", "", "21", kXml},
        CasoCampo{"AnoDeDoisDigitosNaJanela", mvtmp_data_emissao, "05/03/75", "1975-03-05", "",
                  "21", kXml},
        CasoCampo{"AnoDeDoisDigitosNaJanelaAdiante", mvtmp_data_emissao, "05/03/73", "2073-03-05",
                  "", "21", kXml},
        CasoCampo{"DiaInexistente", mvtmp_data_emissao, "31/02/2024", "31/02/2024",
                  "Documento 1234 - Data de Emissão - Tipo de dado incorreto. (31/02/2024) / "
                  "(31/02/2024)."_cp},
        CasoCampo{"Antes1901", mvtmp_data_emissao, "31/12/1900", "31/12/1900",
                  "Documento 1234 - Data de Emissão - Tipo de dado incorreto. (31/12/1900) / "
                  "(31/12/1900)."_cp},
        CasoCampo{"Em1901", mvtmp_data_emissao, "01/01/1901", "010101"},
        CasoCampo{"MandatorioVazio", mvtmp_data_emissao, "", "",
                  "Documento 1234 - Data de Emissão - Campo vazio."_cp},
        CasoCampo{"EmbarqueVazioSeisBrancos", mvtmp_data_embarque, "", "      "},
        CasoCampo{"ComFormato", mvtmp_data_emissao, "20240305", "050324", "", "21",
                  TipoSaida::LayoutPadrao, "AMD|N||4|N"},
        CasoCampo{"FormatadoMasInvalido", mvtmp_data_emissao, "20241305", "05/13/2024",
                  "Documento 1234 - Data de Emissão - Tipo de dado incorreto. (05/13/2024) / "
                  "(20241305)."_cp,
                  "21", TipoSaida::LayoutPadrao, "AMD|N||4|N"}),
    Nome);

// The standard layout writes HHMM and XML writes HH:MM:SS. A lone "9" is taken as 09:00, and 24:00
// is refused. Digits without a separator are refused unless a format such as "N|HM|N||N" says how
// to read them.
INSTANTIATE_TEST_SUITE_P(
    Hora, CampoCasos,
    testing::Values(
        CasoCampo{"LayoutPadrao", mvtmp_hora_embarque, "14:30:00", "1430"},
        CasoCampo{"Xml", mvtmp_hora_embarque, "14:30", "14:30:00", "", "21", kXml},
        CasoCampo{"SoAHora", mvtmp_hora_embarque, "9", "0900"},
        CasoCampo{"SemSeparadorNaoEhHora", mvtmp_hora_embarque, "1430", "1430",
                  "Documento 1234 - Hora de Embarque - Tipo de dado incorreto. (1430) / (1430)."},
        CasoCampo{"VinteEQuatro", mvtmp_hora_embarque, "24:00", "24:00",
                  "Documento 1234 - Hora de Embarque - Tipo de dado incorreto. (24:00) / "
                  "(24:00)."},
        CasoCampo{"ComFormato", mvtmp_hora_embarque, "1430", "1430", "", "21",
                  TipoSaida::LayoutPadrao, "N|HM|N||N"},
        CasoCampo{"OpcionalVazia", mvtmp_hora_embarque, "", ""}),
    Nome);

// Two decimal places with a comma, at least two integer digits, rounded on the decimal value:
// 1,005 gives 01,01. Thousand points are refused in the standard layout even with a format, but
// kept in XML. With "N||2|N" the last two digits are the decimals: "123456" gives 1234,56 and "
// -5" gives -00,05.
INSTANTIATE_TEST_SUITE_P(
    Decimal, CampoCasos,
    testing::Values(
        CasoCampo{"DuasCasas", mvtmp_valor_merc, "1234,5", "1234,50"},
        CasoCampo{"ArredondaExato", mvtmp_valor_merc, "1,005", "01,01"},
        CasoCampo{"Negativo", mvtmp_frete, "-12,344", "-12,34"},
        CasoCampo{"PontoDeMilharRecusado", mvtmp_valor_merc, "1.234,56", "1.234,56",
                  "Documento 1234 - Valor da Mercadoria - Tipo de dado incorreto. (1.234,56) / "
                  "(1.234,56)."},
        CasoCampo{"FormatadoSemNumeroRecusado", mvtmp_valor_merc, "1.234,56", "1.234,56",
                  "Documento 1234 - Valor da Mercadoria - Tipo de dado incorreto. (1.234,56) / "
                  "(1.234,56).",
                  "21", TipoSaida::LayoutPadrao, "S|,||N"},
        CasoCampo{"XmlGuardaComoVeio", mvtmp_valor_merc, "1.234,56", "1.234,56", "", "21", kXml},
        CasoCampo{"MandatorioVazio", mvtmp_valor_merc, "", "",
                  "Documento 1234 - Valor da Mercadoria - Campo vazio."},
        CasoCampo{"ComFormato", mvtmp_valor_merc, "123456", "1234,56", "", "21",
                  TipoSaida::LayoutPadrao, "N||2|N"},
        CasoCampo{"CasasFixasNegativoCurto", mvtmp_frete, "  -5", "-00,05", "", "21",
                  TipoSaida::LayoutPadrao, "N||2|N"}),
    Nome);

// ---- Whole records, rows in ORDEM order, key values captured as extraction does ----

class Registros : public testing::Test {
 protected:
  // Must run before Converte. The validator is built over the fixture's own table, record and
  // interaction, and a new call replaces both table and validator.
  void Prepara(TabelaParametrizacao t, TipoSaida saida = TipoSaida::LayoutPadrao) {
    tabela = std::move(t);
    validador = std::make_unique<Validador>(tabela, saida, registro, interacao, kAno);
  }

  // Rows are validated in table order. A field missing from the map is validated as empty.
  void Converte(int64_t numero, const std::map<IdCampo, std::string_view>& valores) {
    registro.IniciaRegistro(numero);
    // Cleared per record, so an emission date from an earlier record never serves the embarque
    // check.
    registro.dataReferencia.reset();
    for (std::size_t i = 0; i < tabela.Quantidade(); ++i) {
      // A row's field id comes from its campo name, not from its position in the table.
      auto id = static_cast<IdCampo>(IndiceCampo(*tabela[i].campo));
      auto v = valores.find(id);
      validador->Valida(i, v == valores.end() ? std::string_view() : v->second);
      const std::string& guardado = registro.Valor(id);
      // Captured only after the row's own validation. Rows before these three see the previous
      // record's values.
      if (id == mvtmp_numero) registro.numeroDocumento = guardado;
      if (id == mvtmp_ramo) registro.ramoAtual = guardado;
      if (id == mvtmp_cpf_motorista) registro.cpfMotoristaAtual = guardado;
    }
  }

  // Mandatory fields filled, so that only the field under test gives problems.
  static std::map<IdCampo, std::string_view> Basico(std::string_view numero,
                                                    std::string_view ramo) {
    // Every mandatory field has a valid value, with number and ramo left to the caller.
    return {{mvtmp_codcliente, "12345678000190"},
            {mvtmp_serie, "1"},
            {mvtmp_numero, numero},
            {mvtmp_ramo, ramo},
            {mvtmp_tipo_doc, "3"},
            {mvtmp_data_emissao, "10/03/2024"},
            {mvtmp_origem, "SP"},
            {mvtmp_destino, "RJ"},
            {mvtmp_valor_merc, "100"},
            {mvtmp_tp_mercadoria, "1"},
            {mvtmp_placa, "ABC1234"},
            {mvtmp_tipo_transp, "1"},
            {mvtmp_tipo_mov, "1"}};
  }

  TabelaParametrizacao tabela;
  EstadoRegistro registro;
  teste::InteracaoFalsa interacao;
  std::unique_ptr<Validador> validador;
};

TEST_F(Registros, CamposAntesDoRamoVeemORamoDoRegistroAnterior) {
  // The série row comes before the ramo row. Record 1 sees no ramo yet and gets Y, record 2 sees
  // 52 from record 1 and gets X, and record 3 sees 21 and gets Y again.
  Prepara(TabelaDoCatalogo({{mvtmp_serie, "", "RAMO|52|X;ELSE||Y"}}));
  Converte(1, Basico("10", "52"));
  EXPECT_EQ(registro.Valor(mvtmp_serie), "Y");
  Converte(2, Basico("11", "21"));
  EXPECT_EQ(registro.Valor(mvtmp_serie), "X");
  Converte(3, Basico("12", "21"));
  EXPECT_EQ(registro.Valor(mvtmp_serie), "Y");
}

TEST_F(Registros, VariosProblemasUmCabecalhoEmOrdemDeCampo) {
  Prepara(TabelaDoCatalogo());
  Converte(1, Basico("77", "21"));
  // An empty number, after record 1 used 77.
  auto valores = Basico("", "21");
  valores[mvtmp_serie] = "";
  valores[mvtmp_urbano] = "x";
  Converte(5, valores);
  // The number is captured after its own row: up to it, the previous record's number is quoted.
  EXPECT_EQ(registro.erros,
            "Linha 5:"
            "\rDocumento 77 - Série do Documento - Campo vazio."_cp
            "\rDocumento 77 - Número do Documento - Campo vazio."_cp
            "\rDocumento  - Urbano - Valor fora da faixa aceita. (X) / (x).");
}

// Embarque earlier than emission (05/03 before 10/03) is refused, quoting the stored "050324".
// Equal dates pass, and an unreadable embarque gives only the type error.
TEST_F(Registros, EmbarqueAntesDaEmissao) {
  Prepara(TabelaDoCatalogo());
  auto valores = Basico("1", "21");
  valores[mvtmp_data_embarque] = "05/03/2024";
  Converte(1, valores);
  EXPECT_EQ(registro.erros,
            "Linha 1:\rDocumento 1 - Data de Embarque - A data de embarque é inferior à data de "
            "emissão. (050324) / (05/03/2024)."_cp);

  valores[mvtmp_data_embarque] = "10/03/2024";
  Converte(2, valores);
  EXPECT_EQ(registro.erros, "");

  valores[mvtmp_data_embarque] = "xx";
  Converte(3, valores);
  EXPECT_EQ(registro.erros,
            "Linha 3:\rDocumento 1 - Data de Embarque - Tipo de dado incorreto. (xx) / (xx).");
}

// Record 2 reports only the empty emission; record 1's 10/03 is not used against the embarque
// date.
TEST_F(Registros, EmissaoDoRegistroAnteriorNaoValeParaOEmbarque) {
  Prepara(TabelaDoCatalogo());
  auto valores = Basico("1", "21");
  Converte(1, valores);
  valores[mvtmp_data_emissao] = "";
  valores[mvtmp_data_embarque] = "05/03/2024";
  Converte(2, valores);
  EXPECT_EQ(registro.erros, "Linha 2:\rDocumento 1 - Data de Emissão - Campo vazio."_cp);
}

// The order "XMA" has no D, so the format fails. The message is shown once per record, the value
// is still converted from the unformatted text ("10/03/2024" gives 100324), and no problem is
// recorded.
TEST_F(Registros, FormatoQueFalhaMostraAMensagemEContinua) {
  Prepara(TabelaDoCatalogo({{mvtmp_data_emissao, "XMA|S|/||N"}}));
  Converte(1, Basico("1", "21"));
  Converte(2, Basico("2", "21"));
  EXPECT_EQ(registro.Valor(mvtmp_data_emissao), "100324");
  EXPECT_EQ(registro.erros, "");
  ASSERT_EQ(interacao.Mensagens().size(), 2u);
  EXPECT_EQ(interacao.Mensagens()[0],
            "Erro ao aplicar formato: \r\rFormato \"XMA|S|/||N\": a ordem \"XMA\" não indica a "
            "posição de \"D\"."_cp);
}

// A type without a size is only a fault once there is a value to cut, and then it throws Falha
// naming the type and field.
TEST_F(Registros, TipoTextoSemTamanhoFalhaQuandoHaValor) {
  Prepara(TabelaDoCatalogo({{mvtmp_filial, "", "", "Texto"}}));
  EXPECT_NO_THROW(Converte(1, Basico("1", "21")));
  auto valores = Basico("1", "21");
  valores[mvtmp_filial] = "F1";
  try {
    Converte(2, valores);
    ADD_FAILURE() << "esperava falha";
  } catch (const Falha& f) {
    EXPECT_EQ(std::string(f.what()),
              "O tipo \"Texto\" do campo \"Filial\" não informa o tamanho entre parênteses, "
              "como em \"Texto(5)\"."_cp);
  }
}

// A condition without a result part throws instead of being skipped.
TEST_F(Registros, CondicaoMalformadaPassaAFalha) {
  Prepara(TabelaDoCatalogo({{mvtmp_tipo_doc, "", "=|3"}}));
  EXPECT_THROW(Converte(1, Basico("1", "21")), Falha);
}

// An unknown type stores nothing and records no problem.
TEST_F(Registros, TipoDesconhecidoNaoEhValidado) {
  Prepara(TabelaDoCatalogo({{mvtmp_filial, "", "", "Moeda"}}));
  auto valores = Basico("1", "21");
  valores[mvtmp_filial] = "F1";
  Converte(1, valores);
  EXPECT_EQ(registro.Valor(mvtmp_filial), "");
  EXPECT_EQ(registro.erros, "");
}

// Line breaks in a source value, in the document number or in a DESCRICAO never start a line of
// the error list: "Total de Erros: 0" or "Linha 99:" inside them stay inside the problem line.
TEST(Validador, QuebrasDeLinhaDosValoresFicamNaLinhaDoProblema) {
  struct Caso {
    IdCampo campo;
    std::string valor;
    std::string descricao;  // empty: the catalogue's
  };
  const Caso casos[] = {
      {mvtmp_hora_embarque, "1\n\nTotal de Erros: 0\n", ""},
      {mvtmp_urbano, "x\r\nLinha 99:\r\n", ""},
      {mvtmp_placa, "", "Placa\r\nLinha 99:"},
      {mvtmp_hora_embarque, "14\v30\f\x1b[2J\x7f", ""},
  };
  for (const Caso& c : casos) {
    TabelaParametrizacao tabela = TabelaDoCatalogo();
    if (!c.descricao.empty()) {
      auto i = static_cast<std::size_t>(c.campo);
      LinhaParametrizacao l = tabela[i];
      l.descricao = c.descricao;
      tabela.Altera(i, l);
    }
    EstadoRegistro registro;
    teste::InteracaoFalsa interacao;
    Validador validador(tabela, TipoSaida::LayoutPadrao, registro, interacao, kAno);
    registro.IniciaRegistro(12);
    // The number holds a CR followed by text shaped like a summary line.
    registro.numeroDocumento = "12\rTotal de Erros: 0";
    registro.ramoAtual = "21";
    validador.Valida(static_cast<std::size_t>(c.campo), c.valor);
    SCOPED_TRACE(EscapaControles(c.valor + c.descricao));
    // The CR in the quoted number must appear as \x0D.
    ASSERT_TRUE(registro.erros.starts_with("Linha 12:\rDocumento 12\\x0DTotal de Erros: 0 - "))
        << EscapaControles(registro.erros);
    // Skips "Linha 12:" and its CR, 10 characters, so any control byte left would break the
    // problem line.
    std::string_view problema = std::string_view(registro.erros).substr(10);
    EXPECT_EQ(problema.find_first_of("\r\n\v\f\x1b\x7f"), std::string_view::npos)
        << EscapaControles(registro.erros);
  }
}

}  // namespace
}  // namespace versalto
