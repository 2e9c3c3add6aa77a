#include "source/texto/LeitorLinhas.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "source/texto/ArquivoTexto.h"
#include "support/Arquivos.h"
#include "support/Texto.h"

namespace versalto {

namespace {

constexpr std::size_t kBloco = std::size_t{1} << 20;

std::size_t Conta(const char* p, std::size_t n, char c) {
  std::size_t total = 0;
  const char* fim = p + n;
  while (p < fim) {
    const void* achado = std::memchr(p, c, static_cast<std::size_t>(fim - p));
    if (achado == nullptr) break;
    ++total;
    p = static_cast<const char*>(achado) + 1;
  }
  return total;
}

// Where a block may be cut without splitting a UTF-8 sequence: the start of its last sequence.
std::size_t CorteSeguro(const std::string& bytes) {
  std::size_t n = bytes.size();
  for (std::size_t k = 1; k <= 4 && k <= n; ++k) {
    auto b = static_cast<unsigned char>(bytes[n - k]);
    if ((b & 0xC0) != 0x80) return n - k;
  }
  return n;
}

}  // namespace

LeitorLinhas::LeitorLinhas(const std::filesystem::path& caminho)
    : caminho_(caminho), nome_(TextoDoCaminho(caminho)) {
  std::error_code erro;
  if (!std::filesystem::is_directory(caminho, erro)) {
    descritor_ = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
  }
  // What cannot be opened fails with the shared wording of file failures.
  if (descritor_ < 0) LeArquivo(caminho);
  buffer_.resize(kBloco);
  Examina();
}

LeitorLinhas::~LeitorLinhas() {
  if (descritor_ >= 0) ::close(descritor_);
}

void LeitorLinhas::Examina() {
  ::posix_fadvise(descritor_, 0, 0, POSIX_FADV_SEQUENTIAL);
  uint64_t lf = 0, cr = 0, crlf = 0, bytes = 0;
  bool marca = false;
  bool primeiroBloco = true;
  bool utf8Valido = true;
  bool naoAscii = false;
  char ultimo = '\n';    // an empty file has no unfinished line
  std::string pendente;  // the unchecked end of a non-ASCII block
  for (;;) {
    const std::size_t tamanho = Le(buffer_.data(), buffer_.size());
    if (tamanho == 0) break;
    const char* p = buffer_.data();
    if (std::memchr(p, '\0', tamanho) != nullptr) ArquivoTexto::FalhaCaracteresNulos(nome_);
    if (primeiroBloco && tamanho >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) marca = true;
    bytes += tamanho;
    primeiroBloco = false;
    if (ultimo == '\r' && p[0] == '\n') ++crlf;
    lf += Conta(p, tamanho, '\n');
    for (const char* c = p; (c = static_cast<const char*>(std::memchr(
                                 c, '\r', tamanho - static_cast<std::size_t>(c - p)))) != nullptr;
         ++c) {
      ++cr;
      if (c + 1 < p + tamanho && c[1] == '\n') ++crlf;
    }
    ultimo = p[tamanho - 1];
    if (utf8Valido && (!pendente.empty() || !SoAscii(std::string_view(p, tamanho)))) {
      naoAscii = true;
      pendente.append(p, tamanho);
      std::size_t corte = CorteSeguro(pendente);
      utf8Valido = Utf8Valido(std::string_view(pendente).substr(0, corte));
      pendente.erase(0, corte);
    }
  }
  if (utf8Valido && !pendente.empty()) utf8Valido = Utf8Valido(pendente);
  utf8_ = marca || (naoAscii && utf8Valido);
  quantidadeLinhas_ = static_cast<int64_t>(lf + cr - crlf) + (ultimo != '\n' && ultimo != '\r');
  // A file of the byte order mark alone decodes to no text at all.
  if (marca && bytes == 3) {
    quantidadeLinhas_ = 0;
    fimArquivo_ = true;
  }
  if (::lseek(descritor_, 0, SEEK_SET) < 0) ArquivoTexto::FalhaLeitura(nome_);
}

std::size_t LeitorLinhas::Le(char* destino, std::size_t n) {
  for (;;) {
    ssize_t lidos = ::read(descritor_, destino, n);
    if (lidos >= 0) return static_cast<std::size_t>(lidos);
    if (errno != EINTR) ArquivoTexto::FalhaLeitura(nome_);
  }
}

bool LeitorLinhas::Reabastece() {
  if (fimArquivo_) return false;
  if (inicio_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + inicio_, fim_ - inicio_);
    fim_ -= inicio_;
    inicio_ = 0;
  }
  if (fim_ == buffer_.size()) {
    // A decoded UTF-8 line is shorter than its bytes: room for the longest one.
    std::size_t limite = (utf8_ ? 4 : 1) * ArquivoTexto::kTamanhoMaximoLinha + 2;
    if (buffer_.size() > limite) ArquivoTexto::FalhaLinhaLonga(linhasLidas_ + 1, nome_);
    buffer_.resize(buffer_.size() * 2);
  }
  const std::size_t lidos = Le(buffer_.data() + fim_, buffer_.size() - fim_);
  if (lidos == 0) {
    fimArquivo_ = true;
    return false;
  }
  fim_ += lidos;
  return true;
}

std::string_view LeitorLinhas::Entrega(std::size_t inicio, std::size_t fim) {
  ++linhasLidas_;
  std::string_view linha(buffer_.data() + inicio, fim - inicio);
  if (utf8_) {
    // Only the file's own start is a byte order mark; elsewhere U+FEFF is a character the code
    // page lacks.
    decodificada_.clear();
    while (linhasLidas_ > 1 && linha.starts_with("\xEF\xBB\xBF")) {
      decodificada_ += '?';
      linha.remove_prefix(3);
    }
    decodificada_ += Utf8ParaCp1252(linha);
    linha = decodificada_;
  }
  if (linha.size() > ArquivoTexto::kTamanhoMaximoLinha) {
    ArquivoTexto::FalhaLinhaLonga(linhasLidas_, nome_);
  }
  return linha;
}

bool LeitorLinhas::Proxima(std::string_view& linha) {
  for (;;) {
    const char* base = buffer_.data();
    std::size_t n = fim_ - inicio_;
    const char* p = base + inicio_;
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', n));
    std::size_t ate = lf != nullptr ? static_cast<std::size_t>(lf - p) : n;
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', ate));
    if (cr != nullptr) {
      std::size_t posicao = static_cast<std::size_t>(cr - base);
      if (posicao + 1 < fim_ || fimArquivo_) {
        std::size_t proximo = posicao + 1;
        if (proximo < fim_ && base[proximo] == '\n') ++proximo;
        linha = Entrega(inicio_, posicao);
        inicio_ = proximo;
        return true;
      }
      // A CR at the end of what was read: the next byte tells whether LF follows.
    } else if (lf != nullptr) {
      std::size_t posicao = static_cast<std::size_t>(lf - base);
      linha = Entrega(inicio_, posicao);
      inicio_ = posicao + 1;
      return true;
    }
    if (!Reabastece()) {
      if (cr != nullptr) continue;  // the end of the file: the CR ends its line
      if (inicio_ == fim_) return false;
      linha = Entrega(inicio_, fim_);
      inicio_ = fim_;
      return true;
    }
  }
}

}  // namespace versalto
