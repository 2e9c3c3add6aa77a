/*
 * Holds the condition dialog's grid rows and the rules for editing them. Le fills the grid from a
 * parsed CONDICAO, and Condicao turns the rows back into a list. VerificaInclusao runs the
 * Adicionar checks in a fixed order and returns the first refusal; Inclui and Exclui change the
 * rows. The vector always holds at least one row: it starts with one, PoeNaUltima reuses an empty
 * last row, and Exclui empties the only row instead of erasing it.
 */
#include "transform/EdicaoCondicao.h"

#include <algorithm>

#include "model/TabelaParametrizacao.h"
#include "support/Erros.h"
#include "support/Texto.h"
#include "transform/Junta.h"

namespace versalto {

namespace {

bool SoDigitos(std::string_view texto) {
  return !texto.empty() &&
         std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A De or Para the list could not read back as written: ";" and "|" would cut it into other
// entries and items, a control character ends an item where it stands, and a leading double
// quote makes the item run to the next quote.
bool QuebraALista(std::string_view item) {
  if (!item.empty() && item.front() == '"') return true;
  return std::any_of(item.begin(), item.end(), [](char c) {
    return c == ';' || c == '|' || (static_cast<unsigned char>(c) < 32);
  });
}

std::optional<RecusaDePara> Recusa(std::string mensagem, CampoDePara foco) {
  return RecusaDePara{std::move(mensagem), foco};
}

}  // namespace

TabelaDePara TabelaDePara::Le(const EntradasCondicao& condicao) {
  TabelaDePara tabela;
  std::size_t posicao = 0;
  for (const EntradaCondicao& e : condicao.Entradas()) {
    ++posicao;
    // An entry needs condition, De and Para. With one item De is reported missing; with two items,
    // Para. posicao counts entries from 1 for the message.
    if (e.itens.size() < 3) {
      std::string_view falta = e.itens.size() < 2 ? "falta o valor De." : "falta o valor Para.";
      throw Falha(MensagemEntradaCondicao(e.Texto(), e.itens.size(), posicao, falta));
    }
    tabela.PoeNaUltima({std::string(e.Item(0)), std::string(e.Item(1)), std::string(e.Item(2))});
  }
  return tabela;
}

EntradasCondicao TabelaDePara::Condicao() const {
  std::vector<EntradaCondicao> entradas;
  for (const LinhaDePara& l : linhas_) {
    // Rows with a blank condition, such as the empty row the grid opens with, are left out of the
    // list.
    if (TrimView(l.condicao).empty()) continue;
    entradas.push_back({{Trim(l.condicao), Trim(l.de), Trim(l.para)}});
  }
  return EntradasCondicao(std::move(entradas));
}

std::optional<RecusaDePara> TabelaDePara::VerificaInclusao(std::string_view condicao,
                                                           std::string_view de,
                                                           std::string_view para,
                                                           std::string_view telefoneSuporte) const {
  const std::string_view deLido = TrimView(de);
  const std::string_view paraLido = TrimView(para);
  // The checks run in this order and only the first failure is returned, so a blank condition is
  // refused for that alone.
  if (TrimView(condicao).empty()) {
    return Recusa(std::string("Condição De - Para inválida."_cp), CampoDePara::Condicao);
  }
  if (deLido == paraLido) {
    return Recusa(std::string("De -> Para inválido."_cp), CampoDePara::Para);
  }
  // De and Para are compared trimmed, while the condition is compared exactly as given against the
  // stored one.
  const bool repetida = std::any_of(linhas_.begin(), linhas_.end(), [&](const LinhaDePara& l) {
    return l.condicao == condicao && l.de == deLido && l.para == paraLido;
  });
  if (repetida) {
    return Recusa(std::string("Já existe um registro com esses dados."_cp), CampoDePara::Condicao);
  }
  // DIREITA and ESQUERDA accept only a non-empty run of digits as De.
  if ((condicao == "DIREITA" || condicao == "ESQUERDA") && !SoDigitos(deLido)) {
    return Recusa(Junta({"Informar campo De numérico para Condição "_cp, condicao, "."}),
                  CampoDePara::De);
  }
  if (QuebraALista(deLido) || QuebraALista(paraLido)) {
    return Recusa(std::string("Os campos De e Para não podem conter \";\", \"|\" nem caracteres "
                              "de controle, nem começar com aspas."_cp),
                  QuebraALista(deLido) ? CampoDePara::De : CampoDePara::Para);
  }
  // Measures the list exactly as it would be written: the current list, ";" when it is not empty,
  // then the new entry. On an empty grid, =|A|1 makes 5 characters, which are compared with the
  // CONDICAO column width.
  std::string lista = MontaCondicao();
  if (!lista.empty()) lista.push_back(';');
  lista += Junta({condicao, "|", deLido, "|", paraLido});
  const auto limite = static_cast<std::size_t>(Definicao(ColunaTabela::Condicao).largura);
  if (lista.size() > limite) {
    return Recusa(Junta({"Condição com tamanho "_cp, std::to_string(lista.size()),
                         ", acima do tamanho dimensionado para o campo de ", std::to_string(limite),
                         " caracteres.\rReprograme a condição ou contate o "_cp,
                         "suporte técnico OV&E em "_cp, telefoneSuporte, "."}),
                  CampoDePara::De);
  }
  return std::nullopt;
}

void TabelaDePara::PoeNaUltima(LinhaDePara linha) {
  // The last row is filled while it is empty (the grid opens with one); an entry whose De is
  // empty, as an ELSE's, is a full row and keeps its place.
  if (!TrimView(linhas_.back().condicao).empty()) linhas_.emplace_back();
  linhas_.back() = std::move(linha);
}

void TabelaDePara::Inclui(std::string_view condicao, std::string_view de, std::string_view para) {
  PoeNaUltima({std::string(condicao), Trim(de), Trim(para)});
}

void TabelaDePara::Exclui(std::size_t linha) {
  // A row number past the end is ignored.
  if (linha >= linhas_.size()) return;
  if (linhas_.size() == 1) {
    linhas_[0] = {};
  } else {
    linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(linha));
  }
}

}  // namespace versalto
