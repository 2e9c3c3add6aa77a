#include "shell/cli/Comandos.h"

namespace versalto::cli {

std::optional<TipoArquivo> TipoPorNome(const std::string& nome) {
  if (nome == "simples") return TipoArquivo::Simples;
  if (nome == "header-detalhe") return TipoArquivo::HeaderDetalhe;
  if (nome == "planilha") return TipoArquivo::PlanilhaExcel;
  if (nome == "separador") return TipoArquivo::TextoSeparador;
  return std::nullopt;
}

}  // namespace versalto::cli
