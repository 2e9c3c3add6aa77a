#include "source/texto/ArquivoTexto.h"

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
  std::unique_ptr<std::FILE, FechaArquivo> f(
      std::filesystem::is_directory(caminho, erro) ? nullptr : std::fopen(caminho.c_str(), "rb"));
  // What cannot be opened fails with the shared wording of file failures.
  if (!f) return LeArquivo(caminho);
  std::string bytes;
  try {
    // One read into a buffer of the file's size; a file that grew meanwhile is read on.
    auto tamanho = std::filesystem::file_size(caminho, erro);
    std::size_t usados = 0;
    bytes.resize(erro ? std::size_t{1} << 16 : static_cast<std::size_t>(tamanho) + 1);
    while (std::size_t lidos =
               std::fread(bytes.data() + usados, 1, bytes.size() - usados, f.get())) {
      usados += lidos;
      if (usados == bytes.size()) bytes.resize(bytes.size() * 2);
    }
    bytes.resize(usados);
  } catch (const std::bad_alloc&) {
    throw FalhaArquivo(std::string("Memória insuficiente para carregar o arquivo '"_cp) +
                       TextoDoCaminho(caminho) + "'.");
  }
  if (std::ferror(f.get())) ArquivoTexto::FalhaLeitura(TextoDoCaminho(caminho));
  return bytes;
}

}  // namespace

ArquivoTexto ArquivoTexto::Le(const std::filesystem::path& caminho) {
  return DeBytes(LeBytes(caminho), TextoDoCaminho(caminho));
}

ArquivoTexto ArquivoTexto::DeBytes(std::string bytes, std::string_view nome) {
  if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr) FalhaCaracteresNulos(nome);
  ArquivoTexto a;
  try {
    if (PareceUtf8(bytes)) {
      a.texto_ = Utf8ParaCp1252(bytes);
      a.codificacao_ = Codificacao::Utf8;
    } else {
      a.texto_ = std::move(bytes);
    }
    a.IndexaLinhas(nome);
  } catch (const std::bad_alloc&) {
    throw FalhaArquivo(std::string("Memória insuficiente para carregar o arquivo '"_cp) +
                       std::string(nome) + "'.");
  }
  return a;
}

void ArquivoTexto::IndexaLinhas(std::string_view nome) {
  const char* p = texto_.data();
  const std::size_t n = texto_.size();
  inicios_.clear();
  std::size_t inicio = 0;
  auto fechaLinha = [&](std::size_t fim, std::size_t proximo) {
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
    while (const auto* cr = static_cast<const char*>(std::memchr(p + i, '\r', fimTrecho - i))) {
      const auto posicao = static_cast<std::size_t>(cr - p);
      if (lf && posicao + 1 == fimTrecho) break;
      fechaLinha(posicao, posicao + 1);
      i = posicao + 1;
    }
    if (!lf) {
      if (inicio < n) fechaLinha(n, n);
      break;
    }
    const bool crlf = fimTrecho > inicio && p[fimTrecho - 1] == '\r';
    fechaLinha(crlf ? fimTrecho - 1 : fimTrecho, fimTrecho + 1);
  }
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

bool ArquivoTexto::RemoveUltimaLinhaEmBranco() {
  std::size_t n = QuantidadeLinhas();
  if (n == 0 || !TrimView(Linha(n - 1)).empty()) return false;
  inicios_.pop_back();  // the old end; the removed line's start becomes the end
  return true;
}

void ArquivoTexto::FalhaLeitura(std::string_view nome) {
  throw FalhaArquivo(std::string("Não foi possível ler o arquivo '"_cp) + std::string(nome) + "'.");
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
  return texto_.capacity() + inicios_.capacity() * sizeof(uint64_t);
}

}  // namespace versalto
