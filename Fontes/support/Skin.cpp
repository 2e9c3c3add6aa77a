/*
 * Reads colours and button pictures from the process's skin lines. CarregaSkin splits a file into
 * lines and stores them through DefineSkin in one function-local vector; every later lookup goes
 * through LinhasSkin. SkinCor and SkinImagem pass through ValorMapeado, which finds the key with
 * SkinValor and may follow a "map." entry. SkinCor then turns the value into a colour with
 * StrToCor.
 */
#include "support/Skin.h"

#include <array>
#include <filesystem>
#include <optional>
#include <utility>

#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/PastasPrograma.h"
#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// A function-local static, built on first use, shared by LinhasSkin and DefineSkin.
std::vector<std::string>& SkinDoProcesso() {
  static std::vector<std::string> linhas;
  return linhas;
}

struct CorNomeada {
  std::string_view nome;  // upper case
  Cor valor;
};

constexpr std::array<CorNomeada, 22> kCoresNomeadas = {{
    {"BLACK", 0x000000},  {"MAROON", 0x000080},  {"GREEN", 0x008000},      {"OLIVE", 0x008080},
    {"NAVY", 0x800000},   {"PURPLE", 0x800080},  {"TEAL", 0x808000},       {"GRAY", 0x808080},
    {"SILVER", 0xC0C0C0}, {"RED", 0x0000FF},     {"LIME", 0x00FF00},       {"YELLOW", 0x00FFFF},
    {"BLUE", 0xFF0000},   {"FUCHSIA", 0xFF00FF}, {"AQUA", 0xFFFF00},       {"LTGRAY", 0xC0C0C0},
    {"DKGRAY", 0x808080}, {"WHITE", 0xFFFFFF},   {"MONEYGREEN", 0xC0DCC0}, {"SKYBLUE", 0xF0CAA6},
    {"CREAM", 0xF0FBFF},  {"MEDGRAY", 0xA4A0A0},
}};

// -1 marks a character that is not a hexadecimal digit, so LeHexa can reject it.
int DigitoHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The hexadecimal digits after "$", as a 32-bit value (the platform wraps eight digits).
std::optional<uint32_t> LeHexa(std::string_view digitos) {
  // Nine digits or more are refused. Eight fit exactly in 32 bits, so "$FFFFFFFF" becomes
  // 0xFFFFFFFF.
  if (digitos.empty() || digitos.size() > 8) return std::nullopt;
  uint32_t valor = 0;
  for (char c : digitos) {
    int d = DigitoHexa(c);
    if (d < 0) return std::nullopt;
    valor = valor * 16 + static_cast<uint32_t>(d);
  }
  return valor;
}

// Two characters read as "$" followed by them; the platform's conversion error otherwise.
int ByteHexa(std::string_view doisCaracteres) {
  // A part shorter than two characters, as "#12" leaves, fails here like a bad digit.
  auto valor = doisCaracteres.size() == 2 ? LeHexa(doisCaracteres) : std::nullopt;
  if (!valor) {
    throw FalhaConversao("'$" + std::string(doisCaracteres) + "' is not a valid integer value");
  }
  return static_cast<int>(*valor & 0xFF);
}

// A hexadecimal value past 0x7FFFFFFF wraps to a negative number. "$FFFFFFFF" gives -1, which
// StrToCor then refuses.
std::optional<int32_t> LeNumeroCor(std::string_view texto) {
  if (!texto.empty() && texto.front() == '$') {
    auto hexa = LeHexa(texto.substr(1));
    if (!hexa) return std::nullopt;
    return static_cast<int32_t>(*hexa);
  }
  return LeInteiro32(texto);
}

// The value of the key, replaced by the map entry it names when that entry is not empty.
std::string ValorMapeado(std::string_view chave, std::string_view prefixoMapa) {
  // Example: "fundo = azul" with "map.color.azul = $FF0000" gives "$FF0000". With no such map
  // entry it gives "azul".
  const std::vector<std::string>& linhas = LinhasSkin();
  std::string valor = SkinValor(linhas, chave);
  // A key written with an empty value counts as missing, because SkinValor returns "" for both.
  if (valor.empty()) {
    throw Falha("SKIN.CFG, tag or value not found: " + std::string(chave));
  }
  std::string mapeado = SkinValor(linhas, std::string(prefixoMapa) + valor);
  return mapeado.empty() ? valor : mapeado;
}

}  // namespace

const std::vector<std::string>& LinhasSkin() {
  return SkinDoProcesso();
}

void DefineSkin(std::vector<std::string> linhas) {
  SkinDoProcesso() = std::move(linhas);
}

bool CarregaSkin(const std::filesystem::path& arquivo) {
  std::string texto;
  try {
    if (!ArquivoExiste(arquivo)) return false;
    texto = LeArquivo(arquivo);
  } catch (const Falha&) {
    return false;
  }
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  // One line per break: CR LF counts as one break, and a lone CR or LF as one each. A final break
  // adds no empty last line, but two breaks in a row keep an empty line between them.
  while (inicio < texto.size()) {
    std::size_t fim = texto.find_first_of("\r\n", inicio);
    if (fim == std::string::npos) fim = texto.size();
    linhas.emplace_back(texto, inicio, fim - inicio);
    // When fim is the end of the text, the compare fails and inicio steps one past the end, which
    // ends the loop.
    inicio = fim + (texto.compare(fim, 2, "\r\n") == 0 ? 2 : 1);
  }
  DefineSkin(std::move(linhas));
  return true;
}

std::string SkinValor(const std::vector<std::string>& linhas, std::string_view chave) {
  for (const std::string& linha : linhas) {
    std::string_view limpa = TrimView(linha);
    // A "#" counts only as the first non-blank character. Later "#" characters are part of the
    // value.
    if (!limpa.empty() && limpa.front() == '#') continue;
    std::size_t igual = limpa.find('=');
    if (igual == std::string_view::npos) continue;
    // Only a to z are folded, and the first matching line wins over any later one.
    if (IguaisSemCaixa(TrimView(limpa.substr(0, igual)), chave)) {
      return std::string(TrimView(limpa.substr(igual + 1)));
    }
  }
  return {};
}

Cor SkinCor(std::string_view chave) {
  return StrToCor(ValorMapeado(chave, "map.color."));
}

std::string SkinImagem(std::string_view chave) {
  // The folder is made absolute and normalised on every call, so the result does not depend on how
  // PastaImagens was written.
  return std::filesystem::absolute(PastaImagens()).lexically_normal().string() + "/" +
         ValorMapeado(chave, "map.ico.");
}

Cor StrToCor(std::string_view texto) {
  std::string cor = Maiusculas(TrimView(texto));
  std::string_view t = cor;
  if (!t.empty() && t.front() == '#') {
    // std::min keeps a short text from throwing out_of_range. The short part then fails in
    // ByteHexa instead.
    auto parte = [&](std::size_t inicio) { return t.substr(std::min(inicio, t.size()), 2); };
    int vermelho = ByteHexa(parte(1));
    int verde = ByteHexa(parte(3));
    int azul = ByteHexa(parte(5));
    // Red is the low byte. Example: "#FF8000" gives 255 + 256*128 = 33023.
    return vermelho + 256 * verde + 65536 * azul;
  }
  // -1 is never returned as a number. Digits that fail here match no name either, so they reach
  // the throw.
  if (auto numero = LeNumeroCor(t); numero && *numero != -1) return *numero;
  for (const CorNomeada& nomeada : kCoresNomeadas) {
    if (t == nomeada.nome) return nomeada.valor;
  }
  throw Falha("Cor invalida: " + cor);
}

int AjustaGlyphs(int largura, int altura, int glyphsAtuais) {
  // Example: 64x16 gives 4, 40x16 gives 2 by integer division, and 16x16 keeps the current count.
  if (altura <= 0 || largura <= altura) return glyphsAtuais;
  return std::max(1, largura / altura);
}

}  // namespace versalto
