/*
 * Each edit copies the stored row, changes only the copy, and hands it to the table through Grava.
 * A Falha thrown before Grava therefore leaves the stored row exactly as it was. AlteraCelula
 * handles typed or chosen cell text. MarcaTrecho handles a preview selection and decides by source
 * kind which of COLUNA, POSINI and TAMANHO it writes.
 */
#include "model/GravacaoGrade.h"

#include <string>

#include "support/Erros.h"
#include "support/Posicoes.h"
#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto {

namespace {

LinhaParametrizacao CopiaDaLinha(const TabelaParametrizacao& tabela, std::size_t linha) {
  // An index at or past the row count throws Falha instead of reading outside the table.
  if (linha >= tabela.Quantidade()) throw Falha("Registro inexistente na tabela.");
  return tabela[linha];
}

void PoeTexto(LinhaParametrizacao& l, ColunaTabela coluna, std::string_view texto) {
  // The table drops trailing blanks: nothing but blanks is no value at all.
  if (texto.find_first_not_of(' ') == std::string_view::npos) {
    // Resetting makes the cell null, so "   " and "" are stored the same way.
    l.Texto(coluna).reset();
  } else {
    l.Texto(coluna) = std::string(texto);
  }
}

void PoeInteiro(LinhaParametrizacao& l, ColunaTabela coluna, std::string_view texto) {
  if (TrimView(texto).empty()) {
    l.Inteiro(coluna).reset();
    return;
  }
  // Any text that LeInteiro32 cannot read as a 32-bit integer leaves it empty, and the next step
  // throws.
  std::optional<int32_t> n = LeInteiro32(texto);
  if (!n) {
    throw Falha("'" + std::string(texto) + "' is not a valid integer value for field '" +
                std::string(Definicao(coluna).nome) + "'");
  }
  l.Inteiro(coluna) = *n;
}

void Grava(TabelaParametrizacao& tabela, std::size_t linha, LinhaParametrizacao l) {
  // COLUNA 0 is stored as null on every write, whether from a typed cell or from a marked stretch.
  if (l.coluna == 0) l.coluna.reset();
  tabela.Altera(linha, std::move(l));
}

}  // namespace

void AlteraCelula(TabelaParametrizacao& tabela, std::size_t linha, ColunaTabela coluna,
                  std::string_view texto) {
  LinhaParametrizacao l = CopiaDaLinha(tabela, linha);
  if (Definicao(coluna).inteiro) {
    PoeInteiro(l, coluna, texto);
  } else {
    PoeTexto(l, coluna, texto);
  }
  Grava(tabela, linha, std::move(l));
}

void MarcaTrecho(TabelaParametrizacao& tabela, std::size_t linha, TipoArquivo tipo,
                 const TrechoMarcado& trecho) {
  LinhaParametrizacao l = CopiaDaLinha(tabela, linha);
  const bool planilha = tipo == TipoArquivo::PlanilhaExcel;
  const bool separador = tipo == TipoArquivo::TextoSeparador;
  // A separator file never uses TAMANHO. A fixed-width kind always does. A sheet uses it only with
  // a position: posicao 0 means the whole cell, so comTamanho is false and POSINI and TAMANHO are
  // cleared.
  const bool comTamanho = !separador && (!planilha || trecho.posicao != 0);
  // An empty result marks a number the table cannot hold, and the check below turns that into a
  // Falha.
  const std::optional<int32_t> coluna = PosicaoDaTabela(trecho.coluna);
  const std::optional<int32_t> posicao = PosicaoDaTabela(trecho.posicao);
  const std::optional<int32_t> tamanho = PosicaoDaTabela(trecho.tamanho);
  // A number is required only where the kind will store it. For example, a separator file with
  // tamanho 0 passes, because TAMANHO is never read for that kind.
  if (!coluna || (planilha && comTamanho && !posicao) || (comTamanho && !tamanho)) {
    throw Falha(std::string("O trecho marcado não é válido: coluna "_cp) +
                std::to_string(trecho.coluna) + ", tamanho " + std::to_string(trecho.tamanho) +
                ".");
  }
  l.coluna = coluna;
  if (planilha) {
    l.posIni = comTamanho ? posicao : std::nullopt;
    l.tamanho = comTamanho ? tamanho : std::nullopt;
  } else if (!separador) {
    l.tamanho = tamanho;
  }
  Grava(tabela, linha, std::move(l));
}

}  // namespace versalto
