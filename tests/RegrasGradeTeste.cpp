/*
 * Tests the rules of the parameter grid. For each catalog row and grid column they check the edit
 * mode, list and format dialog the cell gets, which depend on the file type and on whether a list
 * of load columns is given. They also cover what each key does in such a cell, the dialog chosen
 * from a type name, row notes and mandatory rows. The last test checks that editing formats
 * through AlteraCelula keeps the document number's list. Helpers build the catalog once and reach
 * rows by IdCampo and columns through each file type's layout.
 */
#include "model/RegrasGrade.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/Catalogo.h"
#include "model/CatalogoInicial.h"
#include "model/GravacaoGrade.h"
#include "model/ListasGrade.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using C = ColunaTabela;
using M = ModoEdicao;
using D = DialogoFormato;
using T = TipoArquivo;
using enum IdCampo;

const TabelaParametrizacao& Catalogo() {
  static const TabelaParametrizacao tabela = TabelaCatalogo();
  return tabela;
}

// The IdCampo value is used directly as the row index, so the enum order must match the catalog's
// row order.
const LinhaParametrizacao& Linha(IdCampo campo) {
  return Catalogo()[static_cast<std::size_t>(campo)];
}

// Lives at namespace scope so that the spans built from it in Celula stay valid; with 3, the
// ColunaDaCarga case expects entries "0" through "3".
const std::vector<std::string> kListaColunas = ListaColunas(3);

// Builds the edit rules for one field row and one grid column under a file type's layout. When
// comListaColunas is set, kListaColunas is passed as the available columns; otherwise an empty
// span is passed.
EdicaoCelula Celula(IdCampo campo, ColunaTabela coluna, TipoArquivo tipo = T::Simples,
                    bool comListaColunas = false) {
  // Indexed by the TipoArquivo value, so the entries must stay in the enum's order: Simples,
  // HeaderDetalhe, PlanilhaExcel, TextoSeparador.
  static const std::array<LayoutGrade, 4> layouts = {
      LayoutGradeDoTipo(T::Simples), LayoutGradeDoTipo(T::HeaderDetalhe),
      LayoutGradeDoTipo(T::PlanilhaExcel), LayoutGradeDoTipo(T::TextoSeparador)};
  const ColunaGrade& grade =
      layouts[static_cast<std::size_t>(tipo)][static_cast<std::size_t>(coluna)];
  return EdicaoDaCelula(Linha(campo), grade,
                        comListaColunas ? std::span<const std::string>(kListaColunas)
                                        : std::span<const std::string>());
}

// lista holds only the leading entries expected, compared as a prefix, so catalog lists may grow
// at the end without breaking cases.
struct CasoCelula {
  const char* nome;
  IdCampo campo;
  ColunaTabela coluna;
  TipoArquivo tipo;
  bool comListaColunas;
  ModoEdicao modo;
  std::vector<std::string_view> lista = {};  // the first entries of the list
  DialogoFormato dialogo = D::Nenhum;
};

// Printed as its name (where GetParam() shows), not as a dump of its bytes.
void PrintTo(const CasoCelula& c, std::ostream* os) {
  *os << c.nome;
}

class CelulasDaGrade : public testing::TestWithParam<CasoCelula> {};

TEST_P(CelulasDaGrade, Edicao) {
  const CasoCelula& c = GetParam();
  EdicaoCelula e = Celula(c.campo, c.coluna, c.tipo, c.comListaColunas);
  EXPECT_EQ(e.modo, c.modo);
  EXPECT_EQ(e.dialogo, c.dialogo);
  // ASSERT protects the prefix slice below from reading past the end of e.lista.
  ASSERT_GE(e.lista.size(), c.lista.size());
  EXPECT_EQ(std::vector<std::string_view>(e.lista.begin(), e.lista.begin() + c.lista.size()),
            c.lista);
  // Any mode other than Lista must carry an empty list.
  if (c.modo != M::Lista) {
    EXPECT_TRUE(e.lista.empty());
  }
}

// Padrao gets a list, starting with an empty entry, when the field has fixed values. Formato opens
// the dialog of the field's type, gives the number field a list of digit formats and leaves other
// integers read-only. Columns outside a file type's layout are read-only. Registro under
// HeaderDetalhe offers Header/Detalhe. Coluna is typed freely unless a load-column list is given.
INSTANTIATE_TEST_SUITE_P(
    PorColuna, CelulasDaGrade,
    testing::Values(
        CasoCelula{"PadraoDoRamo",
                   mvtmp_ramo,
                   C::Padrao,
                   T::Simples,
                   false,
                   M::Lista,
                   {"", "21-TN", "32-RCTRC/VI"}},
        CasoCelula{"PadraoSemLista", mvtmp_serie, C::Padrao, T::Simples, false, M::Livre},
        CasoCelula{"PadraoSimNao",
                   mvtmp_merc_nova,
                   C::Padrao,
                   T::Simples,
                   false,
                   M::Lista,
                   {"", "Sim", "Não"_cp}},
        CasoCelula{"PadraoTransporteComplementar",
                   mvtmp_pc_tipo_transp,
                   C::Padrao,
                   T::Simples,
                   false,
                   M::Lista,
                   {"", "1-Rodoviário"_cp}},
        CasoCelula{"FormatoDecimal",
                   mvtmp_valor_merc,
                   C::Formato,
                   T::Simples,
                   false,
                   M::BotaoFormato,
                   {},
                   D::Decimal},
        CasoCelula{"FormatoData",
                   mvtmp_data_emissao,
                   C::Formato,
                   T::Simples,
                   false,
                   M::BotaoFormato,
                   {},
                   D::Data},
        CasoCelula{"FormatoHora",
                   mvtmp_hora_embarque,
                   C::Formato,
                   T::Simples,
                   false,
                   M::BotaoFormato,
                   {},
                   D::Hora},
        CasoCelula{"FormatoTexto",
                   mvtmp_placa,
                   C::Formato,
                   T::Simples,
                   false,
                   M::BotaoFormato,
                   {},
                   D::Texto},
        CasoCelula{"FormatoDoNumero",
                   mvtmp_numero,
                   C::Formato,
                   T::Simples,
                   false,
                   M::Lista,
                   {"", "6-Digitos", "9-Digitos"}},
        CasoCelula{"FormatoDeOutroInteiro", mvtmp_codcliente, C::Formato, T::Simples, false,
                   M::SomenteLeitura},
        CasoCelula{"Condicao", mvtmp_codcliente, C::Condicao, T::Simples, false, M::BotaoCondicao},
        CasoCelula{"Descricao", mvtmp_ramo, C::Descricao, T::Simples, false, M::SomenteLeitura},
        CasoCelula{"Observacao", mvtmp_ramo, C::Observacao, T::Simples, false, M::SomenteLeitura},
        CasoCelula{"Default", mvtmp_urbano, C::Default, T::Simples, false, M::SomenteLeitura},
        CasoCelula{"CampoEscondido", mvtmp_ramo, C::Campo, T::Simples, false, M::SomenteLeitura},
        CasoCelula{"RegistroEscondido", mvtmp_ramo, C::Registro, T::Simples, false,
                   M::SomenteLeitura},
        CasoCelula{"RegistroHeaderDetalhe",
                   mvtmp_ramo,
                   C::Registro,
                   T::HeaderDetalhe,
                   false,
                   M::Lista,
                   {"", "Header", "Detalhe"}},
        CasoCelula{"ColunaDigitada", mvtmp_ramo, C::Coluna, T::Simples, false, M::Livre},
        CasoCelula{"ColunaDaCarga",
                   mvtmp_ramo,
                   C::Coluna,
                   T::PlanilhaExcel,
                   true,
                   M::Lista,
                   {"0", "1", "2", "3"}},
        CasoCelula{"PosicaoEscondida", mvtmp_ramo, C::PosIni, T::Simples, false, M::SomenteLeitura},
        CasoCelula{"PosicaoNaPlanilha", mvtmp_ramo, C::PosIni, T::PlanilhaExcel, false, M::Livre},
        CasoCelula{"TamanhoEscondido", mvtmp_ramo, C::Tamanho, T::TextoSeparador, false,
                   M::SomenteLeitura},
        CasoCelula{"Tamanho", mvtmp_ramo, C::Tamanho, T::Simples, false, M::Livre}),
    [](const testing::TestParamInfo<CasoCelula>& i) { return std::string(i.param.nome); });

// Free typing also carries an integer-only flag and a width: serie's Padrao takes any text up to
// 25, while its Coluna takes only integers.
TEST(RegrasGrade, DigitacaoLivreSabeOTipoDaColuna) {
  EdicaoCelula padrao = Celula(mvtmp_serie, C::Padrao);
  EXPECT_FALSE(padrao.inteiro);
  EXPECT_EQ(padrao.largura, 25);
  EXPECT_TRUE(Celula(mvtmp_serie, C::Coluna).inteiro);
}

// renovaObservacao defaults to true, and every case below keeps it; comListaColunas defaults to
// false.
struct CasoTecla {
  const char* nome;
  IdCampo campo;
  ColunaTabela coluna;
  TeclaGrade tecla;
  char caractere;
  bool ultimaLinha;
  EfeitoTecla efeito;
  bool renovaObservacao = true;
  bool comListaColunas = false;
};

// Printed as its name (where GetParam() shows), not as a dump of its bytes.
void PrintTo(const CasoTecla& c, std::ostream* os) {
  *os << c.nome;
}

class TeclasDaGrade : public testing::TestWithParam<CasoTecla> {};

TEST_P(TeclasDaGrade, Efeito) {
  // TeclaNaGrade answers with the effect and whether the row note is refreshed; ultimaLinha says
  // whether the cursor is on the grid's last row.
  const CasoTecla& c = GetParam();
  EdicaoCelula e = Celula(c.campo, c.coluna, T::Simples, c.comListaColunas);
  EXPECT_EQ(TeclaNaGrade(e, c.tecla, c.caractere, c.ultimaLinha),
            (RespostaTecla{c.efeito, c.renovaObservacao}));
}

using K = TeclaGrade;
using E = EfeitoTecla;

// List cells discard letters and Delete; F4 opens a list only where one exists. Enter stays normal
// except in a format cell with a dialog. Any character, Enter or F2 there, or in a condition cell,
// opens the dialog. Coluna accepts only digits, '-' and backspace, and discards even digits when a
// load-column list exists. Ctrl+Delete, Insert and Down on the last row are discarded, so no row
// is added or removed.
INSTANTIATE_TEST_SUITE_P(
    Teclas, TeclasDaGrade,
    testing::Values(
        CasoTecla{"LetraNaLista", mvtmp_ramo, C::Padrao, K::Caractere, 'a', false, E::Descartada},
        CasoTecla{"DeleteNaLista", mvtmp_ramo, C::Padrao, K::Delete, 0, false, E::Descartada},
        CasoTecla{"F2AbreALista", mvtmp_ramo, C::Padrao, K::F2, 0, false, E::Normal},
        CasoTecla{"F4OuAltAbaixoDerrubaALista", mvtmp_ramo, C::Padrao, K::AbreLista, 0, false,
                  E::AbreLista},
        CasoTecla{"F4DerrubaAListaDoNumero", mvtmp_numero, C::Formato, K::AbreLista, 0, false,
                  E::AbreLista},
        CasoTecla{"F4SemListaNaoAndaNemEdita", mvtmp_serie, C::Padrao, K::AbreLista, 0, false,
                  E::Descartada},
        CasoTecla{"EnterFicaComAJanela", mvtmp_serie, C::Coluna, K::Enter, 0, false, E::Normal},
        CasoTecla{"EnterNaListaFicaComAJanela", mvtmp_ramo, C::Padrao, K::Enter, 0, false,
                  E::Normal},
        CasoTecla{"EnterNoFormatoAbreODialogo", mvtmp_data_emissao, C::Formato, K::Enter, 0, false,
                  E::BotaoEditar},
        CasoTecla{"F2NaCondicaoAbreODialogo", mvtmp_ramo, C::Condicao, K::F2, 0, false,
                  E::BotaoEditar},
        CasoTecla{"EspacoNoFormatoAbreODialogo", mvtmp_serie, C::Formato, K::Caractere, ' ', false,
                  E::BotaoEditar},
        CasoTecla{"EnterNoFormatoDeInteiro", mvtmp_codcliente, C::Formato, K::Enter, 0, false,
                  E::Normal},
        CasoTecla{"LetraSemLista", mvtmp_serie, C::Padrao, K::Caractere, 'a', false, E::Normal},
        CasoTecla{"DeleteSemLista", mvtmp_serie, C::Padrao, K::Delete, 0, false, E::Normal},
        CasoTecla{"LetraNoFormatoDecimal", mvtmp_valor_merc, C::Formato, K::Caractere, 'x', false,
                  E::BotaoEditar},
        CasoTecla{"LetraNaCondicao", mvtmp_ramo, C::Condicao, K::Caractere, 'x', false,
                  E::BotaoEditar},
        CasoTecla{"LetraNoFormatoDeInteiro", mvtmp_codcliente, C::Formato, K::Caractere, 'x', false,
                  E::Descartada},
        CasoTecla{"LetraNoFormatoDoNumero", mvtmp_numero, C::Formato, K::Caractere, '9', false,
                  E::Descartada},
        CasoTecla{"LetraSomenteLeitura", mvtmp_ramo, C::Descricao, K::Caractere, 'a', false,
                  E::Descartada},
        CasoTecla{"DigitoNaColuna", mvtmp_ramo, C::Coluna, K::Caractere, '7', false, E::Normal},
        CasoTecla{"SinalNaColuna", mvtmp_ramo, C::Coluna, K::Caractere, '-', false, E::Normal},
        CasoTecla{"RetrocessoNaColuna", mvtmp_ramo, C::Coluna, K::Caractere, '\b', false,
                  E::Normal},
        CasoTecla{"LetraNaColuna", mvtmp_ramo, C::Coluna, K::Caractere, 'a', false, E::Descartada},
        CasoTecla{"DigitoNaColunaDaCarga", mvtmp_ramo, C::Coluna, K::Caractere, '5', false,
                  E::Descartada, true, true},
        CasoTecla{"CtrlDeleteNaoExcluiLinha", mvtmp_serie, C::Padrao, K::CtrlDelete, 0, false,
                  E::Descartada},
        CasoTecla{"InsertNaoIncluiLinha", mvtmp_serie, C::Padrao, K::Insert, 0, false,
                  E::Descartada},
        CasoTecla{"AbaixoNaUltimaNaoIncluiLinha", mvtmp_cd_pais_dest, C::Padrao, K::SetaAbaixo, 0,
                  true, E::Descartada},
        CasoTecla{"AbaixoMudaANota", mvtmp_ramo, C::Padrao, K::SetaAbaixo, 0, false, E::Normal},
        CasoTecla{"AcimaMudaANota", mvtmp_ramo, C::Padrao, K::SetaAcima, 0, false, E::Normal}),
    [](const testing::TestParamInfo<CasoTecla>& i) { return std::string(i.param.nome); });

// Only the exact-case type names Decimal, Texto, Data and Hora pick a dialog; Inteiro and anything
// else give none.
TEST(RegrasGrade, DialogoPeloTipo) {
  EXPECT_EQ(DialogoFormatoDoTipo("Inteiro"), D::Nenhum);
  EXPECT_EQ(DialogoFormatoDoTipo("Decimal(15,2)"), D::Decimal);
  EXPECT_EQ(DialogoFormatoDoTipo("Texto(5)"), D::Texto);
  EXPECT_EQ(DialogoFormatoDoTipo("Data"), D::Data);
  EXPECT_EQ(DialogoFormatoDoTipo("Hora"), D::Hora);
  EXPECT_EQ(DialogoFormatoDoTipo("DATA"), D::Nenhum);  // the test is case-sensitive
}

// A row without a note gives an empty text. The initial catalog has exactly 13 mandatory rows, so
// adding or removing one changes this count.
TEST(RegrasGrade, NotaEObrigatorias) {
  EXPECT_EQ(ObservacaoDaLinha(Linha(mvtmp_tipo_doc)),
            "2-Conhecimento / 3-NF / 4-Ordem Carga / 5-Outros / 8-Simplificado");
  EXPECT_EQ(ObservacaoDaLinha(Linha(mvtmp_serie)), "");
  int obrigatorias = 0;
  for (const LinhaParametrizacao& l : Catalogo().Linhas())
    obrigatorias += LinhaMandatoria(l) ? 1 : 0;
  EXPECT_EQ(obrigatorias, 13);
  EXPECT_TRUE(LinhaMandatoria(Linha(mvtmp_tipo_mov)));
  EXPECT_FALSE(LinhaMandatoria(Linha(mvtmp_filial)));
}

// Writing a format through a dialog never takes the document number's list away.
TEST(RegrasGrade, ListaDoNumeroDepoisDeUmDialogo) {
  // A fresh copy, because this test changes cells and must not touch the shared catalog.
  TabelaParametrizacao t = TabelaCatalogo();
  const auto valor = static_cast<std::size_t>(mvtmp_valor_merc);
  const auto numero = static_cast<std::size_t>(mvtmp_numero);
  // A format written for another row first must not take the number's list away.
  AlteraCelula(t, valor, C::Formato, "S|,||N");
  const LayoutGrade layout = LayoutGradeDoTipo(T::Simples);
  // Called without a column list, as the grid does for a Simples file.
  EdicaoCelula e = EdicaoDaCelula(t[numero], layout[static_cast<std::size_t>(C::Formato)]);
  ASSERT_EQ(e.modo, M::Lista);
  // Index 2 is "9-Digitos", after "" and "6-Digitos"; writing it must store that text and leave
  // valor_merc's format unchanged.
  AlteraCelula(t, numero, C::Formato, e.lista[2]);
  EXPECT_EQ(t[numero].formato, "9-Digitos");
  EXPECT_EQ(t[valor].formato, "S|,||N");
}

}  // namespace
}  // namespace versalto
