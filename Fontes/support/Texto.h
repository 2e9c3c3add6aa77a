#pragma once

// Core text is Windows-1252 bytes in std::string. Sources are written in UTF-8; the _cp literal
// turns a UTF-8 literal into its Windows-1252 bytes at compile time, so "Série"_cp is 5 bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace versalto {

namespace detalhe {

// Code points of Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes the code page leaves
// undefined (they map to the C1 control of the same number, as Windows does).
inline constexpr std::array<char16_t, 32> kCp1252Alto = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a code point, or -1 when the code page has none.
constexpr int ByteCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kCp1252Alto.size(); ++i) {
    char16_t alvo = kCp1252Alto[i] != 0 ? kCp1252Alto[i] : static_cast<char16_t>(0x80 + i);
    if (alvo == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

template <std::size_t N>
struct LiteralUtf8 {
  char bytes[N]{};
  consteval LiteralUtf8(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i)
      bytes[i] = s[i];
  }
};

template <std::size_t N>
struct BytesCp1252 {
  char bytes[N]{};
  std::size_t tamanho = 0;
};

template <std::size_t N>
consteval BytesCp1252<N> ConverteLiteral(const LiteralUtf8<N>& origem) {
  BytesCp1252<N> r{};
  std::size_t i = 0;
  while (i + 1 < N) {
    auto b = static_cast<unsigned char>(origem.bytes[i]);
    char32_t cp = 0;
    int extra = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      extra = 2;
    } else {
      throw "literal _cp: UTF-8 inválido ou fora do plano básico";
    }
    for (int k = 1; k <= extra; ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(origem.bytes[i + k]) & 0x3F);
    }
    i += 1 + extra;
    int byte = ByteCp1252(cp);
    if (byte < 0) throw "literal _cp: caractere sem lugar em Windows-1252";
    r.bytes[r.tamanho++] = static_cast<char>(byte);
  }
  return r;
}

// The converted bytes live in a template keyed by the characters themselves, not by the literal
// object: clang 14 crashes when a diagnostic has to print a class-type template argument.
template <char... C>
struct Cp1252Estatico {
  static constexpr char bytes[sizeof...(C) + 1] = {C..., '\0'};
};

template <LiteralUtf8 L, std::size_t... I>
constexpr std::string_view VisaoCp1252(std::index_sequence<I...>) {
  constexpr auto convertido = ConverteLiteral(L);
  return {Cp1252Estatico<convertido.bytes[I]...>::bytes, convertido.tamanho};
}

}  // namespace detalhe

// "Não"_cp: the Windows-1252 bytes of a UTF-8 literal, as a view of static storage.
template <detalhe::LiteralUtf8 L>
constexpr std::string_view operator""_cp() {
  return detalhe::VisaoCp1252<L>(std::make_index_sequence<sizeof(L.bytes) - 1>{});
}

// A blank, for trimming, is any byte of code 0 to 32, as the platform's Trim takes it.
constexpr bool EhBrancoOuControle(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

namespace detalhe {
constexpr uint64_t kOitoVezes(uint8_t b) {
  return uint64_t{b} * 0x0101010101010101ULL;
}
inline uint64_t OitoBytes(const char* p) {
  uint64_t x;
  std::memcpy(&x, p, 8);
  return x;
}
// Every byte of x at most 32: x + 0x5F keeps the high bit clear only for those (a byte of 0x80
// or more has it set already, so a carry out of it changes nothing).
inline bool OitoBrancos(uint64_t x) {
  return (((x + kOitoVezes(0x5F)) | x) & kOitoVezes(0x80)) == 0;
}
}  // namespace detalhe

// Inline, eight bytes at a time where it can: the validators trim and upper-case every field of
// every record, and fixed-width fields are mostly blanks.
constexpr std::string_view TrimEsquerdaView(std::string_view s) {
  if (s.empty() || !EhBrancoOuControle(s.front())) return s;
  std::size_t i = 0;
  if (!std::is_constant_evaluated()) {
    while (i + 8 <= s.size() && detalhe::OitoBrancos(detalhe::OitoBytes(s.data() + i)))
      i += 8;
  }
  while (i < s.size() && EhBrancoOuControle(s[i]))
    ++i;
  return s.substr(i);
}
constexpr std::string_view TrimDireitaView(std::string_view s) {
  if (s.empty() || !EhBrancoOuControle(s.back())) return s;
  std::size_t n = s.size();
  if (!std::is_constant_evaluated()) {
    while (n >= 8 && detalhe::OitoBrancos(detalhe::OitoBytes(s.data() + n - 8)))
      n -= 8;
  }
  while (n > 0 && EhBrancoOuControle(s[n - 1]))
    --n;
  return s.substr(0, n);
}
constexpr std::string_view TrimView(std::string_view s) {
  return TrimDireitaView(TrimEsquerdaView(s));
}
std::string Trim(std::string_view s);
std::string TrimDireita(std::string_view s);

// Upper-casing changes only the letters a to z.
inline void MaiusculasNoLugar(std::string& s) {
  using detalhe::kOitoVezes;
  char* p = s.data();
  std::size_t n = s.size();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x = detalhe::OitoBytes(p + i);
    // Within the low seven bits no sum carries out of its byte: the high bit of y + 0x1F says
    // "at least a", that of y + 0x05 "past z"; bytes of 0x80 or more are left alone.
    uint64_t y = x & kOitoVezes(0x7F);
    uint64_t letras = (y + kOitoVezes(0x1F)) & ~(y + kOitoVezes(0x05)) & ~x & kOitoVezes(0x80);
    if (letras == 0) continue;
    x -= letras >> 2;
    std::memcpy(p + i, &x, 8);
  }
  for (; i < n; ++i) {
    if (p[i] >= 'a' && p[i] <= 'z') p[i] = static_cast<char>(p[i] - 'a' + 'A');
  }
}
std::string Maiusculas(std::string_view s);
bool IguaisSemCaixa(std::string_view a, std::string_view b);
bool ContemTexto(std::string_view texto, std::string_view parte);

// Every occurrence of `de` in `texto` replaced by `para`, left to right.
std::string SubstituiTodos(std::string_view texto, std::string_view de, std::string_view para);

// UTF-8 from and to Windows-1252. Characters the code page lacks become "?".
std::string Utf8ParaCp1252(std::string_view utf8);
std::string Cp1252ParaUtf8(std::string_view cp1252);

// False for the five bytes Windows-1252 leaves without a character (0x81, 0x8D, 0x8F, 0x90,
// 0x9D).
constexpr bool DefinidoEmCp1252(char c) {
  auto b = static_cast<unsigned char>(c);
  return b < 0x80 || b > 0x9F || detalhe::kCp1252Alto[b - 0x80] != 0;
}

// Length of the valid UTF-8 sequence at s[i], with its code point; 0 when it is not one.
std::size_t LeSequenciaUtf8(std::string_view s, std::size_t i, char32_t& cp);
// Every byte belongs to a valid UTF-8 sequence.
bool Utf8Valido(std::string_view s);

// No byte above 127 (read many bytes at a time: whole source files pass through it).
bool SoAscii(std::string_view bytes);

// True when the bytes are valid UTF-8 holding at least one non-ASCII character, or begin with
// the UTF-8 byte order mark: such a source is decoded to Windows-1252 when it is loaded.
bool PareceUtf8(std::string_view bytes);

// The entity that stands for one of XML's five markup characters (& < > " '); empty for any
// other byte. Each writer decides what becomes of the others.
constexpr std::string_view EntidadeXml(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&apos;";
    default:
      return {};
  }
}

// A byte a terminal would obey instead of showing: a control character other than tab and line
// feed, DEL, or one of the five bytes Windows-1252 leaves undefined (C1 controls in UTF-8).
constexpr bool ComandaTerminal(char c) {
  auto u = static_cast<unsigned char>(c);
  return (u < 0x20 && c != '\t' && c != '\n') || u == 0x7F || u == 0x81 || u == 0x8D || u == 0x8F ||
         u == 0x90 || u == 0x9D;
}
// "\xNN" (two upper-case hex digits) for the byte.
void AcrescentaEscapeHex(std::string& destino, char c);
// For the terminal: every byte ComandaTerminal names written as \xNN, the rest as it is.
std::string EscapaControles(std::string_view s);
// For the terminal: "\" "\r" "\n" "\t" inside a value written as \\, \r, \n, \t, and the
// other bytes ComandaTerminal names as \xNN.
std::string EscapaParaTerminal(std::string_view s);

}  // namespace versalto
