/*
 * Loads a text file and indexes its lines. Le reads the raw bytes and DeBytes rejects any NUL
 * byte. It then converts text that looks like UTF-8 to Windows-1252 and keeps other bytes as they
 * are. IndexaLinhas records each line's start plus one final entry for the text's end, so line i
 * spans inicios_[i] to inicios_[i+1]. Linha cuts the break off that span, and
 * RemoveUltimaLinhaEmBranco drops a blank last line by removing the end entry.
 */
#include "source/ArquivoTexto.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto {

namespace {

struct FechaArquivo {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string LeBytes(const std::filesystem::path& caminho) {
  std::error_code erro;
  // Directories are not opened, so they take the same path as a file that cannot be opened.
  std::unique_ptr<std::FILE, FechaArquivo> f(
      std::filesystem::is_directory(caminho, erro) ? nullptr : std::fopen(caminho.c_str(), "rb"));
  // What cannot be opened fails with the shared wording of file failures.
  if (!f) return LeArquivo(caminho);
  std::string bytes;
  try {
    auto tamanho = std::filesystem::file_size(caminho, erro);
    // The size only sets the reservation; if it cannot be read, the string grows as blocks arrive.
    if (!erro) bytes.reserve(static_cast<std::size_t>(tamanho));
    char bloco[1 << 16];
    std::size_t lidos;
    while ((lidos = std::fread(bloco, 1, sizeof bloco, f.get())) > 0)
      bytes.append(bloco, lidos);
  } catch (const std::bad_alloc&) {
    throw FalhaArquivo(std::string("Memória insuficiente para carregar o arquivo '"_cp) +
                       TextoDoCaminho(caminho) + "'.");
  }
  // fread returns 0 both at the end and on error, and only ferror tells the two apart.
  if (std::ferror(f.get())) {
    throw FalhaArquivo(std::string("Não foi possível ler o arquivo '"_cp) +
                       TextoDoCaminho(caminho) + "'.");
  }
  return bytes;
}

}  // namespace

ArquivoTexto ArquivoTexto::Le(const std::filesystem::path& caminho) {
  return DeBytes(LeBytes(caminho), TextoDoCaminho(caminho));
}

ArquivoTexto ArquivoTexto::DeBytes(std::string bytes, std::string_view nome) {
  if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr) {
    throw FalhaFormato(std::string("O arquivo '"_cp) + std::string(nome) +
                       std::string("' não é um arquivo de texto: contém caracteres nulos."_cp));
  }
  ArquivoTexto a;
  // Example: UTF-8 bytes C3 A9 become the single Windows-1252 byte E9.
  a.texto_ = PareceUtf8(bytes) ? Utf8ParaCp1252(bytes) : std::move(bytes);
  a.IndexaLinhas(nome);
  return a;
}

void ArquivoTexto::IndexaLinhas(std::string_view nome) {
  const char* p = texto_.data();
  const std::size_t n = texto_.size();
  inicios_.clear();
  std::size_t inicio = 0;
  auto fechaLinha = [&](std::size_t fim, std::size_t proximo) {
    // The length excludes the break; the line number is the count of starts pushed so far plus
    // one.
    if (fim - inicio > kTamanhoMaximoLinha) {
      throw FalhaFormato(
          "A linha " + FormataMilhar(static_cast<int64_t>(inicios_.size()) + 1) + " do arquivo '" +
          std::string(nome) + "' tem mais de " +
          FormataMilhar(static_cast<int64_t>(kTamanhoMaximoLinha)) +
          std::string(" caracteres: o arquivo não é um texto do tipo escolhido."_cp));
    }
    inicios_.push_back(inicio);
    inicio = proximo;
  };
  std::size_t i = 0;
  while (i < n) {
    char c = p[i];
    if (c == '\n') {
      fechaLinha(i, i + 1);
    } else if (c == '\r') {
      // "a\r\nb" closes the first line at 1 and starts the next at 3, so the pair counts as one
      // break.
      std::size_t proximo = (i + 1 < n && p[i + 1] == '\n') ? i + 2 : i + 1;
      fechaLinha(i, proximo);
      i = proximo;
      continue;
    }
    ++i;
  }
  // A last line without a break still counts, and a text ending in a break gets no empty extra
  // line: "a\nb" gives starts 0 and 2, then the end 3.
  if (inicio < n) fechaLinha(n, n);
  // The end entry lets Linha read inicios_[i + 1] for the last line too.
  inicios_.push_back(n);
}

std::string_view ArquivoTexto::Linha(std::size_t i) const {
  std::size_t inicio = inicios_[i];
  std::size_t fim = inicios_[i + 1];
  // What lies between two starts is the line and its break (CR LF, LF or CR).
  if (fim > inicio && texto_[fim - 1] == '\n') --fim;
  // The LF is removed first and then the CR, which covers CR LF, a lone LF and a lone CR.
  if (fim > inicio && texto_[fim - 1] == '\r') --fim;
  return std::string_view(texto_).substr(inicio, fim - inicio);
}

bool ArquivoTexto::RemoveUltimaLinhaEmBranco() {
  std::size_t n = QuantidadeLinhas();
  // A line made only of whitespace counts as blank, and an empty file removes nothing.
  if (n == 0 || !TrimView(Linha(n - 1)).empty()) return false;
  inicios_.pop_back();  // the old end; the removed line's start becomes the end
  return true;
}

std::size_t ArquivoTexto::MemoriaUsada() const {
  // Counts reserved capacity rather than size for both buffers.
  return texto_.capacity() + inicios_.capacity() * sizeof(uint64_t);
}

}  // namespace versalto
