#pragma once

// A fresh, empty folder of the test's own under the system's temporary folder.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace versalto::teste {

inline std::filesystem::path PastaTemporariaNova() {
  std::string modelo = (std::filesystem::temp_directory_path() / "versalto-XXXXXX").string();
  if (::mkdtemp(modelo.data()) == nullptr) throw std::runtime_error("mkdtemp");
  return modelo;
}

}  // namespace versalto::teste
