/*
 * Tests loading a file into the preview. CarregaArquivo takes a PedidoCarga with path, type,
 * separator and remembered start line, and reports through the fake interaction, which is passed
 * as both interaction arguments. It returns an EstadoPrevia with what to show, the record total,
 * the start and end line lists and the Previa. A failed load shows one error dialog and leaves the
 * state asking for a file, while SelecionaArquivo keeps the current state when the chosen path is
 * missing or is a folder.
 */
#include "source/previa/CarregaArquivo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "apoio/InteracaoFalsa.h"

namespace versalto {
namespace {

namespace fs = std::filesystem;
using teste::InteracaoFalsa;

const fs::path kFixtures = fs::path(VERSALTO_FIXTURES) / "texto";

class CarregaArquivoTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the run's random seed and the current test's name, so each test in a
    // run writes into its own folder.
    pasta_ =
        fs::temp_directory_path() /
        ("versalto_carga_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(pasta_);
  }
  // TearDown removes the folder together with every file Escreve put there.
  void TearDown() override { fs::remove_all(pasta_); }

  fs::path Escreve(const std::string& nome, const std::string& bytes) {
    fs::path p = pasta_ / nome;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  // Defaults are a remembered start line of '0' and ';' as separator; PedidoCarga takes the
  // separator before the start line, the reverse of this helper's parameter order.
  EstadoPrevia Carrega(fs::path arquivo, TipoArquivo tipo, std::string linhaInicial = "0",
                       std::string separador = ";") {
    PedidoCarga pedido{std::move(arquivo), tipo, std::move(separador), std::move(linhaInicial)};
    return CarregaArquivo(pedido, interacao_, interacao_);
  }

  // A failed load must show exactly this one message and end on an error dialog. It must also
  // return the reset state: no file, the select-a-file status, nothing visible, an empty total and
  // no preview.
  void EsperaFalha(const EstadoPrevia& e, const std::string& mensagem) {
    EXPECT_EQ(interacao_.Mensagens(), std::vector<std::string>{mensagem});
    ASSERT_FALSE(interacao_.chamadas.empty());
    EXPECT_EQ(interacao_.chamadas.back().tipo, TipoDialogo::Erro);
    EXPECT_TRUE(e.arquivo.empty());
    EXPECT_EQ(e.status, kStatusSelecioneArquivo);
    EXPECT_EQ(e.visivel, PreviaVisivel::Nenhuma);
    EXPECT_EQ(e.qtde, "");
    EXPECT_EQ(e.previa, nullptr);
  }

  fs::path pasta_;
  InteracaoFalsa interacao_;
};

// The three text lines are listed with one-based labels, so item 2 reads '3'; with the remembered
// '0' the first item is chosen and the end list points at the last item.
TEST_F(CarregaArquivoTeste, SimplesMostraAsLinhasEOTotal) {
  EstadoPrevia e = Carrega(kFixtures / "simples.txt", TipoArquivo::Simples);
  EXPECT_TRUE(interacao_.Mensagens().empty());
  EXPECT_EQ(e.status, "");
  EXPECT_EQ(e.visivel, PreviaVisivel::Texto);
  EXPECT_EQ(e.arquivo, kFixtures / "simples.txt");
  EXPECT_EQ(e.qtde, "Total de Registros: 3");
  EXPECT_EQ(e.linhas.quantidade, 3);
  EXPECT_EQ(e.linhas.Texto(2), "3");
  EXPECT_EQ(e.itemLinhaInicial, 0);
  EXPECT_EQ(e.textoLinhaInicial, "1");
  EXPECT_EQ(e.itemLinhaFinal, 2);
  EXPECT_FALSE(e.ultimaColunaLista);
  ASSERT_NE(e.previa, nullptr);
  ASSERT_EQ(e.previa->QuantidadeLinhasTexto(), 3u);
  // The preview returns the line's bytes as stored in the file, without converting them.
  EXPECT_EQ(e.previa->LinhaTexto(1), "NF0002S\xE9rie B   000124");
}

// tamanhoArquivo is the size on disk for every type; codificacao says how the text was decoded and
// stays empty for a spreadsheet, which is not read as text.
TEST_F(CarregaArquivoTeste, DizOTamanhoEAComoOTextoFoiLido) {
  struct Caso {
    fs::path arquivo;
    TipoArquivo tipo;
    std::optional<ArquivoTexto::Codificacao> codificacao;
  };
  const fs::path saida = fs::path(VERSALTO_FIXTURES) / "saida";
  const Caso casos[] = {
      {kFixtures / "simples.txt", TipoArquivo::Simples, ArquivoTexto::Codificacao::Windows1252},
      {kFixtures / "utf8.csv", TipoArquivo::TextoSeparador, ArquivoTexto::Codificacao::Utf8},
      {saida / "planilha.xlsx", TipoArquivo::PlanilhaExcel, std::nullopt},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.arquivo.filename().string());
    EstadoPrevia e = Carrega(caso.arquivo, caso.tipo);
    EXPECT_EQ(e.tamanhoArquivo, fs::file_size(caso.arquivo));
    EXPECT_EQ(e.codificacao, caso.codificacao);
  }
  EXPECT_TRUE(interacao_.Mensagens().empty());
}

// 1234 CRLF lines give the total with '.' as thousands separator, '1.234', and the last list
// item's index is 1233.
TEST_F(CarregaArquivoTeste, TotalComSeparadorDeMilhar) {
  std::string texto;
  for (int i = 0; i < 1234; ++i)
    texto += "linha\r\n";
  EstadoPrevia e = Carrega(Escreve("mil.txt", texto), TipoArquivo::Simples);
  EXPECT_EQ(e.qtde, "Total de Registros: 1.234");
  EXPECT_EQ(e.itemLinhaFinal, 1233);
}

// An empty file still shows a zero total, but neither list has an item to choose and the start box
// stays blank.
TEST_F(CarregaArquivoTeste, ArquivoVazioTemTotalZeroESemItens) {
  EstadoPrevia e = Carrega(Escreve("vazio.txt", ""), TipoArquivo::Simples);
  EXPECT_EQ(e.qtde, "Total de Registros: 0");
  EXPECT_EQ(e.linhas.quantidade, 0);
  EXPECT_FALSE(e.itemLinhaInicial);
  EXPECT_FALSE(e.itemLinhaFinal);
  EXPECT_EQ(e.textoLinhaInicial, "");
}

// A remembered line other than '0' goes into the box as text without choosing an item.
TEST_F(CarregaArquivoTeste, LinhaInicialSalvaVaiParaACaixa) {
  EstadoPrevia e = Carrega(kFixtures / "simples.txt", TipoArquivo::Simples, "2");
  EXPECT_EQ(e.textoLinhaInicial, "2");
  EXPECT_FALSE(e.itemLinhaInicial);
  // Beyond the file it is still offered as it was remembered.
  e = Carrega(kFixtures / "simples.txt", TipoArquivo::Simples, "90");
  EXPECT_EQ(e.textoLinhaInicial, "90");
}

// The remembered start line is parsed as an integer; 'abc' fails the whole load with the parser's
// own English message.
TEST_F(CarregaArquivoTeste, LinhaInicialSalvaQueNaoEInteiroFalha) {
  EstadoPrevia e = Carrega(kFixtures / "simples.txt", TipoArquivo::Simples, "abc");
  EsperaFalha(e, "'abc' is not a valid integer value");
}

TEST_F(CarregaArquivoTeste, HeaderDetalheListaSoAsLinhasDeHeader) {
  EstadoPrevia e = Carrega(kFixtures / "header_detalhe.txt", TipoArquivo::HeaderDetalhe);
  EXPECT_EQ(e.qtde, "Total de Registros: 2");
  ASSERT_EQ(e.linhas.quantidade, 2);
  EXPECT_EQ(e.linhas.Texto(0), "1");
  EXPECT_EQ(e.linhas.Texto(1), "3");
  EXPECT_EQ(e.textoLinhaInicial, "1");
  EXPECT_EQ(e.itemLinhaFinal, 1);
  EXPECT_EQ(e.previa->QuantidadeLinhasTexto(), 4u);
}

// With an odd number of lines the file can't be split into header and detail pairs, so the load
// fails with kMensagemNaoHeaderDetalhe.
TEST_F(CarregaArquivoTeste, HeaderDetalheComLinhasImparesERecusado) {
  EstadoPrevia e = Carrega(kFixtures / "header_detalhe_impar.txt", TipoArquivo::HeaderDetalhe);
  EsperaFalha(e, std::string(kMensagemNaoHeaderDetalhe));
}

// Separator files show a grid of 4 rows and up to 3 columns; the column list ends at 3 and the
// number column is 50 wide.
TEST_F(CarregaArquivoTeste, SeparadorMontaAGradeSobDemanda) {
  EstadoPrevia e = Carrega(kFixtures / "separador.csv", TipoArquivo::TextoSeparador);
  EXPECT_TRUE(interacao_.Mensagens().empty());
  EXPECT_EQ(e.visivel, PreviaVisivel::Grade);
  EXPECT_EQ(e.qtde, "Total de Registros: 4");
  EXPECT_EQ(e.ultimaColunaLista, 3);
  EXPECT_EQ(e.textoLinhaInicial, "1");
  EXPECT_EQ(e.itemLinhaFinal, 3);
  EXPECT_EQ(e.larguraColunaNumeros, 50);

  const Previa& p = *e.previa;
  ASSERT_EQ(p.QuantidadeLinhasGrade(), 4);
  ASSERT_EQ(p.QuantidadeColunasGrade(), 3);
  std::vector<std::string> celulas;
  p.CelulasDaLinha(1, celulas);
  // A field keeps a separator inside it, as 'A;B' does, and the decimal comma is left untouched.
  EXPECT_EQ(celulas, (std::vector<std::string>{"1", "A;B", "10,50"}));
  // A line is as long as its own fields, not as the widest line.
  p.CelulasDaLinha(3, celulas);
  EXPECT_EQ(celulas, (std::vector<std::string>{"3"}));
  // Spaces around a field and quotes inside one are kept, and a row past the end reads as an empty
  // cell.
  EXPECT_EQ(p.Celula(2, 1), " C ");
  EXPECT_EQ(p.Celula(2, 2), "diz \"oi\"");
  EXPECT_EQ(p.Celula(0, 1), "s\xE9rie");
  EXPECT_EQ(p.Celula(9, 0), "");

  // The progress panel, without the interrupt button, one step per line.
  ASSERT_EQ(interacao_.chamadas.size(), 2u);
  EXPECT_EQ(interacao_.chamadas[0].metodo, "IniciaProgresso");
  EXPECT_EQ(interacao_.chamadas[0].texto, kLegendaCarregandoArquivo);
  EXPECT_EQ(interacao_.chamadas[0].maximo, 4);
  EXPECT_FALSE(interacao_.chamadas[0].interrompivel);
  EXPECT_EQ(interacao_.passos, 4);
  EXPECT_EQ(interacao_.chamadas[1].metodo, "TerminaProgresso");
}

// An empty separator can't split fields, so the load fails with its own message.
TEST_F(CarregaArquivoTeste, SeparadorVazioFalha) {
  EstadoPrevia e = Carrega(kFixtures / "separador.csv", TipoArquivo::TextoSeparador, "0", "");
  EsperaFalha(e, "Separador de campos vazio.");
}

TEST_F(CarregaArquivoTeste, ArquivoBinarioFalhaComMensagem) {
  // Both text types refuse the PNG because it contains null bytes; the recorded calls are cleared
  // so the second pass starts with none left from the first.
  for (TipoArquivo tipo : {TipoArquivo::Simples, TipoArquivo::TextoSeparador}) {
    interacao_.chamadas.clear();
    EstadoPrevia e = Carrega(kFixtures / "binario.png", tipo);
    EsperaFalha(e, "O arquivo '" + (kFixtures / "binario.png").string() +
                       "' n\xE3o \xE9 um arquivo de texto: cont\xE9m caracteres nulos.");
  }
}

// The BIFF8 .xls gives a total of 8 rows, a column list ending at 7 and a 7-column grid; booleans
// show as 'True' and 'False' and cell errors as their codes.
TEST_F(CarregaArquivoTeste, PlanilhaXlsMostraTotalEColunas) {
  const fs::path xls = fs::path(VERSALTO_FIXTURES) / "xls" / "tipos_biff8.xls";
  EstadoPrevia e = Carrega(xls, TipoArquivo::PlanilhaExcel);
  EXPECT_TRUE(interacao_.Mensagens().empty());
  EXPECT_EQ(e.visivel, PreviaVisivel::Grade);
  EXPECT_EQ(e.qtde, "Total de Registros: 8");
  EXPECT_EQ(e.ultimaColunaLista, 7);
  EXPECT_EQ(e.linhas.quantidade, 8);
  // With the remembered start line "0" the first-line list picks nothing.
  EXPECT_FALSE(e.itemLinhaInicial);
  EXPECT_EQ(e.textoLinhaInicial, "");
  EXPECT_EQ(e.itemLinhaFinal, 7);
  EXPECT_EQ(e.larguraColunaNumeros, 50);
  ASSERT_EQ(e.previa->QuantidadeColunasGrade(), 7);
  EXPECT_EQ(e.previa->Celula(3, 0), "True");
  EXPECT_EQ(e.previa->Celula(3, 1), "False");
  std::vector<std::string> celulas;
  // Row 3 yields only 4 cells, fewer than the grid's 7 columns.
  e.previa->CelulasDaLinha(3, celulas);
  EXPECT_EQ(celulas, (std::vector<std::string>{"True", "False", "#DIV/0!", "#N/A"}));

  // A remembered '3' goes into the box as text, with no item chosen.
  e = Carrega(xls, TipoArquivo::PlanilhaExcel, "3");
  EXPECT_EQ(e.textoLinhaInicial, "3");
  EXPECT_FALSE(e.itemLinhaInicial);
}

// For .xlsx there is no total and no column list, and the number column is 30 wide; the start item
// is the first one even with '3' remembered.
TEST_F(CarregaArquivoTeste, PlanilhaXlsxSemTotalEPrimeiraLinhaSempre) {
  const fs::path xlsx = fs::path(VERSALTO_FIXTURES) / "planilhas" / "lacunas.xlsx";
  EstadoPrevia e = Carrega(xlsx, TipoArquivo::PlanilhaExcel, "3");
  EXPECT_TRUE(interacao_.Mensagens().empty());
  EXPECT_EQ(e.visivel, PreviaVisivel::Grade);
  EXPECT_EQ(e.qtde, "");
  EXPECT_FALSE(e.ultimaColunaLista);
  EXPECT_EQ(e.larguraColunaNumeros, 30);
  EXPECT_EQ(e.linhas.quantidade, 5);
  EXPECT_EQ(e.itemLinhaInicial, 0);
  EXPECT_EQ(e.textoLinhaInicial, "1");
  EXPECT_EQ(e.itemLinhaFinal, 4);
  EXPECT_EQ(e.previa->Celula(2, 2), "c3");
  // The extension decides the reader whatever its letter case.
  fs::path maiusculo = Escreve("LACUNAS.XLSX", "");
  fs::copy_file(xlsx, maiusculo, fs::copy_options::overwrite_existing);
  EXPECT_EQ(Carrega(maiusculo, TipoArquivo::PlanilhaExcel).qtde, "");
  // A name that is only the extension has that extension.
  fs::path soExtensao = pasta_ / ".xlsx";
  fs::copy_file(xlsx, soExtensao);
  e = Carrega(soExtensao, TipoArquivo::PlanilhaExcel);
  EXPECT_TRUE(interacao_.Mensagens().empty());
  EXPECT_EQ(e.qtde, "");
  EXPECT_EQ(e.linhas.quantidade, 5);
}

// Text saved under an .xls name fails as a workbook, and the state still resets to asking for a
// file.
TEST_F(CarregaArquivoTeste, PlanilhaQueNaoEPlanilhaFalha) {
  fs::path falsa = Escreve("texto.xls", "isto \xE9 texto\r\n");
  EstadoPrevia e = Carrega(falsa, TipoArquivo::PlanilhaExcel);
  ASSERT_EQ(interacao_.Mensagens().size(), 1u);
  EXPECT_EQ(e.status, kStatusSelecioneArquivo);
  EXPECT_EQ(e.previa, nullptr);
  // The progress panel did not stay up.
  EXPECT_EQ(interacao_.chamadas.back().metodo, "MostraMensagem");
  // TerminaProgresso comes right before the error message, so the panel was closed first.
  EXPECT_EQ(interacao_.chamadas[interacao_.chamadas.size() - 2].metodo, "TerminaProgresso");
}

// A path that doesn't exist leaves the loaded file and its Previa in place, with an empty status
// and no message.
TEST_F(CarregaArquivoTeste, SelecionaArquivoInexistenteMantemOCarregado) {
  EstadoPrevia atual = Carrega(kFixtures / "simples.txt", TipoArquivo::Simples);
  PedidoCarga pedido{pasta_ / "nao_existe.txt", TipoArquivo::Simples, "", "0"};
  EstadoPrevia e = SelecionaArquivo(pedido, atual, interacao_, interacao_);
  EXPECT_EQ(e.arquivo, atual.arquivo);
  EXPECT_EQ(e.previa, atual.previa);
  EXPECT_EQ(e.status, "");

  // Nothing left to show: the preview asks for a file.
  atual.arquivo = pasta_ / "sumiu.txt";
  pedido.arquivo.clear();
  e = SelecionaArquivo(pedido, atual, interacao_, interacao_);
  EXPECT_EQ(e.status, kStatusSelecioneArquivo);
  EXPECT_EQ(e.visivel, PreviaVisivel::Nenhuma);
  EXPECT_TRUE(interacao_.Mensagens().empty());
}

TEST_F(CarregaArquivoTeste, SelecionaArquivoPastaNaoEArquivo) {
  // A folder named like the file (a remembered name, say) is no file: nothing is read.
  fs::path pasta = pasta_ / "dados.txt";
  fs::create_directories(pasta);
  PedidoCarga pedido{pasta, TipoArquivo::Simples, "", "0"};
  EstadoPrevia atual = Carrega(kFixtures / "simples.txt", TipoArquivo::Simples);
  EstadoPrevia e = SelecionaArquivo(pedido, atual, interacao_, interacao_);
  EXPECT_EQ(e.arquivo, atual.arquivo);
  EXPECT_EQ(e.previa, atual.previa);

  // Once the folder is also the current file, nothing is left to show and the state resets without
  // a message.
  atual.arquivo = pasta;
  e = SelecionaArquivo(pedido, atual, interacao_, interacao_);
  EXPECT_EQ(e.status, kStatusSelecioneArquivo);
  EXPECT_EQ(e.visivel, PreviaVisivel::Nenhuma);
  EXPECT_TRUE(interacao_.Mensagens().empty());
}

TEST_F(CarregaArquivoTeste, SelecionaArquivoExistenteCarrega) {
  PedidoCarga pedido{kFixtures / "header_detalhe.txt", TipoArquivo::HeaderDetalhe, "", "0"};
  // Starting from an empty state, an existing file is loaded, giving the header/detail total of 2.
  EstadoPrevia e = SelecionaArquivo(pedido, EstadoPrevia{}, interacao_, interacao_);
  EXPECT_EQ(e.qtde, "Total de Registros: 2");
}

}  // namespace
}  // namespace versalto
