#pragma once

// The state of one conversion run and the rule by which each record ends valid, in error or
// ignored. Both writers (standard text and XML) apply the rule through AplicaResultadoRegistro.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/Plataforma.h"
#include "support/Regional.h"

namespace versalto {

struct EstadoExecucao {
  int64_t totalRegistros = 0;
  int64_t registrosValidos = 0;
  int64_t registrosComErro = 0;
  int64_t registrosIgnorados = 0;
  // ValorTotalIS, exact, in hundredths.
  Inteiro128 valorTotalISCentesimos = 0;
  // Error texts of the records in error, in source order, an empty entry between two records.
  std::vector<std::string> listaErros;
  // Goes on from run to run; only a spreadsheet run sets it back to zero.
  int sequenciaXml = 0;
  // The second and the sequence in the name of the last XML document written, by this run or
  // an earlier one: later names never sort before it.
  DataHora instanteUltimoXml;
  int sequenciaUltimoXml = 0;
  bool arquivoGerado = false;
  std::string pastaSaida;
  std::string nomeArquivoSaida;
  std::string caminhoSaida;
  bool processamentoInterrompido = false;

  // At the start of every run procedure: counters, total and error list back to zero.
  void IniciaExecucao();
  NumeroDecimal ValorTotalIS() const { return DeCentesimos(valorTotalISCentesimos); }
};

enum class ResultadoRegistro { Valido, ComErro, Ignorado };

// Valid when the error text is empty; otherwise ignored when the document number is empty or
// no 32-bit whole number, else in error.
ResultadoRegistro ClassificaRegistro(std::string_view erros, std::string_view numeroDocumento);

// Lists a record in error: an empty entry first when the list is not empty, then its text.
void ListaRegistroComErro(EstadoExecucao& execucao, std::string texto);

// The record outcome rule, for every record handed to a writer: counts it, and
// - valid: calls escreveValido() (which writes the record's output) and then counts it valid;
//   a failure thrown by escreveValido() propagates before the record is counted valid;
// - ignored: counts it and drops its error text;
// - in error: counts it and lists its error text.
template <typename Escrita>
ResultadoRegistro AplicaResultadoRegistro(EstadoExecucao& execucao, const std::string& erros,
                                          std::string_view numeroDocumento,
                                          Escrita&& escreveValido) {
  ++execucao.totalRegistros;
  ResultadoRegistro r = ClassificaRegistro(erros, numeroDocumento);
  switch (r) {
    case ResultadoRegistro::Valido:
      escreveValido();
      ++execucao.registrosValidos;
      break;
    case ResultadoRegistro::Ignorado:
      ++execucao.registrosIgnorados;
      break;
    case ResultadoRegistro::ComErro:
      ListaRegistroComErro(execucao, erros);
      break;
  }
  return r;
}

}  // namespace versalto
