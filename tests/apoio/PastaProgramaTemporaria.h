#pragma once

// A fresh, empty program folder P for one test: created under the system's temporary folder,
// made P for the test's duration, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/Plataforma.h"

namespace versalto::teste {

class PastaProgramaTemporaria {
 public:
  PastaProgramaTemporaria() {
    std::string modelo = (std::filesystem::temp_directory_path() / "versalto-XXXXXX").string();
    if (::mkdtemp(modelo.data()) == nullptr) throw std::runtime_error("mkdtemp");
    caminho = modelo;
    DefinePastaPrograma(caminho);
  }
  ~PastaProgramaTemporaria() {
    DefinePastaPrograma({});
    std::error_code erro;
    std::filesystem::remove_all(caminho, erro);
  }
  PastaProgramaTemporaria(const PastaProgramaTemporaria&) = delete;
  PastaProgramaTemporaria& operator=(const PastaProgramaTemporaria&) = delete;

  const std::filesystem::path& operator()() const { return caminho; }

 private:
  std::filesystem::path caminho;
};

}  // namespace versalto::teste
