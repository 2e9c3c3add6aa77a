/*
 * Gives a file's bytes to the line readers and turns a UTF-16 file into UTF-8 as it is read.
 * Examina reads the first bytes once and takes the byte order from their mark. Without a mark,
 * those bytes are handed out unchanged and later reads go straight to the file. With one, each 1
 * MiB block goes through DecodificadorUtf16 into pronto_, and Le copies out of pronto_. The
 * decoder keeps a split byte or a waiting high surrogate between blocks, and VoltaAoInicio resets
 * everything so the next Le examines the file again.
 */
#include "source/texto/FonteTexto.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace versalto {

namespace {

constexpr std::size_t kBloco = std::size_t{1} << 20;
constexpr char16_t kSubstituto = 0xFFFD;

// Encodes one code point in 1 to 4 bytes; for example, 0xE9 gives 0xC3 0xA9.
void AcrescentaUtf8(char32_t cp, std::string& utf8) {
  if (cp < 0x80) {
    utf8.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    utf8.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    utf8.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    utf8.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    utf8.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    utf8.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    utf8.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    utf8.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    utf8.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    utf8.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool EhAlta(char16_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool EhBaixa(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::optional<OrdemUtf16> DecodificadorUtf16::OrdemPelaMarca(std::string_view inicio) {
  if (inicio.starts_with("\xFF\xFE")) return OrdemUtf16::LE;
  if (inicio.starts_with("\xFE\xFF")) return OrdemUtf16::BE;
  return std::nullopt;
}

void DecodificadorUtf16::Unidade(char16_t unidade, std::string& utf8) {
  // A waiting high surrogate pairs with a low one: D83D then DE00 give 0x10000 + (0x3D << 10) +
  // 0x200 = 0x1F600. Otherwise it becomes U+FFFD and this unit is then taken on its own.
  if (alta_ != 0) {
    char16_t alta = std::exchange(alta_, 0);
    if (EhBaixa(unidade)) {
      AcrescentaUtf8(0x10000 + ((char32_t{alta} - 0xD800) << 10) + (unidade - 0xDC00), utf8);
      return;
    }
    AcrescentaUtf8(kSubstituto, utf8);
  }
  if (EhAlta(unidade)) {
    alta_ = unidade;
  } else {
    AcrescentaUtf8(EhBaixa(unidade) ? kSubstituto : unidade, utf8);
  }
}

void DecodificadorUtf16::Converte(std::string_view bytes, std::string& utf8) {
  auto par = [this](unsigned char a, unsigned char b) {
    return static_cast<char16_t>(ordem_ == OrdemUtf16::LE ? a | (b << 8) : (a << 8) | b);
  };
  std::size_t i = 0;
  // The byte left over from the last block is the first half of this unit.
  if (!meiaUnidade_.empty() && !bytes.empty()) {
    Unidade(par(static_cast<unsigned char>(meiaUnidade_[0]), static_cast<unsigned char>(bytes[0])),
            utf8);
    meiaUnidade_.clear();
    i = 1;
  }
  for (; i + 1 < bytes.size(); i += 2) {
    Unidade(par(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1])),
            utf8);
  }
  if (i < bytes.size()) meiaUnidade_.assign(1, bytes[i]);
}

void DecodificadorUtf16::Conclui(std::string& utf8) {
  if (alta_ != 0 || !meiaUnidade_.empty()) AcrescentaUtf8(kSubstituto, utf8);
  alta_ = 0;
  meiaUnidade_.clear();
}

void FonteTexto::Examina() {
  examinado_ = true;
  // The first bytes tell the encoding; they are given first, converted or not.
  pronto_.resize(kBloco);
  std::size_t lidos = 0;
  // Two bytes are enough to tell a mark, so a short read is repeated until then; whatever else the
  // first read brought stays in pronto_ and is given first.
  while (lidos < 2) {
    std::size_t n = arquivo_.Le(pronto_.data() + lidos, pronto_.size() - lidos);
    if (n == 0) break;
    lidos += n;
  }
  pronto_.resize(lidos);
  entregue_ = 0;
  ordem_ = DecodificadorUtf16::OrdemPelaMarca(pronto_);
  if (!ordem_) return;
  decodificador_.emplace(*ordem_);
  bruto_ = std::move(pronto_);
  pronto_.clear();
  // The mark's own bytes are converted too, so U+FEFF comes out as the UTF-8 byte order mark.
  decodificador_->Converte(bruto_, pronto_);
}

bool FonteTexto::ConverteBloco() {
  pronto_.clear();
  entregue_ = 0;
  if (fim_) return false;
  bruto_.resize(kBloco);
  std::size_t lidos = arquivo_.Le(bruto_.data(), bruto_.size());
  if (lidos == 0) {
    fim_ = true;
    decodificador_->Conclui(pronto_);
    return !pronto_.empty();
  }
  decodificador_->Converte(std::string_view(bruto_.data(), lidos), pronto_);
  return true;
}

std::size_t FonteTexto::Le(char* destino, std::size_t n) {
  if (!examinado_) Examina();
  if (!ordem_ && entregue_ == pronto_.size()) return arquivo_.Le(destino, n);
  // A block may yield nothing, such as a single byte waiting for its pair, so blocks are converted
  // until bytes appear or the file ends.
  while (ordem_ && entregue_ == pronto_.size()) {
    if (!ConverteBloco()) return 0;
  }
  std::size_t k = std::min(n, pronto_.size() - entregue_);
  std::memcpy(destino, pronto_.data() + entregue_, k);
  entregue_ += k;
  return k;
}

void FonteTexto::VoltaAoInicio() {
  arquivo_.VoltaAoInicio();
  examinado_ = false;
  ordem_.reset();
  decodificador_.reset();
  pronto_.clear();
  entregue_ = 0;
  fim_ = false;
}

}  // namespace versalto
