#include "model/TabelaParametrizacao.h"

#include <algorithm>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

std::optional<ColunaTabela> ColunaPorNome(std::string_view nome) {
  for (int i = 0; i < kQuantidadeColunas; ++i) {
    if (IguaisSemCaixa(kColunas[static_cast<std::size_t>(i)].nome, nome)) {
      return static_cast<ColunaTabela>(i);
    }
  }
  return std::nullopt;
}

namespace {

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
  return Definicao(c).inteiro ? !Inteiro(c).has_value() : !Texto(c).has_value();
}

std::string TextoOuVazio(const std::optional<std::string>& v) {
  return v ? *v : std::string();
}

void TabelaParametrizacao::Prepara(LinhaParametrizacao& linha) {
  for (int i = 0; i < kQuantidadeColunas; ++i) {
    auto c = static_cast<ColunaTabela>(i);
    const DefinicaoColuna& def = Definicao(c);
    if (!def.inteiro) {
      if (auto& v = linha.Texto(c)) {
        if (v->size() > static_cast<std::size_t>(def.largura)) v->resize(def.largura);
        // Only blanks are dropped at the end, as the table platform stores strings.
        v->erase(v->find_last_not_of(' ') + 1);
      }
    }
    if (def.obrigatoria && linha.EhNulo(c)) {
      throw Falha("Field '" + std::string(def.nome) + "' must have a value");
    }
  }
}

void TabelaParametrizacao::Inclui(LinhaParametrizacao linha) {
  Prepara(linha);
  auto pos = std::lower_bound(linhas_.begin(), linhas_.end(), *linha.ordem,
                              [](const LinhaParametrizacao& l, int32_t o) { return *l.ordem < o; });
  if (pos != linhas_.end() && *pos->ordem == *linha.ordem) throw Falha("Key violation.");
  linhas_.insert(pos, std::move(linha));
}

void TabelaParametrizacao::Altera(std::size_t indice, LinhaParametrizacao linha) {
  if (indice >= linhas_.size()) throw Falha("Registro inexistente na tabela.");
  Prepara(linha);
  LinhaParametrizacao antiga = std::move(linhas_[indice]);
  linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(indice));
  try {
    Inclui(std::move(linha));
  } catch (...) {
    linhas_.insert(linhas_.begin() + static_cast<std::ptrdiff_t>(indice), std::move(antiga));
    throw;
  }
}

std::optional<std::size_t> TabelaParametrizacao::Localiza(std::string_view campo) const {
  for (std::size_t i = 0; i < linhas_.size(); ++i) {
    if (linhas_[i].campo && IguaisSemCaixa(*linhas_[i].campo, campo)) return i;
  }
  return std::nullopt;
}

}  // namespace versalto
