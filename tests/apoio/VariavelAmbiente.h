#pragma once

// An environment variable set (or removed) for one test, restored afterwards.

#include <stdlib.h>

#include <optional>
#include <string>

namespace versalto::teste {

class VariavelAmbiente {
 public:
  // nullopt removes the variable.
  VariavelAmbiente(std::string variavel, const std::optional<std::string>& valor)
      : nome(std::move(variavel)) {
    if (const char* antes = ::getenv(nome.c_str())) anterior = antes;
    if (valor) {
      ::setenv(nome.c_str(), valor->c_str(), 1);
    } else {
      ::unsetenv(nome.c_str());
    }
  }
  ~VariavelAmbiente() {
    if (anterior) {
      ::setenv(nome.c_str(), anterior->c_str(), 1);
    } else {
      ::unsetenv(nome.c_str());
    }
  }
  VariavelAmbiente(const VariavelAmbiente&) = delete;
  VariavelAmbiente& operator=(const VariavelAmbiente&) = delete;

 private:
  std::string nome;
  std::optional<std::string> anterior;
};

}  // namespace versalto::teste
