#include "source/xlsx/LeitorXlsx.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

const std::filesystem::path kPlanilhas = std::filesystem::path(VERSALTO_FIXTURES) / "planilhas";

// The fixtures' case tables: column A names a case, column B must read as column C.
void ConfereCasos(const Planilha& p) {
  ASSERT_GT(p.QuantidadeLinhas(), 0);
  for (int64_t l = 0; l < p.QuantidadeLinhas(); ++l) {
    std::string_view caso = p.Celula(l, 0);
    if (caso.empty()) continue;
    EXPECT_EQ(p.Celula(l, 1), p.Celula(l, 2)) << "caso \"" << caso << "\"";
  }
}

std::string_view CelulaDoCaso(const Planilha& p, std::string_view caso) {
  for (int64_t l = 0; l < p.QuantidadeLinhas(); ++l) {
    if (p.Celula(l, 0) == caso) return p.Celula(l, 1);
  }
  ADD_FAILURE() << "sem o caso " << caso;
  return {};
}

TEST(LeitorXlsx, CadaTipoDeCelulaNaFormaDoSistema) {
  // Numbers, text, booleans, formulas' cached values, dates and times by built-in and custom
  // formats (SheetJS numbers the custom ones from 60), in the 1900 and 1904 systems.
  for (const char* arquivo : {"casos.xlsx", "casos1904.xlsx"}) {
    SCOPED_TRACE(arquivo);
    ConfereCasos(LerXlsx(kPlanilhas / arquivo));
  }
  // Column C goes through the same decoding as B: check some texts against the literal.
  Planilha p = LerXlsx(kPlanilhas / "casos.xlsx");
  EXPECT_EQ(CelulaDoCaso(p, "texto"), "São Paulo"_cp);
  EXPECT_EQ(CelulaDoCaso(p, "texto cp1252"), "€ œ „"_cp);
  EXPECT_EQ(CelulaDoCaso(p, "texto com marcas"), "Ação & <Cia> \"x\""_cp);
}

TEST(LeitorXlsx, FormasDeOutrosEscritores) {
  // Prefixes, single quotes, rows and cells without reference, inline and rich text, escapes,
  // CDATA, comments, date1904="1", custom ids 100 and 101, parts at unusual paths.
  Planilha p = LerXlsx(kPlanilhas / "manual.xlsx");
  ConfereCasos(p);
  EXPECT_EQ(CelulaDoCaso(p, "escape _x000D_"), "a\rb");
  EXPECT_EQ(CelulaDoCaso(p, "referencia numerica"), "café"_cp);
  // The first sheet in workbook order, which the package holds second; the cells that only
  // carry a style (row 25, column J) do not widen it.
  EXPECT_EQ(p.Celula(0, 0), "compartilhado");
  EXPECT_EQ(p.QuantidadeLinhas(), 29);
  EXPECT_EQ(p.QuantidadeColunas(), 3);
}

TEST(LeitorXlsx, LacunasNaoContamNemCustam) {
  Planilha p = LerXlsx(kPlanilhas / "lacunas.xlsx");
  EXPECT_EQ(p.QuantidadeLinhas(), 5);
  EXPECT_EQ(p.QuantidadeColunas(), 3);
  EXPECT_EQ(p.Celula(0, 0), "a1");
  EXPECT_EQ(p.Celula(1, 0), "");
  EXPECT_EQ(p.Celula(2, 2), "c3");
  EXPECT_EQ(p.Celula(4, 1), "5");

  // The last cell the format allows: one cell held, not a grid of a million rows.
  Planilha ultima = LerXlsx(kPlanilhas / "ultima_celula.xlsx");
  EXPECT_EQ(ultima.QuantidadeLinhas(), 1048576);
  EXPECT_EQ(ultima.QuantidadeColunas(), 16384);
  EXPECT_EQ(ultima.Celula(1048575, 16383), "1");
  EXPECT_LT(ultima.MemoriaUsada(), 4096u);
}

TEST(LeitorXlsx, PrimeiraFolhaNaOrdemDaPasta) {
  Planilha p = LerXlsx(kPlanilhas / "varias_folhas.xlsx");
  EXPECT_EQ(p.Celula(0, 0), "primeira folha");
  EXPECT_EQ(p.QuantidadeLinhas(), 1);
}

std::string MensagemDe(const std::filesystem::path& arquivo, const LimitesXlsx& limites = {}) {
  try {
    LerXlsx(arquivo, limites);
  } catch (const FalhaFormato& f) {
    return f.what();
  }
  return "(lida sem falha)";
}

TEST(LeitorXlsx, EntradaRuimTemMensagemClara) {
  struct Caso {
    const char* arquivo;
    std::string_view mensagem;
  };
  const Caso casos[] = {
      {"texto.xlsx", "não é um pacote zip"_cp},
      {"truncado.xlsx", "o pacote zip está truncado ou danificado"_cp},
      {"casos.xls", "o arquivo tem o formato antigo (.xls)"},
      {"danificado.xlsx", "danificado"},
      {"sem_pasta.xlsx", "não contém uma pasta de trabalho do Excel"_cp},
      {"bomba.xlsx", "bomba de compressão"_cp},
      {"entidades.xlsx", "declaração de DTD, que não é aceita"_cp},
      {"linha_bilhao.xlsx", "passa do limite de 1.048.576 linhas (linha 1.000.000.000)"},
      {"linha_alem.xlsx", "passa do limite de 1.048.576 linhas (linha 1.048.577)"},
      {"coluna_alem.xlsx", "passa do limite de 16.384 colunas (célula XFE1)"_cp},
      {"indice_inexistente.xlsx", "texto compartilhado inexistente na célula A1"_cp},
      {"numero_invalido.xlsx", "valor numérico inválido na célula A1"_cp},
      {"opendocument.ods",
       "o arquivo é uma planilha OpenDocument (.ods), que não é lida: salve-a como Pasta de "
       "Trabalho do Excel (.xlsx)."_cp},
      {"binaria.xlsb",
       "o arquivo é uma pasta de trabalho binária do Excel (.xlsb), que não é lida: salve-a "
       "como Pasta de Trabalho do Excel (.xlsx)."_cp},
  };
  for (const Caso& c : casos) {
    std::string m = MensagemDe(kPlanilhas / c.arquivo);
    EXPECT_TRUE(
        m.starts_with(std::string("Não foi possível ler a planilha \""_cp) + c.arquivo + "\": "))
        << m;
    EXPECT_NE(m.find(c.mensagem), std::string::npos) << c.arquivo << ": " << m;
  }
}

TEST(LeitorXlsx, LimitesDaDescompressao) {
  LimitesXlsx porParte;
  porParte.maximoPorParte = 4u << 20;
  EXPECT_NE(MensagemDe(kPlanilhas / "bomba.xlsx", porParte)
                .find("a parte xl/worksheets/sheet1.xml passa de 4 MB descomprimida"),
            std::string::npos);
  LimitesXlsx total;
  total.maximoTotal = 2u << 20;
  EXPECT_NE(MensagemDe(kPlanilhas / "bomba.xlsx", total).find("o pacote passa de 2 MB"),
            std::string::npos);
}

// The ratio is taken against the compressed bytes inflated so far: this sheet is 19 times its
// compressed size as a whole, but hundreds of times over its first blocks, and is refused there
// (limits scaled down: ratio 20 once past 16 KB) instead of once it has all been inflated.
TEST(LeitorXlsx, RazaoDeCompressaoBlocoABloco) {
  EXPECT_EQ(LerXlsx(kPlanilhas / "razao_local.xlsx").QuantidadeLinhas(), 257);
  LimitesXlsx limites;
  limites.razaoMaxima = 20;
  limites.folgaRazao = 16u << 10;
  EXPECT_NE(MensagemDe(kPlanilhas / "razao_local.xlsx", limites)
                .find("a parte xl/worksheets/sheet1.xml se expande mais de 20 vezes"),
            std::string::npos);
}

TEST(LeitorXlsx, NomesDoPacoteComBarraInvertida) {
  EXPECT_EQ(LerXlsx(kPlanilhas / "barra_invertida.xlsx").Celula(0, 0), "barras");
}

TEST(LeitorXlsx, ArquivoAusente) {
  EXPECT_THROW(LerXlsx(kPlanilhas / "nao_existe.xlsx"), FalhaArquivo);
}

TEST(LeitorXlsx, PastaEmMemoria) {
  std::string bytes;
  {
    std::FILE* f = std::fopen((kPlanilhas / "varias_folhas.xlsx").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char b[4096];
    for (std::size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;)
      bytes.append(b, n);
    std::fclose(f);
  }
  EXPECT_EQ(LerXlsxDaMemoria(bytes).Celula(0, 0), "primeira folha");
}

TEST(LeitorXlsx, ResolveAlvo) {
  struct Caso {
    const char* origem;
    const char* alvo;
    const char* parte;
  };
  const Caso casos[] = {
      {"xl/workbook.xml", "worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
      {"xl/workbook.xml", "/xl/worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
      {"", "xl/workbook.xml", "xl/workbook.xml"},
      {"xl/workbook.xml", "../customXml/item1.xml", "customXml/item1.xml"},
      {"xl/pasta.xml", "./folhas/../folhas/dados.xml", "xl/folhas/dados.xml"},
      {"xl/workbook.xml", "folha%201.xml", "xl/folha 1.xml"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ResolveAlvo(c.origem, c.alvo), c.parte) << c.origem << " + " << c.alvo;
  }
}

}  // namespace
}  // namespace versalto
