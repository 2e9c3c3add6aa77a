#pragma once

// A builder of fixed-width lines: layout definitions (ordered, contiguous fields) and the lines
// being filled field by field. Fields are found by name (trimmed, without regard to case) or,
// on hot paths, by their position in the current definition.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/Regional.h"

namespace versalto {

// A character below a blank (CR, LF, a tab) in a value would split or shift a fixed-width line:
// the builders lay each one out as a blank, so a line is always one line of its width.
inline void TrocaControlesPorBrancos(char* colunas, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (static_cast<unsigned char>(colunas[i]) < 32) colunas[i] = ' ';
  }
}

class TLayoutDef {
 public:
  static constexpr int kMaximoCampos = 101;

  struct Campo {
    std::string nome;  // trimmed and upper-cased
    int inicio = 0;    // first column, from 1
    int fim = 0;       // last column
    int tamanho = 0;
    int decimais = 0;    // numeric fields only
    bool ponto = false;  // numeric fields: "." between integer and decimal digits
  };

  // Appends a field after the last one. Throws Falha beyond kMaximoCampos fields.
  void AddField(std::string_view nome, int tamanho, int decimais, bool ponto);

  int Quantidade() const { return static_cast<int>(campos_.size()); }
  const Campo& operator[](int i) const { return campos_[static_cast<std::size_t>(i)]; }
  // Columns up to the end of the last field.
  int Largura() const { return campos_.empty() ? 0 : campos_.back().fim; }

 private:
  std::vector<Campo> campos_;
};

class TLayoutStringList {
 public:
  TLayoutStringList();

  // A new empty definition, appended and made current.
  void NewLayout();
  // Makes the definition at `indice` (from 0) current. A bad index is written to the error log
  // and the current definition stays as it was.
  void SelectLayout(int indice);
  int IndiceLayoutAtual() const { return indiceLayout_; }
  int QuantidadeLayouts() const { return static_cast<int>(layouts_.size()); }
  const TLayoutDef* LayoutAtual() const { return layoutAtual_; }

  void AddAlpha(std::string_view nome, int tamanho);
  void AddNumeric(std::string_view nome, int tamanho, int decimais, bool ponto);
  void AddField(std::string_view nome, int tamanho, int decimais, bool ponto);

  // Appends an empty line and makes it current. Lines removed by Clear keep their storage, so
  // a list cleared and refilled for every record does not allocate.
  void NewLine();
  void Clear() { quantidadeLinhas_ = 0; }
  int Count() const { return quantidadeLinhas_; }
  const std::string& operator[](int i) const { return linhas_[static_cast<std::size_t>(i)]; }
  int LinhaAtual() const { return quantidadeLinhas_ - 1; }
  // The current line as blanks over the whole width of the current definition, for a caller
  // that then writes the fields' columns itself (the standard writer, once per record).
  char* LinhaEmBranco();

  // Position of the field named `nome` (trimmed, without regard to case) in the current
  // definition; the last one when several bear it; -1 when none.
  int IndexOfField(std::string_view nome) const;

  // Write into the named field of the current line: the text padded with blanks or cut to the
  // field's size, its control characters as blanks; an integer with zeros in front; a number with
  // its decimals (rounded half away from zero), an optional point and zeros in front. What does not
  // fit keeps its first digits.
  void SetAsString(std::string_view nome, std::string_view texto);
  void SetAsInteger(std::string_view nome, int64_t valor);
  void SetAsFloat(std::string_view nome, const NumeroDecimal& valor);

  // The same by field position, for callers that resolved the names once.
  void SetAsString(int campo, std::string_view texto);
  void SetAsInteger(int campo, int64_t valor);
  void SetAsFloat(int campo, const NumeroDecimal& valor);
  // A number given by its integer digits (no sign, no leading zeros needed) and fraction digits.
  void SetAsFloat(int campo, std::string_view inteiros, std::string_view fracao);

 private:
  // The field's columns in the current line, which grows with blanks to hold them.
  char* ColunasDoCampo(const TLayoutDef::Campo& campo);
  // Digits right-aligned with zeros in front; more digits than the field keep the first ones.
  void EscreveComZeros(const TLayoutDef::Campo& campo, std::string_view digitos);

  std::vector<std::unique_ptr<TLayoutDef>> layouts_;
  int indiceLayout_ = -1;
  TLayoutDef* layoutAtual_ = nullptr;
  std::vector<std::string> linhas_;
  int quantidadeLinhas_ = 0;
};

}  // namespace versalto
