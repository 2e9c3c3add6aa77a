/*
 * Tests AmostraDoCampo, which takes a parametrization table, the row of one field and a
 * FonteAmostra (file kind, preview, separator, record, current year) and returns what that field
 * would read from the preview, or nothing. Tabela starts from the catalogue and sets the given
 * cells, Texto wraps bytes as a plain-text preview, and Amostra fills the source with ";" and the
 * year 2024 and locates the field's row. Each expected AmostraCampo holds the record, the text
 * read, the value it turns into and the problems found. The cases cover cutting by position,
 * formats, defaults, conditions, validation messages, how each file kind picks its line, and
 * sources that give no sample.
 */
#include "source/execucao/AmostraCampo.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/CatalogoInicial.h"
#include "model/GravacaoGrade.h"
#include "source/planilha/Planilha.h"
#include "source/texto/ArquivoTexto.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using C = ColunaTabela;

// A cell of the table to set before sampling: CAMPO, column, text.
struct Valor {
  const char* campo;
  C coluna;
  std::string texto;
};

// Each Valor is applied with AlteraCelula to the row that Localiza finds for its CAMPO; the
// dereference needs the name to be in the catalogue.
TabelaParametrizacao Tabela(const std::vector<Valor>& valores) {
  TabelaParametrizacao t = TabelaCatalogo();
  for (const Valor& v : valores)
    AlteraCelula(t, *t.Localiza(v.campo), v.coluna, v.texto);
  return t;
}

Previa Texto(std::string linhas) {
  return Previa::DeTexto(ArquivoTexto::DeBytes(std::move(linhas), "fonte.txt"));
}

// Record defaults to 1, the first line of the preview; anoAtual is fixed at 2024 so the result
// does not depend on the day the test runs.
std::optional<AmostraCampo> Amostra(const TabelaParametrizacao& t, const char* campo,
                                    const Previa& previa, TipoArquivo tipo = TipoArquivo::Simples,
                                    int64_t registro = 1) {
  FonteAmostra fonte;
  fonte.tipo = tipo;
  fonte.previa = &previa;
  fonte.separador = ";";
  fonte.registro = registro;
  fonte.anoAtual = 2024;
  return AmostraDoCampo(t, *t.Localiza(campo), fonte);
}

// The first line of the sample source: CNPJ, series, number, ramo, type, date, states, value.
const std::string kLinha =
    "12.345.678/0001-901  000452154225/03/2024SPRJ    15234,50ABC1234\r\n"
    "12.345.678/0001-902  0004522A4325/03/2024MGSP     8900,00DEF5G67\r\n";

TEST(AmostraCampo, ValorCortadoEOQueEleSeTorna) {
  struct Caso {
    const char* nome;
    std::vector<Valor> valores;
    const char* campo;
    AmostraCampo esperada;
  };
  // Expectations read as {record, text read, value, problems}, with 1-based columns of kLinha:
  // column 19 width 3 takes "1  ", shown as "1"; columns 1 to 18 give the CNPJ, reduced to digits
  // for an integer; column 32 width 10 is "25/03/2024", which the format turns into "250324";
  // column 29 width 2 is "54", which makes the RAMO condition give 2 while tp_mercadoria itself
  // reads nothing.
  const std::vector<Caso> casos = {
      {"texto cortado",
       {{"mvtmp_serie", C::Coluna, "19"}, {"mvtmp_serie", C::Tamanho, "3"}},
       "mvtmp_serie",
       {1, "1", "1", ""}},
      {"inteiro só com dígitos",
       {{"mvtmp_codcliente", C::Coluna, "1"}, {"mvtmp_codcliente", C::Tamanho, "18"}},
       "mvtmp_codcliente",
       {1, "12.345.678/0001-90", "12345678000190", ""}},
      {"data pelo formato e no layout",
       {{"mvtmp_data_emissao", C::Coluna, "32"},
        {"mvtmp_data_emissao", C::Tamanho, "10"},
        {"mvtmp_data_emissao", C::Formato, "DMA|S|/||N"}},
       "mvtmp_data_emissao",
       {1, "25/03/2024", "250324", ""}},
      {"decimal",
       {{"mvtmp_valor_merc", C::Coluna, "46"}, {"mvtmp_valor_merc", C::Tamanho, "12"}},
       "mvtmp_valor_merc",
       {1, "15234,50", "15234,50", ""}},
      {"o padrão quando não há posição", {}, "mvtmp_filial", {1, "0", "0", ""}},
      {"condição",
       {{"mvtmp_tipo_doc", C::Padrao, "C"}, {"mvtmp_tipo_doc", C::Condicao, "=|C|2"}},
       "mvtmp_tipo_doc",
       {1, "C", "2", ""}},
      {"condição pelo ramo do registro",
       {{"mvtmp_ramo", C::Coluna, "29"},
        {"mvtmp_ramo", C::Tamanho, "2"},
        {"mvtmp_tp_mercadoria", C::Condicao, "RAMO|54|2;ELSE||1"}},
       "mvtmp_tp_mercadoria",
       {1, "", "2", ""}},
  };
  // One preview serves every case; FonteAmostra only keeps a pointer to it, so it must outlive
  // each call.
  const Previa previa = Texto(kLinha);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Amostra(Tabela(c.valores), c.campo, previa), c.esperada);
  }
}

TEST(AmostraCampo, ProblemasDaValidacao) {
  const Previa previa = Texto(kLinha);
  // The state SP sampled as a date: refused by its type.
  auto a = Amostra(
      Tabela({{"mvtmp_data_emissao", C::Coluna, "42"}, {"mvtmp_data_emissao", C::Tamanho, "4"}}),
      "mvtmp_data_emissao", previa);
  ASSERT_TRUE(a);
  // Column 42 width 4 takes "SPRJ", which is no date; the message shows no document number because
  // mvtmp_numero has no position in this table.
  EXPECT_EQ(a->lido, "SPRJ");
  EXPECT_EQ(a->problemas,
            "Documento  - Data de Emissão - Tipo de dado incorreto. (SPRJ) / (SPRJ)."_cp);
  // A mandatory field left empty, after its record's number was read.
  a = Amostra(Tabela({{"mvtmp_numero", C::Coluna, "22"}, {"mvtmp_numero", C::Tamanho, "7"}}),
              "mvtmp_tipo_doc", previa);
  ASSERT_TRUE(a);
  // Columns 22 to 28 give "0004521", named in the message without its leading zeros, while
  // mvtmp_tipo_doc, given nothing in this table, comes out empty.
  EXPECT_EQ(a->problemas, "Documento 4521 - Tipo do Documento - Campo vazio.");
  // A format the value cannot take is said, not shown in a dialog.
  a = Amostra(Tabela({{"mvtmp_valor_merc", C::Coluna, "46"},
                      {"mvtmp_valor_merc", C::Tamanho, "12"},
                      {"mvtmp_valor_merc", C::Formato, "N"}}),
              "mvtmp_valor_merc", previa);
  ASSERT_TRUE(a);
  // The failure to apply format "N" is put at the start of problemas, followed by two CR breaks,
  // instead of going to a dialog.
  EXPECT_EQ(a->problemas.find("Erro ao aplicar formato: \r\r"), 0u) << a->problemas;
  // A condition entry the run cannot read.
  a = Amostra(Tabela({{"mvtmp_tipo_doc", C::Padrao, "A"}, {"mvtmp_tipo_doc", C::Condicao, "=|A"}}),
              "mvtmp_tipo_doc", previa);
  ASSERT_TRUE(a);
  // "=|A" has two parts where the working condition "=|C|2" has three; only that some problem is
  // reported is checked.
  EXPECT_FALSE(a->problemas.empty());
}

TEST(AmostraCampo, RegistroDeCadaTipo) {
  // Header/Detalhe: REGISTRO chooses the line; an even record moves to the next header.
  const TabelaParametrizacao hd = Tabela({{"mvtmp_serie", C::Coluna, "1"},
                                          {"mvtmp_serie", C::Tamanho, "3"},
                                          {"mvtmp_serie", C::Registro, "Header"},
                                          {"mvtmp_placa", C::Coluna, "1"},
                                          {"mvtmp_placa", C::Tamanho, "3"},
                                          {"mvtmp_placa", C::Registro, "Detalhe"}});
  const Previa linhas = Texto("H01\r\nD01\r\nH02\r\nD02\r\n");
  // Record 1 reads the first header line for a Header field and the first detail line after it for
  // a Detalhe field.
  EXPECT_EQ(Amostra(hd, "mvtmp_serie", linhas, TipoArquivo::HeaderDetalhe)->lido, "H01");
  EXPECT_EQ(Amostra(hd, "mvtmp_placa", linhas, TipoArquivo::HeaderDetalhe)->lido, "D01");
  // Record 2 of a Detalhe field skips past the second header: the sample reads "D02", the fourth
  // line, and reports record 3.
  auto terceira = Amostra(hd, "mvtmp_placa", linhas, TipoArquivo::HeaderDetalhe, 2);
  EXPECT_EQ(terceira->registro, 3);
  EXPECT_EQ(terceira->lido, "D02");
  // Record 4 runs past the four lines; the int64 maximum checks that the search still ends with no
  // sample.
  EXPECT_FALSE(Amostra(hd, "mvtmp_placa", linhas, TipoArquivo::HeaderDetalhe, 4));
  EXPECT_FALSE(Amostra(hd, "mvtmp_placa", linhas, TipoArquivo::HeaderDetalhe,
                       std::numeric_limits<int64_t>::max()));

  // Delimited text: the field of COLUNA.
  const TabelaParametrizacao csv = Tabela({{"mvtmp_placa", C::Coluna, "2"}});
  const Previa separado =
      Previa::DeSeparador(ArquivoTexto::DeBytes("a;ABC1234;c\r\nx;y;z\r\n", "s.csv"), ";", 3);
  // For delimited text COLUNA is the 1-based field index: field 2 of "a;ABC1234;c" is ABC1234, and
  // record 2 takes the second line.
  EXPECT_EQ(Amostra(csv, "mvtmp_placa", separado, TipoArquivo::TextoSeparador)->lido, "ABC1234");
  EXPECT_EQ(Amostra(csv, "mvtmp_placa", separado, TipoArquivo::TextoSeparador, 2)->lido, "y");

  // A sheet: the cell of COLUNA in the record's row.
  Planilha planilha;
  planilha.AdicionaCelula(0, 1, "Placa");
  planilha.AdicionaCelula(1, 1, "XYZ9876");
  planilha.Conclui();
  const Previa folha = Previa::DePlanilha(std::move(planilha));
  // In a sheet record 2 reads row index 1, under the header "Placa" in row 0, and COLUNA 2 reads
  // column index 1; record 3 asks for a row the sheet lacks.
  EXPECT_EQ(Amostra(csv, "mvtmp_placa", folha, TipoArquivo::PlanilhaExcel, 2)->lido, "XYZ9876");
  EXPECT_FALSE(Amostra(csv, "mvtmp_placa", folha, TipoArquivo::PlanilhaExcel, 3));
}

TEST(AmostraCampo, SemFonteOuSemRegistro) {
  const TabelaParametrizacao t = TabelaCatalogo();
  FonteAmostra fonte;
  // A default FonteAmostra has no preview, so even a valid row gives no sample.
  EXPECT_FALSE(AmostraDoCampo(t, 1, fonte));
  const Previa previa = Texto(kLinha);
  // kLinha holds two lines, so record 3 lies beyond the preview.
  EXPECT_FALSE(Amostra(t, "mvtmp_serie", previa, TipoArquivo::Simples, 3));
  fonte.previa = &previa;
  // Even with a preview set, row index 51 gives no sample.
  EXPECT_FALSE(AmostraDoCampo(t, 51, fonte));
}

TEST(AmostraCampo, TextoComSeparadorAindaSemSeparadorNaoMostraNada) {
  // A file shown before the kind changed to delimited text, and no separator chosen yet.
  const TabelaParametrizacao t = Tabela({{"mvtmp_placa", C::Coluna, "2"}});
  const Previa previa = Texto(kLinha);
  FonteAmostra fonte;
  fonte.tipo = TipoArquivo::TextoSeparador;
  fonte.previa = &previa;
  // The preview was built as plain text while the kind says delimited and fonte.separador stays
  // empty; the field is not sampled at all.
  EXPECT_FALSE(AmostraDoCampo(t, *t.Localiza("mvtmp_placa"), fonte));
}

}  // namespace
}  // namespace versalto
