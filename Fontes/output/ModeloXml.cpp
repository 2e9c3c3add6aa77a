/*
 * Loads an XML template file and caches its text, re-reading it only when the file's stat mark
 * changes. After a read, line endings are turned into CRLF and the text is split into pieces. Each
 * piece is a literal run followed by the index of one of the known placeholders, and the last
 * piece has index -1.
 */
#include "output/ModeloXml.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "support/Arquivos.h"

namespace versalto {

// Every line ending (CR, LF or CRLF) becomes CRLF, and a last line without an ending also gets
// one. For example, "a\nb" gives "a\r\nb\r\n".
std::string LinhasComCrLf(std::string_view texto) {
  std::string r;
  r.reserve(texto.size() + texto.size() / 32 + 2);
  std::size_t i = 0;
  while (i < texto.size()) {
    std::size_t fim = texto.find_first_of("\r\n", i);
    if (fim == std::string_view::npos) fim = texto.size();
    r.append(texto.substr(i, fim - i));
    r.append("\r\n");
    if (fim < texto.size() && texto[fim] == '\r' && fim + 1 < texto.size() &&
        texto[fim + 1] == '\n') {
      ++fim;
    }
    i = fim + 1;
  }
  return r;
}

bool ModeloXml::Marca::operator==(const Marca& o) const {
  // Device, inode, size and the modification time to the nanosecond must all match for the cached
  // text to count as current.
  return dispositivo == o.dispositivo && inode == o.inode && tamanho == o.tamanho &&
         modificacao.tv_sec == o.modificacao.tv_sec && modificacao.tv_nsec == o.modificacao.tv_nsec;
}

ModeloXml::ModeloXml(std::filesystem::path caminho, std::span<const std::string_view> marcadores)
    : caminho_(std::move(caminho)), marcadores_(marcadores) {}

const std::string& ModeloXml::Texto() {
  struct stat estado {};
  if (::stat(caminho_.c_str(), &estado) != 0 || !S_ISREG(estado.st_mode)) {
    valida_ = false;
    Le();  // throws with the reason
    return texto_;
  }
  Marca atual{static_cast<uint64_t>(estado.st_dev), static_cast<uint64_t>(estado.st_ino),
              static_cast<int64_t>(estado.st_size), estado.st_mtim};
  if (!valida_ || !(atual == lida_)) {
    // Clearing the flag first means that a read which throws leaves the cache invalid, so the next
    // call reads the file again.
    valida_ = false;
    Le();
    lida_ = atual;
    valida_ = true;
  }
  return texto_;
}

void ModeloXml::Le() {
  // Clearing the pieces first means that a failed read, or a template Prepara rejects, leaves no
  // pieces.
  pecas_.reset();
  texto_ = LeArquivo(caminho_, kTamanhoMaximoModeloXml);
  Prepara();
}

// Each "[" is paired with the next bracket: a "]" closes a candidate placeholder, another "["
// means nesting, and then the template has no pieces.
void ModeloXml::Prepara() {
  codificacao_ = CodificacaoDoModelo(texto_);
  // The pieces are views into linhas_, so they hold only until the next read.
  linhas_ = LinhasComCrLf(texto_);
  std::string_view s = linhas_;
  std::vector<Peca> pecas;
  std::size_t literal = 0;  // where the current literal piece starts
  std::size_t i = 0;
  while ((i = s.find('[', i)) != std::string_view::npos) {
    std::size_t proximo = s.find_first_of("[]", i + 1);
    if (proximo == std::string_view::npos) break;
    if (s[proximo] == '[') return;
    std::string_view marcador = s.substr(i, proximo + 1 - i);
    // A marker matches only as exact text, brackets included. Bracketed text that is not a marker
    // stays inside the literal.
    auto achado = std::find(marcadores_.begin(), marcadores_.end(), marcador);
    if (achado != marcadores_.end()) {
      pecas.push_back(
          {s.substr(literal, i - literal), static_cast<int>(achado - marcadores_.begin())});
      literal = proximo + 1;
    }
    i = proximo + 1;
  }
  // The tail after the last marker is written as a piece with -1. A "[" with nothing closing it
  // also stays in this tail.
  pecas.push_back({s.substr(literal), -1});
  pecas_ = std::move(pecas);
}

}  // namespace versalto
