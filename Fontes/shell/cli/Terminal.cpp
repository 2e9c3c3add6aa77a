/*
 * Writes core texts to a stream and escapes the bytes a terminal would act on. EscreveTexto turns
 * every line break into one LF, escapes control bytes and adds a final break. It then hands the
 * text to EscreveBruto, which converts Windows-1252 to UTF-8 for EscreveUtf8. Every write and
 * flush passes through Registra, which keeps the errno of the latest failure on standard output
 * for ErroNaSaidaPadrao.
 */
#include "shell/cli/Terminal.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include "support/Texto.h"

namespace versalto::cli {

namespace {

// Stays 0 until a write or flush to stdout fails; a later failure overwrites it.
int erroNaSaidaPadrao = 0;

// Kept at the failure: by the time the command ends, errno tells of other calls.
bool Registra(std::FILE* destino, bool escreveu) {
  // Failures on other streams, such as stderr, are not recorded.
  if (!escreveu && destino == stdout) erroNaSaidaPadrao = errno;
  return escreveu;
}

}  // namespace

bool EscreveUtf8(std::FILE* destino, std::string_view utf8) {
  return Registra(destino, std::fwrite(utf8.data(), 1, utf8.size(), destino) == utf8.size());
}

bool Descarrega(std::FILE* destino) {
  return Registra(destino, std::fflush(destino) == 0);
}

bool EscreveBruto(std::FILE* destino, std::string_view cp1252) {
  return EscreveUtf8(destino, Cp1252ParaUtf8(cp1252));
}

std::string EscapaArgumento(std::string_view utf8) {
  std::string r;
  r.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      // C0 controls and DEL are escaped; every other ASCII byte is kept.
      if (b < 0x20 || b == 0x7F) {
        AcrescentaEscapeHex(r, utf8[i]);
      } else {
        r.push_back(utf8[i]);
      }
      ++i;
      continue;
    }
    char32_t cp = 0;
    std::size_t n = LeSequenciaUtf8(utf8, i, cp);
    // A code point below 0xA0 here is a C1 control: bytes C2 85 (U+0085) become two hex escapes.
    if (n == 0 || cp < 0xA0) {
      // Not UTF-8, or a C1 control: each byte escaped.
      for (std::size_t k = 0; k < std::max<std::size_t>(n, 1); ++k)
        AcrescentaEscapeHex(r, utf8[i + k]);
      // An invalid sequence (n is 0) still advances one byte, so the loop always progresses.
      i += std::max<std::size_t>(n, 1);
      continue;
    }
    r.append(utf8.substr(i, n));
    i += n;
  }
  return r;
}

int ErroNaSaidaPadrao() {
  return erroNaSaidaPadrao;
}

bool EscreveTexto(std::FILE* destino, std::string_view cp1252) {
  std::string linhas;
  linhas.reserve(cp1252.size() + 1);
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    char c = cp1252[i];
    if (c == '\r') {
      // A CR LF pair is consumed as one break: "a\r\nb" becomes "a\nb".
      if (i + 1 < cp1252.size() && cp1252[i + 1] == '\n') ++i;
      c = '\n';
    }
    if (ComandaTerminal(c)) {
      AcrescentaEscapeHex(linhas, c);
    } else {
      linhas.push_back(c);
    }
  }
  // Added even when the text already ends in a break, so "a\n" is written as two lines.
  linhas.push_back('\n');
  return EscreveBruto(destino, linhas);
}

}  // namespace versalto::cli
