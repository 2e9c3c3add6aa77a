/*
 * Stores a sheet's cells as 16-byte records in blocks of 65,536, and their texts appended into
 * string blocks. Each text's place packs its block number above a 22-bit offset. Cells arrive
 * through AdicionaCelula, which flags any out-of-order arrival. Conclui then sorts and removes
 * repeats, because every lookup (Celula, CelulasDaLinha) binary-searches the flat cell index first
 * by row, then by column, through Particao.
 */
#include "source/planilha/Planilha.h"

#include <algorithm>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// With 22 offset bits, a 48-bit place leaves 26 bits for the block number; GuardaTexto checks that
// bound.
constexpr int kBitsInicio = 48;

[[noreturn]] void ForaDosLimites(int64_t linha, int32_t coluna) {
  // The column is widened before adding 1 so that a column of INT32_MAX cannot overflow.
  throw FalhaFormato(std::string("a célula da linha "_cp) + std::to_string(linha + 1) +
                     ", coluna " + std::to_string(int64_t{coluna} + 1) +
                     std::string(" está além do que uma planilha guarda."_cp));
}

// The first index in [inicio, fim) for which `antes` is false (it is true up to some index, then
// false): a binary search over the blocks of cells, which no iterator spans.
template <typename Antes>
std::size_t Particao(std::size_t inicio, std::size_t fim, Antes antes) {
  // Example: over rows 0, 0, 2, 2, 2 with antes testing row < 2, the search ends at index 2.
  while (inicio < fim) {
    std::size_t meio = inicio + (fim - inicio) / 2;
    if (antes(meio)) {
      inicio = meio + 1;
    } else {
      fim = meio;
    }
  }
  return inicio;
}

}  // namespace

void Planilha::AdicionaCelula(int64_t linha, int32_t coluna, std::string_view texto) {
  if (texto.empty()) return;
  AdicionaCelula(linha, coluna, GuardaTexto(texto));
}

Planilha::TextoGuardado Planilha::GuardaTexto(std::string_view texto) {
  if (texto.empty()) return {};
  // The size must fit the 32-bit tamanho of Registro.
  if (texto.size() > UINT32_MAX) {
    throw FalhaFormato(std::string("uma célula tem 4 GB de texto ou mais."_cp));
  }
  std::size_t bloco = BlocoParaTexto(texto.size());
  // Refuses a block number that needs more than 26 bits.
  if (bloco >> (kBitsInicio - kBitsBlocoTexto) != 0) {
    throw FalhaFormato(std::string("a planilha tem mais texto do que é possível guardar."_cp));
  }
  std::string& destino = textos_[bloco];
  // Example: block 3, offset 100 gives 3 × 4,194,304 + 100 = 12,583,012.
  TextoGuardado guardado{(uint64_t{bloco} << kBitsBlocoTexto) | destino.size(),
                         static_cast<uint32_t>(texto.size())};
  destino.append(texto);
  return guardado;
}

// The block of text with room for `tamanho` more bytes without moving what it holds. Blocks
// start small and double up to kBytesPorBloco, so a small sheet holds little.
std::size_t Planilha::BlocoParaTexto(std::size_t tamanho) {
  // An oversized text gets a block of exactly its size; blocoAtual_ is left alone, so small texts
  // keep filling the current block.
  if (tamanho > kBytesPorBloco) {
    textos_.emplace_back().reserve(tamanho);
    return textos_.size() - 1;
  }
  std::size_t capacidade = 256;
  if (blocoAtual_ < textos_.size()) {
    const std::string& atual = textos_[blocoAtual_];
    // Past kBytesPorBloco an offset would run into the block's number.
    if (std::min(atual.capacity(), kBytesPorBloco) - atual.size() >= tamanho) return blocoAtual_;
    // Capacities double from 256 (256, 512, …) and the clamp caps them at 4 MiB.
    capacidade = atual.capacity() * 2;
  }
  textos_.emplace_back().reserve(std::clamp(capacidade, tamanho, kBytesPorBloco));
  blocoAtual_ = textos_.size() - 1;
  return blocoAtual_;
}

void Planilha::AdicionaCelula(int64_t linha, int32_t coluna, TextoGuardado texto) {
  // Also drops the empty place GuardaTexto returns for an empty text.
  if (texto.tamanho == 0) return;
  // The bounds are those of the uint32 row and uint16 column in Registro.
  if (linha < 0 || linha > UINT32_MAX || coluna < 0 || coluna > UINT16_MAX) {
    ForaDosLimites(linha, coluna);
  }
  if (quantidade_ > 0) {
    const Registro& ultimo = Em(quantidade_ - 1);
    // Marks the store unsorted for any cell not strictly after the last in row-then-column order,
    // including a repeat of the same cell.
    if (linha < ultimo.linha || (linha == ultimo.linha && coluna <= ultimo.coluna)) {
      ordenada_ = false;
    }
  }
  // The 48-bit place is split into its low 32 and high 16 bits.
  Acrescenta(Registro{static_cast<uint32_t>(linha), texto.tamanho,
                      static_cast<uint32_t>(texto.inicio),
                      static_cast<uint16_t>(texto.inicio >> 32), static_cast<uint16_t>(coluna)});
  // Counts are the highest index plus 1, whatever the arrival order.
  quantidadeLinhas_ = std::max(quantidadeLinhas_, linha + 1);
  quantidadeColunas_ = std::max(quantidadeColunas_, coluna + 1);
}

void Planilha::Acrescenta(const Registro& r) {
  if (celulas_.empty() || celulas_.back().size() == kCelulasPorBloco) {
    celulas_.emplace_back();
    // The first block grows as it fills (a small sheet holds little); the next ones are whole.
    if (celulas_.size() > 1) celulas_.back().reserve(kCelulasPorBloco);
  }
  std::vector<Registro>& bloco = celulas_.back();
  // Only the first block grows this way (16, 32, … 65,536); the later ones were reserved whole.
  if (bloco.size() == bloco.capacity()) {
    bloco.reserve(std::clamp<std::size_t>(bloco.capacity() * 2, 16, kCelulasPorBloco));
  }
  bloco.push_back(r);
  ++quantidade_;
}

void Planilha::Reserva(std::size_t celulas, std::size_t bytesTexto) {
  // Only the first cell block and the first text block take the hint.
  if (celulas_.empty() && celulas > 0) {
    celulas_.emplace_back().reserve(std::min(celulas, kCelulasPorBloco));
  }
  if (blocoAtual_ >= textos_.size() && bytesTexto > 0) {
    textos_.emplace_back().reserve(std::min(bytesTexto, kBytesPorBloco));
    blocoAtual_ = textos_.size() - 1;
  }
}

void Planilha::Conclui() {
  if (ordenada_) return;
  // Rare (writers put cells in order): the cells are gathered, ordered and put back.
  std::vector<Registro> todas;
  todas.reserve(quantidade_);
  for (std::vector<Registro>& bloco : celulas_) {
    todas.insert(todas.end(), bloco.begin(), bloco.end());
    // Swapping with an empty vector frees each block as it is copied, so the two copies never
    // coexist in full.
    std::vector<Registro>().swap(bloco);
  }
  celulas_.clear();
  quantidade_ = 0;
  // Stable, so that among repeated cells the last one added ends up last and is kept.
  std::stable_sort(todas.begin(), todas.end(), [](const Registro& a, const Registro& b) {
    return a.linha != b.linha ? a.linha < b.linha : a.coluna < b.coluna;
  });
  for (std::size_t i = 0; i < todas.size(); ++i) {
    // A cell is skipped when the next has the same row and column. Example: "a" then "b" added at
    // (1,2) sort in that order, so only "b" is kept.
    bool repetida = i + 1 < todas.size() && todas[i + 1].linha == todas[i].linha &&
                    todas[i + 1].coluna == todas[i].coluna;
    if (!repetida) Acrescenta(todas[i]);
  }
  ordenada_ = true;
}

std::string_view Planilha::Texto(const Registro& r) const {
  // Inverse of the packing: 12,583,012 gives block 3, offset 100.
  uint64_t inicio = (uint64_t{r.inicioAlto} << 32) | r.inicioBaixo;
  const std::string& bloco = textos_[static_cast<std::size_t>(inicio >> kBitsBlocoTexto)];
  return std::string_view(bloco.data() + (inicio & (kBytesPorBloco - 1)), r.tamanho);
}

std::pair<std::size_t, std::size_t> Planilha::FaixaDaLinha(int64_t linha) const {
  // Rows outside the uint32 range hold no cells, so the range is empty.
  if (linha < 0 || linha > UINT32_MAX) return {0, 0};
  // These searches rely on the order Conclui sets. The first finds where the row begins; the
  // second, starting there, finds where its run ends.
  std::size_t inicio = Particao(0, quantidade_, [&](std::size_t i) { return Em(i).linha < linha; });
  std::size_t fim =
      Particao(inicio, quantidade_, [&](std::size_t i) { return Em(i).linha == linha; });
  return {inicio, fim};
}

std::string_view Planilha::Celula(int64_t linha, int32_t coluna) const {
  auto [inicio, fim] = FaixaDaLinha(linha);
  // Within one row's run the columns ascend, so one more binary search finds the column.
  std::size_t achada = Particao(inicio, fim, [&](std::size_t i) { return Em(i).coluna < coluna; });
  if (achada == fim || Em(achada).coluna != coluna) return {};
  return Texto(Em(achada));
}

std::vector<Planilha::CelulaDaLinha> Planilha::CelulasDaLinha(int64_t linha) const {
  std::vector<CelulaDaLinha> celulas;
  CelulasDaLinha(linha, celulas);
  return celulas;
}

void Planilha::CelulasDaLinha(int64_t linha, std::vector<CelulaDaLinha>& celulas) const {
  // The vector is cleared first, so it holds only this row's cells.
  celulas.clear();
  auto [inicio, fim] = FaixaDaLinha(linha);
  for (std::size_t i = inicio; i < fim; ++i) {
    const Registro& r = Em(i);
    celulas.push_back({r.coluna, Texto(r)});
  }
}

std::size_t Planilha::MemoriaUsada() const {
  // Counts reserved capacity rather than used size, for the outer vectors and every block.
  std::size_t bytes = celulas_.capacity() * sizeof(std::vector<Registro>) +
                      textos_.capacity() * sizeof(std::string);
  for (const std::vector<Registro>& bloco : celulas_)
    bytes += bloco.capacity() * sizeof(Registro);
  for (const std::string& bloco : textos_)
    bytes += bloco.capacity();
  return bytes;
}

}  // namespace versalto
