#pragma once

// Splitting of a delimited line into fields (Windows-1252 text).
//
// Only the first character of the separator separates. Unless the separator is exactly one
// blank, blanks are ordinary characters: they neither end a field nor are skipped. Characters
// with codes 1 to 32 are skipped before and after a field and end an unquoted field. A field
// that begins with a double quote runs to the next lone double quote ("" inside stands for one);
// what follows the closing quote up to the next separator starts a new field. A separator at the
// end of the line adds an empty field; two in a row give an empty field between them. The text
// "[*ESPACO*]" inside a field is read as a blank.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace versalto {

// The fields of one line as views, for a reader that splits line after line: a field the rules
// leave as it is views into the line; a field they change (a doubled quote, a "[*ESPACO*]") is
// built in a buffer the object keeps from line to line, so a run allocates only when a line
// outgrows the ones before.
class CamposDaLinha {
 public:
  // Splits `linha`. The fields are valid until the next Divide and while `linha`'s bytes live.
  // An empty separator is a Falha.
  void Divide(std::string_view separador, std::string_view linha);

  const std::vector<std::string_view>& Campos() const { return campos_; }
  std::size_t Quantidade() const { return campos_.size(); }
  std::string_view operator[](std::size_t i) const { return campos_[i]; }

 private:
  void Prepara(std::string_view separador);

  // What each character is to the separator last prepared: skipped, separating, both or neither.
  std::array<uint8_t, 256> classes_{};
  std::string separador_;
  bool preparado_ = false;
  std::vector<std::string_view> campos_;
  std::string montagem_;  // the fields that change: never longer, together, than their line
};

// Fills `campos` with copies of the fields of `linha`, for callers that keep them. The strings
// already in `campos` are reused. An empty separator is a Falha.
void Split(std::string_view separador, std::string_view linha, std::vector<std::string>& campos);

}  // namespace versalto
