#include "source/NumerosPlanilha.h"

#include <cmath>

#include "support/Regional.h"

namespace versalto {

namespace {

char Minuscula(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ComecaSemCaixa(std::string_view s, std::size_t i, std::string_view prefixo) {
  if (s.size() - i < prefixo.size()) return false;
  for (std::size_t k = 0; k < prefixo.size(); ++k) {
    if (Minuscula(s[i + k]) != prefixo[k]) return false;
  }
  return true;
}

// A bracketed section made only of h, m or s: elapsed time ([h], [mm], [ss]).
bool EhTempoDecorrido(std::string_view dentro) {
  if (dentro.empty()) return false;
  char primeira = Minuscula(dentro[0]);
  if (primeira != 'h' && primeira != 'm' && primeira != 's') return false;
  for (char c : dentro) {
    if (Minuscula(c) != primeira) return false;
  }
  return true;
}

void Escreve2(char*& p, int v) {
  *p++ = static_cast<char>('0' + v / 10 % 10);
  *p++ = static_cast<char>('0' + v % 10);
}

void EscreveData(char*& p, int dia, int mes, int ano) {
  Escreve2(p, dia);
  *p++ = '/';
  Escreve2(p, mes);
  *p++ = '/';
  Escreve2(p, ano / 100);
  Escreve2(p, ano % 100);
}

}  // namespace

TipoFormato TipoDoFormatoEmbutido(int id) {
  if (id >= 14 && id <= 17) return TipoFormato::Data;
  if (id >= 18 && id <= 21) return TipoFormato::Hora;
  if (id == 22) return TipoFormato::DataHora;
  if (id >= 45 && id <= 47) return TipoFormato::Hora;
  // Ids of the East Asian locales: dates, except the times 32-35, 55 and 56.
  if ((id >= 27 && id <= 31) || id == 36 || (id >= 50 && id <= 54) || id == 57 || id == 58) {
    return TipoFormato::Data;
  }
  if ((id >= 32 && id <= 35) || id == 55 || id == 56) return TipoFormato::Hora;
  return TipoFormato::Numero;
}

TipoFormato TipoDoCodigoFormato(std::string_view codigo) {
  // First the tokens, a run of equal letters as one: d y h s m, and M for elapsed minutes.
  std::string tokens;
  bool hora = false;
  for (std::size_t i = 0; i < codigo.size(); ++i) {
    char c = Minuscula(codigo[i]);
    if (c == '"') {
      std::size_t fim = codigo.find('"', i + 1);
      i = fim == std::string_view::npos ? codigo.size() : fim;
    } else if (c == '\\' || c == '_' || c == '*') {
      ++i;  // the next character is literal, a padding width or a fill character
    } else if (c == '[') {
      std::size_t fim = codigo.find(']', i + 1);
      if (fim == std::string_view::npos) fim = codigo.size();
      std::string_view dentro = codigo.substr(i + 1, fim - i - 1);
      if (EhTempoDecorrido(dentro)) {
        char t = Minuscula(dentro[0]);
        tokens.push_back(t == 'm' ? 'M' : t);
      }
      i = fim;
    } else if (ComecaSemCaixa(codigo, i, "am/pm") || ComecaSemCaixa(codigo, i, "a/p")) {
      hora = true;
      i += ComecaSemCaixa(codigo, i, "am/pm") ? 4 : 2;
    } else if (c == 'd' || c == 'y' || c == 'h' || c == 's' || c == 'm') {
      if (tokens.empty() || tokens.back() != c) tokens.push_back(c);
    }
  }
  // An "m" is minutes right after an hour or right before seconds, a month otherwise.
  bool data = false;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    char t = tokens[k];
    if (t == 'm') {
      bool minutos =
          (k > 0 && tokens[k - 1] == 'h') || (k + 1 < tokens.size() && tokens[k + 1] == 's');
      (minutos ? hora : data) = true;
    } else if (t == 'd' || t == 'y') {
      data = true;
    } else {
      hora = true;
    }
  }
  if (data && hora) return TipoFormato::DataHora;
  if (data) return TipoFormato::Data;
  if (hora) return TipoFormato::Hora;
  return TipoFormato::Numero;
}

std::size_t EscreveSerial(double serial, TipoFormato tipo, bool data1904, char* saida) {
  // 2958465 is 31/12/9999 in the 1900 system; the 1904 system ends 1462 days earlier.
  const double limite = data1904 ? 2957003.0 : 2958465.0;
  if (!std::isfinite(serial) || serial < 0 || serial >= limite + 1) return 0;
  int64_t dias;
  int64_t segundos = 0;
  if (tipo == TipoFormato::Data) {
    dias = static_cast<int64_t>(std::floor(serial));
  } else {
    // Rounded to the second shown: 23:59:59.6 is the next day's 00:00:00.
    int64_t total = std::llround(serial * 86400.0);
    dias = total / 86400;
    segundos = total % 86400;
    if (dias > static_cast<int64_t>(limite)) return 0;
  }
  char* p = saida;
  if (tipo != TipoFormato::Hora) {
    if (data1904) {
      Data d = DataDeSerial(dias + 1462);
      EscreveData(p, d.dia, d.mes, d.ano);
    } else if (dias == 0) {
      EscreveData(p, 0, 1, 1900);  // the system's day 0, shown as such
    } else if (dias == 60) {
      EscreveData(p, 29, 2, 1900);  // the day that 1900 never had, counted by the 1900 system
    } else {
      // Before 1 March 1900 the 1900 system is one day ahead of the calendar.
      Data d = DataDeSerial(dias < 60 ? dias + 1 : dias);
      EscreveData(p, d.dia, d.mes, d.ano);
    }
    if (tipo == TipoFormato::DataHora) *p++ = ' ';
  }
  if (tipo != TipoFormato::Data) {
    int s = static_cast<int>(segundos);
    Escreve2(p, s / 3600);
    *p++ = ':';
    Escreve2(p, s / 60 % 60);
    *p++ = ':';
    Escreve2(p, s % 60);
  }
  return static_cast<std::size_t>(p - saida);
}

std::string TextoDoNumero(double valor, TipoFormato tipo, bool data1904) {
  if (tipo != TipoFormato::Numero) {
    char b[kMaximoTextoSerial];
    std::size_t n = EscreveSerial(valor, tipo, data1904, b);
    if (n > 0) return std::string(b, n);
  }
  return FormataGeral(valor);
}

}  // namespace versalto
