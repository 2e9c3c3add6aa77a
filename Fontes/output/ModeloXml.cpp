#include "output/ModeloXml.h"

#include <sys/stat.h>

#include <utility>

#include "support/Arquivos.h"

namespace versalto {

bool ModeloXml::Marca::operator==(const Marca& o) const {
  return dispositivo == o.dispositivo && inode == o.inode && tamanho == o.tamanho &&
         modificacao.tv_sec == o.modificacao.tv_sec && modificacao.tv_nsec == o.modificacao.tv_nsec;
}

ModeloXml::ModeloXml(std::filesystem::path caminho) : caminho_(std::move(caminho)) {}

const std::string& ModeloXml::Texto() {
  struct stat estado {};
  if (::stat(caminho_.c_str(), &estado) != 0 || !S_ISREG(estado.st_mode)) {
    valida_ = false;
    texto_ = LeArquivo(caminho_, kTamanhoMaximoModeloXml);  // throws with the reason
    return texto_;
  }
  Marca atual{static_cast<uint64_t>(estado.st_dev), static_cast<uint64_t>(estado.st_ino),
              static_cast<int64_t>(estado.st_size), estado.st_mtim};
  if (!valida_ || !(atual == lida_)) {
    valida_ = false;
    texto_ = LeArquivo(caminho_, kTamanhoMaximoModeloXml);
    lida_ = atual;
    valida_ = true;
  }
  return texto_;
}

}  // namespace versalto
