#include "source/execucao/RegistrosDoTexto.h"

#include <string>
#include <string_view>

#include "source/texto/LeitorLinhas.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

ListaLinhas RegistrosDoTexto(TipoArquivo tipo, const std::filesystem::path& arquivo) {
  LeitorLinhas leitor(arquivo);
  int64_t linhas = leitor.QuantidadeLinhas();
  if (tipo == TipoArquivo::HeaderDetalhe) {
    if (linhas % 2 != 0) throw FalhaFormato(std::string(kMensagemNaoHeaderDetalhe));
    return ListaLinhas{linhas / 2, 1, 2};
  }
  if (tipo == TipoArquivo::TextoSeparador && linhas > 0) {
    // Only the last line decides, but the reader hands the lines in order.
    std::string_view linha;
    bool ultimaEmBranco = false;
    while (leitor.Proxima(linha))
      ultimaEmBranco = TrimView(linha).empty();
    // A trailing blank line is not counted as a record.
    if (ultimaEmBranco) --linhas;
  }
  return ListaLinhas{linhas, 1, 1};
}

}  // namespace versalto
