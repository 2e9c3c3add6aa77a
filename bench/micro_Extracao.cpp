// Extraction of one record with the 51 catalogue rows, per source kind, with the raw values
// handed to an empty destination (the extraction's own cost) and, for "Simples", to the real
// validator (the record's whole cost before output). Peer: a plain transcription of the
// fixed-width rules that composes the trace text and copies a string per field.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "DialogosMudos.h"
#include "model/Catalogo.h"
#include "source/execucao/Extracao.h"
#include "support/Texto.h"
#include "transform/Validador.h"

namespace {

using namespace versalto;

constexpr int kLargura = 8;

// The catalogue with each field at its own 8-character slot of the line (or its column).
TabelaParametrizacao Tabela() {
  TabelaParametrizacao t;
  int i = 0;
  for (const CampoCatalogo& c : kCatalogo) {
    LinhaParametrizacao l;
    l.campo = std::string(c.campo);
    l.descricao = std::string(c.descricao);
    l.tipo = std::string(c.tipo);
    l.ordem = c.ordem;
    l.mandatorio = std::string(c.mandatorio);
    l.coluna = i * kLargura + 1;
    l.tamanho = kLargura;
    l.padrao = "1-Sim";
    t.Inclui(l);
    ++i;
  }
  return t;
}

std::string Linha() {
  std::string l;
  for (int i = 0; i < kQuantidadeCampos; ++i) {
    std::string v = i % 2 == 0 ? std::to_string(1000 + i) : "AB";
    v.resize(kLargura, ' ');
    l += v;
  }
  return l;
}

class DestinoVazio final : public DestinoValores {
 public:
  void Valida(std::size_t, std::string_view v) override { benchmark::DoNotOptimize(v.data()); }
};

void BM_GeraValores(benchmark::State& estado) {
  TabelaParametrizacao tabela = Tabela();
  EstadoRegistro registro;
  DestinoVazio vazio;
  Extracao extracao(tabela, registro, vazio);
  const std::string linha = Linha();
  int64_t n = 0;
  for (auto _ : estado)
    extracao.GeraValores(linha, ++n);
}
BENCHMARK(BM_GeraValores);

// The rules read plainly: the trace text before each row, a string per cut and per default.
void BM_GeraValoresTranscricao(benchmark::State& estado) {
  TabelaParametrizacao tabela = Tabela();
  DestinoVazio destino;
  const std::string linha = Linha();
  int64_t n = 0;
  for (auto _ : estado) {
    ++n;
    for (std::size_t i = 0; i < tabela.Quantidade(); ++i) {
      const LinhaParametrizacao& l = tabela[i];
      std::string rastro = "Linha " + std::to_string(n) + ":" + " Campo: " + *l.descricao +
                           ", Coluna: " + std::to_string(*l.coluna) +
                           ", Tamanho: " + std::to_string(*l.tamanho) + ", Tipo: " + *l.tipo +
                           ", Padrao: " + *l.padrao +
                           ", Condicao: " + ", Mandatorio: " + *l.mandatorio + ", Texto: " + linha;
      benchmark::DoNotOptimize(rastro.data());
      std::string valor = Trim(linha.substr(static_cast<std::size_t>(*l.coluna - 1),
                                            static_cast<std::size_t>(*l.tamanho)));
      if (valor.empty()) {
        valor = *l.padrao;
        if (Maiusculas(*l.tipo) == "INTEIRO" && valor.find('-') != std::string::npos) {
          valor = valor.substr(0, valor.find('-'));
        }
      }
      destino.Valida(i, valor);
    }
  }
}
BENCHMARK(BM_GeraValoresTranscricao);

void BM_GeraValoresComValidador(benchmark::State& estado) {
  TabelaParametrizacao tabela = Tabela();
  EstadoRegistro registro;
  DialogosMudos interacao;
  Validador validador(tabela, TipoSaida::LayoutPadrao, registro, interacao, 2024);
  Extracao extracao(tabela, registro, validador);
  const std::string linha = Linha();
  int64_t n = 0;
  for (auto _ : estado) {
    registro.IniciaRegistro(++n);
    extracao.GeraValores(linha, n);
  }
}
BENCHMARK(BM_GeraValoresComValidador);

void BM_GeraValoresCSV(benchmark::State& estado) {
  TabelaParametrizacao tabela = Tabela();
  TabelaParametrizacao porCampo;
  for (LinhaParametrizacao l : tabela.Linhas()) {
    l.coluna = (*l.ordem - 1) % 30 + 1;
    porCampo.Inclui(l);
  }
  EstadoRegistro registro;
  DestinoVazio vazio;
  Extracao extracao(porCampo, registro, vazio);
  std::string linha;
  for (int c = 0; c < 30; ++c)
    linha += (c > 0 ? ";" : "") + std::to_string(100000 + c * 7) + (c % 4 == 0 ? " SP" : "");
  int64_t n = 0;
  for (auto _ : estado)
    extracao.GeraValoresCSV(linha, ++n, ";");
}
BENCHMARK(BM_GeraValoresCSV);

void BM_GeraValoresPlanilha(benchmark::State& estado) {
  TabelaParametrizacao tabela = Tabela();
  TabelaParametrizacao porColuna;
  for (LinhaParametrizacao l : tabela.Linhas()) {
    l.coluna = (*l.ordem - 1) % 30 + 1;
    l.tamanho.reset();
    porColuna.Inclui(l);
  }
  const int64_t linhas = 100000;
  Planilha planilha;
  for (int64_t r = 0; r < linhas; ++r) {
    for (int32_t c = 0; c < 30; ++c)
      planilha.AdicionaCelula(r, c, std::to_string(r * 30 + c));
  }
  planilha.Conclui();
  EstadoRegistro registro;
  DestinoVazio vazio;
  Extracao extracao(porColuna, registro, vazio);
  int64_t n = 0;
  for (auto _ : estado) {
    extracao.GeraValoresPlanilha(planilha, n % linhas + 1);
    ++n;
  }
}
BENCHMARK(BM_GeraValoresPlanilha);

}  // namespace
