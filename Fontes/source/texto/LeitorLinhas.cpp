/*
 * Reads a text file line by line through one growing buffer, after a full pass that settles the
 * line count and the decoding. The constructor runs Examina over the whole file through FonteTexto
 * and ExameTexto, records the bytes seen and the file's fstat identity, then rewinds. Proxima
 * finds each break in the buffer, Reabastece compacts and refills it, and Entrega decodes and
 * checks each line. FalhaFonteAlterada is thrown when the run reads more or fewer bytes than the
 * pass saw, or when the file's identity has changed at the end.
 */
#include "source/texto/LeitorLinhas.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>

#include "source/texto/ArquivoTexto.h"
#include "source/texto/ExameTexto.h"
#include "support/Arquivos.h"
#include "support/Texto.h"

namespace versalto {

namespace {

constexpr std::size_t kBloco = std::size_t{1} << 20;

}  // namespace

LeitorLinhas::LeitorLinhas(const std::filesystem::path& caminho)
    : arquivo_(caminho), caminho_(caminho), nome_(TextoDoCaminho(caminho)) {
  buffer_.resize(kBloco);
  Examina();
}

void LeitorLinhas::Examina() {
  ::posix_fadvise(arquivo_.Descritor(), 0, 0, POSIX_FADV_SEQUENTIAL);
  ExameTexto exame(nome_);
  // The bytes counted here are those FonteTexto gives (UTF-8 for a UTF-16 file), the same units
  // the run later counts in bytesLidos_.
  while (const std::size_t tamanho = arquivo_.Le(buffer_.data(), buffer_.size())) {
    exame.Bloco(std::string_view(buffer_.data(), tamanho));
    bytesExaminados_ += tamanho;
  }
  marca_ = MarcaAtual();
  exame.Conclui();
  utf8_ = exame.Utf8();
  quantidadeLinhas_ = exame.QuantidadeLinhas();
  // With no lines, Reabastece never reads, so a file that holds only a byte order mark yields
  // nothing.
  if (quantidadeLinhas_ == 0) fimArquivo_ = true;
  arquivo_.VoltaAoInicio();
}

bool LeitorLinhas::Reabastece() {
  if (fimArquivo_) return false;
  if (inicio_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + inicio_, fim_ - inicio_);
    fim_ -= inicio_;
    inicio_ = 0;
  }
  // A full buffer holding one unfinished line doubles, up to the longest allowed line plus a CR
  // LF. Without UTF-8, a 1 MiB buffer grows to 2 MiB, which exceeds 1 MiB + 2, so the next time it
  // fills the line fails.
  if (fim_ == buffer_.size()) {
    // A decoded UTF-8 line is shorter than its bytes: room for the longest one.
    std::size_t limite = (utf8_ ? 4 : 1) * ArquivoTexto::kTamanhoMaximoLinha + 2;
    if (buffer_.size() > limite) ArquivoTexto::FalhaLinhaLonga(linhasLidas_ + 1, nome_);
    buffer_.resize(buffer_.size() * 2);
  }
  const std::size_t lidos = arquivo_.Le(buffer_.data() + fim_, buffer_.size() - fim_);
  bytesLidos_ += lidos;
  if (lidos == 0) {
    // Lines counted on opening that never came, or bytes that were not there: the run would
    // convert another file than the one it counted.
    if (bytesLidos_ < bytesExaminados_) FalhaAlterado("terminou antes do tamanho que tinha");
    fimArquivo_ = true;
    ConfereInalterado();
    return false;
  }
  if (bytesLidos_ > bytesExaminados_) FalhaAlterado("cresceu");
  fim_ += lidos;
  return true;
}

LeitorLinhas::Marca LeitorLinhas::MarcaAtual() const {
  struct stat estado {};
  if (::fstat(arquivo_.Descritor(), &estado) != 0) return {};
  return Marca{static_cast<uint64_t>(estado.st_dev), static_cast<uint64_t>(estado.st_ino),
               static_cast<int64_t>(estado.st_size), static_cast<int64_t>(estado.st_mtim.tv_sec),
               static_cast<int64_t>(estado.st_mtim.tv_nsec)};
}

void LeitorLinhas::ConfereInalterado() const {
  Marca atual = MarcaAtual();
  // Size is compared first so it gets its own message; the comparison of the whole Marca then
  // catches a rewrite that kept the same size.
  if (atual.tamanho != marca_.tamanho) FalhaAlterado("mudou de tamanho");
  if (!(atual == marca_)) FalhaAlterado("foi regravado");
  struct stat estado {};
  // The open descriptor still shows the old file after a rename or removal, so the path is looked
  // up again.
  if (::stat(caminho_.c_str(), &estado) != 0) FalhaAlterado("foi removido");
  if (static_cast<uint64_t>(estado.st_dev) != marca_.dispositivo ||
      static_cast<uint64_t>(estado.st_ino) != marca_.inode) {
    FalhaAlterado("foi substituído por outro"_cp);
  }
}

void LeitorLinhas::FalhaAlterado(std::string_view motivo) const {
  throw FalhaFonteAlterada("O arquivo \"" + nome_ + "\" " + std::string(motivo) +
                           std::string(" durante a conversão; a conversão foi cancelada. Converta "
                                       "de novo quando o arquivo estiver completo."_cp));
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
  // Checked after decoding, so a UTF-8 line of up to four times the limit in bytes may still pass.
  if (linha.size() > ArquivoTexto::kTamanhoMaximoLinha) {
    ArquivoTexto::FalhaLinhaLonga(linhasLidas_, nome_);
  }
  return linha;
}

bool LeitorLinhas::Proxima(std::string_view& linha) {
  for (;;) {
    // base is taken again on each turn because Reabastece may reallocate the buffer.
    const char* base = buffer_.data();
    std::size_t n = fim_ - inicio_;
    const char* p = base + inicio_;
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', n));
    std::size_t ate = lf != nullptr ? static_cast<std::size_t>(lf - p) : n;
    // The CR is looked for only before the first LF, so whichever break comes first ends the line.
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
