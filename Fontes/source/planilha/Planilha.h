#pragma once

// The first sheet of a workbook as the system sees it: cell texts in the system's forms, kept in
// one arena (no string per cell), rows that hold no value costing nothing. Both workbook readers
// (.xls and .xlsx) fill it; the preview and the run read it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace versalto {

class Planilha {
 public:
  // Adds the text of a cell (0-based row and column). An empty text is no value and is not
  // kept. Cells may come in any order; a later text for the same cell replaces the earlier one.
  void AdicionaCelula(int64_t linha, int32_t coluna, std::string_view texto);

  // A text kept once in the arena for many cells (a shared string): the cells that show it hold
  // only its place, so a short record naming a long shared text costs no copy.
  struct TextoGuardado {
    uint64_t inicio = 0;
    uint32_t tamanho = 0;
  };
  TextoGuardado GuardaTexto(std::string_view texto);
  void AdicionaCelula(int64_t linha, int32_t coluna, TextoGuardado texto);
  // Room for about that many more cells and bytes of cell text, for a reader that knows the
  // sheet's size beforehand: growing the store as it fills would copy all it holds, many times.
  void Reserva(std::size_t celulas, std::size_t bytesTexto);
  // Call once after the last cell: orders the cells for lookup.
  void Conclui();

  // Grid rows: from the sheet's first row to the last row holding a value (0 when none).
  int64_t QuantidadeLinhas() const { return quantidadeLinhas_; }
  // Grid columns: up to the last column holding a value in any row (0 when none).
  int32_t QuantidadeColunas() const { return quantidadeColunas_; }

  // The text of a cell; empty outside the used range and for cells without value.
  std::string_view Celula(int64_t linha, int32_t coluna) const;

  // The cells of one row that hold a value, in column order (for filling a grid row).
  struct CelulaDaLinha {
    int32_t coluna;
    std::string_view texto;
  };
  std::vector<CelulaDaLinha> CelulasDaLinha(int64_t linha) const;

  // Bytes held, for the benchmarks.
  std::size_t MemoriaUsada() const;

 private:
  struct Registro {
    int64_t linha;
    int32_t coluna;
    uint32_t tamanho;
    uint64_t inicio;  // offset in textos_
  };
  std::pair<std::size_t, std::size_t> FaixaDaLinha(int64_t linha) const;

  std::string textos_;
  std::vector<Registro> celulas_;
  bool ordenada_ = true;
  int64_t quantidadeLinhas_ = 0;
  int32_t quantidadeColunas_ = 0;
};

}  // namespace versalto
