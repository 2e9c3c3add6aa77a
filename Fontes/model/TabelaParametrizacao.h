#pragma once

// The parametrization table: 14 columns, one row per target field, always in ORDEM order with
// ORDEM unique. Storing a row drops the trailing blanks of its texts, cuts each text to its
// column's width and refuses a row that lacks a required column or repeats an ORDEM.
// Listeners (OuvinteTabela) are told of every change; a copy of a table starts with none, and
// a table given the rows of another keeps its own and tells them of a reset.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/OuvinteTabela.h"

namespace versalto {

enum class ColunaTabela : int {
  Campo,
  Descricao,
  Tipo,
  Registro,
  Coluna,
  PosIni,
  Tamanho,
  Padrao,
  Formato,
  Condicao,
  Default,
  Observacao,
  Ordem,
  Mandatorio
};
inline constexpr int kQuantidadeColunas = 14;

struct DefinicaoColuna {
  std::string_view nome;  // attrname in the data packet
  bool inteiro;           // i4; otherwise string
  int largura;            // WIDTH of a string column
  bool obrigatoria;
};

inline constexpr std::array<DefinicaoColuna, kQuantidadeColunas> kColunas = {{
    {"CAMPO", false, 25, true},
    {"DESCRICAO", false, 35, true},
    {"TIPO", false, 15, true},
    {"REGISTRO", false, 7, false},
    {"COLUNA", true, 0, false},
    {"POSINI", true, 0, false},
    {"TAMANHO", true, 0, false},
    {"PADRAO", false, 25, false},
    {"FORMATO", false, 255, false},
    {"CONDICAO", false, 1000, false},
    {"DEFAULT", false, 30, false},
    {"OBSERVACAO", false, 255, false},
    {"ORDEM", true, 0, true},
    {"MANDATORIO", false, 1, true},
}};

constexpr const DefinicaoColuna& Definicao(ColunaTabela c) {
  return kColunas[static_cast<std::size_t>(c)];
}
// Column by attrname, compared without regard to letter case; nullopt when none.
std::optional<ColunaTabela> ColunaPorNome(std::string_view nome);

// One parametrization row; an absent value is null.
struct LinhaParametrizacao {
  std::optional<std::string> campo;
  std::optional<std::string> descricao;
  std::optional<std::string> tipo;
  std::optional<std::string> registro;
  std::optional<int32_t> coluna;
  std::optional<int32_t> posIni;
  std::optional<int32_t> tamanho;
  std::optional<std::string> padrao;
  std::optional<std::string> formato;
  std::optional<std::string> condicao;
  std::optional<std::string> valorDefault;
  std::optional<std::string> observacao;
  std::optional<int32_t> ordem;
  std::optional<std::string> mandatorio;

  // Generic access for the file reader and writer; the column must be of the matching kind.
  const std::optional<std::string>& Texto(ColunaTabela c) const;
  std::optional<std::string>& Texto(ColunaTabela c);
  const std::optional<int32_t>& Inteiro(ColunaTabela c) const;
  std::optional<int32_t>& Inteiro(ColunaTabela c);
  bool EhNulo(ColunaTabela c) const;

  bool operator==(const LinhaParametrizacao&) const = default;
};

// A text value "" and the empty text of the columns read as text: what the grid shows.
std::string TextoOuVazio(const std::optional<std::string>& v);

// Whether the two rows hold the same value (or both none) in the column.
bool MesmoValor(const LinhaParametrizacao& a, const LinhaParametrizacao& b, ColunaTabela c);

class TabelaParametrizacao {
 public:
  TabelaParametrizacao() = default;
  TabelaParametrizacao(const TabelaParametrizacao&) = default;
  TabelaParametrizacao(TabelaParametrizacao&&) = default;
  // The rows of `outra` replace these: a reset for this table's listeners.
  TabelaParametrizacao& operator=(const TabelaParametrizacao& outra);
  TabelaParametrizacao& operator=(TabelaParametrizacao&& outra);

  // Stores a new row in its ORDEM place. Throws Falha ("Field 'X' must have a value", as the
  // grid says it; "Já existe um registro com ORDEM n.") and leaves the table unchanged when the
  // row cannot be stored.
  void Inclui(LinhaParametrizacao linha);
  // Replaces the row at `indice` (0-based, in ORDEM order) under the same rules. Listeners hear
  // of each cell that changed, or of a reset when the row moves to another place.
  void Altera(std::size_t indice, LinhaParametrizacao linha);
  void Limpa();

  const std::vector<LinhaParametrizacao>& Linhas() const { return linhas_; }
  std::size_t Quantidade() const { return linhas_.size(); }
  const LinhaParametrizacao& operator[](std::size_t i) const { return linhas_[i]; }
  // Index of the row whose CAMPO equals `campo` without regard to case; nullopt when none.
  std::optional<std::size_t> Localiza(std::string_view campo) const;

  // `ouvinte` is told of every change from now on, until it is removed; the table does not own
  // it, and it must be removed before it goes.
  void AdicionaOuvinte(OuvinteTabela& ouvinte);
  void RemoveOuvinte(OuvinteTabela& ouvinte);

  // While the returned object lives, the table's changes reach its listeners as one reset: the
  // table being filled again row by row.
  class Reconstrucao {
   public:
    explicit Reconstrucao(TabelaParametrizacao& tabela);
    ~Reconstrucao();
    Reconstrucao(const Reconstrucao&) = delete;
    Reconstrucao& operator=(const Reconstrucao&) = delete;

   private:
    TabelaParametrizacao& tabela_;
    bool avisou_;
  };
  [[nodiscard]] Reconstrucao Reconstroi() { return Reconstrucao(*this); }

  // Rows only: listeners are not part of a table's value.
  bool operator==(const TabelaParametrizacao& outra) const { return linhas_ == outra.linhas_; }

 private:
  // Who listens, and how many reconstructions are open; never copied with the rows.
  struct Ouvintes {
    Ouvintes() = default;
    Ouvintes(const Ouvintes&) noexcept {}
    Ouvintes& operator=(const Ouvintes&) { return *this; }
    std::vector<OuvinteTabela*> lista;
    int reconstrucoes = 0;
  };

  static void Prepara(LinhaParametrizacao& linha);
  // The listeners to tell now: none while a reconstruction is open.
  bool Avisa() const { return !ouvintes_.lista.empty() && ouvintes_.reconstrucoes == 0; }
  template <typename Mudanca>
  void Reinicia(Mudanca mudanca);

  std::vector<LinhaParametrizacao> linhas_;
  Ouvintes ouvintes_;
};

}  // namespace versalto
