/*
 * Turns a selection in the text preview into its line, record part, column, length and tooltip.
 * LeSelecao clamps the offsets into the text, cuts the selection at its first line break, and
 * counts the breaks before the start to place it. DescreveSelecao then builds the tooltip from the
 * placed values.
 */
#include "source/previa/LeituraSelecao.h"

#include <algorithm>

namespace versalto {

LeituraSelecao DescreveSelecao(int64_t linha, int64_t coluna, int64_t tamanho, TipoArquivo tipo) {
  LeituraSelecao r;
  r.linha = linha;
  r.registro = linha % 2 != 0 ? "Header" : "Detalhe";
  r.coluna = coluna;
  r.tamanho = tamanho;
  if (tipo == TipoArquivo::HeaderDetalhe) {
    // Only the Header/Detalhe kind puts the record part in the tooltip.
    r.dica = "Registro: " + std::string(r.registro) + "\r";
  }
  r.dica += "Linha: " + std::to_string(linha) + "\rColuna: " + std::to_string(coluna) +
            "\rTamanho: " + std::to_string(tamanho);
  return r;
}

std::optional<LeituraSelecao> LeSelecao(std::string_view texto, int64_t inicio, int64_t tamanho,
                                        TipoArquivo tipo) {
  const auto total = static_cast<int64_t>(texto.size());
  inicio = std::clamp<int64_t>(inicio, 0, total);
  // Out-of-range offsets are pulled inside the text instead of failing.
  tamanho = std::clamp<int64_t>(tamanho, 0, total - inicio);
  std::string_view selecionado =
      texto.substr(static_cast<std::size_t>(inicio), static_cast<std::size_t>(tamanho));
  std::size_t quebra = selecionado.find_first_of("\r\n");
  if (quebra != std::string_view::npos) tamanho = static_cast<int64_t>(quebra);
  if (tamanho == 0) return std::nullopt;

  std::string_view antes = texto.substr(0, static_cast<std::size_t>(inicio));
  const int64_t linha = std::count(antes.begin(), antes.end(), '\n') + 1;
  std::size_t ultimaQuebra = antes.rfind('\n');
  const int64_t inicioDaLinha =
      ultimaQuebra == std::string_view::npos ? 0 : static_cast<int64_t>(ultimaQuebra) + 1;
  return DescreveSelecao(linha, inicio - inicioDaLinha + 1, tamanho, tipo);
}

}  // namespace versalto
