#pragma once

// A row's FORMATO read into its fields: the text trimmed of surrounding blanks and cut at "|"
// as Split cuts it, so blanks inside a field survive and an empty field between two "|" counts.
// The run prepares its format rule from these fields and the format dialogs read their controls
// from them; nobody else splits a FORMATO.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "transform/FamiliaTipo.h"

namespace versalto {

class CamposFormato {
 public:
  // No FORMATO: values are not formatted.
  CamposFormato() = default;
  explicit CamposFormato(std::string_view texto);
  // The FORMATO made of these fields, joined by "|".
  explicit CamposFormato(std::vector<std::string> campos);

  // Empty, or blanks only.
  bool Vazia() const { return texto_.empty(); }
  // The trimmed text; the fields joined by "|" when built from fields. Split reads back every
  // text whose fields hold no double quote, control character or "[*ESPACO*]" as written, so
  // for those text -> fields -> text is the same text.
  const std::string& Texto() const { return texto_; }
  const std::vector<std::string>& Campos() const { return campos_; }
  std::size_t Quantidade() const { return campos_.size(); }
  // Field i (0-based), or an empty text when the FORMATO has fewer fields.
  std::string_view Campo(std::size_t i) const;

  // "Formato "<text>": " + texto, the start of every message about this FORMATO.
  std::string Mensagem(std::string_view texto) const;
  // The message about field i of a Data, Hora or Decimal FORMATO being absent.
  std::string MensagemFaltaCampo(FamiliaTipo familia, std::size_t i) const;

  bool operator==(const CamposFormato&) const = default;

 private:
  std::string texto_;
  std::vector<std::string> campos_;
};

}  // namespace versalto
