#include "source/planilha/TextoCelula.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "support/Regional.h"

namespace versalto {

ClasseFormato ClasseFormatoEmbutido(int id) {
  switch (id) {
    case 14:
    case 15:
    case 16:
    case 17:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 36:
    case 50:
    case 51:
    case 54:
    case 57:
    case 58:
      return ClasseFormato::Data;
    case 18:
    case 19:
    case 20:
    case 21:
    case 45:
    case 47:
    case 32:
    case 33:
    case 34:
    case 35:
    case 52:
    case 53:
    case 55:
    case 56:
      return ClasseFormato::Hora;
    case 22:
      return ClasseFormato::DataHora;
    case 46:
      return ClasseFormato::HorasDecorridas;
    default:
      return ClasseFormato::Numero;
  }
}

std::vector<ClasseFormato> ClassesDosEstilos::Resolve() const {
  std::vector<ClasseFormato> classes;
  classes.reserve(formatoDoEstilo_.size());
  for (int64_t id : formatoDoEstilo_) {
    auto declarado = declarados_.find(id);
    classes.push_back(declarado != declarados_.end() ? declarado->second
                                                     : ClasseFormatoEmbutido(static_cast<int>(id)));
  }
  return classes;
}

namespace {

char Minuscula(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool ComecaSemCaixa(std::string_view texto, std::size_t i, std::string_view prefixo) {
  if (texto.size() - i < prefixo.size()) return false;
  for (std::size_t k = 0; k < prefixo.size(); ++k) {
    if (Minuscula(texto[i + k]) != prefixo[k]) return false;
  }
  return true;
}

// What the tokens of a format code say; "m" is a month unless it follows an hour or comes
// before seconds, as in "h:mm" and "mm:ss".
struct Tokens {
  bool data = false;
  bool hora = false;
  bool decorridas = false;
  char anterior = 0;         // last date or time letter seen
  bool mesPendente = false;  // an "m" not yet known as month or minute
  void Letra(char c) {
    if (c == 's' && mesPendente) mesPendente = false;  // it was minutes
    if (mesPendente && c != 'm') {
      data = true;
      mesPendente = false;
    }
    if (c == 'm' && anterior != 'm') {
      if (anterior == 'h') {
        hora = true;
      } else {
        mesPendente = true;
      }
    }
    if (c == 'd' || c == 'y' || c == 'e') data = true;
    if (c == 'h' || c == 's') hora = true;
    anterior = c;
  }
  void Fim() {
    if (mesPendente) data = true;
  }
};

// Brackets: elapsed time ([h], [mm], [ss]) counts; colours, locales and conditions do not.
void Colchetes(std::string_view conteudo, Tokens& t) {
  if (conteudo.empty()) return;
  char c = Minuscula(conteudo[0]);
  if (c != 'h' && c != 'm' && c != 's') return;
  for (char x : conteudo) {
    if (Minuscula(x) != c) return;
  }
  t.hora = true;
  if (c == 'h') t.decorridas = true;
  t.anterior = c == 'm' ? 'h' : c;  // [mm]:ss: minutes, not a month
}

}  // namespace

ClasseFormato ClassificaFormato(std::string_view codigo) {
  Tokens t;
  for (std::size_t i = 0; i < codigo.size(); ++i) {
    char c = codigo[i];
    if (c == '"') {
      std::size_t fim = codigo.find('"', i + 1);
      i = fim == std::string_view::npos ? codigo.size() : fim;
    } else if (c == '\\' || c == '_' || c == '*') {
      ++i;  // the next character is shown as it is (or is padding)
    } else if (c == '[') {
      std::size_t fim = codigo.find(']', i + 1);
      if (fim == std::string_view::npos) break;
      Colchetes(codigo.substr(i + 1, fim - i - 1), t);
      i = fim;
    } else if (ComecaSemCaixa(codigo, i, "general")) {
      i += 6;
    } else if (ComecaSemCaixa(codigo, i, "am/pm")) {
      t.hora = true;
      i += 4;
    } else if (ComecaSemCaixa(codigo, i, "a/p")) {
      t.hora = true;
      i += 2;
    } else {
      char m = Minuscula(c);
      bool expoente =
          m == 'e' && i + 1 < codigo.size() && (codigo[i + 1] == '+' || codigo[i + 1] == '-');
      if (expoente) {
        ++i;
      } else if (m == 'd' || m == 'm' || m == 'y' || m == 'e' || m == 'h' || m == 's') {
        t.Letra(m);
      }
    }
  }
  t.Fim();
  if (t.decorridas) return ClasseFormato::HorasDecorridas;
  if (t.data && t.hora) return ClasseFormato::DataHora;
  if (t.data) return ClasseFormato::Data;
  if (t.hora) return ClasseFormato::Hora;
  return ClasseFormato::Numero;
}

namespace {

constexpr int64_t kSegundosDia = 86400;
// 31/12/9999 as a 1900-system serial: the last day a workbook can show.
constexpr double kUltimoSerial = 2958466.0;

std::string TextoDoDia(int64_t dias, bool sistema1904) {
  if (sistema1904) return FormataData(DataDeSerial(dias + 1462));
  // The 1900 system counts a 29/02/1900 that never was: serials before it are one day later
  // than our day count says; serial 0 is shown as day 0 of January.
  if (dias == 0) return "00/01/1900";
  if (dias == 60) return "29/02/1900";
  if (dias < 60) return FormataData(DataDeSerial(dias + 1));
  return FormataData(DataDeSerial(dias));
}

std::string TextoDaHora(int64_t segundos) {
  return FormataHora(Hora{static_cast<int>(segundos / 3600), static_cast<int>(segundos / 60 % 60),
                          static_cast<int>(segundos % 60)});
}

}  // namespace

std::string TextoDeNumero(double valor, ClasseFormato classe, bool sistema1904) {
  // NaN and the infinities are no number a workbook holds: such a cell shows the error of an
  // impossible number, in every format.
  if (!std::isfinite(valor)) return std::string(kTextoNumeroImpossivel);
  // Whole numbers of up to 15 digits, most cells of a sheet, read the same without the
  // general form's rounding.
  if (classe == ClasseFormato::Numero && std::abs(valor) < 1e15 && valor == std::trunc(valor)) {
    char b[24];
    auto fim = std::to_chars(b, b + sizeof b, static_cast<int64_t>(valor)).ptr;
    return std::string(b, fim);
  }
  const double ultimoSerial = kUltimoSerial - (sistema1904 ? 1462 : 0);
  if (classe == ClasseFormato::Numero || valor < 0 || valor >= ultimoSerial) {
    return FormataGeral(valor);
  }
  // Shown to the second, rounded as the workbook shows it; a value that rounds into the year
  // 10000 has no date either.
  auto segundos = static_cast<int64_t>(std::llround(valor * kSegundosDia));
  int64_t dias = segundos / kSegundosDia;
  if (dias >= static_cast<int64_t>(ultimoSerial)) return FormataGeral(valor);
  int64_t segundosDia = segundos % kSegundosDia;
  switch (classe) {
    case ClasseFormato::Data:
      return TextoDoDia(dias, sistema1904);
    case ClasseFormato::Hora:
      return TextoDaHora(segundosDia);
    case ClasseFormato::DataHora:
      return TextoDoDia(dias, sistema1904) + " " + TextoDaHora(segundosDia);
    case ClasseFormato::HorasDecorridas: {
      char b[48];
      std::snprintf(b, sizeof b, "%02lld:%02d:%02d", static_cast<long long>(segundos / 3600),
                    static_cast<int>(segundos / 60 % 60), static_cast<int>(segundos % 60));
      return b;
    }
    case ClasseFormato::Numero:
      break;
  }
  return FormataGeral(valor);
}

}  // namespace versalto
