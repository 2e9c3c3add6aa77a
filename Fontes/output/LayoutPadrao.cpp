#include "output/LayoutPadrao.h"

#include <optional>

#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto {

namespace {

constexpr int Id(IdCampo id) {
  return static_cast<int>(id);
}

using T = TipoCampoPadrao;

}  // namespace

const std::array<CampoPadrao, kCamposLayoutPadrao> kLayoutPadrao = {{
    {"identifica", 3, T::ConstanteInteira, 0, -1},
    {"mvtmp_serie", 3, T::Texto, 0, Id(IdCampo::mvtmp_serie)},
    {"brancos1", 8, T::Brancos, 0, -1},
    {"mvtmp_numero", 6, T::Inteiro, 0, Id(IdCampo::mvtmp_numero)},
    {"brancos2", 35, T::Brancos, 0, -1},
    {"mvtmp_origem", 2, T::Texto, 0, Id(IdCampo::mvtmp_origem)},
    {"brancos3", 35, T::Brancos, 0, -1},
    {"mvtmp_destino", 2, T::Texto, 0, Id(IdCampo::mvtmp_destino)},
    {"mvtmp_urbano", 1, T::Texto, 0, Id(IdCampo::mvtmp_urbano)},
    {"mvtmp_tp_mercadoria", 1, T::Inteiro, 0, Id(IdCampo::mvtmp_tp_mercadoria)},
    {"brancos4", 7, T::Brancos, 0, -1},
    {"mvtmp_valor_merc", 15, T::Numero, 2, Id(IdCampo::mvtmp_valor_merc)},
    {"brancos5", 7, T::Brancos, 0, -1},
    {"mvtmp_placa", 7, T::Texto, 0, Id(IdCampo::mvtmp_placa)},
    {"brancos6", 32, T::Brancos, 0, -1},
    {"mvtmp_cod_liber_mot", 15, T::Texto, 0, Id(IdCampo::mvtmp_cod_liber_mot)},
    {"mvtmp_cpf_motorista", 11, T::NumeroOuZero, 0, Id(IdCampo::mvtmp_cpf_motorista)},
    {"mvtmp_codcliente", 15, T::Numero, 0, Id(IdCampo::mvtmp_codcliente)},
    {"mvtmp_ocd", 1, T::Texto, 0, Id(IdCampo::mvtmp_ocd)},
    {"mvtmp_ic", 1, T::Texto, 0, Id(IdCampo::mvtmp_ic)},
    {"mvtmp_ri", 1, T::Texto, 0, Id(IdCampo::mvtmp_ri)},
    {"mvtmp_proprio", 1, T::Texto, 0, Id(IdCampo::mvtmp_proprio)},
    {"brancos7", 79, T::Brancos, 0, -1},
    {"mvtmp_data_emissao", 6, T::Texto, 0, Id(IdCampo::mvtmp_data_emissao)},
    {"mvtmp_tipo_doc", 1, T::Inteiro, 0, Id(IdCampo::mvtmp_tipo_doc)},
    {"mvtmp_tipo_transp", 1, T::Inteiro, 0, Id(IdCampo::mvtmp_tipo_transp)},
    {"mvtmp_tipo_mov", 1, T::Inteiro, 0, Id(IdCampo::mvtmp_tipo_mov)},
    {"brancos8", 4, T::Brancos, 0, -1},
    {"mvtmp_pc_ou_vi", 1, T::Texto, 0, Id(IdCampo::mvtmp_pc_ou_vi)},
    {"mvtmp_pc_tipo_transp", 1, T::InteiroOuZero, 0, Id(IdCampo::mvtmp_pc_tipo_transp)},
    {"mvtmp_pc_origem", 2, T::Texto, 0, Id(IdCampo::mvtmp_pc_origem)},
    {"mvtmp_pc_destino", 2, T::Texto, 0, Id(IdCampo::mvtmp_pc_destino)},
    {"mvtmp_rg_motorista", 11, T::Texto, 0, Id(IdCampo::mvtmp_rg_motorista)},
    {"mvtmp_ramo", 2, T::Inteiro, 0, Id(IdCampo::mvtmp_ramo)},
    {"mvtmp_filial", 5, T::Texto, 0, Id(IdCampo::mvtmp_filial)},
    {"mvtmp_rastreado", 1, T::Texto, 0, Id(IdCampo::mvtmp_rastreado)},
    {"mvtmp_escolta", 1, T::Texto, 0, Id(IdCampo::mvtmp_escolta)},
    {"mvtmp_obser", 80, T::Texto, 0, Id(IdCampo::mvtmp_obser)},
    {"mvtmp_vl_container", 14, T::NumeroOuZero, 2, Id(IdCampo::mvtmp_vl_container)},
    {"mvtmp_vl_acessorios", 14, T::NumeroOuZero, 2, Id(IdCampo::mvtmp_vl_acessorios)},
    {"mvtmp_veic_mp", 1, T::Texto, 0, Id(IdCampo::mvtmp_veic_mp)},
    {"mvtmp_data_embarque", 6, T::Texto, 0, Id(IdCampo::mvtmp_data_embarque)},
    {"mvtmp_frete", 14, T::NumeroOuZero, 2, Id(IdCampo::mvtmp_frete)},
    {"mvtmp_despesas", 14, T::NumeroOuZero, 2, Id(IdCampo::mvtmp_despesas)},
    {"mvtmp_impostos", 14, T::NumeroOuZero, 2, Id(IdCampo::mvtmp_impostos)},
    {"mvtmp_lucros", 14, T::NumeroOuZero, 2, Id(IdCampo::mvtmp_lucros)},
    {"mvtmp_cod_mercadoria", 5, T::Texto, 0, Id(IdCampo::mvtmp_cod_mercadoria)},
    {"mvtmp_hora_embarque", 4, T::Texto, 0, Id(IdCampo::mvtmp_hora_embarque)},
    {"mvtmp_cep_origem", 8, T::NumeroOuZero, 0, Id(IdCampo::mvtmp_cep_origem)},
    {"mvtmp_cep_destino", 8, T::NumeroOuZero, 0, Id(IdCampo::mvtmp_cep_destino)},
    {"mvtmp_cnpj_cli_ddr", 15, T::Texto, 0, Id(IdCampo::mvtmp_cnpj_cli_ddr)},
    {"mvtmp_merc_nova", 1, T::Texto, 0, Id(IdCampo::mvtmp_merc_nova)},
    {"mvtmp_pc_tipo_viagem", 1, T::Texto, 0, Id(IdCampo::mvtmp_pc_tipo_viagem)},
    {"mvtmp_avarias", 14, T::NumeroOuZero, 2, Id(IdCampo::mvtmp_avarias)},
    {"mvtmp_cd_mun_ini", 7, T::Texto, 0, Id(IdCampo::mvtmp_cd_mun_ini)},
    {"mvtmp_cd_mun_fim", 7, T::Texto, 0, Id(IdCampo::mvtmp_cd_mun_fim)},
    {"mvtmp_taxarcfdc", 1, T::Texto, 0, Id(IdCampo::mvtmp_taxarcfdc)},
}};

namespace {

constexpr std::size_t kPosicaoNumero = 3;
constexpr std::size_t kPosicaoBrancos2 = 4;

// A decimal text held as views of its digits: "[sign]digits[,digits]", at least one digit.
struct DecimalLido {
  bool negativo = false;
  std::string_view inteiros;
  std::string_view fracao;
};

bool EhDigito(char c) {
  return c >= '0' && c <= '9';
}

// The plain decimal form (what IsFloat accepts), read without copying.
std::optional<DecimalLido> LeDecimalSimples(std::string_view s) {
  DecimalLido d;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) d.negativo = s[i++] == '-';
  std::size_t inicio = i;
  while (i < s.size() && EhDigito(s[i]))
    ++i;
  d.inteiros = s.substr(inicio, i - inicio);
  if (i < s.size() && s[i] == ',') {
    std::size_t f = ++i;
    while (i < s.size() && EhDigito(s[i]))
      ++i;
    d.fracao = s.substr(f, i - f);
  }
  if (i != s.size() || (d.inteiros.empty() && d.fracao.empty())) return std::nullopt;
  return d;
}

std::string_view SemZerosEsquerda(std::string_view digitos) {
  while (!digitos.empty() && digitos.front() == '0')
    digitos.remove_prefix(1);
  return digitos;
}

bool SoZeros(std::string_view digitos) {
  return digitos.find_first_not_of('0') == std::string_view::npos;
}

// Digits the number takes in a field with `decimais` implied decimals (the fraction rounded to
// two places, as the builder writes it).
std::size_t DigitosNecessarios(const DecimalLido& d, int decimais) {
  std::string_view inteiros = SemZerosEsquerda(d.inteiros);
  std::size_t n = inteiros.size();
  if (decimais > 0) {
    bool sobe = d.fracao.size() > 2 && d.fracao[2] >= '5';
    bool vaiUm = sobe && d.fracao.size() >= 2 && d.fracao[0] == '9' && d.fracao[1] == '9';
    if (vaiUm && inteiros.find_first_not_of('9') == std::string_view::npos) ++n;
    n += static_cast<std::size_t>(decimais);
  }
  return n;
}

// Hundredths of a number known to fit 13 integer digits, rounded half away from zero.
int64_t Centesimos(const DecimalLido& d) {
  int64_t v = 0;
  for (char c : d.inteiros)
    v = v * 10 + (c - '0');
  int f0 = d.fracao.size() > 0 ? d.fracao[0] - '0' : 0;
  int f1 = d.fracao.size() > 1 ? d.fracao[1] - '0' : 0;
  v = v * 100 + f0 * 10 + f1;
  if (d.fracao.size() > 2 && d.fracao[2] >= '5') ++v;
  return d.negativo ? -v : v;
}

int QuantidadeDigitos(int64_t v) {
  int n = 1;
  while (v >= 10) {
    v /= 10;
    ++n;
  }
  return n;
}

// Builds the problem lines of one record.
class Problemas {
 public:
  Problemas(const EstadoRegistro& registro, std::string& erros)
      : registro_(registro), erros_(erros) {}

  void Adiciona(std::string_view descricao, std::string_view problema, std::string_view valor) {
    if (erros_.empty()) erros_ = "Linha " + std::to_string(registro_.numero) + ":";
    erros_ += '\r';
    erros_ += "Documento ";
    erros_ += registro_.numeroDocumento;
    erros_ += " - ";
    erros_ += descricao;
    erros_ += " - ";
    erros_ += problema;
    erros_ += " (";
    erros_ += valor;
    erros_ += ") / (";
    erros_ += valor;
    erros_ += ").";
    encontrados_ = true;
  }
  bool Encontrados() const { return encontrados_; }

 private:
  const EstadoRegistro& registro_;
  std::string& erros_;
  bool encontrados_ = false;
};

constexpr std::string_view kTipoIncorreto = "Tipo de dado incorreto.";
constexpr std::string_view kForaDaFaixa = "Valor fora da faixa aceita.";

}  // namespace

bool NumeroDeNoveDigitos(const TabelaParametrizacao& tabela) {
  auto linha = tabela.Localiza("mvtmp_numero");
  if (!linha) return false;
  const std::optional<std::string>& formato = tabela[*linha].formato;
  return formato && !formato->empty() && formato->front() == '9';
}

void LayoutPadrao::DefineLayout(TLayoutStringList& layout, const TabelaParametrizacao& tabela) {
  for (std::size_t i = 0; i < descricoes_.size(); ++i) {
    descricoes_[i] = std::string(kCatalogo[i].descricao);
  }
  for (const LinhaParametrizacao& linha : tabela.Linhas()) {
    if (!linha.campo || !linha.descricao) continue;
    int id = IndiceCampo(*linha.campo);
    if (id >= 0) descricoes_[static_cast<std::size_t>(id)] = Trim(*linha.descricao);
  }

  bool noveDigitos = NumeroDeNoveDigitos(tabela);
  layout.NewLayout();
  for (std::size_t i = 0; i < kLayoutPadrao.size(); ++i) {
    const CampoPadrao& c = kLayoutPadrao[i];
    int tamanho = c.tamanho;
    if (noveDigitos && i == kPosicaoNumero) tamanho = 9;
    if (noveDigitos && i == kPosicaoBrancos2) tamanho = 32;
    if (c.tipo == T::Numero || c.tipo == T::NumeroOuZero) {
      layout.AddNumeric(c.nome, tamanho, c.decimais, false);
    } else {
      layout.AddAlpha(c.nome, tamanho);
    }
  }
}

bool LayoutPadrao::AdicionaDados(TLayoutStringList& layout, const EstadoRegistro& registro,
                                 std::string& erros, int64_t& valorIS) const {
  Problemas problemas(registro, erros);
  const TLayoutDef& definicao = *layout.LayoutAtual();
  valorIS = 0;
  layout.NewLine();
  for (int i = 0; i < kCamposLayoutPadrao; ++i) {
    const CampoPadrao& c = kLayoutPadrao[static_cast<std::size_t>(i)];
    std::string_view valor =
        c.idCampo >= 0 ? std::string_view(registro.valores[static_cast<std::size_t>(c.idCampo)])
                       : std::string_view();
    auto descricao = [&]() -> const std::string& {
      return descricoes_[static_cast<std::size_t>(c.idCampo)];
    };
    switch (c.tipo) {
      case T::Brancos:
        layout.SetAsString(i, "");
        break;
      case T::Texto:
        layout.SetAsString(i, valor);
        break;
      case T::ConstanteInteira:
        layout.SetAsInteger(i, 33);
        break;
      case T::Inteiro:
      case T::InteiroOuZero: {
        std::optional<int32_t> n = LeInteiro32(valor);
        if (!n && c.tipo == T::InteiroOuZero) n = 0;
        if (!n) {
          problemas.Adiciona(descricao(), kTipoIncorreto, valor);
        } else if (*n < 0 || QuantidadeDigitos(*n) > definicao[i].tamanho) {
          problemas.Adiciona(descricao(), kForaDaFaixa, valor);
        } else {
          layout.SetAsInteger(i, *n);
        }
        break;
      }
      case T::Numero:
      case T::NumeroOuZero: {
        std::optional<DecimalLido> d;
        std::optional<NumeroDecimal> comExpoente;
        if (c.tipo == T::NumeroOuZero) {
          // IsFloat: no blank, no letter, the plain decimal form; anything else counts as 0.
          d = LeDecimalSimples(valor);
          if (!d) d = DecimalLido{false, "0", ""};
        } else {
          std::string_view aparado = TrimView(valor);
          d = LeDecimalSimples(aparado);
          if (!d && (comExpoente = LeDecimal(aparado, true))) {
            d = DecimalLido{comExpoente->negativo, comExpoente->inteiros, comExpoente->fracao};
          }
        }
        if (!d) {
          problemas.Adiciona(descricao(), kTipoIncorreto, valor);
        } else if ((d->negativo && !(SoZeros(d->inteiros) && SoZeros(d->fracao))) ||
                   DigitosNecessarios(*d, c.decimais) >
                       static_cast<std::size_t>(definicao[i].tamanho)) {
          problemas.Adiciona(descricao(), kForaDaFaixa, valor);
        } else {
          layout.SetAsFloat(i, d->inteiros, d->fracao);
          if (c.idCampo == Id(IdCampo::mvtmp_valor_merc)) valorIS = Centesimos(*d);
        }
        break;
      }
    }
  }
  return !problemas.Encontrados();
}

}  // namespace versalto
