#include "source/planilha/Planilha.h"

#include <algorithm>

namespace versalto {

void Planilha::AdicionaCelula(int64_t linha, int32_t coluna, std::string_view texto) {
  if (texto.empty()) return;
  AdicionaCelula(linha, coluna, GuardaTexto(texto));
}

Planilha::TextoGuardado Planilha::GuardaTexto(std::string_view texto) {
  TextoGuardado guardado{textos_.size(), static_cast<uint32_t>(texto.size())};
  textos_.append(texto);
  return guardado;
}

void Planilha::AdicionaCelula(int64_t linha, int32_t coluna, TextoGuardado texto) {
  if (texto.tamanho == 0) return;
  if (!celulas_.empty()) {
    const Registro& ultimo = celulas_.back();
    if (linha < ultimo.linha || (linha == ultimo.linha && coluna <= ultimo.coluna)) {
      ordenada_ = false;
    }
  }
  celulas_.push_back(Registro{linha, coluna, texto.tamanho, texto.inicio});
  quantidadeLinhas_ = std::max(quantidadeLinhas_, linha + 1);
  quantidadeColunas_ = std::max(quantidadeColunas_, coluna + 1);
}

void Planilha::Reserva(std::size_t celulas, std::size_t bytesTexto) {
  celulas_.reserve(celulas_.size() + celulas);
  textos_.reserve(textos_.size() + bytesTexto);
}

void Planilha::Conclui() {
  if (ordenada_) return;
  // Stable, so that among repeated cells the last one added ends up last and is kept.
  std::stable_sort(celulas_.begin(), celulas_.end(), [](const Registro& a, const Registro& b) {
    return a.linha != b.linha ? a.linha < b.linha : a.coluna < b.coluna;
  });
  std::vector<Registro> unicas;
  unicas.reserve(celulas_.size());
  for (const Registro& r : celulas_) {
    if (!unicas.empty() && unicas.back().linha == r.linha && unicas.back().coluna == r.coluna) {
      unicas.back() = r;
    } else {
      unicas.push_back(r);
    }
  }
  celulas_ = std::move(unicas);
  ordenada_ = true;
}

std::pair<std::size_t, std::size_t> Planilha::FaixaDaLinha(int64_t linha) const {
  auto inicio = std::lower_bound(celulas_.begin(), celulas_.end(), linha,
                                 [](const Registro& r, int64_t l) { return r.linha < l; });
  auto fim = std::upper_bound(inicio, celulas_.end(), linha,
                              [](int64_t l, const Registro& r) { return l < r.linha; });
  return {static_cast<std::size_t>(inicio - celulas_.begin()),
          static_cast<std::size_t>(fim - celulas_.begin())};
}

std::string_view Planilha::Celula(int64_t linha, int32_t coluna) const {
  auto [inicio, fim] = FaixaDaLinha(linha);
  auto primeira = celulas_.begin() + static_cast<std::ptrdiff_t>(inicio);
  auto ultima = celulas_.begin() + static_cast<std::ptrdiff_t>(fim);
  auto achada = std::lower_bound(primeira, ultima, coluna,
                                 [](const Registro& r, int32_t c) { return r.coluna < c; });
  if (achada == ultima || achada->coluna != coluna) return {};
  return std::string_view(textos_).substr(achada->inicio, achada->tamanho);
}

std::vector<Planilha::CelulaDaLinha> Planilha::CelulasDaLinha(int64_t linha) const {
  auto [inicio, fim] = FaixaDaLinha(linha);
  std::vector<CelulaDaLinha> r;
  r.reserve(fim - inicio);
  for (std::size_t i = inicio; i < fim; ++i) {
    const Registro& c = celulas_[i];
    r.push_back({c.coluna, std::string_view(textos_).substr(c.inicio, c.tamanho)});
  }
  return r;
}

std::size_t Planilha::MemoriaUsada() const {
  return textos_.capacity() + celulas_.capacity() * sizeof(Registro);
}

}  // namespace versalto
