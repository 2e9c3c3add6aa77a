/*
 * Turns a failure into the text of an error dialog: a fixed prefix picked by the operation, then
 * the failure's message from MensagemDaFalha, handed to Dialogos as an error. The overload without
 * an operation shows the message alone.
 */
#include "support/MostraFalha.h"

#include <array>

#include "support/FalhaAtual.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// In the order of Operacao.
constexpr std::array<std::string_view, 15> kPrefixos = {
    "Erro ao criar formulário: \r\r"_cp,
    "Erro ao criar tabela: \r\r",
    "Erro ao carregar dados: \r\r",
    "Erro ao criar campo: \r\r",
    "Erro ao formatar grid: \r\r",
    "Erro ao listar arquivos: \r\r",
    "Erro ao carregar o arquivo: \r\r",
    "Erro ao abrir tela para salvar: \r\r",
    "Erro ao carregar tipo de arquivo: \r\r",
    "Erro ao abrir o arquivo: \r\r",
    "Erro ao atualizar status: \r\r",
    "Erro ao processar o arquivo: \r\r",
    "Erro ao aplicar formato: \r\r",
    "Erro ao abrir tela de formato: \r\r",
    "Erro ao abrir tela de condição: \r\r"_cp,
};
// Ties the table's length to the last enumerator, so adding an operation without its prefix fails
// to compile; this holds only while the enumerators run from 0 in declaration order, matching the
// table.
static_assert(static_cast<std::size_t>(Operacao::AbrirTelaCondicao) + 1 == kPrefixos.size());

}  // namespace

std::string_view PrefixoFalha(Operacao operacao) {
  // at() throws std::out_of_range for a value cast from outside the enumeration instead of reading
  // past the array.
  return kPrefixos.at(static_cast<std::size_t>(operacao));
}

std::string TextoFalha(Operacao operacao, const std::exception& falha) {
  return std::string(PrefixoFalha(operacao)) + MensagemDaFalha(falha);
}

void MostraFalha(Dialogos& dialogos, Operacao operacao, const std::exception& falha) {
  dialogos.MostraMensagem(TextoFalha(operacao, falha), TipoDialogo::Erro);
}

void MostraFalha(Dialogos& dialogos, const std::exception& falha) {
  dialogos.MostraMensagem(MensagemDaFalha(falha), TipoDialogo::Erro);
}

}  // namespace versalto
