/*
 * Resets a run's counters and holds the outcome rule and error listing used by
 * AplicaResultadoRegistro.
 */
#include "source/estado/EstadoExecucao.h"

namespace versalto {

void EstadoExecucao::IniciaExecucao() {
  // sequenciaXml, the last XML name and the output paths are left alone, so they carry over to the
  // next run.
  totalRegistros = registrosValidos = registrosComErro = registrosIgnorados = 0;
  valorTotalISCentesimos = 0;
  listaErros.clear();
}

ResultadoRegistro ClassificaRegistro(std::string_view erros, std::string_view numeroDocumento) {
  if (erros.empty()) return ResultadoRegistro::Valido;
  if (numeroDocumento.empty() || !LeInteiro32(numeroDocumento)) return ResultadoRegistro::Ignorado;
  return ResultadoRegistro::ComErro;
}

void ListaRegistroComErro(EstadoExecucao& execucao, std::string texto) {
  ++execucao.registrosComErro;
  // The empty entry goes only between records, never before the first one.
  if (!execucao.listaErros.empty()) execucao.listaErros.emplace_back();
  execucao.listaErros.push_back(std::move(texto));
}

}  // namespace versalto
