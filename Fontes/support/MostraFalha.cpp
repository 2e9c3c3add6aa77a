#include "support/MostraFalha.h"

#include <array>
#include <new>
#include <stdexcept>
#include <system_error>

#include "support/Erros.h"
#include "support/ErrosSistema.h"
#include "support/Logs.h"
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
static_assert(static_cast<std::size_t>(Operacao::AbrirTelaCondicao) + 1 == kPrefixos.size());

}  // namespace

std::string_view MensagemMemoriaInsuficiente() {
  return "Memória insuficiente para concluir a operação. Feche outros programas ou use um "
         "arquivo menor e tente de novo."_cp;
}

std::string MensagemDaFalha(const std::exception& falha) {
  if (dynamic_cast<const Falha*>(&falha) != nullptr) return falha.what();
  // A size past what a container can hold is memory the program cannot have either.
  if (dynamic_cast<const std::bad_alloc*>(&falha) != nullptr ||
      dynamic_cast<const std::length_error*>(&falha) != nullptr) {
    return std::string(MensagemMemoriaInsuficiente());
  }
  // The runtime's own text is English: it goes to the error log, the person reads Portuguese.
  RegistraErro(falha.what());
  if (const auto* sistema = dynamic_cast<const std::system_error*>(&falha)) {
    return std::string("Falha do sistema: "_cp) + MotivoDoErro(sistema->code().value()) + ".";
  }
  return std::string("Falha interna do programa (detalhes no log de erros)."_cp);
}

std::string_view PrefixoFalha(Operacao operacao) {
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
