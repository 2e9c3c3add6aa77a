/*
 * Keeps the prepared rows and one validation context behind a private implementation. The
 * constructor prepares each table row in table order, so index i in Valida names the table's i-th
 * row. Each call passes that row and the shared context to the family dispatcher. The context
 * keeps referring to the record, so the record's own fields change between calls.
 */
#include "transform/Validador.h"

#include <vector>

#include "support/Erros.h"
#include "transform/Validacao.h"

namespace versalto {

struct Validador::Implementacao {
  std::vector<LinhaValidacao> linhas;
  ContextoValidacao contexto;
};

Validador::Validador(const TabelaParametrizacao& tabela, TipoSaida saida, EstadoRegistro& registro,
                     Dialogos& interacao, int anoAtual)
    : impl_(new Implementacao{{}, ContextoValidacao(registro, saida, interacao, anoAtual)}) {
  // Reserving first means the vector allocates only once for the whole table.
  impl_->linhas.reserve(tabela.Quantidade());
  for (const LinhaParametrizacao& linha : tabela.Linhas())
    impl_->linhas.push_back(LinhaValidacao::Prepara(linha));
}

Validador::~Validador() = default;

void Validador::Valida(std::size_t linha, std::string_view valor) {
  // An index past the prepared rows throws Falha instead of reading out of range.
  if (linha >= impl_->linhas.size()) throw Falha("Linha de parametrização inexistente.");
  ValidaPelaFamilia(impl_->linhas[linha], valor, impl_->contexto);
}

}  // namespace versalto
