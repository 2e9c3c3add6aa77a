#include "source/xls/LeitorXls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apoio/PastaTemporaria.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

const std::filesystem::path kPasta = std::filesystem::path(VERSALTO_FIXTURES) / "xls";

std::vector<uint8_t> Bytes(const std::string& nome) {
  std::ifstream f(kPasta / nome, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

Planilha Le(const std::string& nome) {
  return LerXls(kPasta / nome);
}

struct CasoCelula {
  int64_t linha;
  int32_t coluna;
  std::string esperado;  // UTF-8 here, compared as Windows-1252
};

void ConfereCelulas(const Planilha& p, const std::vector<CasoCelula>& casos) {
  for (const CasoCelula& c : casos) {
    EXPECT_EQ(Cp1252ParaUtf8(p.Celula(c.linha, c.coluna)), c.esperado)
        << "linha " << c.linha << ", coluna " << c.coluna;
  }
}

std::string MensagemDe(const std::vector<uint8_t>& bytes) {
  try {
    LerXls(std::span<const uint8_t>(bytes));
  } catch (const FalhaFormato& f) {
    return Cp1252ParaUtf8(f.what());
  }
  return "";
}

TEST(LeitorXls, TextosCompartilhadosRotulosERotulosRicos) {
  ConfereCelulas(Le("tipos_biff8.xls"), {
                                            {0, 0, "compartilhado"},
                                            {0, 1, "Ação"},
                                            {0, 2, "?mega"},  // no Ω in Windows-1252
                                            {0, 3, "rico"},
                                            {0, 4, "rótulo"},
                                            {0, 5, "rico rstring"},
                                        });
}

TEST(LeitorXls, NumerosNaFormaGeral) {
  ConfereCelulas(Le("tipos_biff8.xls"), {
                                            {1, 0, "1234,5"},
                                            {1, 1, "1,5E20"},
                                            {1, 2, "1E-5"},
                                            {1, 3, "1,23456789012346E17"},
                                            {1, 4, "-0,1"},
                                            {1, 5, "1E15"},
                                            // RK: integer, integer in hundredths, double,
                                            // double in hundredths; MULRK
                                            {2, 0, "-42"},
                                            {2, 1, "1,23"},
                                            {2, 2, "2,5"},
                                            {2, 3, "12,345"},
                                            {2, 4, "1"},
                                            {2, 5, "2"},
                                            {2, 6, "3"},
                                        });
}

TEST(LeitorXls, BooleanosErrosEValoresDeFormulas) {
  ConfereCelulas(Le("tipos_biff8.xls"), {
                                            {3, 0, "True"},
                                            {3, 1, "False"},
                                            {3, 2, "#DIV/0!"},
                                            {3, 3, "#N/A"},
                                            {4, 0, "3,25"},
                                            {4, 1, "texto da fórmula"},
                                            {4, 2, "True"},
                                            {4, 3, "#DIV/0!"},
                                            {4, 4, ""},  // empty text result
                                            {4, 5, "15/03/2023"},
                                        });
}

TEST(LeitorXls, DatasEHorasPeloFormatoDaCelula) {
  ConfereCelulas(Le("tipos_biff8.xls"),
                 {
                     {5, 0, "15/03/2023"},
                     {5, 1, "15/03/2023 12:00:00"},
                     {5, 2, "18:00:00"},
                     {5, 3, "12:00:01"},  // rounded to the second
                     {5, 4, "36:00:00"},  // [h]:mm:ss
                     {5, 5, "16/03/2023"},
                     {6, 0, "15/03/2023 06:00:00"},  // dd/mm/yyyy hh:mm
                     {6, 1, "02:24:00"},             // mm:ss
                     {6, 2, "45000"},                // 0 "dias e meses": quoted letters
                     {6, 3, "45000"},                // [Red]0.00
                     {6, 4, "15/03/2023"},           // yyyy-mm-dd on an RK
                     {6, 5, "45000"},                // 0.00E+00
                     {7, 0, "01/01/1900"},
                     {7, 1, "28/02/1900"},
                     {7, 2, "29/02/1900"},  // the day the 1900 system counts but never was
                     {7, 3, "01/03/1900"},
                     {7, 4, "-1"},  // no date before the first
                     {7, 5, "45000"},
                 });
}

TEST(LeitorXls, LinhasEColunasAteOUltimoValorEPrimeiraPlanilhaDaPasta) {
  Planilha p = Le("tipos_biff8.xls");
  // Rows 8, 9 and 12 hold only styles; the embedded chart's cell and the second sheet (stored
  // first in the stream) are not read.
  EXPECT_EQ(p.QuantidadeLinhas(), 8);
  EXPECT_EQ(p.QuantidadeColunas(), 7);
  EXPECT_EQ(p.Celula(20, 20), "");
}

TEST(LeitorXls, TextosCompartilhadosContinuadosEmOutrosRegistros) {
  ConfereCelulas(Le("sst_continue.xls"), {
                                             {0, 0, "inicio"},
                                             {0, 1, "abcdefghijÁÉÍÓ?"},
                                             {0, 2, "?xy"},
                                             {0, 3, "ext"},
                                             {0, 4, "çãofim"},
                                         });
}

TEST(LeitorXls, SistemaDeDatas1904) {
  ConfereCelulas(Le("data_1904.xls"), {
                                          {0, 0, "01/01/1904"},
                                          {0, 1, "15/03/2023"},
                                          {0, 2, "15/03/2023 18:00:00"},
                                          {0, 3, "43538"},
                                      });
}

TEST(LeitorXls, SetoresDe4096Bytes) {
  Planilha p = Le("setor_4096.xls");
  ConfereCelulas(p, {{0, 0, "quatro mil"}, {1, 0, "e noventa e seis"}, {2, 1, "4096"}});
  EXPECT_EQ(p.QuantidadeLinhas(), 3);
}

TEST(LeitorXls, Biff5NaPaginaDeCodigo850) {
  ConfereCelulas(Le("biff5_cp850.xls"), {
                                            {0, 0, "Ação É"},
                                            {0, 1, "15/03/2023"},
                                            {0, 2, "7"},
                                            {1, 0, "São Paulo"},
                                            {1, 1, "True"},
                                        });
}

TEST(LeitorXls, Biff5NaPaginaDeCodigoDoMacCentroEuropeu) {
  // Mac Central European (10029): Ł and ź have no place in Windows-1252, ó, Š and é do.
  ConfereCelulas(Le("biff5_mac_ce.xls"), {{0, 0, "?ód? Škoda é"}});
}

// FORMULA records under the numbers of Excel 3 (0x0206) and 4 (0x0406), as some programs still
// write them: read as formulas, each row naming its case in A, the cell in B, its text in C.
TEST(LeitorXls, FormulasDeRegistrosAntigos) {
  Planilha p = Le("formulas_antigas.xls");
  EXPECT_EQ(p.QuantidadeLinhas(), 6);
  for (int64_t linha = 0; linha < p.QuantidadeLinhas(); ++linha) {
    EXPECT_EQ(p.Celula(linha, 1), p.Celula(linha, 2)) << p.Celula(linha, 0);
  }
}

// A file whose last sector is cut short where the data it holds ends. sheetjs_biff8.xls keeps
// its 1,626-byte workbook stream from mini sector 1 of the mini stream (sectors 3 to 6, 1,728
// bytes): the stream's last byte is the file's byte 3,738, and the mini stream's last 38 bytes
// are not needed.
TEST(LeitorXls, UltimoSetorCortadoOndeOsDadosTerminam) {
  std::vector<uint8_t> bytes = Bytes("sheetjs_biff8.xls");
  ASSERT_EQ(bytes.size(), 4096u);
  bytes.resize(3738);
  Planilha p = LerXls(std::span<const uint8_t>(bytes));
  EXPECT_EQ(p.QuantidadeLinhas(), 5);
  EXPECT_EQ(Cp1252ParaUtf8(p.Celula(1, 0)), "Ação € çã");
  EXPECT_EQ(p.Celula(4, 4), "123456789012");
  bytes.resize(3737);  // one byte of the stream missing
  EXPECT_NE(MensagemDe(bytes).find("corrompido ou incompleto"), std::string::npos);
}

// A file that does not begin as a workbook is refused from its first block, and one that does
// is refused past the size limit, without reading the rest: both are 3 GB, sparse.
TEST(LeitorXls, RecusaPeloInicioEPeloTamanho) {
  const std::filesystem::path pasta = teste::PastaTemporariaNova();
  auto esparso = [&](const char* nome, std::vector<uint8_t> inicio) {
    std::filesystem::path caminho = pasta / nome;
    std::ofstream(caminho, std::ios::binary)
        .write(reinterpret_cast<const char*>(inicio.data()),
               static_cast<std::streamsize>(inicio.size()));
    std::filesystem::resize_file(caminho, uint64_t{3} << 30);
    return caminho;
  };
  auto mensagem = [](const std::filesystem::path& caminho) -> std::string {
    try {
      LerXls(caminho);
    } catch (const FalhaFormato& f) {
      return Cp1252ParaUtf8(f.what());
    }
    return "";
  };
  EXPECT_EQ(mensagem(esparso("zeros.xls", {0})),
            "Não foi possível ler a planilha \"zeros.xls\": o arquivo não é uma pasta de trabalho "
            "do Excel 97-2003 (.xls).");
  EXPECT_EQ(mensagem(esparso("grande.xls", Bytes("tipos_biff8.xls"))),
            "Não foi possível ler a planilha \"grande.xls\": o arquivo passa de 1.024 MB, o maior "
            "tamanho de pasta .xls que é lido.");
  std::filesystem::remove_all(pasta);
}

// Files written by another program (SheetJS), with the small streams it keeps in the mini
// stream. Its BIFF5 writer stores every non-ASCII character as "_", so accents are checked on
// the BIFF8 file only.
TEST(LeitorXls, ArquivosDeOutroProgramaBiff8EBiff5) {
  for (const char* nome : {"sheetjs_biff8.xls", "sheetjs_biff5.xls"}) {
    SCOPED_TRACE(nome);
    Planilha p = Le(nome);
    ConfereCelulas(p, {
                          {0, 0, "Nome"},
                          {1, 1, "1234,5"},
                          {1, 2, "15/03/2023"},
                          {2, 0, "Nome"},
                          {2, 1, "-7"},
                          {2, 2, "True"},
                          {2, 3, "False"},
                          {3, 0, ""},
                          {4, 1, "0,1"},
                          {4, 4, "123456789012"},
                      });
    EXPECT_EQ(p.QuantidadeLinhas(), 5);
    EXPECT_EQ(p.QuantidadeColunas(), 5);
  }
  ConfereCelulas(Le("sheetjs_biff8.xls"), {{0, 2, "Emissão"}, {1, 0, "Ação € çã"}});
}

TEST(LeitorXls, PastaSemPlanilhasDaUmaPlanilhaVazia) {
  Planilha p = Le("sem_planilhas.xls");
  EXPECT_EQ(p.QuantidadeLinhas(), 0);
  EXPECT_EQ(p.QuantidadeColunas(), 0);
}

TEST(LeitorXls, RecusasComMensagemClara) {
  struct Caso {
    std::vector<uint8_t> bytes;
    std::string trecho;
  };
  std::string texto = "Nome;Valor\r\nA;1\r\n";
  std::vector<Caso> casos = {
      {std::vector<uint8_t>(texto.begin(), texto.end()), "não é uma pasta de trabalho do Excel"},
      {{}, "não é uma pasta de trabalho do Excel"},
      {{'P', 'K', 3, 4, 0, 0}, "formato .xlsx"},
      {{0x09, 0x04, 6, 0, 0, 0, 0x10, 0}, "anterior à 5.0"},
      {Bytes("coluna_300.xls"), "linha 1, coluna 301 está além do limite do formato .xls"},
      {Bytes("criptografada.xls"), "protegida por senha"},
      {Bytes("registro_biff2.xls"),
       "a célula da linha 5, coluna 2 está num registro do Excel 2.1 (0x0003), que não é lido"},
  };
  for (const Caso& c : casos) {
    EXPECT_NE(MensagemDe(c.bytes).find(c.trecho), std::string::npos)
        << MensagemDe(c.bytes) << " / " << c.trecho;
  }
}

TEST(LeitorXls, ArquivoInexistenteEMensagemComONome) {
  EXPECT_THROW(LerXls(kPasta / "nao_existe.xls"), FalhaArquivo);
  try {
    Le("criptografada.xls");
    FAIL();
  } catch (const FalhaFormato& f) {
    EXPECT_EQ(Cp1252ParaUtf8(f.what()),
              "Não foi possível ler a planilha \"criptografada.xls\": a pasta de trabalho está "
              "protegida por senha.");
  }
}

// The workbook fixtures shared with the .xlsx reader: each row of casos*.xls names a case in
// column A, holds the cell in B and the text the reader must give for it in C.
TEST(LeitorXls, CasosDasPlanilhasCompartilhadas) {
  const std::filesystem::path pasta = std::filesystem::path(VERSALTO_FIXTURES) / "planilhas";
  for (const char* nome : {"casos.xls", "casos1904.xls"}) {
    SCOPED_TRACE(nome);
    Planilha p = LerXls(pasta / nome);
    ASSERT_GT(p.QuantidadeLinhas(), 0);
    for (int64_t linha = 0; linha < p.QuantidadeLinhas(); ++linha) {
      EXPECT_EQ(p.Celula(linha, 1), p.Celula(linha, 2)) << p.Celula(linha, 0);
    }
  }
  Planilha lacunas = LerXls(pasta / "lacunas.xls");
  EXPECT_EQ(lacunas.QuantidadeLinhas(), 5);
  EXPECT_EQ(lacunas.QuantidadeColunas(), 3);
  EXPECT_EQ(lacunas.Celula(2, 2), "c3");
  EXPECT_EQ(LerXls(pasta / "varias_folhas.xls").Celula(0, 0), "primeira folha");
}

// DIMENSIONS saying the sheet fills every row and column of the format: the same cells are read,
// and what is reserved is bounded by what the stream can hold.
TEST(LeitorXls, DimensoesMentirosasNaoReservamOQueOFluxoNaoCabe) {
  std::vector<uint8_t> bytes = Bytes("sheetjs_biff8.xls");
  const uint8_t dimensoes[] = {0x00, 0x02, 0x0E, 0x00};  // BIFF8 DIMENSIONS, 14 bytes
  auto achado = std::search(bytes.begin(), bytes.end(), std::begin(dimensoes), std::end(dimensoes));
  ASSERT_NE(achado, bytes.end());
  std::size_t onde = static_cast<std::size_t>(achado - bytes.begin());
  Planilha honesta = LerXls(std::span<const uint8_t>(bytes));
  bytes[onde + 8] = 0x00;  // rows up to 65,536
  bytes[onde + 9] = 0x00;
  bytes[onde + 10] = 0x01;
  bytes[onde + 14] = 0x00;  // columns up to 256
  bytes[onde + 15] = 0x01;
  Planilha p = LerXls(std::span<const uint8_t>(bytes));
  EXPECT_LT(p.MemoriaUsada(), 64u << 10);
  ASSERT_EQ(p.QuantidadeLinhas(), honesta.QuantidadeLinhas());
  for (int64_t linha = 0; linha < p.QuantidadeLinhas(); ++linha) {
    for (int32_t coluna = 0; coluna < honesta.QuantidadeColunas(); ++coluna) {
      EXPECT_EQ(p.Celula(linha, coluna), honesta.Celula(linha, coluna));
    }
  }
}

// Any prefix of a workbook gives a clean refusal or a sheet, never a crash or another kind of
// failure (the sanitizer build checks every read).
TEST(LeitorXls, ArquivoTruncadoEmQualquerPonto) {
  for (const char* nome : {"tipos_biff8.xls", "sst_continue.xls", "sheetjs_biff8.xls",
                           "biff5_cp850.xls", "setor_4096.xls"}) {
    SCOPED_TRACE(nome);
    std::vector<uint8_t> bytes = Bytes(nome);
    ASSERT_FALSE(bytes.empty());
    std::size_t passo = bytes.size() > 8192 ? 7 : 1;
    for (std::size_t n = 0; n < bytes.size(); n += passo) {
      try {
        LerXls(std::span<const uint8_t>(bytes.data(), n));
      } catch (const FalhaFormato&) {
      }
    }
  }
}

// tipos_biff8.xls as the generator lays it out: 512-byte sectors, the allocation table in
// sector 0, the directory in sector 1 and the workbook stream from sector 2 on, contiguous.
class XlsCorrompido : public ::testing::Test {
 protected:
  static constexpr std::size_t kTabela = 512;
  static constexpr std::size_t kDiretorio = 1024;
  static constexpr std::size_t kFluxo = 1536;

  std::vector<uint8_t> bytes = Bytes("tipos_biff8.xls");

  void Poe32(std::size_t onde, uint32_t valor) {
    for (int i = 0; i < 4; ++i)
      bytes[onde + i] = static_cast<uint8_t>(valor >> (8 * i));
  }
  // Offset in the file of the first record of that type in the workbook stream.
  std::size_t Registro(uint16_t tipo) {
    std::size_t pos = kFluxo;
    while (bytes[pos] != (tipo & 0xFF) || bytes[pos + 1] != (tipo >> 8)) {
      pos += 4 + (bytes[pos + 2] | (bytes[pos + 3] << 8));
    }
    return pos;
  }
};

TEST_F(XlsCorrompido, CadeiasTamanhosEIndicesImpossiveis) {
  struct Caso {
    std::string descricao;
    std::size_t onde;
    uint32_t valor;
    std::string trecho;
  };
  const std::vector<Caso> casos = {
      {"cadeia do fluxo em ciclo", kTabela + 4 * 3, 2, "cadeia de setores em ciclo"},
      {"cadeia para fora do arquivo", kTabela + 4 * 3, 5000, "aponta para fora do arquivo"},
      {"tamanho do fluxo enorme", kDiretorio + 128 + 120, 0x7FFFFFF0,
       "fluxo maior que seus setores"},
      {"tabela de alocação enorme", 44, 0x00FFFFFF, "tamanho impossível"},
      {"setor de 1024 bytes", 30, 10, "tamanho de setor inválido"},
      {"raiz sem o fluxo", kDiretorio + 76, 7, "não contém uma pasta de trabalho"},
      {"planilha além do fluxo", Registro(0x0085) + 4, 0x00FFFFFF, "início da planilha inválido"},
      {"texto compartilhado inexistente", Registro(0x00FD) + 10, 999,
       "texto compartilhado inexistente"},
      {"registro maior que o fluxo", Registro(0x00FC) + 2, 0xFFFF, "registro truncado"},
  };
  const std::vector<uint8_t> original = bytes;
  for (const Caso& c : casos) {
    bytes = original;
    if (c.descricao == "registro maior que o fluxo") {
      bytes[c.onde] = 0xFF;
      bytes[c.onde + 1] = 0xFF;
    } else {
      Poe32(c.onde, c.valor);
    }
    std::string mensagem = MensagemDe(bytes);
    EXPECT_NE(mensagem.find(c.trecho), std::string::npos) << c.descricao << ": " << mensagem;
  }
}

// A number format whose string runs past its record (a writer that left the string's flags saying
// more than it wrote) is skipped: its cells take the general form, and the workbook is read.
TEST_F(XlsCorrompido, FormatoNumericoIlegivelNaoRecusaAPasta) {
  const std::size_t formato = Registro(0x041E);  // 0xA4, "dd/mm/yyyy hh:mm"
  struct Caso {
    const char* descricao;
    std::size_t onde;
    uint8_t valor;
  };
  const Caso casos[] = {
      {"mais caracteres que o registro", formato + 4 + 2, 0xFF},
      {"caracteres de dois bytes", formato + 4 + 4, 0x01},
      {"texto rico sem as suas execuções", formato + 4 + 4, 0x09},
  };
  const std::vector<uint8_t> original = bytes;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    bytes = original;
    bytes[c.onde] = c.valor;
    Planilha p = LerXls(std::span<const uint8_t>(bytes));
    // The other formats and cells are as in the intact workbook.
    ConfereCelulas(p, {{0, 0, "compartilhado"},
                       {6, 0, "45000,25"},  // was "15/03/2023 06:00:00"
                       {6, 1, "02:24:00"},
                       {6, 4, "15/03/2023"}});
  }
}

}  // namespace
}  // namespace versalto
