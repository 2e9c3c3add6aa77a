#pragma once

// What the four format dialogs hold and decide, without their windows: the choices each shows
// for a FORMATO it is opened on (Le), how one choice follows another, the checks of Salvar with
// their messages, and the FORMATO it writes (Texto). A dialog copies these values to and from
// its controls; the run reads the same text through CamposFormato.
//
// Order letters: date D (Dia), M (Mês), A (Ano); time H (Hora), M (Minuto), S (Segundo). A
// letter 0 means that nothing is chosen.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "support/Texto.h"
#include "transform/CamposFormato.h"

namespace versalto {

struct UnidadeOrdem {
  char letra;
  std::string_view nome;  // Windows-1252
};
inline constexpr std::array<UnidadeOrdem, 3> kUnidadesData = {
    {{'D', "Dia"}, {'M', "Mês"_cp}, {'A', "Ano"}}};
inline constexpr std::array<UnidadeOrdem, 3> kUnidadesHora = {
    {{'H', "Hora"}, {'M', "Minuto"}, {'S', "Segundo"}}};

// The control a refused Salvar puts the focus on.
enum class CampoFormato { Ordem1, Ordem2, Separador, DigitosAno, CasasDecimais };

// A refused Salvar: the message (dialog kind 0) and the control that gets the focus.
struct RecusaFormato {
  std::string mensagem;
  CampoFormato foco;
  bool operator==(const RecusaFormato&) const = default;
};

// Key filters of the boxes: the separator refuses digits and shows letters in capitals (nullopt:
// the key is dropped); the decimal places take digits and Backspace only.
std::optional<char> CaractereDoSeparador(char tecla);
bool AceitaNasCasasDecimais(char tecla);

// The text dialog: only whether special characters are removed.
struct FormatoTexto {
  bool retiraEspeciais = false;

  static FormatoTexto Le(const CamposFormato& formato);
  // "S", or the empty text, which leaves the row without a format.
  std::string Texto() const;
  bool operator==(const FormatoTexto&) const = default;
};

// The date dialog.
struct FormatoData {
  char ordem1 = 0;
  char ordem2 = 0;
  bool possuiSeparador = false;
  std::string separador;   // TxtSeparador
  std::string digitosAno;  // txtQtdAno: "", "2" or "4"
  bool retiraEspeciais = false;

  // The controls for `formato` (empty: nothing chosen). Throws Falha when it has fewer fields
  // than the dialog reads (four).
  static FormatoData Le(const CamposFormato& formato);

  // The letters offered in the second box: the two the first box left, in D, M, A order.
  std::string OpcoesOrdem2() const;
  // The part in neither box, once both are chosen.
  char Ordem3() const;
  // A new first choice empties the second; a second choice not offered chooses nothing.
  void EscolheOrdem1(char letra);
  void EscolheOrdem2(char letra);
  // Ticking the separator empties the year digits; clearing it empties the separator.
  void DefineSeparador(bool possui);

  // The first check of Salvar that fails, or nullopt.
  std::optional<RecusaFormato> Verifica() const;
  // What Salvar writes once Verifica passes: DMA|S|/||N, AMD|N||4|N.
  std::string Texto() const;
  bool operator==(const FormatoData&) const = default;
};

// The time dialog.
struct FormatoHora {
  bool possuiSegundos = false;
  char ordem1 = 0;
  char ordem2 = 0;
  bool possuiSeparador = false;
  std::string separador;
  bool retiraEspeciais = false;

  // Throws Falha when `formato` has fewer fields than the dialog reads (four).
  static FormatoHora Le(const CamposFormato& formato);

  // The letters of the first box: H, M and, with seconds, S.
  std::string OpcoesOrdem1() const;
  // The letters the first box left, in H, M, S order.
  std::string OpcoesOrdem2() const;
  // With seconds, the unit in neither box once both are chosen; 0 without seconds.
  char Ordem3() const;
  // Without seconds the second box takes the one unit left at once.
  void EscolheOrdem1(char letra);
  void EscolheOrdem2(char letra);
  // Keeps the choices that are still offered.
  void DefineSegundos(bool possui);
  // Clearing the separator empties it.
  void DefineSeparador(bool possui);

  std::optional<RecusaFormato> Verifica() const;
  // S|HMS|S|:|N, N|HM|N||N.
  std::string Texto() const;
  bool operator==(const FormatoHora&) const = default;
};

// The decimal dialog.
struct FormatoDecimal {
  bool possuiSeparador = false;
  std::string separador;
  std::string casasDecimais;  // txtQtdDecimais
  bool retiraEspeciais = false;

  // Throws Falha when `formato` has fewer fields than the dialog reads (three).
  static FormatoDecimal Le(const CamposFormato& formato);

  // Ticking the separator empties the decimal places; clearing it empties the separator.
  void DefineSeparador(bool possui);

  std::optional<RecusaFormato> Verifica() const;
  // S|,||N, N||2|S.
  std::string Texto() const;
  bool operator==(const FormatoDecimal&) const = default;
};

}  // namespace versalto
