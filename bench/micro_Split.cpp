// Splitting one delimited line of 30 fields (blanks inside fields, a quoted field with the
// separator, a doubled quote): CamposDaLinha's views, as the run splits; Split copying into the
// caller's strings, as the preview keeps them; against a plain reading of the
// same rules (blanks turned into "[*ESPACO*]", the line cut, the marker turned back, a fresh list
// each time) and against std::getline on a string stream (no quotes, no blank rule) as a floor.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "source/texto/Split.h"
#include "support/Texto.h"

namespace {

std::string LinhaDeTrintaCampos() {
  std::string l;
  for (int i = 0; i < 30; ++i) {
    if (i > 0) l += ';';
    if (i == 7) {
      l += "\"Rua A; 12 \"\"fundos\"\"\"";
    } else if (i % 3 == 0) {
      l += std::to_string(1000 + i * 37);
    } else {
      l += "Texto do campo " + std::to_string(i);
    }
  }
  return l;
}

bool Controle(char c) {
  return static_cast<unsigned char>(c) >= 1 && static_cast<unsigned char>(c) <= 32;
}

std::vector<std::string> SplitPlano(char d, std::string_view original) {
  std::string linha = versalto::SubstituiTodos(original, " ", "[*ESPACO*]");
  std::vector<std::string> campos;
  std::size_t i = 0, n = linha.size();
  while (i < n && Controle(linha[i]))
    ++i;
  while (i < n) {
    std::string campo;
    if (linha[i] == '"') {
      ++i;
      while (i < n) {
        if (linha[i] == '"') {
          if (i + 1 < n && linha[i + 1] == '"') {
            campo += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        campo += linha[i++];
      }
    } else {
      while (i < n && !Controle(linha[i]) && linha[i] != d)
        campo += linha[i++];
    }
    campos.push_back(campo);
    while (i < n && Controle(linha[i]))
      ++i;
    if (i < n && linha[i] == d) {
      if (i + 1 == n) campos.emplace_back();
      ++i;
      while (i < n && Controle(linha[i]))
        ++i;
    }
  }
  for (std::string& c : campos)
    c = versalto::SubstituiTodos(c, "[*ESPACO*]", " ");
  return campos;
}

void BM_CamposDaLinha(benchmark::State& estado) {
  const std::string linha = LinhaDeTrintaCampos();
  versalto::CamposDaLinha campos;
  for (auto _ : estado) {
    campos.Divide(";", linha);
    benchmark::DoNotOptimize(campos.Campos().data());
  }
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * linha.size()));
}
BENCHMARK(BM_CamposDaLinha);

void BM_Split(benchmark::State& estado) {
  const std::string linha = LinhaDeTrintaCampos();
  std::vector<std::string> campos;
  for (auto _ : estado) {
    versalto::Split(";", linha, campos);
    benchmark::DoNotOptimize(campos.data());
  }
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * linha.size()));
}
BENCHMARK(BM_Split);

void BM_SplitPlano(benchmark::State& estado) {
  const std::string linha = LinhaDeTrintaCampos();
  for (auto _ : estado) {
    auto campos = SplitPlano(';', linha);
    benchmark::DoNotOptimize(campos.data());
  }
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * linha.size()));
}
BENCHMARK(BM_SplitPlano);

void BM_GetlineStringstream(benchmark::State& estado) {
  const std::string linha = LinhaDeTrintaCampos();
  std::vector<std::string> campos;
  for (auto _ : estado) {
    campos.clear();
    std::istringstream entrada(linha);
    for (std::string campo; std::getline(entrada, campo, ';');)
      campos.push_back(campo);
    benchmark::DoNotOptimize(campos.data());
  }
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * linha.size()));
}
BENCHMARK(BM_GetlineStringstream);

}  // namespace
