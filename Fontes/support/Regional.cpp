#include "support/Regional.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

namespace {

bool EhDigito(char c) {
  return c >= '0' && c <= '9';
}

std::string SemZerosEsquerda(std::string_view digitos) {
  std::size_t i = 0;
  while (i < digitos.size() && digitos[i] == '0')
    ++i;
  return std::string(digitos.substr(i));
}

// Adds one unit to the last digit of a digit string; returns true when it carried out of it.
bool SomaUmNoFim(std::string& digitos) {
  for (std::size_t i = digitos.size(); i-- > 0;) {
    if (digitos[i] != '9') {
      ++digitos[i];
      return false;
    }
    digitos[i] = '0';
  }
  return true;
}

// Digits in groups of three separated by ".".
std::string AgrupaMilhar(std::string_view digitos) {
  std::string r;
  for (std::size_t i = 0; i < digitos.size(); ++i) {
    if (i > 0 && (digitos.size() - i) % 3 == 0) r.push_back('.');
    r.push_back(digitos[i]);
  }
  return r;
}

// Zero-padded to `largura` digits without a formatting call (a sheet has millions of dates);
// what does not fit goes through the general path.
void Preenchido(std::string& r, int v, int largura) {
  int limite = largura == 2 ? 100 : 10000;
  if (v < 0 || v >= limite) {
    char b[16];
    std::snprintf(b, sizeof b, "%0*d", largura, v);
    r += b;
    return;
  }
  char b[4];
  for (int i = largura - 1; i >= 0; --i, v /= 10)
    b[i] = static_cast<char>('0' + v % 10);
  r.append(b, static_cast<std::size_t>(largura));
}

// Reads 1 to 4 digits at s[i]; advances i.
std::optional<int> LeParteNumerica(std::string_view s, std::size_t& i, std::size_t& digitos) {
  int v = 0;
  digitos = 0;
  while (i < s.size() && EhDigito(s[i])) {
    if (++digitos > 4) return std::nullopt;
    v = v * 10 + (s[i] - '0');
    ++i;
  }
  if (digitos == 0) return std::nullopt;
  return v;
}

}  // namespace

// ---- Whole numbers ----

namespace {

// Optional surrounding blanks, optional sign, decimal digits, within [minimo, maximo].
std::optional<int64_t> LeInteiroEntre(std::string_view texto, int64_t minimo, int64_t maximo) {
  std::string_view s = TrimView(texto);
  bool negativo = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negativo = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  // Built as a negative number, whose range reaches one further than the positive one.
  int64_t v = 0;
  for (char c : s) {
    if (!EhDigito(c)) return std::nullopt;
    int digito = c - '0';
    if (v < (INT64_MIN + digito) / 10) return std::nullopt;
    v = v * 10 - digito;
  }
  if (!negativo) {
    if (v == INT64_MIN) return std::nullopt;
    v = -v;
  }
  if (v < minimo || v > maximo) return std::nullopt;
  return v;
}

}  // namespace

std::optional<int32_t> LeInteiro32(std::string_view texto) {
  auto v = LeInteiroEntre(texto, INT32_MIN, INT32_MAX);
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::optional<int64_t> LeInteiro64(std::string_view texto) {
  return LeInteiroEntre(texto, INT64_MIN, INT64_MAX);
}

int32_t StrToInt(std::string_view texto) {
  auto v = LeInteiro32(texto);
  if (!v) throw FalhaConversao("'" + std::string(texto) + "' is not a valid integer value");
  return *v;
}

std::string FormataMilhar(int64_t valor) {
  uint64_t absoluto = valor < 0 ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
  std::string r = AgrupaMilhar(std::to_string(absoluto));
  return valor < 0 ? "-" + r : r;
}

// ---- Exact decimals ----

bool NumeroDecimal::EhZero() const {
  return inteiros.find_first_not_of('0') == std::string::npos &&
         fracao.find_first_not_of('0') == std::string::npos;
}

std::optional<NumeroDecimal> LeDecimal(std::string_view texto) {
  NumeroDecimal n;
  std::size_t i = 0;
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) n.negativo = texto[i++] == '-';
  std::size_t inicio = i;
  while (i < texto.size() && EhDigito(texto[i]))
    ++i;
  std::string_view inteiros = texto.substr(inicio, i - inicio);
  std::string_view fracao;
  if (i < texto.size() && texto[i] == ',') {
    std::size_t f = ++i;
    while (i < texto.size() && EhDigito(texto[i]))
      ++i;
    fracao = texto.substr(f, i - f);
  }
  if (i != texto.size() || (inteiros.empty() && fracao.empty())) return std::nullopt;
  n.inteiros = SemZerosEsquerda(inteiros);
  n.fracao = std::string(fracao);
  return n;
}

NumeroDecimal Arredonda(const NumeroDecimal& n, int casas) {
  NumeroDecimal r = n;
  auto c = static_cast<std::size_t>(casas);
  if (r.fracao.size() <= c) {
    r.fracao.append(c - r.fracao.size(), '0');
  } else {
    bool sobe = r.fracao[c] >= '5';
    r.fracao.resize(c);
    if (sobe && SomaUmNoFim(r.fracao)) {
      if (r.inteiros.empty()) r.inteiros = "0";
      if (SomaUmNoFim(r.inteiros)) r.inteiros.insert(0, 1, '1');
    }
  }
  r.inteiros = SemZerosEsquerda(r.inteiros);
  if (r.EhZero()) r.negativo = false;
  return r;
}

std::string FormataDuasCasas(const NumeroDecimal& n) {
  NumeroDecimal a = Arredonda(n, 2);
  std::string inteiros = a.inteiros;
  if (inteiros.size() < 2) inteiros.insert(0, 2 - inteiros.size(), '0');
  return (a.negativo ? "-" : "") + inteiros + "," + a.fracao;
}

std::string FormataMilharDuasCasas(const NumeroDecimal& n) {
  NumeroDecimal a = Arredonda(n, 2);
  std::string inteiros = a.inteiros.empty() ? "0" : a.inteiros;
  return (a.negativo ? "-" : "") + AgrupaMilhar(inteiros) + "," + a.fracao;
}

namespace {

// Significant digits (no leading or trailing zeros) and the exponent p with value = 0.D x 10^p.
std::string FormataGeralDigitos(bool negativo, std::string digitos, long p) {
  std::size_t zeros = 0;
  while (zeros < digitos.size() && digitos[zeros] == '0')
    ++zeros;
  digitos.erase(0, zeros);
  p -= static_cast<long>(zeros);
  if (digitos.size() > 15) {
    bool sobe = digitos[15] >= '5';
    digitos.resize(15);
    if (sobe && SomaUmNoFim(digitos)) {
      digitos.insert(0, 1, '1');
      digitos.pop_back();
      ++p;
    }
  }
  while (!digitos.empty() && digitos.back() == '0')
    digitos.pop_back();
  if (digitos.empty()) return "0";

  std::string r = negativo ? "-" : "";
  if (p > 15 || p < -3) {
    r += digitos.substr(0, 1);
    if (digitos.size() > 1) r += "," + digitos.substr(1);
    r += "E" + std::to_string(p - 1);
  } else if (p <= 0) {
    r += "0," + std::string(static_cast<std::size_t>(-p), '0') + digitos;
  } else if (static_cast<std::size_t>(p) >= digitos.size()) {
    r += digitos + std::string(static_cast<std::size_t>(p) - digitos.size(), '0');
  } else {
    r += digitos.substr(0, static_cast<std::size_t>(p)) + "," +
         digitos.substr(static_cast<std::size_t>(p));
  }
  return r;
}

}  // namespace

std::string FormataGeral(const NumeroDecimal& n) {
  return FormataGeralDigitos(n.negativo, n.inteiros + n.fracao,
                             static_cast<long>(n.inteiros.size()));
}

namespace {

// The significant digits of `valor` (positive) and its decimal exponent, as to_chars writes them
// with `casas` digits after the first, rounded from the binary value.
std::string DigitosCientificos(double valor, int casas, long& expoente) {
  // 1 + 767 digits hold any double's exact expansion, plus room for the exponent.
  char b[800];
  char* fim = std::to_chars(b, b + sizeof b, valor, std::chars_format::scientific, casas).ptr;
  std::string_view s(b, static_cast<std::size_t>(fim - b));
  std::size_t e = s.find('e');
  std::string digitos(s.substr(0, 1));
  if (e > 2) digitos += s.substr(2, e - 2);
  expoente = std::strtol(std::string(s.substr(e + 1)).c_str(), nullptr, 10);
  return digitos;
}

}  // namespace

std::string FormataGeral(double valor) {
  if (std::isnan(valor)) return "NAN";
  if (std::isinf(valor)) return valor < 0 ? "-INF" : "INF";
  if (valor == 0) return "0";
  // Rounded once, from the binary value, to 15 significant digits: 730.00000000000045 is stored
  // as 730.000000000000454..., so it shows 730, although its shortest text (730.0000000000005)
  // would round up. An exact tie goes away from zero, as the spreadsheet program shows it
  // (100000,0009765625 is 100000,000976563). 21 digits, correctly rounded, round to 15 as the
  // binary value does, unless they end in 5 followed by zeros: that may be a tie or the rounding
  // of a value just below one, which only the exact expansion (at most 767 digits) tells.
  bool negativo = std::signbit(valor);
  double absoluto = std::fabs(valor);
  long expoente = 0;
  std::string digitos = DigitosCientificos(absoluto, 20, expoente);
  if (digitos[15] == '5' && digitos.find_first_not_of('0', 16) == std::string::npos) {
    digitos = DigitosCientificos(absoluto, 767, expoente);
  }
  return FormataGeralDigitos(negativo, digitos, expoente + 1);
}

std::optional<Inteiro128> EmCentesimos(const NumeroDecimal& n) {
  NumeroDecimal a = Arredonda(n, 2);
  std::string digitos = a.inteiros + a.fracao;
  if (digitos.size() > 36) return std::nullopt;
  Inteiro128 v = 0;
  for (char c : digitos)
    v = v * 10 + (c - '0');
  return a.negativo ? -v : v;
}

NumeroDecimal DeCentesimos(Inteiro128 centesimos) {
  NumeroDecimal n;
  n.negativo = centesimos < 0;
  Natural128 v =
      n.negativo ? -static_cast<Natural128>(centesimos) : static_cast<Natural128>(centesimos);
  std::string digitos;
  do {
    digitos.insert(digitos.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v > 0);
  if (digitos.size() < 3) digitos.insert(0, 3 - digitos.size(), '0');
  n.inteiros = SemZerosEsquerda(digitos.substr(0, digitos.size() - 2));
  n.fracao = digitos.substr(digitos.size() - 2);
  return n;
}

// ---- Dates and times ----

bool DataValida(int ano, int mes, int dia) {
  if (ano < 1 || ano > 9999 || mes < 1 || mes > 12 || dia < 1) return false;
  using namespace std::chrono;
  return year_month_day{year{ano}, month{static_cast<unsigned>(mes)},
                        day{static_cast<unsigned>(dia)}}
      .ok();
}

namespace {

// The value of n digits at p, or -1 when one of them is no digit.
int Digitos(const char* p, int n) {
  int v = 0;
  for (int k = 0; k < n; ++k) {
    if (!EhDigito(p[k])) return -1;
    v = v * 10 + (p[k] - '0');
  }
  return v;
}

// dd/mm/yyyy, the shape nearly every date comes in, read without the general way; nullopt when
// the text has another shape (which the general way then reads, to the same result).
std::optional<Data> LeDataDDMMAAAA(std::string_view s, bool& forma) {
  forma = s.size() == 10 && s[2] == '/' && s[5] == '/';
  if (!forma) return std::nullopt;
  int dia = Digitos(s.data(), 2), mes = Digitos(s.data() + 3, 2), ano = Digitos(s.data() + 6, 4);
  forma = dia >= 0 && mes >= 0 && ano >= 0;
  if (!forma || !DataValida(ano, mes, dia)) return std::nullopt;
  return Data{ano, mes, dia};
}

// hh:mm and hh:mm:ss, likewise.
std::optional<Hora> LeHoraFixa(std::string_view s, bool& forma) {
  forma = (s.size() == 5 || (s.size() == 8 && s[5] == ':')) && s[2] == ':';
  if (!forma) return std::nullopt;
  int hora = Digitos(s.data(), 2), minuto = Digitos(s.data() + 3, 2);
  int segundo = s.size() == 8 ? Digitos(s.data() + 6, 2) : 0;
  forma = hora >= 0 && minuto >= 0 && segundo >= 0;
  if (!forma || hora > 23 || minuto > 59 || segundo > 59) return std::nullopt;
  return Hora{hora, minuto, segundo};
}

}  // namespace

std::optional<Data> LeData(std::string_view texto, int anoAtual) {
  std::string_view s = TrimView(texto);
  bool forma = false;
  std::optional<Data> fixa = LeDataDDMMAAAA(s, forma);
  if (forma) return fixa;
  std::size_t i = 0, digitos = 0;
  auto dia = LeParteNumerica(s, i, digitos);
  if (!dia || i >= s.size() || s[i] != '/') return std::nullopt;
  ++i;
  auto mes = LeParteNumerica(s, i, digitos);
  if (!mes) return std::nullopt;
  int ano = anoAtual;
  if (i < s.size()) {
    if (s[i] != '/') return std::nullopt;
    ++i;
    auto lido = LeParteNumerica(s, i, digitos);
    if (!lido || i != s.size()) return std::nullopt;
    ano = *lido;
    if (digitos <= 2) {
      ano += anoAtual / 100 * 100;
      if (ano < anoAtual - 50) ano += 100;
      if (ano > anoAtual + 49) ano -= 100;
    }
  }
  if (!DataValida(ano, *mes, *dia)) return std::nullopt;
  return Data{ano, *mes, *dia};
}

std::optional<Hora> LeHora(std::string_view texto) {
  std::string_view s = TrimView(texto);
  bool forma = false;
  std::optional<Hora> fixa = LeHoraFixa(s, forma);
  if (forma) return fixa;
  std::size_t i = 0, digitos = 0;
  int partes[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    auto v = LeParteNumerica(s, i, digitos);
    if (!v) return std::nullopt;
    partes[k] = *v;
    if (i == s.size()) break;
    if (s[i] != ':' || k == 2) return std::nullopt;
    ++i;
  }
  if (i != s.size()) return std::nullopt;
  if (partes[0] > 23 || partes[1] > 59 || partes[2] > 59) return std::nullopt;
  return Hora{partes[0], partes[1], partes[2]};
}

int64_t SerialDeData(const Data& d) {
  using namespace std::chrono;
  sys_days dias{year{d.ano} / month{static_cast<unsigned>(d.mes)} /
                day{static_cast<unsigned>(d.dia)}};
  sys_days zero{year{1899} / December / day{30}};
  return (dias - zero).count();
}

Data DataDeSerial(int64_t serial) {
  using namespace std::chrono;
  sys_days zero{year{1899} / December / day{30}};
  year_month_day ymd{zero + days{serial}};
  return Data{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
              static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::string FormataData(const Data& d) {
  std::string r;
  r.reserve(10);
  Preenchido(r, d.dia, 2);
  r += '/';
  Preenchido(r, d.mes, 2);
  r += '/';
  Preenchido(r, d.ano, 4);
  return r;
}

std::string FormataHora(const Hora& h) {
  std::string r;
  r.reserve(8);
  Preenchido(r, h.hora, 2);
  r += ':';
  Preenchido(r, h.minuto, 2);
  r += ':';
  Preenchido(r, h.segundo, 2);
  return r;
}

}  // namespace versalto
