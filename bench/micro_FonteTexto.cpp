// Loading a fixed-width source of 200,000 lines of 120 characters (CR LF): ArquivoTexto (one
// buffer and an offset per line) against std::ifstream with std::getline into a vector of strings
// as a peer. Counters: bytes held after loading.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "source/texto/ArquivoTexto.h"

namespace {

// Written once per process on first call, then reused by both benchmarks. Each line is a 7-digit
// number from 1000000 to 1199999, padded with 'x' to 120 characters, then CR LF. That makes the
// file 200,000 × 122 = 24,400,000 bytes.
const std::filesystem::path& Arquivo() {
  static const std::filesystem::path caminho = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() / "versalto_bench_fonte.txt";
    std::ofstream f(p, std::ios::binary);
    std::string linha;
    for (int i = 0; i < 200000; ++i) {
      linha = std::to_string(1000000 + i);
      linha.resize(120, 'x');
      f << linha << "\r\n";
    }
    return p;
  }();
  return caminho;
}

void BM_ArquivoTexto(benchmark::State& estado) {
  std::size_t memoria = 0;
  for (auto _ : estado) {
    versalto::ArquivoTexto a = versalto::ArquivoTexto::Le(Arquivo());
    // Touching the last line keeps the load from being optimized away. QuantidadeLinhas() - 1
    // needs at least one line, which the written file always has.
    benchmark::DoNotOptimize(a.Linha(a.QuantidadeLinhas() - 1).data());
    // Overwritten each iteration, so the counter reports the bytes held by one load, not a sum
    // over iterations.
    memoria = a.MemoriaUsada();
  }
  estado.counters["bytes_retidos"] = static_cast<double>(memoria);
  estado.SetBytesProcessed(
      static_cast<int64_t>(estado.iterations() * std::filesystem::file_size(Arquivo())));
}
BENCHMARK(BM_ArquivoTexto)->Unit(benchmark::kMillisecond);

void BM_GetlineVetorDeStrings(benchmark::State& estado) {
  std::size_t memoria = 0;
  for (auto _ : estado) {
    std::ifstream f(Arquivo(), std::ios::binary);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(f, l);) {
      // Binary mode leaves the CR of each CR LF in the string. Dropping it leaves each kept line
      // as its 120 characters alone.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      linhas.push_back(std::move(l));
    }
    benchmark::DoNotOptimize(linhas.back().data());
    // An estimate: the vector's slots plus a heap buffer (capacity plus its terminator) for each
    // string whose capacity exceeds 15, taken here as the inline limit.
    memoria = linhas.capacity() * sizeof(std::string);
    for (const std::string& l : linhas)
      memoria += l.capacity() > 15 ? l.capacity() + 1 : 0;
  }
  estado.counters["bytes_retidos"] = static_cast<double>(memoria);
  estado.SetBytesProcessed(
      static_cast<int64_t>(estado.iterations() * std::filesystem::file_size(Arquivo())));
}
BENCHMARK(BM_GetlineVetorDeStrings)->Unit(benchmark::kMillisecond);

}  // namespace
