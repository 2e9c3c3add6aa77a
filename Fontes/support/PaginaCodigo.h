#pragma once

// Text of other encodings turned into Windows-1252: UTF-16 (workbook strings) and the 8-bit code
// pages that old workbooks declare. Characters Windows-1252 lacks become "?".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace versalto {

// The Windows-1252 byte of one UTF-16 code unit ("?" for characters the code page lacks and for
// surrogates).
char Cp1252DeUtf16(char16_t unidade);

// Appends UTF-16 text to `destino` in Windows-1252; a surrogate pair becomes a single "?".
// Keeps whether the last unit was a high surrogate, so that text arriving in pieces converts
// the same as whole.
class ConversorUtf16 {
 public:
  explicit ConversorUtf16(std::string& destino) : destino_(destino) {}
  void Acrescenta(char16_t unidade);

 private:
  std::string& destino_;
  bool depoisDeAlto_ = false;
};

// 8-bit text in the code page a workbook declares (the Windows code page numbers: 1252, 850,
// 437, the Mac pages 10000 Roman, 10029 Central European, 10007 Cyrillic ...), turned into
// Windows-1252. Double-byte Asian code pages (932, 936, 949, 950, 1361 and the Mac 10001,
// 10002, 10003, 10008) give one "?" per double-byte character; an unknown code page is taken
// as Windows-1252.
class ConversorPaginaCodigo {
 public:
  explicit ConversorPaginaCodigo(int paginaCodigo = 1252);
  void Acrescenta(std::string& destino, std::string_view bytes) const;

 private:
  const uint8_t* tabela_ = nullptr;  // 128 bytes for 0x80-0xFF; null when Windows-1252
  bool duplo_ = false;
  int paginaCodigo_ = 1252;
};

namespace detalhe {
struct TabelaPaginaCodigo {
  int pagina;
  uint8_t bytes[128];
};
extern const TabelaPaginaCodigo kTabelasPaginaCodigo[];
extern const std::size_t kQuantidadeTabelasPaginaCodigo;
}  // namespace detalhe

}  // namespace versalto
