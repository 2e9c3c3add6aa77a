// Integer, date, time and decimal fields: the value read by its type and written in the form
// the chosen output needs.

#include <algorithm>
#include <charconv>

#include "model/Catalogo.h"
#include "support/Texto.h"
#include "support/Utilitarios.h"
#include "transform/Caracteres.h"
#include "transform/DuasCasas.h"
#include "transform/Validacao.h"

namespace versalto {

namespace {

// Writes only the tens and units of v, so 2024 gives "24" (2024/10%10 = 2, 2024%10 = 4) and 7
// gives "07".
char* DoisDigitos(char* p, int v) {
  *p++ = static_cast<char>('0' + v / 10 % 10);
  *p++ = static_cast<char>('0' + v % 10);
  return p;
}

void AtribuiTrim(std::string& v, std::string_view valor) {
  std::string_view aparado = TrimView(valor);
  Atribui(v, aparado);
}

}  // namespace

void ValidaInteiro(const LinhaValidacao& l, std::string_view valor, ContextoValidacao& c) {
  valor = IniciaValor(l, c, valor);
  std::string& v = *c.valor;
  SomenteNumeros(valor, v);
  AplicaCondicoes(l, c);

  if (v.empty()) {
    if (l.mandatorio) AdicionaProblema(l, c, kCampoVazio, valor, false);
  } else if (ApenasDigitos(v)) {
    // The common case, without the general reading: digits only.
    std::size_t zeros = std::min(v.find_first_not_of('0'), v.size());
    std::string_view significativos = std::string_view(v).substr(zeros);
    // Long-number slots accept up to 15 significant digits. Others must fit int32: ten digits are
    // compared as text against 2147483647, which orders correctly because both have the same
    // length.
    bool cabe = EhNumeroLongo(l.slot)
                    ? significativos.size() <= 15
                    : significativos.size() < 10 ||
                          (significativos.size() == 10 && significativos <= "2147483647");
    if (cabe) {
      if (significativos.empty()) {
        v.assign("0");
      } else {
        v.erase(0, zeros);
      }
    } else if (EhNumeroLongo(l.slot)) {
      // Too many digits for the plain path, but only digits, so LeDecimal is expected to read it
      // and FormataGeral rewrites it.
      v = FormataGeral(*LeDecimal(v));
    } else {
      AdicionaProblema(l, c, kTipoIncorreto, valor);
    }
  } else if (EhNumeroLongo(l.slot)) {
    if (IsFloat(v)) {
      v = FormataGeral(*LeDecimal(v));
    } else {
      AdicionaProblema(l, c, kTipoIncorreto, valor);
    }
  } else if (auto n = LeInteiro32(v)) {
    char b[16];
    auto fim = std::to_chars(b, b + sizeof b, *n).ptr;
    v.assign(b, fim);
  } else {
    AdicionaProblema(l, c, kTipoIncorreto, valor);
  }
}

void ValidaData(const LinhaValidacao& l, std::string_view valor, ContextoValidacao& c) {
  valor = IniciaValor(l, c, valor);
  std::string& v = *c.valor;
  AtribuiTrim(v, valor);
  // Set only for the shipping-date field, to be compared at the end with the record's reference
  // date.
  std::optional<Data> embarque;
  AplicaCondicoes(l, c);

  if (v.empty()) {
    if (l.mandatorio) AdicionaProblema(l, c, kCampoVazio, valor, false);
  } else {
    AplicaFormato(l.formato, v, c.areaFormato, c.interacao);
    if (auto d = IsDate(v, c.anoAtual)) {
      // The emission date is stored on the record, so a shipping date validated later in the same
      // record can be checked against it.
      if (l.Eh(IdCampo::mvtmp_data_emissao)) c.registro.dataReferencia = *d;
      if (l.Eh(IdCampo::mvtmp_data_embarque)) embarque = *d;
      char b[12];
      char* p = b;
      // XML gets yyyy-mm-dd, with the year written as century then the rest (2024 gives "20" and
      // "24"). Other outputs get ddmmyy.
      if (c.Xml()) {
        p = DoisDigitos(p, d->ano / 100);
        p = DoisDigitos(p, d->ano % 100);
        *p++ = '-';
        p = DoisDigitos(p, d->mes);
        *p++ = '-';
        p = DoisDigitos(p, d->dia);
      } else {
        p = DoisDigitos(p, d->dia);
        p = DoisDigitos(p, d->mes);
        p = DoisDigitos(p, d->ano % 100);
      }
      v.assign(b, p);
    } else {
      AdicionaProblema(l, c, kTipoIncorreto, valor);
    }
  }

  if (v.empty()) {
    // An empty shipping date becomes six blanks, the width of ddmmyy.
    if (l.Eh(IdCampo::mvtmp_data_embarque)) v.assign(6, ' ');
  } else if (embarque && c.registro.dataReferencia && *c.registro.dataReferencia > *embarque) {
    AdicionaProblema(l, c, kEmbarqueAntesDaEmissao, valor);
  }
}

void ValidaHora(const LinhaValidacao& l, std::string_view valor, ContextoValidacao& c) {
  valor = IniciaValor(l, c, valor);
  std::string& v = *c.valor;
  AtribuiTrim(v, valor);
  AplicaCondicoes(l, c);

  if (v.empty()) {
    if (l.mandatorio) AdicionaProblema(l, c, kCampoVazio, valor, false);
  } else {
    AplicaFormato(l.formato, v, c.areaFormato, c.interacao);
    if (auto h = IsTime(v)) {
      char b[8];
      // XML gets hh:mm:ss. Other outputs get hhmm with no separator and no seconds.
      char* p = DoisDigitos(b, h->hora);
      if (c.Xml()) *p++ = ':';
      p = DoisDigitos(p, h->minuto);
      if (c.Xml()) {
        *p++ = ':';
        p = DoisDigitos(p, h->segundo);
      }
      v.assign(b, p);
    } else {
      AdicionaProblema(l, c, kTipoIncorreto, valor);
    }
  }
}

void ValidaDecimal(const LinhaValidacao& l, std::string_view valor, ContextoValidacao& c) {
  valor = IniciaValor(l, c, valor);
  std::string& v = *c.valor;
  AtribuiTrim(v, valor);
  AplicaCondicoes(l, c);

  if (v.empty()) {
    if (l.mandatorio) AdicionaProblema(l, c, kCampoVazio, valor, false);
  } else if (c.LayoutPadrao()) {
    AplicaFormato(l.formato, v, c.areaFormato, c.interacao);
    if (EscreveDuasCasasRapido(v, v)) {
      // the common plain number, written without the general way
    } else if (IsFloat(v)) {
      v = FormataDuasCasas(*LeDecimal(v));
    } else {
      AdicionaProblema(l, c, kTipoIncorreto, valor);
    }
  }
}

}  // namespace versalto
