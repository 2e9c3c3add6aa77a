/*
 * Loads a text into one byte string and a table of line starts. Le reads the file in blocks and
 * gives each block to ExameTexto, which gathers starts into the same table. When the examination
 * finds UTF-8, the bytes are converted to Windows-1252 and indexed again by IndexaLinhas;
 * otherwise the bytes and the examination's starts are kept. DeBytes works from bytes already in
 * memory: it first decodes text that carries a UTF-16 mark, then refuses nulls and picks the
 * encoding. After IndexaLinhas the table ends with the text's size, so line i runs from
 * inicios_[i] to inicios_[i + 1].
 */
#include "source/texto/ArquivoTexto.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "source/texto/ExameTexto.h"
#include "source/texto/FonteTexto.h"
#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// The read block, 2^20 bytes.
constexpr std::size_t kBloco = std::size_t{1} << 20;

// An allocation failure while loading becomes a FalhaArquivo that names the file.
[[noreturn]] void FalhaMemoria(std::string_view nome) {
  throw FalhaArquivo(std::string("Memória insuficiente para carregar o arquivo '"_cp) +
                     std::string(nome) + "'.");
}

}  // namespace

ArquivoTexto ArquivoTexto::Le(const std::filesystem::path& caminho) {
  const std::string nome = TextoDoCaminho(caminho);
  FonteTexto arquivo(caminho);
  // The size is checked before anything is read.
  if (arquivo.Tamanho() > kTamanhoMaximoArquivo) FalhaArquivoGrande(caminho, kTamanhoMaximoArquivo);
  std::vector<uint64_t> inicios;
  ExameTexto exame(nome, &inicios);
  std::string bytes;
  try {
    // Room for the file's size, taken page by page as blocks are read, so that the first bad
    // block refuses the file before the rest costs anything; a file that grows meanwhile is read
    // on, up to the limit.
    bytes.reserve(static_cast<std::size_t>(arquivo.Tamanho()) + 1);
    std::size_t usados = 0;
    for (;;) {
      const std::size_t espaco = bytes.capacity() - usados;
      // For a 3 MiB file the reads are three blocks of 1 MiB and then a 1-byte slot that reads
      // nothing. Once the capacity is used up, a whole block is added instead.
      bytes.resize(usados + std::min(kBloco, espaco > 0 ? espaco : kBloco));
      const std::size_t lidos = arquivo.Le(bytes.data() + usados, bytes.size() - usados);
      if (lidos == 0) break;
      exame.Bloco(std::string_view(bytes).substr(usados, lidos));
      usados += lidos;
      // The check runs after each block, so a file that grows stops once it passes the limit.
      if (usados > kTamanhoMaximoArquivo) FalhaArquivoGrande(caminho, kTamanhoMaximoArquivo);
    }
    // Drops the unread tail that the last resize added.
    bytes.resize(usados);
  } catch (const std::bad_alloc&) {
    FalhaMemoria(nome);
  }
  exame.Conclui();
  if (exame.Utf8()) {
    ArquivoTexto a = Examinado(std::move(bytes), true, nome);
    // The UTF-16 byte order is recorded when the source reports one.
    if (arquivo.Utf16()) {
      a.codificacao_ =
          *arquivo.Utf16() == OrdemUtf16::LE ? Codificacao::Utf16LE : Codificacao::Utf16BE;
    }
    return a;
  }
  // Not decoded: the lines the examination found are the text's.
  ArquivoTexto a;
  a.texto_ = std::move(bytes);
  a.inicios_ = std::move(inicios);
  return a;
}

ArquivoTexto ArquivoTexto::DeBytes(std::string bytes, std::string_view nome) {
  // Text with a UTF-16 mark is decoded to UTF-8 as a whole, then goes through DeBytes again, so
  // the null check and the conversion act on the decoded text.
  if (std::optional<OrdemUtf16> ordem = DecodificadorUtf16::OrdemPelaMarca(bytes)) {
    std::string utf8;
    DecodificadorUtf16 decodificador(*ordem);
    decodificador.Converte(bytes, utf8);
    decodificador.Conclui(utf8);
    ArquivoTexto a = DeBytes(std::move(utf8), nome);
    a.codificacao_ = *ordem == OrdemUtf16::LE ? Codificacao::Utf16LE : Codificacao::Utf16BE;
    return a;
  }
  // Any null byte refuses the text before it is converted or indexed.
  if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr) FalhaCaracteresNulos(nome);
  const bool utf8 = PareceUtf8(bytes);
  return Examinado(std::move(bytes), utf8, nome);
}

ArquivoTexto ArquivoTexto::Examinado(std::string bytes, bool utf8, std::string_view nome) {
  ArquivoTexto a;
  try {
    if (utf8) {
      a.texto_ = Utf8ParaCp1252(bytes);
      a.codificacao_ = Codificacao::Utf8;
    } else {
      a.texto_ = std::move(bytes);
    }
    a.IndexaLinhas(nome);
  } catch (const std::bad_alloc&) {
    FalhaMemoria(nome);
  }
  return a;
}

void ArquivoTexto::IndexaLinhas(std::string_view nome) {
  const char* p = texto_.data();
  const std::size_t n = texto_.size();
  inicios_.clear();
  std::size_t inicio = 0;
  auto fechaLinha = [&](std::size_t fim, std::size_t proximo) {
    // The length is checked before the start is stored, so the line number is the count of lines
    // so far + 1.
    if (fim - inicio > kTamanhoMaximoLinha) {
      FalhaLinhaLonga(static_cast<int64_t>(inicios_.size()) + 1, nome);
    }
    inicios_.push_back(inicio);
    inicio = proximo;
  };
  // Lines run from LF to LF; a CR inside a run is a break of its own unless the LF follows it.
  while (inicio < n) {
    const auto* lf = static_cast<const char*>(std::memchr(p + inicio, '\n', n - inicio));
    const std::size_t fimTrecho = lf ? static_cast<std::size_t>(lf - p) : n;
    std::size_t i = inicio;
    // For "a\rb\r\nc" the lone CR closes "a"; the CR before the LF is left for the CR LF case
    // below, which closes "b"; then "c" closes at the end. The starts are 0, 2, 5 and 6.
    while (const auto* cr = static_cast<const char*>(std::memchr(p + i, '\r', fimTrecho - i))) {
      const auto posicao = static_cast<std::size_t>(cr - p);
      if (lf && posicao + 1 == fimTrecho) break;
      fechaLinha(posicao, posicao + 1);
      i = posicao + 1;
    }
    if (!lf) {
      // The last line has no break; a text that ends in a break adds no empty line after it.
      if (inicio < n) fechaLinha(n, n);
      break;
    }
    const bool crlf = fimTrecho > inicio && p[fimTrecho - 1] == '\r';
    fechaLinha(crlf ? fimTrecho - 1 : fimTrecho, fimTrecho + 1);
  }
  // The closing entry, the text's size, gives the last line its end.
  inicios_.push_back(n);
}

std::string_view ArquivoTexto::Linha(std::size_t i) const {
  std::size_t inicio = inicios_[i];
  std::size_t fim = inicios_[i + 1];
  // What lies between two starts is the line and its break (CR LF, LF or CR).
  if (fim > inicio && texto_[fim - 1] == '\n') --fim;
  if (fim > inicio && texto_[fim - 1] == '\r') --fim;
  return std::string_view(texto_).substr(inicio, fim - inicio);
}

std::string_view ArquivoTexto::NomeCodificacao(Codificacao codificacao) {
  switch (codificacao) {
    case Codificacao::Utf8:
      return "UTF-8";
    case Codificacao::Utf16LE:
      return "UTF-16 LE";
    case Codificacao::Utf16BE:
      return "UTF-16 BE";
    case Codificacao::Windows1252:
      break;
  }
  // Windows-1252, and any value not named above, gets this name.
  return "Windows-1252";
}

bool ArquivoTexto::RemoveUltimaLinhaEmBranco() {
  std::size_t n = QuantidadeLinhas();
  // The last line counts as blank when TrimView leaves nothing of it.
  if (n == 0 || !TrimView(Linha(n - 1)).empty()) return false;
  inicios_.pop_back();  // the old end; the removed line's start becomes the end
  return true;
}

void ArquivoTexto::FalhaCaracteresNulos(std::string_view nome) {
  throw FalhaFormato(std::string("O arquivo '"_cp) + std::string(nome) +
                     std::string("' não é um arquivo de texto: contém caracteres nulos."_cp));
}

void ArquivoTexto::FalhaLinhaLonga(int64_t numero, std::string_view nome) {
  throw FalhaFormato("A linha " + FormataMilhar(numero) + " do arquivo '" + std::string(nome) +
                     "' tem mais de " + FormataMilhar(static_cast<int64_t>(kTamanhoMaximoLinha)) +
                     std::string(" caracteres: o arquivo não é um texto do tipo escolhido."_cp));
}

std::size_t ArquivoTexto::MemoriaUsada() const {
  // Counts the capacities reserved, not the sizes used.
  return texto_.capacity() + inicios_.capacity() * sizeof(uint64_t);
}

}  // namespace versalto
