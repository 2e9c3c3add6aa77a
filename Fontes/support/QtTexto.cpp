/*
 * Converts between Windows-1252 bytes and UTF-16 one character at a time, using Texto.h's table
 * and lookup. Paths go through UTF-16, so no code page is involved.
 */
#include "support/QtTexto.h"

#include "support/Texto.h"

namespace versalto {

QString TextoQt(std::string_view cp1252) {
  QString texto(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
  QChar* destino = texto.data();
  for (char c : cp1252) {
    auto b = static_cast<unsigned char>(c);
    // Only bytes 0x80 to 0x9F differ from Latin-1. A zero in the table keeps the byte's own value.
    char16_t alto = b >= 0x80 && b < 0xA0 ? detalhe::kCp1252Alto[b - 0x80] : 0;
    *destino++ = QChar(alto != 0 ? alto : char16_t{b});
  }
  return texto;
}

std::string TextoCp1252(const QString& texto) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(texto.size()));
  for (qsizetype i = 0; i < texto.size(); ++i) {
    char32_t cp = texto[i].unicode();
    // A surrogate pair is joined into one code point, so it yields one byte rather than two.
    if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
      cp = QChar::surrogateToUcs4(texto[i], texto[i + 1]);
      ++i;
    }
    int b = detalhe::ByteCp1252(cp);
    bytes.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return bytes;
}

QString QtDoCaminho(const std::filesystem::path& caminho) {
  return QString::fromStdU16String(caminho.u16string());
}

std::filesystem::path CaminhoDeQt(const QString& nome) {
  return std::filesystem::path(nome.toStdU16String());
}

}  // namespace versalto
