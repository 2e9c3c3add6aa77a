/*
 * Maps the --tipo names to source kinds and builds the two option rules that several commands
 * share. Each rule writes into a variable owned by the caller, so that variable must outlive the
 * option list.
 */
#include "shell/cli/Comandos.h"

#include "source/texto/SeparadorCampos.h"
#include "support/Texto.h"

namespace versalto::cli {

std::optional<TipoArquivo> TipoPorNome(const std::string& nome) {
  if (nome == "simples") return TipoArquivo::Simples;
  if (nome == "header-detalhe") return TipoArquivo::HeaderDetalhe;
  if (nome == "planilha") return TipoArquivo::PlanilhaExcel;
  if (nome == "separador") return TipoArquivo::TextoSeparador;
  return std::nullopt;
}

Opcao OpcaoTipo(std::optional<TipoArquivo>& tipo) {
  return {"--tipo", [&tipo](const std::string& valor) -> RecusaOpcao {
            // Names match exactly, so "Simples" or "SIMPLES" is refused.
            tipo = TipoPorNome(valor);
            if (!tipo)
              return "Tipo desconhecido: use simples, header-detalhe, planilha ou separador.";
            return std::nullopt;
          }};
}

Opcao OpcaoSeparador(std::optional<std::string>& separador) {
  return {"--separador", [&separador](const std::string& valor) -> RecusaOpcao {
            // Trimmed as the separator dialog takes it: " ; " is ";" and a blank one is none.
            separador = SeparadorDigitado(Utf8ParaCp1252(valor));
            // A separator value is never refused here. A blank one leaves none, and the commands
            // that need one refuse that later.
            return std::nullopt;
          }};
}

}  // namespace versalto::cli
