/*
 * Decodes workbook XML text in two independent passes. AcrescentaSemReferencias resolves
 * references into UTF-8 and folds line ends. AcrescentaTextoPlanilha undoes _xHHHH_ escapes and
 * writes one Windows-1252 byte per character. The anonymous-namespace helpers read hex digits,
 * encode a code point as UTF-8, and parse one reference or escape. Neither pass keeps state
 * between calls; each one only appends to the caller's string.
 */
#include "source/xlsx/TextoXml.h"

#include "support/Texto.h"

namespace versalto {

namespace {

int ValorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Picks one to four bytes by range; for example, 0xE9 is below 0x800 and gives 0xC3 0xA9.
void AcrescentaUtf8(std::string& s, char32_t cp) {
  if (cp < 0x80) {
    s.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The code point of a reference's body (between "&" and ";"), or -1.
long CodigoDaReferencia(std::string_view corpo) {
  if (corpo == "lt") return '<';
  if (corpo == "gt") return '>';
  if (corpo == "amp") return '&';
  if (corpo == "quot") return '"';
  if (corpo == "apos") return '\'';
  if (corpo.size() < 2 || corpo[0] != '#') return -1;
  bool hex = corpo[1] == 'x';
  std::string_view digitos = corpo.substr(hex ? 2 : 1);
  // Example: "#x41" leaves digits "41" read as hex, giving 65.
  if (digitos.empty() || digitos.size() > 8) return -1;
  long v = 0;
  for (char c : digitos) {
    int d = hex ? ValorHex(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (d < 0) return -1;
    v = v * (hex ? 16 : 10) + d;
  }
  // Zero, values beyond 0x10FFFF and surrogates are refused, so AcrescentaUtf8 never sees them and
  // the reference stays as written.
  if (v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return -1;
  return v;
}

char ByteDoCodigo(char32_t cp) {
  // Code point 0 becomes '?' rather than a NUL byte in the output.
  if (cp == 0) return '?';
  int b = detalhe::ByteCp1252(cp);
  return b < 0 ? '?' : static_cast<char>(b);
}

// The UTF-16 unit of an escape _xHHHH_ at s[i], or -1.
long UnidadeDoEscape(std::string_view s, std::size_t i) {
  // The caller has already seen '_' at s[i]; seven bytes are needed, so "_x0041_" gives 0x41.
  if (s.size() - i < 7 || s[i + 1] != 'x' || s[i + 6] != '_') return -1;
  long v = 0;
  for (std::size_t k = 2; k < 6; ++k) {
    int d = ValorHex(s[i + k]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

}  // namespace

void AcrescentaSemReferencias(std::string_view bruto, std::string& saida) {
  std::size_t i = 0;
  while (i < bruto.size()) {
    // Each run of plain bytes up to the next '&' or CR is copied in one append.
    std::size_t especial = i;
    while (especial < bruto.size() && bruto[especial] != '&' && bruto[especial] != '\r')
      ++especial;
    saida.append(bruto.substr(i, especial - i));
    if (especial == bruto.size()) return;
    i = especial + 1;
    if (bruto[especial] == '\r') {
      // Line ends are one LF in XML text (a CR the text holds is written as a reference).
      saida.push_back('\n');
      if (i < bruto.size() && bruto[i] == '\n') ++i;
      continue;
    }
    std::size_t fim = bruto.find(';', i);
    // A ';' more than 12 bytes past the '&' is not taken as its end, so a bare '&' cannot swallow
    // text up to some distant ';'.
    long cp = fim == std::string_view::npos || fim - especial > 12
                  ? -1
                  : CodigoDaReferencia(bruto.substr(i, fim - i));
    if (cp < 0) {
      // Only the '&' is written and the scan resumes after it, so the rest of a bad reference
      // passes through as ordinary text.
      saida.push_back('&');
    } else {
      AcrescentaUtf8(saida, static_cast<char32_t>(cp));
      i = fim + 1;
    }
  }
}

void AcrescentaTextoPlanilha(std::string_view s, std::string& saida) {
  std::size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == '_') {
      long u = UnidadeDoEscape(s, i);
      if (u >= 0) {
        // Example: "_x00E9_" gives u = 0xE9, seven bytes are consumed and ByteDoCodigo writes its
        // code-page byte.
        i += 7;
        // A pair of escaped surrogates is one character, and none of them is in the code page.
        if (u >= 0xD800 && u <= 0xDBFF) {
          // Both halves are consumed only when an escaped low surrogate follows; either way a
          // single '?' is written.
          long baixa = i < s.size() && s[i] == '_' ? UnidadeDoEscape(s, i) : -1;
          if (baixa >= 0xDC00 && baixa <= 0xDFFF) i += 7;
          saida.push_back('?');
        } else {
          saida.push_back(u >= 0xDC00 && u <= 0xDFFF ? '?'
                                                     : ByteDoCodigo(static_cast<char32_t>(u)));
        }
        continue;
      }
    }
    if (static_cast<unsigned char>(c) < 0x80) {
      saida.push_back(c);
      ++i;
      continue;
    }
    char32_t cp = 0;
    // n is the number of bytes consumed, 0 when no sequence is read at i.
    std::size_t n = LeSequenciaUtf8(s, i, cp);
    if (n == 0) {
      saida.push_back(c);  // a stray byte, as sloppy writers leave: already a Windows-1252 one
      ++i;
    } else {
      saida.push_back(ByteDoCodigo(cp));
      i += n;
    }
  }
}

}  // namespace versalto
