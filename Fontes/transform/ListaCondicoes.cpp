/*
 * Parses a condition into entries and applies them to one value. The constructor classifies each
 * entry by its first item: a branch match, a right or left cut, an else for a branch, a plain
 * else, or otherwise an operator. It also prepares the cleaned De text and its integer reading.
 * Aplica runs two passes. The first applies the cuts and stops at a Ramo naming the current
 * branch. The second runs only if nothing was taken, and walks the comparisons and elses in order.
 * A missing item throws Falha only when its entry is reached.
 */
#include "transform/ListaCondicoes.h"

#include "support/Erros.h"
#include "support/Regional.h"
#include "support/Texto.h"
#include "transform/Caracteres.h"
#include "transform/Junta.h"

namespace versalto {

namespace {

// What a comparison sees: special characters dropped, accents replaced, upper case.
void PreparaParaComparar(std::string_view valor, std::string& destino) {
  destino.assign(valor);
  RemoveChrEspeciaisNoLugar(destino);
  MaiusculasNoLugar(destino);
}

OperadorComparacao LeOperador(std::string_view k) {
  using enum OperadorComparacao;
  // Any other first item, including an empty one, reads as Nenhum, and Compara gives false for it.
  return k == "="    ? Igual
         : k == "<>" ? Diferente
         : k == ">"  ? Maior
         : k == "<"  ? Menor
         : k == ">=" ? MaiorIgual
         : k == "<=" ? MenorIgual
                     : Nenhum;
}

// Texts compared character by character by code; a beginning of a longer text is smaller.
bool Compara(OperadorComparacao op, std::string_view a, std::string_view b) {
  // Only the sign of compare is used: "ABC" against "ABD" is negative, so Menor holds.
  int c = a.compare(b);
  switch (op) {
    case OperadorComparacao::Igual:
      return c == 0;
    case OperadorComparacao::Diferente:
      return c != 0;
    case OperadorComparacao::Maior:
      return c > 0;
    case OperadorComparacao::Menor:
      return c < 0;
    case OperadorComparacao::MaiorIgual:
      return c >= 0;
    case OperadorComparacao::MenorIgual:
      return c <= 0;
    case OperadorComparacao::Nenhum:
      break;
  }
  return false;
}

}  // namespace

ListaCondicoes::ListaCondicoes(const EntradasCondicao& condicao) {
  std::size_t posicao = 0;
  for (const EntradaCondicao& lida : condicao.Entradas()) {
    Entrada e;
    e.texto = lida.Texto();
    // posicao counts the entries from 1 for the error messages.
    e.posicao = ++posicao;
    e.itens = lida.itens.size();
    if (e.itens >= 1) {
      std::string_view k = lida.Item(0);
      if (k == "RAMO") {
        e.tipo = Tipo::Ramo;
      } else if (k == "DIREITA") {
        e.tipo = Tipo::Direita;
      } else if (k == "ESQUERDA") {
        e.tipo = Tipo::Esquerda;
      } else if (k == "ELSE-RAMO") {
        e.tipo = Tipo::ElseRamo;
      } else if (k == "ELSE") {
        e.tipo = Tipo::Else;
      } else {
        e.operador = LeOperador(k);
      }
    }
    if (e.itens >= 2) {
      e.de = lida.Item(1);
      // De is cleaned once here, so each Aplica compares against deLimpo without redoing the work;
      // its integer reading serves the cuts.
      PreparaParaComparar(e.de, e.deLimpo);
      e.quantidade = LeInteiro32(e.de);
    }
    if (e.itens >= 3) e.para = lida.Item(2);
    entradas_.push_back(std::move(e));
  }
}

void ListaCondicoes::Falta(const Entrada& e, std::string_view oQue) {
  throw Falha(MensagemEntradaCondicao(e.texto, e.itens, e.posicao, oQue));
}

const std::string& ListaCondicoes::De(const Entrada& e) {
  if (e.itens < 2) Falta(e, "falta o valor De.");
  return e.de;
}

const std::string& ListaCondicoes::Para(const Entrada& e) {
  if (e.itens < 3) Falta(e, "falta o valor Para.");
  return e.para;
}

void ListaCondicoes::Aplica(std::string& valor, std::string_view ramo,
                            std::string& areaComparacao) const {
  // Cuts only shorten the value, so every text below is a view into `valor` or an entry.
  const std::string_view lido = TrimView(valor);
  std::string_view v = lido;
  bool tomada = false;
  std::string_view para;

  for (const Entrada& e : entradas_) {
    // An entry with no items throws as soon as the first pass reaches it.
    if (e.itens == 0) Falta(e, "");
    if (e.tipo == Tipo::Ramo) {
      // A Ramo naming the current branch wins at once: its Para is the result, and neither the
      // entries after it nor the second pass run.
      if (De(e) == ramo) {
        tomada = true;
        para = Para(e);
        break;
      }
    } else if (e.tipo == Tipo::Direita || e.tipo == Tipo::Esquerda) {
      De(e);
      // The quantity must read as an integer: "4" passes, while "x" throws.
      if (!e.quantidade) {
        Falta(e, Junta({"a quantidade \"", e.de, "\" não é um número inteiro."_cp}));
      }
      int32_t n = *e.quantidade;
      // A cut applies only when the text is longer than n, and each cut works on the one before
      // it. For example, "20240131" cut by DIREITA 4 gives "0131", and then ESQUERDA 2 gives "01".
      // A negative n keeps nothing.
      if (static_cast<int64_t>(v.size()) > n) {
        std::size_t fica = n < 0 ? 0 : static_cast<std::size_t>(n);
        para = e.tipo == Tipo::Direita ? v.substr(v.size() - fica) : v.substr(0, fica);
        v = para;
      }
    }
  }

  bool elseTomado = false;
  std::string_view paraElse;
  bool comparado = false;
  // The second pass runs only if no Ramo matched, and it stops at the first comparison that holds.
  for (std::size_t i = 0; i < entradas_.size() && !tomada; ++i) {
    const Entrada& e = entradas_[i];
    switch (e.tipo) {
      case Tipo::Direita:
      case Tipo::Esquerda:
        break;
      case Tipo::ElseRamo:
        // Each matching ElseRamo replaces the else already chosen, while a plain Else counts only
        // if none was chosen before it.
        if (De(e) == ramo) {
          elseTomado = true;
          paraElse = Para(e);
        }
        break;
      case Tipo::Else:
        if (!elseTomado) {
          elseTomado = true;
          paraElse = Para(e);
        }
        break;
      case Tipo::Ramo:
      case Tipo::Comparacao:
        De(e);
        if (e.operador == OperadorComparacao::Nenhum) break;
        if (!comparado) {
          // The value as cut is cleaned into the caller's buffer once, and only if some comparison
          // is reached.
          PreparaParaComparar(v, areaComparacao);
          comparado = true;
        }
        if (Compara(e.operador, areaComparacao, e.deLimpo)) {
          tomada = true;
          para = Para(e);
        }
        break;
    }
  }

  // Once an else has been chosen, its Para is the one written.
  if (elseTomado) para = paraElse;
  // VAZIO empties the value. An empty Para keeps the trimmed text, which is copied only when
  // trimming changed it.
  if (para == "VAZIO") {
    valor.clear();
  } else if (!para.empty()) {
    valor.assign(para.data(), para.size());
  } else if (lido.size() != valor.size()) {
    valor.assign(lido.data(), lido.size());
  }
}

// Both sides are cleaned the same way as the entries are, and an unknown operator gives false.
bool StrToBoolean(std::string_view valor1, std::string_view operador, std::string_view valor2) {
  std::string a, b;
  PreparaParaComparar(valor1, a);
  PreparaParaComparar(valor2, b);
  return Compara(LeOperador(operador), a, b);
}

std::string AplicaCondicao(std::string_view valor, std::string_view condicao,
                           std::string_view ramo) {
  std::string resultado(valor);
  std::string area;
  ListaCondicoes(condicao).Aplica(resultado, ramo, area);
  return resultado;
}

}  // namespace versalto
