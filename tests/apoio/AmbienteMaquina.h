#pragma once

// A machine for tests: the program folder P in a fresh temporary folder (root/prog, so P/.. is
// the test's own root), a clock the test sets, and a computer name and network the test
// chooses. Everything is restored when it goes out of scope.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PastaTemporaria.h"
#include "support/Logs.h"
#include "support/Plataforma.h"

namespace versalto::teste {

class AmbienteMaquina {
 public:
  AmbienteMaquina() : raiz(PastaTemporariaNova()), pasta(raiz / "prog") {
    std::filesystem::create_directories(pasta);
    DefinePastaPrograma(pasta);
    DefineRelogio([this] { return instante; });
    DefineNomeComputador("PC01");
    DefineRedePresente(true);
    EsqueceFalhaLogGeral();
  }
  ~AmbienteMaquina() {
    DefinePastaPrograma({});
    DefineRelogio({});
    DefineNomeComputador(std::nullopt);
    DefineRedePresente(std::nullopt);
    EsqueceFalhaLogGeral();
    std::error_code ignorado;
    std::filesystem::remove_all(raiz, ignorado);
  }
  AmbienteMaquina(const AmbienteMaquina&) = delete;
  AmbienteMaquina& operator=(const AmbienteMaquina&) = delete;

  // The whole file as bytes; "" when it does not exist.
  static std::string Conteudo(const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path raiz;
  std::filesystem::path pasta;  // P
  DataHora instante{Data{2025, 4, 11}, Hora{10, 20, 30}};
};

}  // namespace versalto::teste
