#pragma once

// What the condition dialog holds and decides, without its window: the grid of entries it shows
// for a CONDICAO (Le), the checks of Adicionar with their messages, adding and deleting rows,
// and the CONDICAO it writes (MontaCondicao), through EntradasCondicao as the run reads it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transform/EntradasCondicao.h"

namespace versalto {

// What the message about a list too long for the CONDICAO column names as the support's
// telephone when the program is given none.
inline constexpr std::string_view kTelefoneSuportePadrao = "seu canal de atendimento habitual";

// The conditions the dialog offers, in its order.
inline constexpr std::array<std::string_view, 11> kCondicoesDePara = {
    "RAMO", "=", "<>", "<", ">", "<=", ">=", "ELSE-RAMO", "ELSE", "ESQUERDA", "DIREITA"};

// One row of the grid: condition, De, Para.
struct LinhaDePara {
  std::string condicao;
  std::string de;
  std::string para;
  bool operator==(const LinhaDePara&) const = default;
};

// The control a refused Adicionar puts the focus on.
enum class CampoDePara { Condicao, De, Para };

// A refused Adicionar: the message (dialog kind 0) and the control that gets the focus.
struct RecusaDePara {
  std::string mensagem;
  CampoDePara foco;
  bool operator==(const RecusaDePara&) const = default;
};

class TabelaDePara {
 public:
  // The grid as it opens on an empty list: one empty row.
  TabelaDePara() : linhas_(1) {}

  // The grid for `condicao`: one row per entry, in order, each item trimmed. Throws Falha
  // naming the entry when one has fewer than three items.
  static TabelaDePara Le(const EntradasCondicao& condicao);

  // Never empty: a grid without entries shows one empty row.
  const std::vector<LinhaDePara>& Linhas() const { return linhas_; }

  // The list the grid holds: each row whose condition is not empty, in grid order, its three
  // cells trimmed (RAMO|21|X;=|A|1;ELSE||2). An empty grid gives the empty text.
  EntradasCondicao Condicao() const;
  std::string MontaCondicao() const { return Condicao().Texto(); }

  // The first check of Adicionar that fails for this entry, or nullopt. `telefoneSuporte` ends
  // the message about a list that would outgrow the CONDICAO column.
  std::optional<RecusaDePara> VerificaInclusao(std::string_view condicao, std::string_view de,
                                               std::string_view para,
                                               std::string_view telefoneSuporte) const;
  // Puts the entry, trimmed, in the last row when that row is empty, or in a new row after it.
  void Inclui(std::string_view condicao, std::string_view de, std::string_view para);
  // Removes the row; the only row is emptied instead.
  void Exclui(std::size_t linha);

  bool operator==(const TabelaDePara&) const = default;

 private:
  void PoeNaUltima(LinhaDePara linha);

  std::vector<LinhaDePara> linhas_;
};

}  // namespace versalto
