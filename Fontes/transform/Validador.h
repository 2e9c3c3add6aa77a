#pragma once

// The validators of one run: prepared once from the parametrization table, then called for every
// field of every record. Valida(i, valor) applies row i's condition list and format, checks the
// value by its type family and the insurer's rules, appends problem lines to the record's error
// text and stores the final value in the record's slot for the row's CAMPO.

#include <cstddef>
#include <memory>
#include <string_view>

#include "model/TabelaParametrizacao.h"
#include "source/estado/EstadoRegistro.h"
#include "support/Interacao.h"
#include "support/TiposArquivo.h"
#include "transform/DestinoValores.h"

namespace versalto {

class Validador final : public DestinoValores {
 public:
  // The table, the record state and the dialogs must outlive the validator; the table must not
  // change while it is in use. `anoAtual` places two-digit years.
  Validador(const TabelaParametrizacao& tabela, TipoSaida saida, EstadoRegistro& registro,
            Dialogos& interacao, int anoAtual);
  ~Validador();
  Validador(const Validador&) = delete;
  Validador& operator=(const Validador&) = delete;

  // Validates and stores the raw value of row `linha` (0-based, ORDEM order) for the current
  // record (registro.numero, registro.erros). A row whose TIPO has no family is skipped.
  // Throws Falha for a malformed condition list or a text type without its "(n)".
  void Valida(std::size_t linha, std::string_view valor) override;

 private:
  struct Implementacao;
  std::unique_ptr<Implementacao> impl_;
};

}  // namespace versalto
