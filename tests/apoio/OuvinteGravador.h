#pragma once

// A table listener for tests: writes down every call it gets, one short text each.

#include <string>
#include <vector>

#include "model/TabelaParametrizacao.h"

namespace versalto::teste {

class OuvinteGravador : public OuvinteTabela {
 public:
  void AntesDeReiniciar() override { avisos.push_back("antes de reiniciar"); }
  void Reiniciada() override { avisos.push_back("reiniciada"); }
  void AntesDeIncluir(std::size_t linha) override {
    avisos.push_back("antes de incluir " + std::to_string(linha));
  }
  void Incluida(std::size_t linha) override {
    avisos.push_back("incluida " + std::to_string(linha));
  }
  void CelulaAlterada(std::size_t linha, ColunaTabela coluna) override {
    avisos.push_back("celula " + std::to_string(linha) + " " + std::string(Definicao(coluna).nome));
  }

  // The calls so far; forgets them.
  std::vector<std::string> Toma() { return std::exchange(avisos, {}); }

  std::vector<std::string> avisos;
};

}  // namespace versalto::teste
