// Text fields: cut to the type's size, then the insurer's allowed codes, many of them by line of
// business (ramo) and output kind.

#include <array>
#include <cstdint>

#include "model/Catalogo.h"
#include "support/Erros.h"
#include "support/Texto.h"
#include "transform/Junta.h"
#include "transform/Validacao.h"

namespace versalto {

namespace {

constexpr std::size_t Par(char a, char b) {
  return static_cast<std::size_t>(static_cast<unsigned char>(a)) << 8 |
         static_cast<unsigned char>(b);
}
template <std::size_t N>
constexpr void Marca(std::array<uint64_t, N>& bits, std::size_t i) {
  bits[i / 64] |= uint64_t{1} << (i % 64);
}
template <std::size_t N>
constexpr bool Marcado(const std::array<uint64_t, N>& bits, std::size_t i) {
  return (bits[i / 64] >> (i % 64)) & 1;
}

// An allowed-value list, tested by plain substring containment. Its one- and two-character
// pieces are marked beforehand, since the values tested are nearly always that short.
class ListaPermitida {
 public:
  consteval explicit ListaPermitida(std::string_view texto) : texto_(texto) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
      Marca(um_, static_cast<unsigned char>(texto[i]));
      if (i + 1 < texto.size()) Marca(dois_, Par(texto[i], texto[i + 1]));
    }
  }

  bool Contem(std::string_view valor) const {
    switch (valor.size()) {
      case 0:
        return false;
      case 1:
        return Marcado(um_, static_cast<unsigned char>(valor[0]));
      case 2:
        return Marcado(dois_, Par(valor[0], valor[1]));
      default:
        return texto_.find(valor) != std::string_view::npos;
    }
  }

 private:
  std::string_view texto_;
  std::array<uint64_t, 4> um_{};
  std::array<uint64_t, 1024> dois_{};
};

constexpr ListaPermitida kSimNao{"|S|N|"};
constexpr ListaPermitida kSoNao{"|N|"};
constexpr ListaPermitida kSoSim{"|S|"};
constexpr ListaPermitida kEstados{
    "|AC|AL|AM|AP|BA|CE|DF|ES|GO|MA|MG|MS|MT|PA|PB|PE|PI|PR|RJ|RN|RO|RR|RS|SC|SE|SP|TO|"};
constexpr ListaPermitida kEstadosEExterior{
    "|AC|AL|AM|AP|BA|CE|DF|ES|GO|MA|MG|MS|MT|PA|PB|PE|PI|PR|RJ|RN|RO|RR|RS|SC|SE|SP|TO|EX|"};
constexpr ListaPermitida kPaises{"|AR|BO|CH|CO|EQ|GF|GU|PU|PY|SU|UG|VZ|"};
constexpr ListaPermitida kUmAQuatro{"|1|2|3|4|"};
constexpr ListaPermitida kUmACinco{"|1|2|3|4|5|"};
constexpr ListaPermitida kUmOuDois{"|1|2|"};

// The list a field's value must be in, and the line given when it is not.
struct Exigencia {
  const ListaPermitida* lista = nullptr;  // none: nothing is tested
  std::string_view problema = kForaDaFaixa;
};

// The business rule of the row's field for the record's ramo and the output kind. The
// complementary origin of ramo 32 in the standard text is set to "VI" here, untested.
Exigencia RegraDeNegocio(const LinhaValidacao& l, ContextoValidacao& c) {
  const std::string_view ramo = c.registro.ramoAtual;
  switch (static_cast<IdCampo>(l.slot)) {
    case IdCampo::mvtmp_urbano:
    case IdCampo::mvtmp_proprio:
    case IdCampo::mvtmp_veic_mp:
    case IdCampo::mvtmp_taxarcfdc:
    case IdCampo::mvtmp_rastreado:
    case IdCampo::mvtmp_escolta:
      return {&kSimNao};
    case IdCampo::mvtmp_ocd:
    case IdCampo::mvtmp_ic:
    case IdCampo::mvtmp_ri:
      if (ramo != "52") return {&kSimNao};
      return {&kSoNao, kForaDaFaixaRamo52};
    case IdCampo::mvtmp_merc_nova:
      if (ramo != "21") return {&kSoSim, kForaDaFaixaNaoRamo21};
      return {&kSimNao};
    case IdCampo::mvtmp_origem:
    case IdCampo::mvtmp_destino:
      if (c.Xml() && ramo == "32") return {&kEstadosEExterior};
      return {&kEstados};
    case IdCampo::mvtmp_pc_origem:
      if (c.LayoutPadrao() && ramo == "32") {
        c.valor->assign("VI");
        return {};
      }
      return {&kEstados};
    case IdCampo::mvtmp_pc_destino:
      if (ramo == "32") {
        if (c.LayoutPadrao()) return {&kPaises, kForaDaFaixaRamo32};
        return {};
      }
      return {&kEstados};
    case IdCampo::mvtmp_tipo_mov:
      return {&kUmAQuatro};
    case IdCampo::mvtmp_pc_tipo_transp:
      return {&kUmACinco};
    case IdCampo::mvtmp_pc_tipo_viagem:
      return {&kUmOuDois};
    default:
      return {};
  }
}

// Rules for a value that ended empty, whatever the mandatory flag says.
void RegrasDoVazio(const LinhaValidacao& l, ContextoValidacao& c, std::string_view original) {
  if (l.Eh(IdCampo::mvtmp_rg_motorista) && c.registro.cpfMotoristaAtual.empty()) {
    c.valor->assign("1");
  }
  if (c.valor->empty() && c.LayoutPadrao() && std::string_view(c.registro.ramoAtual) == "32" &&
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
  valor = IniciaValor(l, c, valor);
  std::string& v = *c.valor;
  std::string_view aparado = TrimView(valor);
  Atribui(v, aparado);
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
    Exigencia regra = RegraDeNegocio(l, c);
    if (regra.lista && !regra.lista->Contem(v)) AdicionaProblema(l, c, regra.problema, valor);
  }

  if (v.empty()) RegrasDoVazio(l, c, valor);
}

}  // namespace versalto
