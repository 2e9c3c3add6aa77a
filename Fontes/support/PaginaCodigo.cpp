#include "support/PaginaCodigo.h"

#include "support/Texto.h"

namespace versalto {

char Cp1252DeUtf16(char16_t unidade) {
  if (unidade < 0x80 || (unidade >= 0xA0 && unidade <= 0xFF)) return static_cast<char>(unidade);
  int b = detalhe::ByteCp1252(unidade);
  return b < 0 ? '?' : static_cast<char>(b);
}

void ConversorUtf16::Acrescenta(char16_t unidade) {
  bool alto = unidade >= 0xD800 && unidade <= 0xDBFF;
  bool baixo = unidade >= 0xDC00 && unidade <= 0xDFFF;
  if (baixo && depoisDeAlto_) {
    depoisDeAlto_ = false;  // second half of a pair already written as "?"
    return;
  }
  depoisDeAlto_ = alto;
  destino_.push_back(alto || baixo ? '?' : Cp1252DeUtf16(unidade));
}

namespace {

// Lead bytes of the double-byte Asian code pages: a lead byte and its trail byte are one
// character.
bool EhByteInicial(int pagina, uint8_t b) {
  if (pagina == 932 || pagina == 10001) return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
  if (pagina == 1361) return (b >= 0x84 && b <= 0xD3) || (b >= 0xD8 && b <= 0xF9);
  return b >= 0x81 && b <= 0xFE;
}

}  // namespace

ConversorPaginaCodigo::ConversorPaginaCodigo(int paginaCodigo) : paginaCodigo_(paginaCodigo) {
  // Mac Roman is declared as 10000 or as 32768; 32769 is Windows-1252.
  int pagina = paginaCodigo == 32768 ? 10000 : paginaCodigo;
  // The Asian double-byte pages, Windows and Mac (10001 Japanese, 10002 and 10008 Chinese,
  // 10003 Korean).
  duplo_ = pagina == 932 || pagina == 936 || pagina == 949 || pagina == 950 || pagina == 1361 ||
           pagina == 10001 || pagina == 10002 || pagina == 10003 || pagina == 10008;
  paginaCodigo_ = pagina;
  for (std::size_t i = 0; i < detalhe::kQuantidadeTabelasPaginaCodigo; ++i) {
    if (detalhe::kTabelasPaginaCodigo[i].pagina == pagina) {
      tabela_ = detalhe::kTabelasPaginaCodigo[i].bytes;
    }
  }
}

void ConversorPaginaCodigo::Acrescenta(std::string& destino, std::string_view bytes) const {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto b = static_cast<uint8_t>(bytes[i]);
    if (b < 0x80) {
      destino.push_back(static_cast<char>(b));
    } else if (duplo_) {
      if (EhByteInicial(paginaCodigo_, b) && i + 1 < bytes.size()) ++i;
      destino.push_back('?');
    } else if (tabela_ != nullptr) {
      destino.push_back(static_cast<char>(tabela_[b - 0x80]));
    } else {
      destino.push_back(static_cast<char>(b));
    }
  }
}

}  // namespace versalto
