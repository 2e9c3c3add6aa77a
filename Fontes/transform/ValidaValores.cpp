// Integer, date, time and decimal fields: the value read by its type and written in the form
// the chosen output needs.

#include <charconv>

#include "model/Catalogo.h"
#include "support/Texto.h"
#include "transform/Caracteres.h"
#include "transform/Validacao.h"

namespace versalto {

namespace {

void AcrescentaDoisDigitos(std::string& s, int v) {
  s.push_back(static_cast<char>('0' + v / 10 % 10));
  s.push_back(static_cast<char>('0' + v % 10));
}

// Integers that may exceed the 32-bit range: tax numbers, postcodes.
bool EhNumeroLongo(const LinhaValidacao& l) {
  return l.Eh(IdCampo::mvtmp_codcliente) || l.Eh(IdCampo::mvtmp_cpf_motorista) ||
         l.Eh(IdCampo::mvtmp_cep_origem) || l.Eh(IdCampo::mvtmp_cep_destino) ||
         l.Eh(IdCampo::mvtmp_cnpj_cli_ddr);
}

void AtribuiTrim(std::string& v, std::string_view valor) {
  std::string_view aparado = TrimView(valor);
  v.assign(aparado.data(), aparado.size());
}

}  // namespace

void ValidaInteiro(const LinhaValidacao& l, std::string_view valor, ContextoValidacao& c) {
  std::string& v = c.valor;
  SomenteNumeros(valor, v);
  AplicaCondicoes(l, c);

  if (v.empty()) {
    if (l.mandatorio) AdicionaProblema(l, c, kCampoVazio, valor, false);
  } else if (EhNumeroLongo(l)) {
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
  GuardaValor(l, c);
}

void ValidaData(const LinhaValidacao& l, std::string_view valor, ContextoValidacao& c) {
  std::string& v = c.valor;
  AtribuiTrim(v, valor);
  std::optional<Data> embarque;
  AplicaCondicoes(l, c);

  if (v.empty()) {
    if (l.mandatorio) AdicionaProblema(l, c, kCampoVazio, valor, false);
  } else {
    AplicaFormato(l.formato, v, c.areaFormato, c.interacao);
    if (auto d = IsDate(v, c.anoAtual)) {
      if (l.Eh(IdCampo::mvtmp_data_emissao)) c.registro.dataReferencia = *d;
      if (l.Eh(IdCampo::mvtmp_data_embarque)) embarque = *d;
      v.clear();
      if (c.Xml()) {
        char ano[8];
        auto fim = std::to_chars(ano, ano + sizeof ano, d->ano).ptr;
        v.append(4 - (fim - ano), '0');
        v.append(ano, fim);
        v.push_back('-');
        AcrescentaDoisDigitos(v, d->mes);
        v.push_back('-');
        AcrescentaDoisDigitos(v, d->dia);
      } else {
        AcrescentaDoisDigitos(v, d->dia);
        AcrescentaDoisDigitos(v, d->mes);
        AcrescentaDoisDigitos(v, d->ano % 100);
      }
    } else {
      AdicionaProblema(l, c, kTipoIncorreto, valor);
    }
  }

  if (v.empty()) {
    if (l.Eh(IdCampo::mvtmp_data_embarque)) v.assign(6, ' ');
  } else if (embarque && c.registro.dataReferencia && *c.registro.dataReferencia > *embarque) {
    AdicionaProblema(l, c, kEmbarqueAntesDaEmissao, valor);
  }
  GuardaValor(l, c);
}

void ValidaHora(const LinhaValidacao& l, std::string_view valor, ContextoValidacao& c) {
  std::string& v = c.valor;
  AtribuiTrim(v, valor);
  AplicaCondicoes(l, c);

  if (v.empty()) {
    if (l.mandatorio) AdicionaProblema(l, c, kCampoVazio, valor, false);
  } else {
    AplicaFormato(l.formato, v, c.areaFormato, c.interacao);
    if (auto h = IsTime(v)) {
      v.clear();
      AcrescentaDoisDigitos(v, h->hora);
      if (c.Xml()) v.push_back(':');
      AcrescentaDoisDigitos(v, h->minuto);
      if (c.Xml()) {
        v.push_back(':');
        AcrescentaDoisDigitos(v, h->segundo);
      }
    } else {
      AdicionaProblema(l, c, kTipoIncorreto, valor);
    }
  }
  GuardaValor(l, c);
}

void ValidaDecimal(const LinhaValidacao& l, std::string_view valor, ContextoValidacao& c) {
  std::string& v = c.valor;
  AtribuiTrim(v, valor);
  AplicaCondicoes(l, c);

  if (v.empty()) {
    if (l.mandatorio) AdicionaProblema(l, c, kCampoVazio, valor, false);
  } else if (c.LayoutPadrao()) {
    AplicaFormato(l.formato, v, c.areaFormato, c.interacao);
    if (IsFloat(v)) {
      v = FormataDuasCasas(*LeDecimal(v));
    } else {
      AdicionaProblema(l, c, kTipoIncorreto, valor);
    }
  }
  GuardaValor(l, c);
}

}  // namespace versalto
