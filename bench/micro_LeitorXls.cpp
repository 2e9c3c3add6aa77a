// The .xls reader on a large workbook: the file named by VERSALTO_XLS_BENCH (written by
// bench/xls_contra_sheetjs.sh, which also times SheetJS on the same file).

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "source/xls/LeitorXls.h"

namespace {

void LeituraXls(benchmark::State& estado) {
  const char* arquivo = std::getenv("VERSALTO_XLS_BENCH");
  if (arquivo == nullptr) {
    estado.SkipWithError("VERSALTO_XLS_BENCH não aponta para um .xls");
    return;
  }
  std::size_t celulas = 0;
  std::size_t memoria = 0;
  for (auto _ : estado) {
    versalto::Planilha p = versalto::LerXls(std::filesystem::path(arquivo));
    celulas = static_cast<std::size_t>(p.QuantidadeLinhas()) * p.QuantidadeColunas();
    memoria = p.MemoriaUsada();
    benchmark::DoNotOptimize(p);
  }
  estado.counters["celulas/s"] = benchmark::Counter(static_cast<double>(celulas),
                                                    benchmark::Counter::kIsIterationInvariantRate);
  estado.counters["bytes_planilha"] = static_cast<double>(memoria);
}
BENCHMARK(LeituraXls)->Unit(benchmark::kMillisecond);

}  // namespace
