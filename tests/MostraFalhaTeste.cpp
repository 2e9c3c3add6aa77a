#include "support/MostraFalha.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "apoio/InteracaoFalsa.h"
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
    EXPECT_EQ(PrefixoFalha(caso.operacao), Utf8ParaCp1252(caso.prefixo)) << caso.prefixo;
  }
}

TEST(MostraFalha, OperacaoQueFalhaMostraPrefixoEMensagemEAcaba) {
  teste::InteracaoFalsa dialogos;
  bool feito = false;
  EXPECT_TRUE(ExecutaOperacao(dialogos, Operacao::CriarTabela, [&] { feito = true; }));
  EXPECT_TRUE(feito);
  EXPECT_TRUE(dialogos.chamadas.empty());

  EXPECT_FALSE(ExecutaOperacao(dialogos, Operacao::AbrirTelaCondicao,
                               [] { throw FalhaFormato("List index out of bounds (2)"); }));
  MostraFalha(dialogos, FalhaArquivo("Arquivo sem nome."));
  ASSERT_EQ(dialogos.chamadas.size(), 2u);
  EXPECT_EQ(dialogos.chamadas[0].texto,
            "Erro ao abrir tela de condição: \r\rList index out of bounds (2)"_cp);
  EXPECT_EQ(dialogos.chamadas[1].texto, "Arquivo sem nome.");
  for (const teste::ChamadaInteracao& c : dialogos.chamadas) {
    EXPECT_EQ(c.metodo, "MostraMensagem");
    EXPECT_EQ(c.tipo, TipoDialogo::Erro);
  }
}

TEST(MostraFalha, FalhaSemMensagemPropriaEmPortugues) {
  teste::InteracaoFalsa dialogos;
  try {
    throw std::bad_alloc();
  } catch (...) {
    MostraFalhaAtual(dialogos, Operacao::CarregarArquivo);
  }
  try {
    throw 7;
  } catch (...) {
    MostraFalhaAtual(dialogos, std::nullopt);
  }
  const std::vector<std::string> esperadas = {
      std::string(
          "Erro ao carregar o arquivo: \r\rMemória insuficiente para concluir a operação."_cp),
      "Falha inesperada."};
  EXPECT_EQ(dialogos.Mensagens(), esperadas);
  EXPECT_EQ(MensagemDaFalha(std::bad_alloc()), "Memória insuficiente para concluir a operação."_cp);
}

}  // namespace
}  // namespace versalto
