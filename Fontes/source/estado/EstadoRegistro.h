#pragma once

// What lives between the fields of one record: the value of every target field, the record's
// error text and number, the key values and the emission date the shipment date is checked
// against. The key values outlive the record: a field validated before its key field sees the
// previous record's value.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/Catalogo.h"
#include "support/Regional.h"

namespace versalto {

struct EstadoRegistro {
  // Valores: one text per catalogue field, in ORDEM order (IdCampo).
  std::array<std::string, kQuantidadeCampos> valores;
  // "Linha N:" then, per problem, a carriage return and the problem's line; empty when valid.
  std::string erros;
  int64_t numero = 0;

  std::string numeroDocumento;
  std::string ramoAtual;
  std::string cpfMotoristaAtual;

  // The record's emission date (the per-record reference date); none at the start of a record.
  std::optional<Data> dataReferencia;

  std::string& Valor(IdCampo id) { return valores[static_cast<std::size_t>(id)]; }
  const std::string& Valor(IdCampo id) const { return valores[static_cast<std::size_t>(id)]; }

  // Before each source record: every slot and the error text emptied (capacity kept).
  void IniciaRegistro(int64_t numeroRegistro);
};

}  // namespace versalto
