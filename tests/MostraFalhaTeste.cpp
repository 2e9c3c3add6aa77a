/*
 * Tests how failures turn into error dialogs. PrefixoFalha gives each Operacao its Windows-1252
 * prefix. ExecutaOperacao runs a callable; on an exception it shows prefix plus message through
 * the interaction and returns false. MostraFalha shows a given failure, and MostraFalhaAtual shows
 * the exception currently being handled. Exceptions from the C++ runtime are turned into
 * Portuguese text before they are shown.
 */
#include "support/MostraFalha.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "apoio/InteracaoFalsa.h"
#include "apoio/PastaProgramaTemporaria.h"
#include "support/Erros.h"
#include "support/FalhaAtual.h"
#include "support/Texto.h"

namespace versalto {
namespace {

TEST(MostraFalha, CadaOperacaoTemOSeuPrefixo) {
  struct Caso {
    Operacao operacao;
    const char* prefixo;  // UTF-8
  };
  const Caso casos[] = {
      {Operacao::CriarFormulario, "Erro ao criar formulário: \r\r"},
      {Operacao::CriarTabela, "Erro ao criar tabela: \r\r"},
      {Operacao::CarregarDados, "Erro ao carregar dados: \r\r"},
      {Operacao::CriarCampo, "Erro ao criar campo: \r\r"},
      {Operacao::FormatarGrid, "Erro ao formatar grid: \r\r"},
      {Operacao::ListarArquivos, "Erro ao listar arquivos: \r\r"},
      {Operacao::CarregarArquivo, "Erro ao carregar o arquivo: \r\r"},
      {Operacao::AbrirTelaSalvar, "Erro ao abrir tela para salvar: \r\r"},
      {Operacao::CarregarTipoArquivo, "Erro ao carregar tipo de arquivo: \r\r"},
      {Operacao::AbrirArquivo, "Erro ao abrir o arquivo: \r\r"},
      {Operacao::AtualizarStatus, "Erro ao atualizar status: \r\r"},
      {Operacao::ProcessarArquivo, "Erro ao processar o arquivo: \r\r"},
      {Operacao::AplicarFormato, "Erro ao aplicar formato: \r\r"},
      {Operacao::AbrirTelaFormato, "Erro ao abrir tela de formato: \r\r"},
      {Operacao::AbrirTelaCondicao, "Erro ao abrir tela de condição: \r\r"},
  };
  for (const Caso& caso : casos) {
    // Every prefix ends in two carriage returns, which separate it from the message, and is
    // compared in Windows-1252 because that is what PrefixoFalha returns.
    EXPECT_EQ(PrefixoFalha(caso.operacao), Utf8ParaCp1252(caso.prefixo)) << caso.prefixo;
  }
}

TEST(MostraFalha, OperacaoQueFalhaMostraPrefixoEMensagemEAcaba) {
  teste::InteracaoFalsa dialogos;
  bool feito = false;
  // On success the callable runs, the result is true and no dialog is shown.
  EXPECT_TRUE(ExecutaOperacao(dialogos, Operacao::CriarTabela, [&] { feito = true; }));
  EXPECT_TRUE(feito);
  EXPECT_TRUE(dialogos.chamadas.empty());

  // A FalhaFormato thrown inside the operation makes ExecutaOperacao return false after showing
  // one dialog.
  EXPECT_FALSE(ExecutaOperacao(dialogos, Operacao::AbrirTelaCondicao,
                               [] { throw FalhaFormato("List index out of bounds (2)"); }));
  // MostraFalha takes no operation, so its dialog carries the message with no prefix.
  MostraFalha(dialogos, FalhaArquivo("Arquivo sem nome."));
  ASSERT_EQ(dialogos.chamadas.size(), 2u);
  EXPECT_EQ(dialogos.chamadas[0].texto,
            "Erro ao abrir tela de condição: \r\rList index out of bounds (2)"_cp);
  EXPECT_EQ(dialogos.chamadas[1].texto, "Arquivo sem nome.");
  for (const teste::ChamadaInteracao& c : dialogos.chamadas) {
    // Every error goes through MostraMensagem with the Erro dialog type.
    EXPECT_EQ(c.metodo, "MostraMensagem");
    EXPECT_EQ(c.tipo, TipoDialogo::Erro);
  }
}

// What the C++ runtime throws reaches a person in Portuguese, never with its English text.
TEST(MostraFalha, FalhasDoAmbienteEmPortugues) {
  teste::PastaProgramaTemporaria pasta;  // the runtime's own text goes to the error log here
  // The out-of-memory text is read from its function rather than spelled out, so the test pins
  // only its start.
  const std::string memoria(MensagemMemoriaInsuficiente());
  ASSERT_TRUE(memoria.starts_with("Memória insuficiente"_cp));
  struct Caso {
    std::function<void()> lanca;
    std::string esperado;
  };
  const Caso casos[] = {
      {[] { throw std::bad_alloc(); }, memoria},
      {[] { throw std::length_error("vector::reserve"); }, memoria},
      {[] { throw std::system_error(ENOSPC, std::generic_category(), "write"); },
       "Falha do sistema: disco cheio."},
      {[] { throw std::logic_error("vector::_M_range_check"); },
       "Falha interna do programa (detalhes no log de erros)."},
      {[] { throw FalhaArquivo("Arquivo sem nome."); }, "Arquivo sem nome."},
  };
  for (const Caso& caso : casos) {
    // A fresh fake for each case, so each case sees exactly one dialog.
    teste::InteracaoFalsa dialogos;
    EXPECT_FALSE(ExecutaOperacao(dialogos, Operacao::ProcessarArquivo, caso.lanca));
    ASSERT_EQ(dialogos.chamadas.size(), 1u);
    EXPECT_EQ(dialogos.chamadas[0].texto, "Erro ao processar o arquivo: \r\r" + caso.esperado);
    EXPECT_EQ(dialogos.chamadas[0].tipo, TipoDialogo::Erro);
  }
}

TEST(MostraFalha, FalhaSemMensagemPropriaEmPortugues) {
  teste::InteracaoFalsa dialogos;
  try {
    throw std::bad_alloc();
  } catch (...) {
    // MostraFalhaAtual is called inside a catch block, where it can inspect the exception in
    // flight.
    MostraFalhaAtual(dialogos, Operacao::CarregarArquivo);
  }
  try {
    throw 7;
  } catch (...) {
    // A thrown int has no message of its own, and with no operation there is no prefix, which
    // leaves only "Falha inesperada.".
    MostraFalhaAtual(dialogos, std::nullopt);
  }
  const std::vector<std::string> esperadas = {
      std::string("Erro ao carregar o arquivo: \r\r") + std::string(MensagemMemoriaInsuficiente()),
      "Falha inesperada."};
  EXPECT_EQ(dialogos.Mensagens(), esperadas);
}

}  // namespace
}  // namespace versalto
