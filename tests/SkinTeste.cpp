/*
 * Checks the skin settings that live as process-wide state: DefineSkin or CarregaSkin set the
 * lines, SkinValor looks a key up in them, and SkinCor and SkinImagem resolve a value through the
 * `map.color.` and `map.ico.` entries before parsing it as a colour or building an image path.
 * Failures surface as `Falha`, and each message is compared as text.
 */
#include "support/Skin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "support/Erros.h"

namespace versalto {
namespace {

// Restores the empty skin of the process.
struct SkinDoTeste {
  // Installing the lines in the constructor and clearing them in the destructor keeps one test's
  // skin from leaking into the next, since the skin is shared by the whole process.
  explicit SkinDoTeste(std::vector<std::string> linhas) { DefineSkin(std::move(linhas)); }
  ~SkinDoTeste() { DefineSkin({}); }
};

// Returns the `what()` of a thrown `Falha`, or "(sem falha)" when the step returns normally; any
// other exception type still propagates and fails the test.
std::string MensagemDe(auto&& passo) {
  try {
    passo();
  } catch (const Falha& falha) {
    return falha.what();
  }
  return "(sem falha)";
}

TEST(Skin, StrToCorLeHashNumerosENomes) {
  struct Caso {
    const char* texto;
    Cor esperada;
  };
  // `#RRGGBB` is stored with its bytes reversed ("#00ff80" gives 0x80FF00), `$` hex and decimal
  // are kept as written, and names ignore case and surrounding blanks.
  const Caso casos[] = {
      {"#FF0000", 0x0000FF},
      {"#00ff80", 0x80FF00},
      {" #102030 ", 0x302010},
      {" red ", 0x0000FF},
      {"Navy", 0x800000},
      {"moneygreen", 0xC0DCC0},
      {"255", 255},
      {"$FF8000", 0xFF8000},
      {"0", 0},
      {"-2", -2},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(StrToCor(c.texto), c.esperada) << c.texto;
}

TEST(Skin, StrToCorRecusaOQueNaoECor) {
  struct Caso {
    const char* texto;
    const char* mensagem;
  };
  // A refused text is echoed trimmed and upper-cased (" Pink " gives PINK), while malformed `#`
  // digits fail with the integer parser's message instead of "Cor invalida".
  const Caso casos[] = {
      {"-1", "Cor invalida: -1"},
      {" Pink ", "Cor invalida: PINK"},
      {"", "Cor invalida: "},
      {"$G1", "Cor invalida: $G1"},
      {"#FF00", "'$' is not a valid integer value"},
      {"#FFGG00", "'$GG' is not a valid integer value"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(MensagemDe([&] { StrToCor(c.texto); }), c.mensagem) << c.texto;
}

TEST(Skin, SkinValorLeParesIgnorandoComentariosECaixa) {
  // The commented line and the one without `=` are skipped, keys match without regard to case, the
  // first match wins (Navy, not the later Red), and only the first `=` splits ("a=b=c" gives
  // "b=c").
  const std::vector<std::string> linhas = {
      "  # dialogs.fundo = Red", "sem igual", "  Dialogs.Fundo   =   Navy  ",
      "dialogs.fundo = Red",     "a=b=c",     "vazio =",
  };
  EXPECT_EQ(SkinValor(linhas, "dialogs.fundo"), "Navy");
  EXPECT_EQ(SkinValor(linhas, "A"), "b=c");
  EXPECT_EQ(SkinValor(linhas, "vazio"), "");
  EXPECT_EQ(SkinValor(linhas, "sem igual"), "");
  EXPECT_EQ(SkinValor({}, "a"), "");
}

TEST(Skin, SkinCorSegueOMapaDeCores) {
  SkinDoTeste skin({
      "dialogs.fundo = Fundo",
      "map.color.Fundo = #102030",
      "dialogs.texto = Navy",
      "map.color.vazio =",
      "dialogs.borda = vazio",
  });
  EXPECT_EQ(SkinCor("dialogs.fundo"), 0x302010);
  EXPECT_EQ(SkinCor("dialogs.texto"), 0x800000);
  EXPECT_EQ(MensagemDe([] { SkinCor("dialogs.borda"); }), "Cor invalida: VAZIO");
}

TEST(Skin, ChaveAusenteOuVaziaFalha) {
  {
    SkinDoTeste skin({"dialogs.texto =", "dialogs.btnYesOk = "});
    EXPECT_EQ(MensagemDe([] { SkinCor("dialogs.texto"); }),
              "SKIN.CFG, tag or value not found: dialogs.texto");
    EXPECT_EQ(MensagemDe([] { SkinImagem("dialogs.btnYesOk"); }),
              "SKIN.CFG, tag or value not found: dialogs.btnYesOk");
  }
  EXPECT_EQ(MensagemDe([] { SkinCor("dialogs.fundo"); }),
            "SKIN.CFG, tag or value not found: dialogs.fundo");
}

TEST(Skin, SkinImagemFicaNaPastaImgAoLadoDoPrograma) {
  teste::AmbienteMaquina maquina;
  SkinDoTeste skin({
      "dialogs.btnYesOk = ok",
      "map.ico.ok = botao_ok.bmp",
      "dialogs.btnNoCancel = cancelar.bmp",
  });
  // `map.ico.ok` turns "ok" into a file name, while a value with no map entry is taken as the file
  // name itself.
  EXPECT_EQ(SkinImagem("dialogs.btnYesOk"), maquina.raiz.string() + "/Img/botao_ok.bmp");
  EXPECT_EQ(SkinImagem("dialogs.btnNoCancel"), maquina.raiz.string() + "/Img/cancelar.bmp");
}

TEST(Skin, CarregaSkinLeAsLinhasDoArquivo) {
  teste::AmbienteMaquina maquina;
  SkinDoTeste skin({"dialogs.fundo = Red"});
  const auto arquivo = maquina.pasta / "SKIN.CFG";

  // A missing file leaves the settings as they were.
  EXPECT_FALSE(CarregaSkin(arquivo));
  EXPECT_EQ(LinhasSkin(), std::vector<std::string>{"dialogs.fundo = Red"});

  // CRLF, a bare LF and a bare CR each end a line, and the unterminated "fim" still becomes the
  // fourth line.
  std::ofstream(arquivo, std::ios::binary) << "# cores\r\ndialogs.fundo = Navy\nmap.ico.a = b\rfim";
  EXPECT_TRUE(CarregaSkin(arquivo));
  EXPECT_EQ(LinhasSkin(),
            (std::vector<std::string>{"# cores", "dialogs.fundo = Navy", "map.ico.a = b", "fim"}));
  EXPECT_EQ(SkinCor("dialogs.fundo"), 0x800000);

  // A folder in the file's place cannot be read: the settings stay.
  std::filesystem::remove(arquivo);
  std::filesystem::create_directory(arquivo);
  EXPECT_FALSE(CarregaSkin(arquivo));
  EXPECT_EQ(LinhasSkin().size(), 4u);
}

TEST(Skin, AjustaGlyphsContaImagensLadoALado) {
  // Counts how many images of the given height fit across the width, rounding down (50/16 gives
  // 3); a zero height or a height taller than the width gives 1, and (16, 16, 2) gives 2.
  EXPECT_EQ(AjustaGlyphs(64, 16, 1), 4);
  EXPECT_EQ(AjustaGlyphs(50, 16, 1), 3);
  EXPECT_EQ(AjustaGlyphs(16, 16, 2), 2);
  EXPECT_EQ(AjustaGlyphs(16, 32, 1), 1);
  EXPECT_EQ(AjustaGlyphs(16, 0, 1), 1);
}

}  // namespace
}  // namespace versalto
