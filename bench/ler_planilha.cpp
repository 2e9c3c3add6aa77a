// Reads one workbook with our reader (.xlsx or .xls, by the name's ending), as the preview loads
// it, and reports the time, the cells read and what the sheet store holds. Used by
// bench/planilhas.sh.
//   ler_planilha ARQUIVO [VEZES]   prints "versalto MS ms CPU ms-cpu CELULAS celulas BYTES
//                                       bytes": wall and processor time of the best of VEZES reads
//                                       (the processor time is the fairer one on a busy machine)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include <sys/resource.h>

#include "source/xls/LeitorXls.h"
#include "source/xlsx/LeitorXlsx.h"

namespace {

double MilissegundosDeProcessador() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(uso.ru_utime) + ms(uso.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("uso: ler_planilha ARQUIVO [VEZES]\n", stderr);
    return 2;
  }
  std::string_view nome = argv[1];
  bool xls = nome.size() > 4 && nome.substr(nome.size() - 4) == ".xls";
  int vezes = argc > 2 ? std::atoi(argv[2]) : 1;
  double melhor = 1e300;
  double melhorCpu = 1e300;
  long long celulas = 0;
  std::size_t bytes = 0;
  try {
    for (int i = 0; i < vezes; ++i) {
      auto inicio = std::chrono::steady_clock::now();
      double inicioCpu = MilissegundosDeProcessador();
      versalto::Planilha p = xls ? versalto::LerXls(argv[1]) : versalto::LerXlsx(argv[1]);
      double cpu = MilissegundosDeProcessador() - inicioCpu;
      std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - inicio;
      if (ms.count() < melhor) melhor = ms.count();
      if (cpu < melhorCpu) melhorCpu = cpu;
      celulas = 0;
      for (int64_t l = 0; l < p.QuantidadeLinhas(); ++l)
        celulas += static_cast<long long>(p.CelulasDaLinha(l).size());
      bytes = p.MemoriaUsada();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
  std::printf("versalto %.1f ms %.1f ms-cpu %lld celulas %zu bytes\n", melhor, melhorCpu, celulas,
              bytes);
  return 0;
}
