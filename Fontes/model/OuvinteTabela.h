#pragma once

// What a parametrization table tells those who watch it, so that a view can follow the table
// (a table model of the windows brackets its own reset and insertion around the calls that
// come in pairs). Rows are 0-based, in ORDEM order. Every call comes after the table has
// checked the change, so a pair is never left open by a refusal. A listener must not add or
// remove listeners while it is being told.

#include <cstddef>

namespace versalto {

enum class ColunaTabela : int;

class OuvinteTabela {
 public:
  virtual ~OuvinteTabela() = default;

  // The whole table is about to be replaced (emptied, rebuilt, loaded, or a row moved to
  // another place), and has been.
  virtual void AntesDeReiniciar() {}
  virtual void Reiniciada() {}
  // A row is about to be added at `linha`, and has been.
  virtual void AntesDeIncluir(std::size_t /*linha*/) {}
  virtual void Incluida(std::size_t /*linha*/) {}
  // One cell holds a new value.
  virtual void CelulaAlterada(std::size_t /*linha*/, ColunaTabela /*coluna*/) {}

 protected:
  OuvinteTabela() = default;
  OuvinteTabela(const OuvinteTabela&) = default;
  OuvinteTabela& operator=(const OuvinteTabela&) = default;
};

}  // namespace versalto
