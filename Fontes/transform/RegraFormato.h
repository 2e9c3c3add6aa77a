#pragma once

// Format rules (a row's FORMATO, fields separated by "|") and their application: the
// raw value of a date, time, decimal or text field is brought to its canonical text
// (dd/mm/yyyy, hh:mm:ss, 1234,50, a cleaned and trimmed text).
//
// A rule is prepared once per run (RegraFormato) from the fields CamposFormato read,
// the same the format dialogs read; what it lacks is found then but
// reported each time the format is applied, at the step that needs the missing piece, as the
// value being formatted decides which steps run.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "source/texto/Split.h"
#include "support/Interacao.h"
#include "transform/CamposFormato.h"
#include "transform/FamiliaTipo.h"

namespace versalto {

// Buffers reused from value to value, so that formatting does not allocate once they have grown.
struct AreaFormato {
  std::string trabalho;
  std::string juntado;
  std::string numero;
  CamposDaLinha campos;
  // The value's parts, viewing into the strings above.
  std::vector<std::string_view> partes;
};

class RegraFormato {
 public:
  // No format: every value is left as it is.
  RegraFormato() = default;
  // `regra` is the row's FORMATO, `tipo` its TIPO (which chooses the family; the integer
  // family and unknown types have no format).
  RegraFormato(const CamposFormato& regra, std::string_view tipo);
  RegraFormato(std::string_view regra, std::string_view tipo)
      : RegraFormato(CamposFormato(regra), tipo) {}

  bool Vazia() const { return familia_ == FamiliaTipo::Nenhuma; }
  const std::string& Texto() const { return regra_.Texto(); }

  // Replaces `valor` by its canonical text, or leaves it unchanged when it does not split into
  // the expected parts (or, for a decimal, when the parts do not make a number). Throws Falha (with
  // `valor` unchanged) when the rule lacks what the value needs or a date or time part is
  // not a number.
  void Aplica(std::string& valor, AreaFormato& area) const;

 private:
  // How a value without separators is cut into its three parts.
  enum class Corte : uint8_t { Nenhum, DoisDigitos, AnoPrimeiro, AnoSegundo, AnoTerceiro };

  void PreparaData(const std::vector<std::string>& f);
  void PreparaHora(const std::vector<std::string>& f);
  void PreparaDecimal(const std::vector<std::string>& f);
  void PreparaOrdem(std::string_view ordem, std::string_view letras, bool terceiraSeAusente);
  std::string_view Separador() const;

  void AplicaData(std::string& valor, AreaFormato& area) const;
  void AplicaHora(std::string& valor, AreaFormato& area) const;
  void AplicaDecimal(std::string& valor, AreaFormato& area) const;
  // `w` cut into its integer part and its `casas_` decimals, into area.partes.
  void DivideCasasFixas(std::string& w, AreaFormato& area) const;
  // The three parts, in the order the letters were given, each written with at least two digits
  // and joined by `juncao`.
  void MontaPartes(std::string& valor, const AreaFormato& area, char juncao) const;

  FamiliaTipo familia_ = FamiliaTipo::Nenhuma;
  CamposFormato regra_;
  bool limpa_ = false;
  // A field the value's steps need is missing or unreadable: reported before the value is split.
  std::optional<std::string> falhaCampos_;
  // An order letter is absent: reported once the value has split into its parts.
  std::optional<std::string> falhaOrdem_;
  bool cortaPorPosicao_ = false;
  Corte corte_ = Corte::Nenhum;
  bool segundosNoCorte_ = false;
  bool acrescentaSegundos_ = false;
  std::string separador_;
  int32_t casas_ = 0;
  std::array<uint8_t, 3> indices_{0, 1, 2};
};

// Applies a prepared format to `valor`; a failure is shown through `interacao`
// (Operacao::AplicarFormato) and leaves `valor` as it was.
void AplicaFormato(const RegraFormato& formato, std::string& valor, AreaFormato& area,
                   Dialogos& interacao);

// The same for one value of a row with the given FORMATO and TIPO.
void AplicaFormato(std::string& valor, std::string_view formato, std::string_view tipo,
                   Dialogos& interacao);

}  // namespace versalto
