#pragma once

// The first sheet of a workbook as the system sees it: cell texts in the system's forms, kept in
// blocks of text (no string per cell), rows that hold no value costing nothing. Both workbook
// readers (.xls and .xlsx) fill it; the preview and the run read it.
//
// Cells and texts are held in fixed-size blocks that are never moved once full: the store grows
// without copying what it holds, so time and memory per cell stay the same at any size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace versalto {

class Planilha {
 public:
  // Adds the text of a cell (0-based row and column). An empty text is no value and is not
  // kept. Cells may come in any order; a later text for the same cell replaces the earlier one.
  // FalhaFormato for a row past 4,294,967,295 or a column past 65,535 (beyond any workbook).
  void AdicionaCelula(int64_t linha, int32_t coluna, std::string_view texto);

  // A text kept once for many cells (a shared string): the cells that show it hold only its
  // place, so a short record naming a long shared text costs no copy. FalhaFormato for a text
  // of 4 GiB or more.
  struct TextoGuardado {
    uint64_t inicio = 0;
    uint32_t tamanho = 0;
  };
  TextoGuardado GuardaTexto(std::string_view texto);
  void AdicionaCelula(int64_t linha, int32_t coluna, TextoGuardado texto);
  // Room for about that many more cells and bytes of cell text, for a reader that knows the
  // sheet's size beforehand. Only the first blocks are sized by it: a sheet that says more than
  // it holds costs nothing beyond them.
  void Reserva(std::size_t celulas, std::size_t bytesTexto);
  // Call once after the last cell: orders the cells for lookup.
  void Conclui();

  // Grid rows: from the sheet's first row to the last row holding a value (0 when none).
  int64_t QuantidadeLinhas() const { return quantidadeLinhas_; }
  // Grid columns: up to the last column holding a value in any row (0 when none).
  int32_t QuantidadeColunas() const { return quantidadeColunas_; }

  // The text of a cell; empty outside the used range and for cells without value.
  std::string_view Celula(int64_t linha, int32_t coluna) const;

  // The cells of one row that hold a value, in column order (for filling a grid row). The
  // second form refills `celulas`, so that a caller going row by row allocates nothing per row.
  struct CelulaDaLinha {
    int32_t coluna;
    std::string_view texto;
  };
  std::vector<CelulaDaLinha> CelulasDaLinha(int64_t linha) const;
  void CelulasDaLinha(int64_t linha, std::vector<CelulaDaLinha>& celulas) const;

  // Bytes held, for the benchmarks.
  std::size_t MemoriaUsada() const;

 private:
  // 16 bytes: the text's place is 48 bits (block and offset in it), its size 32.
  struct Registro {
    uint32_t linha;
    uint32_t tamanho;
    uint32_t inicioBaixo;
    uint16_t inicioAlto;
    uint16_t coluna;
  };
  static_assert(sizeof(Registro) == 16);

  static constexpr int kBitsBlocoCelulas = 16;  // 65,536 cells, 1 MiB
  static constexpr std::size_t kCelulasPorBloco = std::size_t{1} << kBitsBlocoCelulas;
  static constexpr int kBitsBlocoTexto = 22;  // 4 MiB
  static constexpr std::size_t kBytesPorBloco = std::size_t{1} << kBitsBlocoTexto;

  const Registro& Em(std::size_t i) const {
    return celulas_[i >> kBitsBlocoCelulas][i & (kCelulasPorBloco - 1)];
  }
  std::string_view Texto(const Registro& r) const;
  void Acrescenta(const Registro& r);
  std::size_t BlocoParaTexto(std::size_t tamanho);
  std::pair<std::size_t, std::size_t> FaixaDaLinha(int64_t linha) const;

  // Each block of cells but the first is made whole; each block of text is filled only up to
  // its capacity, so its bytes never move. A text longer than a block has a block of its own.
  std::vector<std::vector<Registro>> celulas_;
  std::size_t quantidade_ = 0;
  std::vector<std::string> textos_;
  std::size_t blocoAtual_ = SIZE_MAX;  // the block of text being filled
  bool ordenada_ = true;
  int64_t quantidadeLinhas_ = 0;
  int32_t quantidadeColunas_ = 0;
};

}  // namespace versalto
