#pragma once

// The parametrization grid's editing rules, for the table model and the delegate of the
// windows: how each cell is edited (typed, chosen from its pick list, through an Editar button,
// or not at all), what a key does in the focused cell, when the note under the grid follows,
// which rows are painted as mandatory. No key ever adds or deletes a row; one key opens a pick
// list or a cell's dialog, so the grid is worked by keyboard alone. What a cell stores is
// GravacaoGrade's.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/LayoutGrade.h"
#include "model/TabelaParametrizacao.h"

namespace versalto {

// The format dialog a row's Editar button opens.
enum class DialogoFormato { Nenhum, Texto, Data, Hora, Decimal };

// By the row's TIPO, case-sensitive, tested in this order: containing "Decimal", "Data", "Hora",
// "Texto"; Nenhum otherwise (the integer family, which has no dialog).
DialogoFormato DialogoFormatoDoTipo(std::string_view tipo);

enum class ModoEdicao {
  SomenteLeitura,  // hidden, read-only, or FORMATO of an integer row other than the number
  Livre,           // typed
  Lista,           // chosen from its pick list only
  BotaoFormato,    // typing moves to the Editar button of the format dialog
  BotaoCondicao,   // typing moves to the Editar button of the condition dialog
};

struct EdicaoCelula {
  ModoEdicao modo = ModoEdicao::SomenteLeitura;
  // Lista: the entries, the empty one first (views into static texts or the COLUNA list).
  std::vector<std::string_view> lista;
  // BotaoFormato: the dialog the button opens.
  DialogoFormato dialogo = DialogoFormato::Nenhum;
  // Livre: an integer column takes digits and a sign; a text column at most `largura`
  // characters.
  bool inteiro = false;
  int largura = 0;

  bool operator==(const EdicaoCelula&) const = default;
};

// How the cell of `linha` in the grid column `coluna` (of the kind's LayoutGrade) is edited.
// `listaColunas` is the COLUNA pick list after a sheet or delimited load (ListaColunas), empty
// when there is none; it must outlive the result.
EdicaoCelula EdicaoDaCelula(const LinhaParametrizacao& linha, const ColunaGrade& coluna,
                            std::span<const std::string> listaColunas = {});

enum class TeclaGrade {
  Caractere,   // a character typed (Backspace included)
  Delete,      // Delete alone
  CtrlDelete,  // Delete with Ctrl as the only modifier
  Insert,
  SetaAcima,
  SetaAbaixo,
  Enter,      // Enter or Return, alone
  F2,         // F2 alone
  AbreLista,  // F4 alone, or Alt+Down
  Outra,      // Tab, Left, Right, Home, ...
};

enum class EfeitoTecla {
  Normal,       // the grid does what it does with the key
  Descartada,   // nothing happens
  AbreLista,    // the cell's pick list drops down at once
  BotaoEditar,  // the cell's Editar button is pressed: its dialog opens
};

struct RespostaTecla {
  EfeitoTecla efeito;
  // The note under the grid shows the focused row's again (MostraObservacao). A click, a
  // double click and every change of the focused cell (arrows included) always refresh it.
  bool renovaObservacao;
  bool operator==(const RespostaTecla&) const = default;
};

// What a key does in the focused cell, edited as `celula` says. `caractere` is the character
// of TeclaGrade::Caractere ('\b' for Backspace); `ultimaLinha` says that the focus is on the
// last row. In a cell edited through its Editar button, Enter, F2 or any character opens the
// dialog; elsewhere Enter is left to the window (it presses "&Salvar Parametrização  ").
RespostaTecla TeclaNaGrade(const EdicaoCelula& celula, TeclaGrade tecla, char caractere = 0,
                           bool ultimaLinha = false);

// The note under the grid: the row's OBSERVACAO, empty for none.
std::string_view ObservacaoDaLinha(const LinhaParametrizacao& linha);

// Rows whose MANDATORIO is "S" are painted with kCorMandatorio (red 254, green 59, blue 0).
bool LinhaMandatoria(const LinhaParametrizacao& linha);
struct CorRgb {
  uint8_t vermelho, verde, azul;
};
inline constexpr CorRgb kCorMandatorio{254, 59, 0};

}  // namespace versalto
