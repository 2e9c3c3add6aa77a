/*
 * Cuts a FORMATO text into its "|"-separated fields, or joins given fields back into that text.
 * Also builds the messages that quote the FORMATO and, for the Data, Hora and Decimal families,
 * name a missing field by its position.
 */
#include "transform/CamposFormato.h"

#include <array>

#include "source/texto/Split.h"
#include "support/Texto.h"
#include "transform/Junta.h"

namespace versalto {

namespace {

// Names of the fields of each family, for the messages about a missing field.
constexpr std::array<std::string_view, 5> kCamposData = {
    "ordem", "possui separador", "separador", "dígitos do ano"_cp, "retirar caracteres especiais"};
constexpr std::array<std::string_view, 5> kCamposHora = {
    "segundos", "ordem", "possui separador", "separador", "retirar caracteres especiais"};
constexpr std::array<std::string_view, 4> kCamposDecimal = {
    "possui separador", "separador", "casas decimais", "retirar caracteres especiais"};

// i is the field's position in that family's FORMATO. A position past the family's list, or any
// other family, gives an empty name, so the message then quotes "".
std::string_view NomeCampo(FamiliaTipo familia, std::size_t i) {
  switch (familia) {
    case FamiliaTipo::Data:
      return i < kCamposData.size() ? kCamposData[i] : std::string_view();
    case FamiliaTipo::Hora:
      return i < kCamposHora.size() ? kCamposHora[i] : std::string_view();
    case FamiliaTipo::Decimal:
      return i < kCamposDecimal.size() ? kCamposDecimal[i] : std::string_view();
    default:
      return {};
  }
}

}  // namespace

CamposFormato::CamposFormato(std::string_view texto) : texto_(TrimView(texto)) {
  // Split is skipped for an empty trimmed text, so an absent FORMATO has no fields.
  if (!texto_.empty()) Split("|", texto_, campos_);
}

CamposFormato::CamposFormato(std::vector<std::string> campos) : campos_(std::move(campos)) {
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    if (i > 0) texto_.push_back('|');
    texto_ += campos_[i];
  }
  // Fields that join to nothing, such as a single empty field, are dropped, so the object compares
  // equal to the default one. Two empty fields still make "|" and are kept.
  if (texto_.empty()) campos_.clear();
}

std::string_view CamposFormato::Campo(std::size_t i) const {
  return i < campos_.size() ? std::string_view(campos_[i]) : std::string_view();
}

std::string CamposFormato::Mensagem(std::string_view texto) const {
  return Junta({"Formato \"", texto_, "\": ", texto});
}

std::string CamposFormato::MensagemFaltaCampo(FamiliaTipo familia, std::size_t i) const {
  return Mensagem(Junta({"falta o campo \"", NomeCampo(familia, i), "\"."}));
}

}  // namespace versalto
