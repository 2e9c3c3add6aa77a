#pragma once

// The one way a failure reaches a person. Core operations throw; each operation a person starts
// catches at its edge and shows its fixed prefix, then the failure's own message, in an error
// dialog; the operation ends there and the program goes on.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "support/Interacao.h"

namespace versalto {

// The operations whose failures are shown with a prefix of their own.
enum class Operacao : uint8_t {
  CriarFormulario,
  CriarTabela,
  CarregarDados,
  CriarCampo,
  FormatarGrid,
  ListarArquivos,
  CarregarArquivo,
  AbrirTelaSalvar,
  CarregarTipoArquivo,
  AbrirArquivo,
  AtualizarStatus,
  ProcessarArquivo,
  AplicarFormato,
  AbrirTelaFormato,
  AbrirTelaCondicao,
};

// What a person is told when memory runs out (std::bad_alloc), wherever it happens: the command
// line and the windows say it alike.
std::string_view MensagemMemoriaInsuficiente();

// The message of a failure as a person reads it: a Falha's own text; for what the C++ runtime
// throws, never its English text but a sentence in Portuguese (memory, a system failure).
std::string MensagemDaFalha(const std::exception& falha);

// "Erro ao criar tabela: \r\r" and the like: the text that names the operation.
std::string_view PrefixoFalha(Operacao operacao);

// What the error dialog shows for a failure of the operation: its prefix and the message.
std::string TextoFalha(Operacao operacao, const std::exception& falha);

// Shows the failure of the operation (error dialog).
void MostraFalha(Dialogos& dialogos, Operacao operacao, const std::exception& falha);
// Shows a failure whose message stands alone, without a prefix (a file that could not be
// loaded for the preview, a refusal of the command line).
void MostraFalha(Dialogos& dialogos, const std::exception& falha);

// Runs `passo` as the operation: a failure is shown with the operation's prefix and goes no
// further. Returns whether the step went through.
template <typename Passo>
bool ExecutaOperacao(Dialogos& dialogos, Operacao operacao, Passo&& passo) {
  try {
    passo();
    return true;
  } catch (const std::exception& falha) {
    MostraFalha(dialogos, operacao, falha);
    return false;
  }
}

}  // namespace versalto
