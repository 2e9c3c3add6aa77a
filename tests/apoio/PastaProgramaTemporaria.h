#pragma once

// A fresh, empty program folder P for one test: created under the system's temporary folder,
// made P for the test's duration, removed afterwards.

#include <filesystem>

#include "PastaTemporaria.h"
#include "support/Plataforma.h"

namespace versalto::teste {

class PastaProgramaTemporaria {
 public:
  PastaProgramaTemporaria() : caminho(PastaTemporariaNova()) { DefinePastaPrograma(caminho); }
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
