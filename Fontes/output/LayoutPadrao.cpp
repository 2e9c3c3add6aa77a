#include "output/LayoutPadrao.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "support/Regional.h"
#include "support/Texto.h"
#include "support/TextoNaLinha.h"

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
bool LeDecimalSimples(std::string_view s, DecimalLido& d) {
  d = DecimalLido{};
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
  return i == s.size() && !(d.inteiros.empty() && d.fracao.empty());
}

bool SoZeros(std::string_view digitos) {
  return digitos.find_first_not_of('0') == std::string_view::npos;
}

constexpr uint64_t kPotencias[] = {1ULL,
                                   10ULL,
                                   100ULL,
                                   1000ULL,
                                   10000ULL,
                                   100000ULL,
                                   1000000ULL,
                                   10000000ULL,
                                   100000000ULL,
                                   1000000000ULL,
                                   10000000000ULL,
                                   100000000000ULL,
                                   1000000000000ULL,
                                   10000000000000ULL,
                                   100000000000000ULL,
                                   1000000000000000ULL,
                                   10000000000000000ULL,
                                   100000000000000000ULL,
                                   1000000000000000000ULL};

// The number as the field writes it: its integer digits followed by `decimais` digits of the
// fraction rounded to two places (what the builder writes for 0 or 2 implied decimals).
// False when it takes more than `tamanho` digits.
bool ValorNoCampo(const DecimalLido& d, int decimais, int tamanho, uint64_t& valor) {
  std::string_view inteiros = d.inteiros;
  while (!inteiros.empty() && inteiros.front() == '0')
    inteiros.remove_prefix(1);
  if (inteiros.size() > static_cast<std::size_t>(tamanho)) return false;
  uint64_t v = 0;
  for (char c : inteiros)
    v = v * 10 + static_cast<uint64_t>(c - '0');
  if (decimais == 2) {
    uint64_t f0 = d.fracao.size() > 0 ? static_cast<uint64_t>(d.fracao[0] - '0') : 0;
    uint64_t f1 = d.fracao.size() > 1 ? static_cast<uint64_t>(d.fracao[1] - '0') : 0;
    v = v * 100 + f0 * 10 + f1 + (d.fracao.size() > 2 && d.fracao[2] >= '5' ? 1 : 0);
  }
  valor = v;
  return v < kPotencias[tamanho];
}

constexpr char kDoisDigitos[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// `valor` right-aligned in `tamanho` columns with zeros in front (it fits): two digits at a time.
inline void EscreveComZeros(char* destino, int tamanho, uint64_t valor) {
  char* p = destino + tamanho;
  while (valor >= 100) {
    p -= 2;
    std::memcpy(p, kDoisDigitos + 2 * (valor % 100), 2);
    valor /= 100;
  }
  if (valor >= 10) {
    p -= 2;
    std::memcpy(p, kDoisDigitos + 2 * valor, 2);
  } else {
    *--p = static_cast<char>('0' + valor);
  }
  if (p > destino) std::memset(destino, '0', static_cast<std::size_t>(p - destino));
}

// memcpy of at most 16 characters, without a call: two overlapping fixed-size copies cover any
// length between one size and its double.
inline void CopiaAte16(char* destino, const char* origem, std::size_t n) {
  if (n >= 8) {
    std::memcpy(destino, origem, 8);
    std::memcpy(destino + n - 8, origem + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(destino, origem, 4);
    std::memcpy(destino + n - 4, origem + n - 4, 4);
  } else if (n >= 2) {
    std::memcpy(destino, origem, 2);
    std::memcpy(destino + n - 2, origem + n - 2, 2);
  } else if (n == 1) {
    *destino = *origem;
  }
}

// The few characters most values have copied without a call.
inline void CopiaCurta(char* destino, const char* origem, std::size_t n) {
  if (n <= 16) {
    CopiaAte16(destino, origem, n);
  } else {
    std::memcpy(destino, origem, n);
  }
}

enum class Situacao { Aceito, TipoIncorreto, ForaDaFaixa };

constexpr char kZeros[] = "0000000000000000";

// `digitos` (significant, no leading zero) and `fim` (the characters after them) right-aligned
// in the `tamanho` columns at `destino`, at most 16, with zeros in front; they fit.
inline void EscreveDigitos(char* destino, std::size_t tamanho, std::string_view digitos,
                           std::string_view fim) {
  CopiaAte16(destino, kZeros, tamanho);
  char* p = destino + tamanho - fim.size();
  CopiaAte16(p, fim.data(), fim.size());
  CopiaAte16(p - digitos.size(), digitos.data(), digitos.size());
}

// The plain digits of an integer field (what nearly every value is) written as they are, with
// zeros in front: the same columns its 32-bit reading would give. False for any other text,
// which AvaliaInteiro then decides.
bool EscreveInteiroComum(std::string_view s, char* destino, int tamanho, Situacao& r) {
  if (s.empty() || s.size() > 9 || tamanho > 16) return false;
  std::size_t i = 0;
  while (i < s.size() && s[i] == '0')
    ++i;
  std::size_t inicio = i;
  for (; i < s.size(); ++i) {
    if (!EhDigito(s[i])) return false;
  }
  std::string_view digitos = s.substr(inicio);
  r = digitos.size() > static_cast<std::size_t>(tamanho) ? Situacao::ForaDaFaixa : Situacao::Aceito;
  if (r == Situacao::Aceito)
    EscreveDigitos(destino, static_cast<std::size_t>(tamanho), digitos, {});
  return true;
}

// A number field's common form written from its digits, with no reading into a number:
// digits with an optional comma and, with 2 implied decimals, at most two decimal digits (so
// there is nothing to round); with none the fraction is dropped. The same columns as
// AvaliaNumero and EscreveComZeros give; false for any other text, which they then decide.
bool EscreveNumeroComum(std::string_view s, char* destino, int decimais, int tamanho, Situacao& r) {
  if ((decimais != 0 && decimais != 2) || tamanho > 16) return false;
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n && s[i] == '0')
    ++i;
  std::size_t inicio = i;
  while (i < n && EhDigito(s[i]))
    ++i;
  std::string_view inteiros = s.substr(inicio, i - inicio);
  const bool temInteiros = i > 0;
  std::string_view fracao;
  if (i < n && s[i] == ',') {
    std::size_t f = ++i;
    while (i < n && EhDigito(s[i]))
      ++i;
    fracao = s.substr(f, i - f);
  }
  if (i != n || (!temInteiros && fracao.empty())) return false;
  if (decimais == 2 && fracao.size() > 2) return false;
  char centesimos[2] = {fracao.size() > 0 ? fracao[0] : '0', fracao.size() > 1 ? fracao[1] : '0'};
  std::string_view fim = decimais == 2 ? std::string_view(centesimos, 2) : std::string_view();
  r = inteiros.size() + fim.size() > static_cast<std::size_t>(tamanho) ? Situacao::ForaDaFaixa
                                                                       : Situacao::Aceito;
  if (r == Situacao::Aceito)
    EscreveDigitos(destino, static_cast<std::size_t>(tamanho), inteiros, fim);
  return true;
}

// An integer field: the value as a 32-bit integer (0 when it is none and the field says so). The
// run writes plain digits with EscreveInteiroComum and comes here for any other text.
Situacao AvaliaInteiro(std::string_view valor, int tamanho, bool ouZero, uint64_t& v) {
  std::optional<int32_t> n = LeInteiro32(valor);
  if (!n && ouZero) n = 0;
  if (!n) return Situacao::TipoIncorreto;
  if (*n < 0 || static_cast<uint64_t>(*n) >= kPotencias[tamanho]) return Situacao::ForaDaFaixa;
  v = static_cast<uint64_t>(*n);
  return Situacao::Aceito;
}

// The common form of a number field, digits with an optional comma and no sign or blank, read in
// one pass; false for any other text (the general reading then decides).
bool LeNumeroComum(std::string_view s, int decimais, int tamanho, uint64_t& v, Situacao& r) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  uint64_t inteiro = 0;
  int significativos = 0;
  for (; i < n && EhDigito(s[i]); ++i) {
    if (significativos == 0 && s[i] == '0') continue;
    if (++significativos > 18) return false;
    inteiro = inteiro * 10 + static_cast<uint64_t>(s[i] - '0');
  }
  const bool temInteiros = i > 0;
  uint64_t centesimos = 0;
  std::size_t decimaisLidos = 0;
  if (i < n && s[i] == ',') {
    for (++i; i < n && EhDigito(s[i]); ++i, ++decimaisLidos) {
      auto d = static_cast<uint64_t>(s[i] - '0');
      if (decimaisLidos == 0) centesimos += d * 10;
      if (decimaisLidos == 1) centesimos += d;
      if (decimaisLidos == 2 && d >= 5) ++centesimos;
    }
  }
  if (i != n || (!temInteiros && decimaisLidos == 0)) return false;
  if (significativos > tamanho) {
    r = Situacao::ForaDaFaixa;
    return true;
  }
  v = decimais == 2 ? inteiro * 100 + centesimos : inteiro;
  r = v < kPotencias[tamanho] ? Situacao::Aceito : Situacao::ForaDaFaixa;
  return true;
}

// A number field: IsFloat's plain form (0 for anything else) when `ouZero`, otherwise the same
// form with surrounding blanks trimmed. An exponent (1e5) is no number.
Situacao AvaliaNumero(std::string_view valor, int decimais, int tamanho, bool ouZero, uint64_t& v) {
  Situacao comum;
  if (LeNumeroComum(valor, decimais, tamanho, v, comum)) return comum;
  if (ouZero && valor.empty()) {
    v = 0;
    return Situacao::Aceito;
  }
  DecimalLido d;
  if (ouZero) {
    if (!LeDecimalSimples(valor, d)) d = DecimalLido{false, "0", ""};
  } else if (!LeDecimalSimples(TrimView(valor), d)) {
    return Situacao::TipoIncorreto;
  }
  // The layout has no place for a sign.
  if (d.negativo && !(SoZeros(d.inteiros) && SoZeros(d.fracao))) return Situacao::ForaDaFaixa;
  return ValorNoCampo(d, decimais, tamanho, v) ? Situacao::Aceito : Situacao::ForaDaFaixa;
}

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
    if (id >= 0) descricoes_[static_cast<std::size_t>(id)] = *linha.descricao;
  }

  bool noveDigitos = NumeroDeNoveDigitos(tabela);
  layout.NewLayout();
  textos_.clear();
  inteiros_.clear();
  numeros_.clear();
  for (std::size_t i = 0; i < kLayoutPadrao.size(); ++i) {
    const CampoPadrao& c = kLayoutPadrao[i];
    int tamanho = c.tamanho;
    if (noveDigitos && i == kPosicaoNumero) tamanho = 9;
    if (noveDigitos && i == kPosicaoBrancos2) tamanho = 32;
    bool numero = c.tipo == T::Numero || c.tipo == T::NumeroOuZero;
    if (numero) {
      layout.AddNumeric(c.nome, tamanho, c.decimais, false);
    } else {
      layout.AddAlpha(c.nome, tamanho);
    }
    const TLayoutDef::Campo& definido = (*layout.LayoutAtual())[static_cast<int>(i)];
    CampoCompilado compilado{definido.inicio - 1, definido.tamanho, c.idCampo, c.decimais,
                             c.tipo == T::InteiroOuZero || c.tipo == T::NumeroOuZero};
    colunas_[i] = compilado;
    if (c.tipo == T::Texto) textos_.push_back(compilado);
    if (c.tipo == T::Inteiro || c.tipo == T::InteiroOuZero) inteiros_.push_back(compilado);
    if (numero) numeros_.push_back(compilado);
    if (c.tipo == T::ConstanteInteira) identifica_ = compilado;
  }
}

bool LayoutPadrao::AdicionaDados(TLayoutStringList& layout, const EstadoRegistro& registro,
                                 std::string& erros, int64_t& valorIS) const {
  layout.NewLine();
  return MontaLinha(layout.LinhaEmBranco(), registro, erros, valorIS);
}

bool LayoutPadrao::MontaLinha(char* linhaEmBranco, const EstadoRegistro& registro,
                              std::string& erros, int64_t& valorIS) const {
  valorIS = 0;
  if (Preenche(linhaEmBranco, registro, valorIS)) return true;
  AdicionaProblemas(registro, erros);
  return false;
}

// The fields by kind, each kind in one tight loop; false at the first value a field refuses.
bool LayoutPadrao::Preenche(char* linha, const EstadoRegistro& registro, int64_t& valorIS) const {
  // Blanks first: blank fields are then done, text fields need only their value's characters.
  EscreveComZeros(linha + identifica_.inicio, identifica_.tamanho, 33);
  for (const CampoCompilado& c : textos_) {
    const std::string& valor = registro.valores[static_cast<std::size_t>(c.slot)];
    std::size_t n = std::min(valor.size(), static_cast<std::size_t>(c.tamanho));
    CopiaCurta(linha + c.inicio, valor.data(), n);
    TrocaControlesPorBrancos(linha + c.inicio, n);
  }
  uint64_t v = 0;
  Situacao comum = Situacao::Aceito;
  for (const CampoCompilado& c : inteiros_) {
    const std::string& valor = registro.valores[static_cast<std::size_t>(c.slot)];
    if (EscreveInteiroComum(valor, linha + c.inicio, c.tamanho, comum)) {
      if (comum != Situacao::Aceito) return false;
      continue;
    }
    if (AvaliaInteiro(valor, c.tamanho, c.ouZero, v) != Situacao::Aceito) return false;
    EscreveComZeros(linha + c.inicio, c.tamanho, v);
  }
  for (const CampoCompilado& c : numeros_) {
    const std::string& valor = registro.valores[static_cast<std::size_t>(c.slot)];
    // The insured value is summed, so it is read as a number.
    bool somaIS = c.slot == Id(IdCampo::mvtmp_valor_merc);
    if (!somaIS && EscreveNumeroComum(valor, linha + c.inicio, c.decimais, c.tamanho, comum)) {
      if (comum != Situacao::Aceito) return false;
      continue;
    }
    if (AvaliaNumero(valor, c.decimais, c.tamanho, c.ouZero, v) != Situacao::Aceito) return false;
    EscreveComZeros(linha + c.inicio, c.tamanho, v);
    if (somaIS) valorIS = static_cast<int64_t>(v);
  }
  return true;
}

// The problem line of every field that refuses its value, in the order of the layout.
void LayoutPadrao::AdicionaProblemas(const EstadoRegistro& registro, std::string& erros) const {
  for (std::size_t i = 0; i < kLayoutPadrao.size(); ++i) {
    const CampoPadrao& campo = kLayoutPadrao[i];
    const CampoCompilado& c = colunas_[i];
    if (c.slot < 0) continue;
    const std::string& valor = registro.valores[static_cast<std::size_t>(c.slot)];
    uint64_t v = 0;
    Situacao s = Situacao::Aceito;
    if (campo.tipo == T::Inteiro || campo.tipo == T::InteiroOuZero) {
      s = AvaliaInteiro(valor, c.tamanho, c.ouZero, v);
    } else if (campo.tipo == T::Numero || campo.tipo == T::NumeroOuZero) {
      s = AvaliaNumero(valor, c.decimais, c.tamanho, c.ouZero, v);
    }
    if (s == Situacao::Aceito) continue;
    if (erros.empty()) erros = "Linha " + std::to_string(registro.numero) + ":";
    erros += "\rDocumento ";
    AcrescentaNaLinha(erros, registro.numeroDocumento);
    erros += " - ";
    AcrescentaNaLinha(erros, descricoes_[static_cast<std::size_t>(c.slot)]);
    erros += s == Situacao::TipoIncorreto ? " - Tipo de dado incorreto. ("
                                          : " - Valor fora da faixa aceita. (";
    AcrescentaNaLinha(erros, valor);
    erros += ") / (";
    AcrescentaNaLinha(erros, valor);
    erros += ").";
  }
}

}  // namespace versalto
