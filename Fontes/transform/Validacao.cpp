/*
 * Holds the helpers the five validators share: each parametrization row is turned once into a
 * LinhaValidacao, values are tested as integer, decimal, date or time, and problems are added to
 * the record's error text. Prepara reads each absent column as empty text and derives the family,
 * slot, flags and text length from TIPO and CAMPO. AdicionaProblema builds its message in the
 * context's reused buffer and passes it to AdicionaErro, which writes the "Linha n:" header only
 * before a record's first error.
 */
#include "transform/Validacao.h"

#include <charconv>

#include "model/Catalogo.h"
#include "support/Texto.h"
#include "support/TextoNaLinha.h"

namespace versalto {

namespace {

// The n between "(" and ")" of a type such as "Texto(5)".
std::optional<int32_t> TamanhoDoTipo(std::string_view tipo) {
  std::size_t abre = tipo.find('(');
  if (abre == std::string_view::npos) return std::nullopt;
  std::size_t fecha = tipo.find(')', abre + 1);
  if (fecha == std::string_view::npos) return std::nullopt;
  // For "Texto(5)", abre is 5 and fecha is 7, so the digits read are substr(6, 1), which is "5". A
  // "(" with no ")" after it gives nullopt.
  return LeInteiro32(tipo.substr(abre + 1, fecha - abre - 1));
}

bool EhLetraLatina(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

LinhaValidacao LinhaValidacao::Prepara(const LinhaParametrizacao& linha) {
  LinhaValidacao r;
  r.campo = TextoOuVazio(linha.campo);
  r.descricao = TextoOuVazio(linha.descricao);
  r.tipo = TextoOuVazio(linha.tipo);
  r.familia = FamiliaDeValidacao(r.tipo);
  r.slot = IndiceCampo(r.campo);
  // Only the exact text "S" marks a row mandatory; an absent column, "s" or "Sim" do not.
  r.mandatorio = linha.mandatorio && *linha.mandatorio == "S";
  r.descricaoRamo = r.descricao == "Ramo";
  // tamanho is derived only for the text family and stays empty for every other family.
  if (r.familia == FamiliaTipo::Texto) r.tamanho = TamanhoDoTipo(r.tipo);
  r.condicoes = ListaCondicoes(TextoOuVazio(linha.condicao));
  r.formato = RegraFormato(TextoOuVazio(linha.formato), r.tipo);
  return r;
}

void AdicionaErro(std::string& erros, int64_t linha, std::string_view mensagem) {
  if (erros.empty()) {
    // 24 chars hold any int64, which is at most a sign and 19 digits.
    char numero[24];
    auto fim = std::to_chars(numero, numero + sizeof numero, linha).ptr;
    erros.append("Linha ");
    erros.append(numero, fim);
    erros.push_back(':');
  }
  erros.push_back('\r');
  erros.append(mensagem);
}

bool IsInteger(std::string_view texto) {
  return LeInteiro32(texto).has_value();
}

bool IsFloat(std::string_view texto) {
  for (char c : texto) {
    // Blanks and Latin letters are rejected before the text is parsed.
    if (c == ' ' || EhLetraLatina(c)) return false;
  }
  return LeDecimal(texto).has_value();
}

std::optional<Data> IsDate(std::string_view texto, int anoAtual) {
  auto d = LeData(texto, anoAtual);
  // A date that is read but falls before 01/01/1901 is treated as no date.
  if (!d || *d < Data{1901, 1, 1}) return std::nullopt;
  return d;
}

std::optional<Hora> IsTime(std::string_view texto) {
  return LeHora(texto);
}

void AdicionaProblema(const LinhaValidacao& linha, ContextoValidacao& c, std::string_view texto,
                      std::string_view original, bool comSufixo) {
  std::string& m = c.mensagem;
  m.assign("Documento ");
  AcrescentaNaLinha(m, c.registro.numeroDocumento);
  m.append(" - ");
  AcrescentaNaLinha(m, linha.descricao);
  m.append(" - ");
  m.append(texto);
  // The suffix shows the value after conditions and format (V) next to the raw value (O).
  if (comSufixo) {
    m.append(" (");
    AcrescentaNaLinha(m, *c.valor);
    m.append(") / (");
    AcrescentaNaLinha(m, original);
    m.append(").");
  }
  AdicionaErro(c.registro.erros, c.registro.numero, m);
}

void AplicaCondicoes(const LinhaValidacao& linha, ContextoValidacao& c) {
  // A row with an empty condition list leaves V unchanged.
  if (!linha.condicoes.Vazia()) {
    linha.condicoes.Aplica(*c.valor, c.registro.ramoAtual, c.comparacao);
  }
}

}  // namespace versalto
