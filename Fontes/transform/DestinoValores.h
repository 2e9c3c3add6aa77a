#pragma once

// Where extraction hands each raw field value of a record: the run's Validador, or whatever a
// test or a benchmark puts in its place.

#include <cstddef>
#include <string_view>

namespace versalto {

class DestinoValores {
 public:
  virtual ~DestinoValores() = default;
  // The raw value of parametrization row `linha` (0-based, ORDEM order) of the current record.
  virtual void Valida(std::size_t linha, std::string_view valor) = 0;
};

}  // namespace versalto
