// The standard text writer per valid record: the 569-column line laid out from the record's
// values, and the whole per-record step (layout, outcome rule, the line into the run's file).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "../tests/apoio/AmbienteMaquina.h"
#include "../tests/apoio/RegistroSaida.h"
#include "output/LayoutPadrao.h"
#include "output/SaidaTxt.h"

namespace {

using namespace versalto;

void BM_AdicionaDados(benchmark::State& estado) {
  TLayoutStringList layout;
  LayoutPadrao padrao;
  padrao.DefineLayout(layout, teste::TabelaDoCatalogo());
  const EstadoRegistro registro = teste::RegistroCompleto();
  std::string erros;
  int64_t valorIS = 0;
  for (auto _ : estado) {
    layout.Clear();
    benchmark::DoNotOptimize(padrao.AdicionaDados(layout, registro, erros, valorIS));
  }
}
BENCHMARK(BM_AdicionaDados);

void BM_ProcessaRegistroTxt(benchmark::State& estado) {
  teste::AmbienteMaquina maquina;
  std::filesystem::create_directories(maquina.raiz / "cnv");
  TLayoutStringList layout;
  SaidaTxt saida(layout);
  saida.IniciaExecucao(teste::TabelaDoCatalogo());
  EstadoRegistro registro = teste::RegistroCompleto();
  EstadoExecucao execucao;
  for (auto _ : estado)
    saida.ProcessaRegistroTxt(registro, execucao);
  saida.DescartaLinhas();
}
BENCHMARK(BM_ProcessaRegistroTxt);

}  // namespace
