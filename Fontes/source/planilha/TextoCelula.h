#pragma once

// Number formats of workbook cells, for both workbook kinds: which formats show a date, a time
// or both, and the text of a numeric cell in the system's forms (general number form,
// dd/mm/yyyy, hh:mm:ss, dd/mm/yyyy hh:mm:ss).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace versalto {

enum class ClasseFormato {
  Numero,
  Data,
  Hora,
  DataHora,
  HorasDecorridas,  // [h]:mm:ss: hours counted past 24
};

// The class of a built-in format id (14-22 and 45-47, and the Asian locale ids 27-36 and
// 50-58); every other id is a number.
ClasseFormato ClasseFormatoEmbutido(int id);

// The class of a format code such as "dd/mm/yyyy hh:mm" or "#,##0.00": date and time tokens
// count only outside quoted text, escaped characters and brackets ([h], [mm] and [ss] are
// elapsed time; [Red], [$-416] and conditions are not).
ClasseFormato ClassificaFormato(std::string_view codigo);

// The class of each cell style of a workbook, by its number format id: a format the workbook
// declares under an id takes the place of the built-in one.
class ClassesDosEstilos {
 public:
  void DeclaraFormato(int64_t id, std::string_view codigo) {
    declarados_[id] = ClassificaFormato(codigo);
  }
  void AcrescentaEstilo(int64_t idFormato) { formatoDoEstilo_.push_back(idFormato); }
  // By style index, once the workbook's formats and styles are read.
  std::vector<ClasseFormato> Resolve() const;

 private:
  std::unordered_map<int64_t, ClasseFormato> declarados_;
  std::vector<int64_t> formatoDoEstilo_;
};

// The text of a number no workbook can hold (NaN, an infinity), in every format.
inline constexpr std::string_view kTextoNumeroImpossivel = "#NUM!";

// The text of a numeric cell: the general number form for numbers, and for a date or time
// format the serial date read as the workbook's date system (1900 with its phantom 29/02/1900,
// or 1904). A value no date can show (negative, or past 31/12/9999 once rounded to the second)
// keeps the number form; NaN and the infinities are kTextoNumeroImpossivel.
std::string TextoDeNumero(double valor, ClasseFormato classe, bool sistema1904);

}  // namespace versalto
