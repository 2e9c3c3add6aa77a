// Text fields: cut to the type's size, then the insurer's allowed codes, many of them by line of
// business (ramo) and output kind.

#include "model/Catalogo.h"
#include "support/Erros.h"
#include "support/Texto.h"
#include "transform/Junta.h"
#include "transform/Validacao.h"

namespace versalto {

namespace {

// Allowed-value lists, tested by plain substring containment.
constexpr std::string_view kSimNao = "|S|N|";
constexpr std::string_view kSoNao = "|N|";
constexpr std::string_view kSoSim = "|S|";
constexpr std::string_view kEstados =
    "|AC|AL|AM|AP|BA|CE|DF|ES|GO|MA|MG|MS|MT|PA|PB|PE|PI|PR|RJ|RN|RO|RR|RS|SC|SE|SP|TO|";
constexpr std::string_view kEstadosEExterior =
    "|AC|AL|AM|AP|BA|CE|DF|ES|GO|MA|MG|MS|MT|PA|PB|PE|PI|PR|RJ|RN|RO|RR|RS|SC|SE|SP|TO|EX|";
constexpr std::string_view kPaises = "|AR|BO|CH|CO|EQ|GF|GU|PU|PY|SU|UG|VZ|";
constexpr std::string_view kUmAQuatro = "|1|2|3|4|";
constexpr std::string_view kUmACinco = "|1|2|3|4|5|";
constexpr std::string_view kUmOuDois = "|1|2|";

bool Contem(std::string_view lista, std::string_view valor) {
  return !valor.empty() && lista.find(valor) != std::string_view::npos;
}

// `valor` must be in `lista`; otherwise the line `problema`.
void Exige(const LinhaValidacao& l, ContextoValidacao& c, std::string_view lista,
           std::string_view problema, std::string_view original) {
  if (!Contem(lista, c.valor)) AdicionaProblema(l, c, problema, original);
}

void RegrasDeNegocio(const LinhaValidacao& l, ContextoValidacao& c, std::string_view original) {
  const std::string& ramo = c.registro.ramoAtual;
  switch (static_cast<IdCampo>(l.slot)) {
    case IdCampo::mvtmp_urbano:
    case IdCampo::mvtmp_proprio:
    case IdCampo::mvtmp_veic_mp:
    case IdCampo::mvtmp_taxarcfdc:
    case IdCampo::mvtmp_rastreado:
    case IdCampo::mvtmp_escolta:
      return Exige(l, c, kSimNao, kForaDaFaixa, original);
    case IdCampo::mvtmp_ocd:
    case IdCampo::mvtmp_ic:
    case IdCampo::mvtmp_ri:
      if (ramo != "52") return Exige(l, c, kSimNao, kForaDaFaixa, original);
      return Exige(l, c, kSoNao, kForaDaFaixaRamo52, original);
    case IdCampo::mvtmp_merc_nova:
      if (ramo != "21") return Exige(l, c, kSoSim, kForaDaFaixaNaoRamo21, original);
      return Exige(l, c, kSimNao, kForaDaFaixa, original);
    case IdCampo::mvtmp_origem:
    case IdCampo::mvtmp_destino:
      if (c.Xml() && ramo == "32") return Exige(l, c, kEstadosEExterior, kForaDaFaixa, original);
      return Exige(l, c, kEstados, kForaDaFaixa, original);
    case IdCampo::mvtmp_pc_origem:
      if (c.LayoutPadrao() && ramo == "32") {
        c.valor.assign("VI");
        return;
      }
      return Exige(l, c, kEstados, kForaDaFaixa, original);
    case IdCampo::mvtmp_pc_destino:
      if (ramo == "32") {
        if (c.LayoutPadrao()) Exige(l, c, kPaises, kForaDaFaixaRamo32, original);
        return;
      }
      return Exige(l, c, kEstados, kForaDaFaixa, original);
    case IdCampo::mvtmp_tipo_mov:
      return Exige(l, c, kUmAQuatro, kForaDaFaixa, original);
    case IdCampo::mvtmp_pc_tipo_transp:
      return Exige(l, c, kUmACinco, kForaDaFaixa, original);
    case IdCampo::mvtmp_pc_tipo_viagem:
      return Exige(l, c, kUmOuDois, kForaDaFaixa, original);
    default:
      return;
  }
}

// Rules for a value that ended empty, whatever the mandatory flag says.
void RegrasDoVazio(const LinhaValidacao& l, ContextoValidacao& c, std::string_view original) {
  if (l.Eh(IdCampo::mvtmp_rg_motorista) && c.registro.cpfMotoristaAtual.empty()) {
    c.valor.assign("1");
  }
  if (c.valor.empty() && c.LayoutPadrao() && c.registro.ramoAtual == "32" &&
      (l.Eh(IdCampo::mvtmp_pc_tipo_transp) || l.Eh(IdCampo::mvtmp_pc_origem) ||
       l.Eh(IdCampo::mvtmp_pc_destino))) {
    AdicionaProblema(l, c, kObrigatorioRamo32, original, false);
  }
}

// The type's size: the value cut to its first n characters when, trimmed, it is longer.
void CortaAoTamanho(const LinhaValidacao& l, std::string& v) {
  if (!l.tamanho) {
    throw Falha(Junta({"O tipo \"", l.tipo, "\" do campo \"", l.descricao,
                       "\" não informa o tamanho entre parênteses, como em \"Texto(5)\"."_cp}));
  }
  std::size_t n = *l.tamanho < 0 ? 0 : static_cast<std::size_t>(*l.tamanho);
  if (TrimView(v).size() > n) {
    std::string_view cortado = TrimView(std::string_view(v).substr(0, n));
    v.assign(cortado.data(), cortado.size());
  }
}

}  // namespace

void ValidaTexto(const LinhaValidacao& l, std::string_view valor, ContextoValidacao& c) {
  std::string& v = c.valor;
  std::string_view aparado = TrimView(valor);
  v.assign(aparado.data(), aparado.size());
  MaiusculasNoLugar(v);
  if (!l.condicoes.Vazia()) {
    AplicaCondicoes(l, c);
    MaiusculasNoLugar(v);
  }

  if (v.empty()) {
    if (l.mandatorio && !(l.descricaoRamo && c.Xml())) {
      AdicionaProblema(l, c, kCampoVazio, valor, false);
    }
  } else {
    AplicaFormato(l.formato, v, c.areaFormato, c.interacao);
    CortaAoTamanho(l, v);
    RegrasDeNegocio(l, c, valor);
  }

  if (v.empty()) RegrasDoVazio(l, c, valor);
  GuardaValor(l, c);
}

}  // namespace versalto
