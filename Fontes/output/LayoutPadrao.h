#pragma once

// The insurer's standard layout: 57 fields, 569 columns per line, filled from the values of a
// valid record. Integer and number fields take only what they can hold: a value that is no
// number, is negative or has more digits than its columns makes the record one in error instead
// of being cut to a different number.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Catalogo.h"
#include "model/TabelaParametrizacao.h"
#include "output/LayoutStringList.h"
#include "source/estado/EstadoRegistro.h"

namespace versalto {

inline constexpr int kLarguraLinhaPadrao = 569;
inline constexpr int kCamposLayoutPadrao = 57;

// How a field of the standard layout is written.
enum class TipoCampoPadrao {
  Brancos,
  Texto,
  Inteiro,           // the value as a 32-bit integer, zeros in front
  InteiroOuZero,     // the same; 0 when the value is no integer
  Numero,            // the value as a number, zeros in front, implied decimals
  NumeroOuZero,      // the same; 0 when the value is no number
  ConstanteInteira,  // identifica: 33
};

struct CampoPadrao {
  std::string_view nome;
  int tamanho;
  TipoCampoPadrao tipo;
  int decimais;
  int idCampo;  // slot in the record's values, -1 for blanks and the constant
};

// The fields in line order; mvtmp_numero and brancos2 with the 6-digit document number.
extern const std::array<CampoPadrao, kCamposLayoutPadrao> kLayoutPadrao;

// True when the FORMATO of mvtmp_numero asks for the 9-digit document number.
bool NumeroDeNoveDigitos(const TabelaParametrizacao& tabela);

class LayoutPadrao {
 public:
  // Starts a new definition in `layout` with the 57 fields. The descriptions quoted in problem
  // lines are the table's, the catalogue's where the table lacks a field.
  void DefineLayout(TLayoutStringList& layout, const TabelaParametrizacao& tabela);

  // Starts a new line in `layout` and fills every field from the record's values. A value a
  // field cannot take appends its problem line to `erros` ("Linha N:" first when it was empty)
  // and false is returned: the line must not be used. `valorIS` receives mvtmp_valor_merc in
  // hundredths.
  bool AdicionaDados(TLayoutStringList& layout, const EstadoRegistro& registro, std::string& erros,
                     int64_t& valorIS) const;
  // The same line written over `linhaEmBranco`, kLarguraLinhaPadrao blanks the caller holds (a
  // run writes it straight into its output buffer). On false the columns hold a partial line.
  bool MontaLinha(char* linhaEmBranco, const EstadoRegistro& registro, std::string& erros,
                  int64_t& valorIS) const;

 private:
  // Where a field lies in the line of the current definition and how it is written.
  struct CampoCompilado {
    int inicio = 0;  // from 0
    int tamanho = 0;
    int slot = -1;  // in the record's values
    int decimais = 0;
    bool ouZero = false;  // 0 when the value is no number
  };

  bool Preenche(char* linha, const EstadoRegistro& registro, int64_t& valorIS) const;
  void AdicionaProblemas(const EstadoRegistro& registro, std::string& erros) const;

  // Description of each catalogue field for problem lines.
  std::array<std::string, kQuantidadeCampos> descricoes_;
  std::array<CampoCompilado, kCamposLayoutPadrao> colunas_{};
  CampoCompilado identifica_;
  std::vector<CampoCompilado> textos_;
  std::vector<CampoCompilado> inteiros_;
  std::vector<CampoCompilado> numeros_;
};

}  // namespace versalto
