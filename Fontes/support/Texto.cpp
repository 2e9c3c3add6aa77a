/*
 * Byte-level text helpers for Windows-1252 strings: ASCII trimming and case folding, replacement,
 * UTF-8 checking, conversion both ways between UTF-8 and Windows-1252, and escaping for the
 * terminal. The conversions share LeSequenciaUtf8 as their one decoder. They also use the header's
 * table and ByteCp1252, so the five undefined bytes make a round trip as the C1 controls of the
 * same number.
 */
#include "support/Texto.h"

#include <cstdint>
#include <cstring>

namespace versalto {

std::string Trim(std::string_view s) {
  return std::string(TrimView(s));
}
std::string TrimDireita(std::string_view s) {
  return std::string(TrimDireitaView(s));
}

std::string Maiusculas(std::string_view s) {
  std::string r(s);
  MaiusculasNoLugar(r);
  return r;
}

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Bytes above 127 are compared exactly; accented letters are not folded.
    char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
    char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

bool ContemTexto(std::string_view texto, std::string_view parte) {
  return texto.find(parte) != std::string_view::npos;
}

std::string SubstituiTodos(std::string_view texto, std::string_view de, std::string_view para) {
  // An empty pattern would match at every position without moving inicio, so the text is returned
  // as it is.
  if (de.empty()) return std::string(texto);
  std::string r;
  r.reserve(texto.size());
  std::size_t inicio = 0;
  // Matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
  for (std::size_t p = texto.find(de); p != std::string_view::npos; p = texto.find(de, inicio)) {
    r.append(texto.substr(inicio, p - inicio));
    r.append(para);
    inicio = p + de.size();
  }
  r.append(texto.substr(inicio));
  return r;
}

namespace {

// Writes at most three bytes. Its only caller passes a byte value or a table entry, both below
// 0x10000.
void AcrescentaUtf8(std::string& r, char32_t cp) {
  if (cp < 0x80) {
    r.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    r.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    r.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

// Length of the valid UTF-8 sequence at s[i], with its code point; 0 when invalid.
std::size_t LeSequenciaUtf8(std::string_view s, std::size_t i, char32_t& cp) {
  // The caller must keep i below s.size().
  auto b = static_cast<unsigned char>(s[i]);
  std::size_t n;
  char32_t minimo;
  if (b < 0x80) {
    cp = b;
    return 1;
  } else if (b >= 0xC2 && b <= 0xDF) {
    n = 2, cp = b & 0x1F, minimo = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3, cp = b & 0x0F, minimo = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4, cp = b & 0x07, minimo = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // `minimo` catches overlong three- and four-byte forms: E0 80 80 decodes to 0, below 0x800.
  // UTF-16 surrogates are refused here as well.
  if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool Utf8Valido(std::string_view s) {
  char32_t cp = 0;
  // An empty text is valid.
  for (std::size_t i = 0, n = 0; i < s.size(); i += n) {
    n = LeSequenciaUtf8(s, i, cp);
    if (n == 0) return false;
  }
  return true;
}

std::string Utf8ParaCp1252(std::string_view utf8) {
  std::string r;
  r.reserve(utf8.size());
  std::size_t i = 0;
  // A leading byte order mark is dropped, not turned into "?".
  if (utf8.starts_with("\xEF\xBB\xBF")) i = 3;
  while (i < utf8.size()) {
    char32_t cp = 0;
    std::size_t n = LeSequenciaUtf8(utf8, i, cp);
    if (n == 0) {
      // A stray byte is kept as it is: it is already a Windows-1252 character.
      r.push_back(utf8[i]);
      ++i;
      continue;
    }
    // Example: "é" (C3 A9) becomes 0xE9. The code points 0x81, 0x8D, 0x8F, 0x90 and 0x9D come back
    // to their own byte.
    int b = detalhe::ByteCp1252(cp);
    r.push_back(b < 0 ? '?' : static_cast<char>(b));
    i += n;
  }
  return r;
}

std::string Cp1252ParaUtf8(std::string_view cp1252) {
  std::string r;
  // The extra eighth is only room for growth: any byte from 0x80 up takes two or three UTF-8
  // bytes.
  r.reserve(cp1252.size() + cp1252.size() / 8);
  for (char c : cp1252) {
    auto b = static_cast<unsigned char>(c);
    char32_t cp = b;
    // Example: 0x80 becomes U+20AC, three bytes. An undefined byte such as 0x81, and any byte from
    // 0xA0 up, keeps its own number as its code point.
    if (b >= 0x80 && b <= 0x9F && detalhe::kCp1252Alto[b - 0x80] != 0) {
      cp = detalhe::kCp1252Alto[b - 0x80];
    }
    AcrescentaUtf8(r, cp);
  }
  return r;
}

bool SoAscii(std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  uint64_t acumulado = 0;
  std::size_t i = 0;
  // OR-ing whole words tests the high bits only once, at the end. memcpy keeps unaligned reads
  // defined.
  for (; i + 32 <= n; i += 32) {
    uint64_t a, b, c, d;
    std::memcpy(&a, p + i, 8);
    std::memcpy(&b, p + i + 8, 8);
    std::memcpy(&c, p + i + 16, 8);
    std::memcpy(&d, p + i + 24, 8);
    acumulado |= a | b | c | d;
  }
  for (; i < n; ++i)
    acumulado |= static_cast<unsigned char>(p[i]);
  // An empty text counts as ASCII.
  return (acumulado & 0x8080808080808080ULL) == 0;
}

bool PareceUtf8(std::string_view bytes) {
  // A byte order mark settles it without checking the bytes that follow.
  if (bytes.starts_with("\xEF\xBB\xBF")) return true;
  // Plain ASCII reads the same in both encodings, so it is not taken as UTF-8.
  return !SoAscii(bytes) && Utf8Valido(bytes);
}

std::string EscapaParaTerminal(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\\':
        // The backslash is doubled so an escape in the output cannot be mistaken for a backslash
        // in the value.
        r += "\\\\";
        break;
      case '\r':
        r += "\\r";
        break;
      // Tab and line feed are escaped here, although ComandaTerminal lets them through in
      // EscapaControles.
      case '\n':
        r += "\\n";
        break;
      case '\t':
        r += "\\t";
        break;
      default:
        if (ComandaTerminal(c)) {
          AcrescentaEscapeHex(r, c);
        } else {
          r.push_back(c);
        }
    }
  }
  return r;
}

void AcrescentaEscapeHex(std::string& destino, char c) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  auto u = static_cast<unsigned char>(c);
  destino += "\\x";
  // Example: ESC (0x1B) is written as "\x1B".
  destino += kHex[u >> 4];
  destino += kHex[u & 0xF];
}

std::string EscapaControles(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s) {
    // Unlike EscapaParaTerminal, this leaves backslashes, tabs and line feeds as they are.
    if (ComandaTerminal(c)) {
      AcrescentaEscapeHex(r, c);
    } else {
      r.push_back(c);
    }
  }
  return r;
}

}  // namespace versalto
