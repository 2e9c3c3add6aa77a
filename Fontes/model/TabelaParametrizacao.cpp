/*
 * Keeps the parametrization rows in a vector sorted by ORDEM and tells listeners of each change.
 * Every store goes through Prepara, which trims and checks the row before the vector is touched,
 * so a refused row leaves the table as it was. Inclui finds the place by binary search. Altera
 * either replaces the row where it stands, reporting each changed cell, or moves it inside a
 * reset. Reinicia and Reconstrucao bracket bulk changes with AntesDeReiniciar and Reiniciada, and
 * an open Reconstrucao silences all other notices through the counter in ouvintes_.
 */
#include "model/TabelaParametrizacao.h"

#include <algorithm>
#include <utility>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

std::optional<ColunaTabela> ColunaPorNome(std::string_view nome) {
  // kColunas is laid out in the enum's order, so the array index is the column's value.
  for (int i = 0; i < kQuantidadeColunas; ++i) {
    if (IguaisSemCaixa(kColunas[static_cast<std::size_t>(i)].nome, nome)) {
      return static_cast<ColunaTabela>(i);
    }
  }
  return std::nullopt;
}

namespace {

// One switch serves both const and non-const rows, since auto& keeps the constness of Linha.
// Asking an integer column for text throws Falha.
template <typename Linha>
auto& TextoDe(Linha& l, ColunaTabela c) {
  switch (c) {
    case ColunaTabela::Campo:
      return l.campo;
    case ColunaTabela::Descricao:
      return l.descricao;
    case ColunaTabela::Tipo:
      return l.tipo;
    case ColunaTabela::Registro:
      return l.registro;
    case ColunaTabela::Padrao:
      return l.padrao;
    case ColunaTabela::Formato:
      return l.formato;
    case ColunaTabela::Condicao:
      return l.condicao;
    case ColunaTabela::Default:
      return l.valorDefault;
    case ColunaTabela::Observacao:
      return l.observacao;
    case ColunaTabela::Mandatorio:
      return l.mandatorio;
    default:
      throw Falha("coluna de inteiros acessada como texto");
  }
}

template <typename Linha>
auto& InteiroDe(Linha& l, ColunaTabela c) {
  switch (c) {
    case ColunaTabela::Coluna:
      return l.coluna;
    case ColunaTabela::PosIni:
      return l.posIni;
    case ColunaTabela::Tamanho:
      return l.tamanho;
    case ColunaTabela::Ordem:
      return l.ordem;
    default:
      throw Falha("coluna de texto acessada como inteiro");
  }
}

}  // namespace

const std::optional<std::string>& LinhaParametrizacao::Texto(ColunaTabela c) const {
  return TextoDe(*this, c);
}
std::optional<std::string>& LinhaParametrizacao::Texto(ColunaTabela c) {
  return TextoDe(*this, c);
}
const std::optional<int32_t>& LinhaParametrizacao::Inteiro(ColunaTabela c) const {
  return InteiroDe(*this, c);
}
std::optional<int32_t>& LinhaParametrizacao::Inteiro(ColunaTabela c) {
  return InteiroDe(*this, c);
}

bool LinhaParametrizacao::EhNulo(ColunaTabela c) const {
  // Chooses the accessor by the column's kind, so it never throws.
  return Definicao(c).inteiro ? !Inteiro(c).has_value() : !Texto(c).has_value();
}

std::string TextoOuVazio(const std::optional<std::string>& v) {
  return v ? *v : std::string();
}

bool MesmoValor(const LinhaParametrizacao& a, const LinhaParametrizacao& b, ColunaTabela c) {
  // Compares the optionals: two nulls are equal, while null and an empty text differ.
  return Definicao(c).inteiro ? a.Inteiro(c) == b.Inteiro(c) : a.Texto(c) == b.Texto(c);
}

namespace {

// ORDEM is the table's unique key.
[[noreturn]] void ChaveRepetida(int32_t ordem) {
  throw Falha(std::string("Já existe um registro com ORDEM "_cp) + std::to_string(ordem) + ".");
}

}  // namespace

void TabelaParametrizacao::Prepara(LinhaParametrizacao& linha) {
  for (int i = 0; i < kQuantidadeColunas; ++i) {
    auto c = static_cast<ColunaTabela>(i);
    const DefinicaoColuna& def = Definicao(c);
    if (!def.inteiro) {
      if (auto& v = linha.Texto(c)) {
        // The text is cut first, then trimmed: a TIPO of 20 characters keeps its first 15, less
        // any blanks that end them. An all-blank text becomes empty, not null, because
        // find_last_not_of gives npos and npos + 1 is 0.
        if (v->size() > static_cast<std::size_t>(def.largura)) v->resize(def.largura);
        // Only blanks are dropped at the end, as the table platform stores strings.
        v->erase(v->find_last_not_of(' ') + 1);
      }
    }
    // The check runs after the trim, on the kept value. ORDEM is one of the required columns,
    // which lets Inclui and Altera read *linha.ordem.
    if (def.obrigatoria && linha.EhNulo(c)) {
      throw Falha("Field '" + std::string(def.nome) + "' must have a value");
    }
  }
}

TabelaParametrizacao& TabelaParametrizacao::operator=(const TabelaParametrizacao& outra) {
  if (this != &outra) Reinicia([&] { linhas_ = outra.linhas_; });
  return *this;
}

TabelaParametrizacao& TabelaParametrizacao::operator=(TabelaParametrizacao&& outra) {
  if (this != &outra) Reinicia([&] { linhas_ = std::move(outra.linhas_); });
  return *this;
}

template <typename Mudanca>
void TabelaParametrizacao::Reinicia(Mudanca mudanca) {
  // Read once, so the closing notice follows the same decision as the opening one.
  const bool avisa = Avisa();
  if (avisa) {
    for (OuvinteTabela* o : ouvintes_.lista)
      o->AntesDeReiniciar();
  }
  try {
    mudanca();
  } catch (...) {
    if (avisa) {
      for (OuvinteTabela* o : ouvintes_.lista)
        o->Reiniciada();
    }
    throw;
  }
  if (avisa) {
    for (OuvinteTabela* o : ouvintes_.lista)
      o->Reiniciada();
  }
}

void TabelaParametrizacao::Limpa() {
  Reinicia([&] { linhas_.clear(); });
}

void TabelaParametrizacao::Inclui(LinhaParametrizacao linha) {
  Prepara(linha);
  // Finds the first row whose ORDEM is not below the new one: with ORDEM 10, 20, 30, a 25 lands at
  // index 2, while a 20 meets an equal ORDEM and is refused.
  auto pos = std::lower_bound(linhas_.begin(), linhas_.end(), *linha.ordem,
                              [](const LinhaParametrizacao& l, int32_t o) { return *l.ordem < o; });
  if (pos != linhas_.end() && *pos->ordem == *linha.ordem) ChaveRepetida(*linha.ordem);
  if (!Avisa()) {
    linhas_.insert(pos, std::move(linha));
    return;
  }
  // The index is taken before the insert, and listeners hear of it both before and after the row
  // is in.
  const auto indice = static_cast<std::size_t>(pos - linhas_.begin());
  for (OuvinteTabela* o : ouvintes_.lista)
    o->AntesDeIncluir(indice);
  linhas_.insert(pos, std::move(linha));
  for (OuvinteTabela* o : ouvintes_.lista)
    o->Incluida(indice);
}

void TabelaParametrizacao::Altera(std::size_t indice, LinhaParametrizacao linha) {
  if (indice >= linhas_.size()) throw Falha("Registro inexistente na tabela.");
  Prepara(linha);
  const int32_t ordem = *linha.ordem;
  // Every other row is checked, so a row keeping its own ORDEM is not a duplicate.
  for (std::size_t i = 0; i < linhas_.size(); ++i) {
    if (i != indice && *linhas_[i].ordem == ordem) ChaveRepetida(ordem);
  }
  // The row stays only if it sits strictly between its neighbours: with 10, 20, 30, index 1
  // changed to 25 stays, while 35 must move.
  const bool ficaNoLugar = (indice == 0 || *linhas_[indice - 1].ordem < ordem) &&
                           (indice + 1 == linhas_.size() || ordem < *linhas_[indice + 1].ordem);
  if (ficaNoLugar) {
    if (!Avisa()) {
      linhas_[indice] = std::move(linha);
      return;
    }
    // The old row is kept so it can be compared column by column, and only the columns whose value
    // changed are reported.
    LinhaParametrizacao antiga = std::exchange(linhas_[indice], std::move(linha));
    for (int i = 0; i < kQuantidadeColunas; ++i) {
      auto c = static_cast<ColunaTabela>(i);
      if (!MesmoValor(antiga, linhas_[indice], c)) {
        for (OuvinteTabela* o : ouvintes_.lista)
          o->CelulaAlterada(indice, c);
      }
    }
    return;
  }
  // The row is erased first so the search does not meet its old place, and the whole move is one
  // reset.
  Reinicia([&] {
    linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(indice));
    auto pos =
        std::lower_bound(linhas_.begin(), linhas_.end(), ordem,
                         [](const LinhaParametrizacao& l, int32_t o) { return *l.ordem < o; });
    linhas_.insert(pos, std::move(linha));
  });
}

std::optional<std::size_t> TabelaParametrizacao::Localiza(std::string_view campo) const {
  for (std::size_t i = 0; i < linhas_.size(); ++i) {
    // Rows with a null CAMPO are skipped, and the first match wins.
    if (linhas_[i].campo && IguaisSemCaixa(*linhas_[i].campo, campo)) return i;
  }
  return std::nullopt;
}

void TabelaParametrizacao::AdicionaOuvinte(OuvinteTabela& ouvinte) {
  // A listener added twice is held once, and RemoveOuvinte of one not held changes nothing.
  if (std::find(ouvintes_.lista.begin(), ouvintes_.lista.end(), &ouvinte) == ouvintes_.lista.end())
    ouvintes_.lista.push_back(&ouvinte);
}

void TabelaParametrizacao::RemoveOuvinte(OuvinteTabela& ouvinte) {
  std::erase(ouvintes_.lista, &ouvinte);
}

TabelaParametrizacao::Reconstrucao::Reconstrucao(TabelaParametrizacao& tabela)
    : tabela_(tabela), avisou_(tabela.Avisa()) {
  if (avisou_) {
    for (OuvinteTabela* o : tabela_.ouvintes_.lista)
      o->AntesDeReiniciar();
  }
  ++tabela_.ouvintes_.reconstrucoes;
}

TabelaParametrizacao::Reconstrucao::~Reconstrucao() {
  // The counter drops before the notice is sent.
  --tabela_.ouvintes_.reconstrucoes;
  if (avisou_) {
    for (OuvinteTabela* o : tabela_.ouvintes_.lista)
      o->Reiniciada();
  }
}

}  // namespace versalto
