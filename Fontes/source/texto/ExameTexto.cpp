#include "source/texto/ExameTexto.h"

#include <cstring>

#include "source/texto/ArquivoTexto.h"
#include "support/Texto.h"

namespace versalto {

namespace {

constexpr uint64_t kLimite = ArquivoTexto::kTamanhoMaximoLinha;
// UTF-8 spends at most 4 bytes on a character: a line past this is too long in any decoding.
constexpr uint64_t kLimiteEmQualquerCodificacao = 4 * kLimite;

// Where a block may be cut without splitting a UTF-8 sequence: the start of its last sequence.
std::size_t CorteSeguro(std::string_view bytes) {
  std::size_t n = bytes.size();
  for (std::size_t k = 1; k <= 4 && k <= n; ++k) {
    auto b = static_cast<unsigned char>(bytes[n - k]);
    if ((b & 0xC0) != 0x80) return n - k;
  }
  return n;
}

}  // namespace

void ExameTexto::Bloco(std::string_view bloco) {
  if (bloco.empty()) return;
  const char* p = bloco.data();
  const std::size_t n = bloco.size();
  if (std::memchr(p, '\0', n) != nullptr) ArquivoTexto::FalhaCaracteresNulos(nome_);
  if (bytes_ == 0 && bloco.starts_with("\xEF\xBB\xBF")) marca_ = true;
  bytes_ += n;
  const bool ascii = SoAscii(bloco);
  ConfereUtf8(bloco, ascii);

  const uint64_t base = bytes_ - n;  // the block's place in the file
  std::size_t i = 0;
  if (crNoFim_ && p[0] == '\n') i = 1;
  crNoFim_ = false;
  // The next CR is looked for again only once it is passed: a file without CRs costs one search.
  const char* cr = static_cast<const char*>(std::memchr(p + i, '\r', n - i));
  while (i < n) {
    if (inicios_ != nullptr && !linhaIniciada_) {
      inicios_->push_back(base + i);
      linhaIniciada_ = true;
    }
    linhaNaoAscii_ = linhaNaoAscii_ || !ascii;
    if (cr != nullptr && cr < p + i) cr = static_cast<const char*>(std::memchr(p + i, '\r', n - i));
    const auto* lf = static_cast<const char*>(std::memchr(p + i, '\n', n - i));
    if (cr != nullptr && (lf == nullptr || cr < lf)) {
      const auto posicao = static_cast<std::size_t>(cr - p);
      FechaLinha(linhaAberta_ + (posicao - i));
      i = posicao + 1;
      if (i == n) {
        crNoFim_ = true;
      } else if (p[i] == '\n') {
        ++i;
      }
    } else if (lf != nullptr) {
      const auto posicao = static_cast<std::size_t>(lf - p);
      FechaLinha(linhaAberta_ + (posicao - i));
      i = posicao + 1;
    } else {
      linhaAberta_ += n - i;
      ConfereLinha(linhaAberta_, linhasFechadas_ + 1);
      break;
    }
  }
}

void ExameTexto::FechaLinha(uint64_t comprimento) {
  ++linhasFechadas_;
  ConfereLinha(comprimento, linhasFechadas_);
  linhaAberta_ = 0;
  linhaNaoAscii_ = false;
  linhaIniciada_ = false;
}

void ExameTexto::ConfereLinha(uint64_t comprimento, int64_t numero) {
  if (numero == 1 && marca_) comprimento -= 3;  // the byte order mark is no character
  if (comprimento <= kLimite) return;
  // Past the limit in bytes: too long unless UTF-8 decoding may still shorten it, which needs
  // non-ASCII bytes in the line and a file that may still be UTF-8.
  if (comprimento > kLimiteEmQualquerCodificacao || !linhaNaoAscii_ || !(marca_ || utf8Valido_)) {
    ArquivoTexto::FalhaLinhaLonga(numero, nome_);
  }
  if (primeiraLonga_ == 0) primeiraLonga_ = numero;
}

void ExameTexto::ConfereUtf8(std::string_view bloco, bool ascii) {
  if (!utf8Valido_ || (pendente_.empty() && ascii)) return;
  naoAscii_ = true;
  pendente_.append(bloco);
  std::size_t corte = CorteSeguro(pendente_);
  utf8Valido_ = Utf8Valido(std::string_view(pendente_).substr(0, corte));
  pendente_.erase(0, corte);
  if (!utf8Valido_) pendente_.clear();
  if (!utf8Valido_ && !marca_ && primeiraLonga_ > 0) {
    ArquivoTexto::FalhaLinhaLonga(primeiraLonga_, nome_);
  }
}

void ExameTexto::Conclui() {
  if (utf8Valido_ && !pendente_.empty()) utf8Valido_ = Utf8Valido(pendente_);
  pendente_.clear();
  if (!Utf8() && primeiraLonga_ > 0) ArquivoTexto::FalhaLinhaLonga(primeiraLonga_, nome_);
  if (inicios_ != nullptr) inicios_->push_back(bytes_);
}

int64_t ExameTexto::QuantidadeLinhas() const {
  // A file of the byte order mark alone decodes to no text at all.
  if (marca_ && bytes_ == 3) return 0;
  return linhasFechadas_ + (linhaAberta_ > 0 ? 1 : 0);
}

}  // namespace versalto
