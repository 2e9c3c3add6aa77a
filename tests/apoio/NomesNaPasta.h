#pragma once

// The names of the entries of a folder, sorted; none when the folder does not exist.

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace versalto::teste {

inline std::vector<std::string> NomesNaPasta(const std::filesystem::path& pasta) {
  std::vector<std::string> nomes;
  std::error_code erro;
  for (const auto& e : std::filesystem::directory_iterator(pasta, erro))
    nomes.push_back(e.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

}  // namespace versalto::teste
