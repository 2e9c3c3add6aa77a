#pragma once

// The validators of the five type families. Each maps a raw field value with its row's condition
// list, normalises it with its format, checks it against its type, the mandatory flag and the
// insurer's rules, puts it in the form the chosen output needs, stores it in the record's slot
// and appends a line to the record's error text for each problem found.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/TabelaParametrizacao.h"
#include "source/estado/EstadoRegistro.h"
#include "support/Interacao.h"
#include "support/Regional.h"
#include "support/Texto.h"
#include "support/TiposArquivo.h"
#include "transform/FamiliaTipo.h"
#include "transform/ListaCondicoes.h"
#include "transform/RegraFormato.h"

namespace versalto {

// One parametrization row as the validators read it, prepared once per run.
struct LinhaValidacao {
  FamiliaTipo familia = FamiliaTipo::Nenhuma;
  int slot = -1;  // the CAMPO's slot in Valores (IdCampo); -1 when it is no catalogue field
  std::string campo;
  std::string descricao;
  std::string tipo;
  bool mandatorio = false;
  bool descricaoRamo = false;      // DESCRICAO is exactly "Ramo"
  std::optional<int32_t> tamanho;  // the n of a text type "Texto(n)"
  ListaCondicoes condicoes;
  RegraFormato formato;

  static LinhaValidacao Prepara(const LinhaParametrizacao& linha);
  bool Eh(IdCampo id) const { return slot == static_cast<int>(id); }
};

// What the validators share while a run goes on: the record, the output kind, the year that
// places two-digit years, and buffers reused from field to field.
struct ContextoValidacao {
  ContextoValidacao(EstadoRegistro& r, TipoSaida s, Dialogos& i, int ano)
      : registro(r), saida(s), interacao(i), anoAtual(ano) {}
  ContextoValidacao(const ContextoValidacao&) = delete;
  ContextoValidacao& operator=(const ContextoValidacao&) = delete;

  EstadoRegistro& registro;
  TipoSaida saida;
  Dialogos& interacao;
  int anoAtual;

  // V, the value being validated: the row's slot itself, or `semCampo` for a row whose CAMPO
  // is no catalogue field.
  std::string* valor = &semCampo;
  std::string semCampo;
  std::string original;  // O, when the caller's text lives in the slot being written
  std::string comparacao;
  std::string mensagem;
  AreaFormato areaFormato;

  bool Xml() const { return saida == TipoSaida::XmlOutros; }
  bool LayoutPadrao() const { return saida == TipoSaida::LayoutPadrao; }
};

// Erros gets "Linha " + linha + ":" when empty, then a carriage return and the message.
void AdicionaErro(std::string& erros, int64_t linha, std::string_view mensagem);

// Reads as a 32-bit signed integer.
bool IsInteger(std::string_view texto);
// No blank and no letter A-Z/a-z, and reads as [sign]digits[,digits].
bool IsFloat(std::string_view texto);
// A day/month[/year] date not earlier than 01/01/1901; nullopt when it is none.
std::optional<Data> IsDate(std::string_view texto, int anoAtual);
// hour[:minute[:second]] within the day; nullopt when it is none.
std::optional<Hora> IsTime(std::string_view texto);

// The five validators. `valor` is the raw value (O); it must not view into the context's
// buffers.
void ValidaTexto(const LinhaValidacao& linha, std::string_view valor, ContextoValidacao& c);
void ValidaInteiro(const LinhaValidacao& linha, std::string_view valor, ContextoValidacao& c);
void ValidaData(const LinhaValidacao& linha, std::string_view valor, ContextoValidacao& c);
void ValidaHora(const LinhaValidacao& linha, std::string_view valor, ContextoValidacao& c);
void ValidaDecimal(const LinhaValidacao& linha, std::string_view valor, ContextoValidacao& c);

// The validator of the row's family; a row without a family is skipped.
inline void ValidaPelaFamilia(const LinhaValidacao& linha, std::string_view valor,
                              ContextoValidacao& c) {
  switch (linha.familia) {
    case FamiliaTipo::Texto:
      return ValidaTexto(linha, valor, c);
    case FamiliaTipo::Inteiro:
      return ValidaInteiro(linha, valor, c);
    case FamiliaTipo::Data:
      return ValidaData(linha, valor, c);
    case FamiliaTipo::Hora:
      return ValidaHora(linha, valor, c);
    case FamiliaTipo::Decimal:
      return ValidaDecimal(linha, valor, c);
    case FamiliaTipo::Nenhuma:
      return;
  }
}

// ---- Shared by the validators ----

// The texts of the problem lines, after "Documento N - D - ".
inline constexpr std::string_view kCampoVazio = "Campo vazio.";
inline constexpr std::string_view kTipoIncorreto = "Tipo de dado incorreto.";
inline constexpr std::string_view kForaDaFaixa = "Valor fora da faixa aceita.";
inline constexpr std::string_view kForaDaFaixaRamo52 =
    "Valor fora da faixa aceita para o ramo '52-RCT/AC'.";
inline constexpr std::string_view kForaDaFaixaRamo32 =
    "Valor fora da faixa aceita para o ramo '32-RCTRC/VI'.";
inline constexpr std::string_view kForaDaFaixaNaoRamo21 =
    "Valor fora da faixa aceita para os ramos diferentes de '21-TN'.";
inline constexpr std::string_view kEmbarqueAntesDaEmissao =
    "A data de embarque é inferior à data de emissão."_cp;
inline constexpr std::string_view kObrigatorioRamo32 =
    "Este campo é obrigatório para o ramo '32-RCTRC/VI'."_cp;

// The problem lines: "Documento " + N + " - " + D + " - " + texto, and with `comSufixo` the
// suffix " (" + V + ")" + " / (" + O + ").".
void AdicionaProblema(const LinhaValidacao& linha, ContextoValidacao& c, std::string_view texto,
                      std::string_view original, bool comSufixo = true);

// The row's condition list applied to c.valor, when it has one.
void AplicaCondicoes(const LinhaValidacao& linha, ContextoValidacao& c);

// Points c.valor at the row's slot, where V is built and stays; returns the raw value, copied
// when it lived in that slot.
inline std::string_view IniciaValor(const LinhaValidacao& linha, ContextoValidacao& c,
                                    std::string_view valor) {
  c.valor =
      linha.slot >= 0 ? &c.registro.valores[static_cast<std::size_t>(linha.slot)] : &c.semCampo;
  auto inicio = reinterpret_cast<std::uintptr_t>(c.valor->data());
  auto lido = reinterpret_cast<std::uintptr_t>(valor.data());
  if (lido >= inicio && lido <= inicio + c.valor->capacity()) {
    c.original.assign(valor);
    return c.original;
  }
  return valor;
}

// V := texto, where texto never views into V (assign would also handle that case).
inline void Atribui(std::string& v, std::string_view texto) {
  v.clear();
  v.append(texto.data(), texto.size());
}

}  // namespace versalto
