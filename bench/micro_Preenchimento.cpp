// One 569-character line of 51 padded fields, built three ways: the layout helpers appending
// into a reused buffer, the same helpers returning a string per field, and snprintf as a peer.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/Utilitarios.h"

namespace {

// One field of the test line: its raw value, its column width, and whether it is zero-filled on
// the left (numeric) or space-padded on the right.
struct Campo {
  std::string valor;
  int largura;
  bool numerico;
};

std::vector<Campo> CamposDeUmaLinha() {
  std::vector<Campo> campos;
  int total = 0;
  for (int i = 0; i < 51; ++i) {
    // Widths cycle through 5 + (i*7)%11, from 5 to 15. The first 50 add up to 498, so field 50
    // takes 569 - 498 = 71 and the line is exactly 569.
    int largura = i == 50 ? 569 - total : 5 + (i * 7) % 11;
    total += largura;
    bool numerico = i % 3 == 0;
    // Numeric values have at most 5 digits (48*1234 = 59232), and text is width/2 plus at most 3
    // 'A's. So every value fits its width. For example, field 3 is "3702" in width 15.
    std::string valor = numerico ? std::to_string(i * 1234) : std::string(largura / 2 + i % 4, 'A');
    campos.push_back({valor, largura, numerico});
  }
  return campos;
}

void BM_LinhaAcrescentando(benchmark::State& estado) {
  auto campos = CamposDeUmaLinha();
  std::string linha;
  for (auto _ : estado) {
    // clear() keeps the capacity, so after the first pass the appends reuse the same buffer.
    linha.clear();
    for (const Campo& c : campos) {
      if (c.numerico) {
        versalto::CompletaZeros(linha, c.valor, c.largura);
      } else {
        versalto::PreencheDireita(linha, c.valor, c.largura, " ");
      }
    }
    benchmark::DoNotOptimize(linha.data());
  }
}
BENCHMARK(BM_LinhaAcrescentando);

void BM_LinhaDevolvendo(benchmark::State& estado) {
  auto campos = CamposDeUmaLinha();
  std::string linha;
  for (auto _ : estado) {
    linha.clear();
    for (const Campo& c : campos) {
      // Each helper call returns a fresh string per field, which is then appended; that temporary
      // is the cost this case measures against the appending one.
      linha += c.numerico ? versalto::CompletaZeros(c.valor, c.largura)
                          : versalto::PreencheDireita(c.valor, c.largura, " ");
    }
    benchmark::DoNotOptimize(linha.data());
  }
}
BENCHMARK(BM_LinhaDevolvendo);

void BM_LinhaSnprintfPar(benchmark::State& estado) {
  auto campos = CamposDeUmaLinha();
  // The "%.*s" precision takes its fill from these 64 zeros. Numeric widths here are at most 15,
  // so the fill never runs short.
  const std::string zeros(64, '0');
  char linha[1024];
  for (auto _ : estado) {
    int pos = 0;
    for (const Campo& c : campos) {
      // 1024 bytes exceed the 569 characters plus terminator, so snprintf never truncates and pos
      // stays within the array.
      auto livre = sizeof linha - static_cast<std::size_t>(pos);
      if (c.numerico) {
        int falta = c.largura - static_cast<int>(c.valor.size());
        pos += std::snprintf(linha + pos, livre, "%.*s%s", falta > 0 ? falta : 0, zeros.c_str(),
                             c.valor.c_str());
      } else {
        // The width pads with spaces to the right, and the equal precision cuts a longer value at
        // the width.
        pos += std::snprintf(linha + pos, livre, "%-*.*s", c.largura, c.largura, c.valor.c_str());
      }
    }
    benchmark::DoNotOptimize(linha);
  }
}
BENCHMARK(BM_LinhaSnprintfPar);

}  // namespace
