#include "transform/RegraFormato.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "source/texto/Split.h"
#include "support/Erros.h"
#include "support/MostraFalha.h"
#include "support/Regional.h"
#include "support/Texto.h"
#include "transform/Caracteres.h"
#include "transform/DuasCasas.h"
#include "transform/Junta.h"

namespace versalto {

namespace {

// Characters from 0-based `inicio`, at most `quantos`; empty past the end.
std::string_view Trecho(std::string_view s, std::size_t inicio, std::size_t quantos) {
  return inicio >= s.size() ? std::string_view() : s.substr(inicio, quantos);
}

// A date or time part as a number: plain digits read here, anything else as StrToInt reads it.
std::optional<int32_t> LeParte(std::string_view parte) {
  if (parte.empty() || parte.size() > 9) return LeInteiro32(parte);
  int32_t n = 0;
  for (char c : parte) {
    if (c < '0' || c > '9') return LeInteiro32(parte);
    n = n * 10 + (c - '0');
  }
  return n;
}

// n with at least two digits (5 -> 05, 024 read as 24 -> 24, 2024 -> 2024), sign first.
char* EscreveDoisDigitos(char* p, int32_t n) {
  if (n < 0) *p++ = '-';
  uint32_t absoluto = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  if (absoluto < 100) {
    *p++ = static_cast<char>('0' + absoluto / 10);
    *p++ = static_cast<char>('0' + absoluto % 10);
    return p;
  }
  return std::to_chars(p, p + 16, absoluto).ptr;
}

// What Split does not take as plain field content: controls and blanks, the quote, and "["
// (which may open the blank token).
bool EspecialParaSplit(char c) {
  auto b = static_cast<unsigned char>(c);
  return (b >= 1 && b <= 32) || c == '"' || c == '[';
}

bool TemEspecialParaSplit(std::string_view w) {
  for (char c : w) {
    if (EspecialParaSplit(c)) return true;
  }
  return false;
}

// `w` cut at `sep` into area.partes exactly as Split cuts it: straight into views of `w` when it
// holds nothing Split treats specially, through Split otherwise.
// `separador` goes to Split whole: one blank alone cuts at runs of blanks, a blank followed by
// more never separates.
void Divide(std::string_view w, std::string_view separador, AreaFormato& area) {
  area.partes.clear();
  const char sep = separador.front();
  if (EspecialParaSplit(sep) || TemEspecialParaSplit(w)) {
    area.campos.Divide(separador, w);
    area.partes.assign(area.campos.Campos().begin(), area.campos.Campos().end());
    return;
  }
  if (w.empty()) return;
  std::size_t inicio = 0;
  for (;;) {
    std::size_t p = w.find(sep, inicio);
    if (p == std::string_view::npos) {
      area.partes.push_back(w.substr(inicio));
      return;
    }
    area.partes.push_back(w.substr(inicio, p - inicio));
    inicio = p + 1;
    if (inicio == w.size()) {
      area.partes.push_back({});
      return;
    }
  }
}

// Pieces of `w` joined by "|" and cut again at "|": the pieces themselves when `w` holds no "|"
// and nothing Split treats specially.
void DivideTrechos(std::string_view w, std::initializer_list<std::string_view> trechos,
                   AreaFormato& area) {
  if (w.find('|') == std::string_view::npos && !TemEspecialParaSplit(w)) {
    area.partes.assign(trechos.begin(), trechos.end());
    return;
  }
  std::string& juntado = area.juntado;
  juntado.clear();
  bool primeiro = true;
  for (std::string_view t : trechos) {
    if (!primeiro) juntado.push_back('|');
    juntado.append(t);
    primeiro = false;
  }
  Divide(juntado, "|", area);
}

}  // namespace

RegraFormato::RegraFormato(const CamposFormato& regra, std::string_view tipo) {
  if (regra.Vazia()) return;
  FamiliaTipo familia = FamiliaDeValidacao(tipo);
  if (familia == FamiliaTipo::Inteiro || familia == FamiliaTipo::Nenhuma) return;
  familia_ = familia;
  regra_ = regra;
  const std::vector<std::string>& f = regra.Campos();
  switch (familia_) {
    case FamiliaTipo::Texto:
      limpa_ = regra.Texto() == "S";
      break;
    case FamiliaTipo::Data:
      PreparaData(f);
      break;
    case FamiliaTipo::Hora:
      PreparaHora(f);
      break;
    default:
      PreparaDecimal(f);
      break;
  }
}

void RegraFormato::PreparaOrdem(std::string_view ordem, std::string_view letras,
                                bool terceiraSeAusente) {
  for (std::size_t k = 0; k < 3; ++k) {
    std::size_t pos = ordem.find(letras[k]);
    if (pos == std::string_view::npos && k == 2 && terceiraSeAusente) pos = 2;
    if (pos >= 3) {
      if (!falhaOrdem_) {
        falhaOrdem_ = regra_.Mensagem(Junta(
            {"a ordem \"", ordem, "\" não indica a posição de \""_cp, letras.substr(k, 1), "\"."}));
      }
      continue;
    }
    indices_[k] = static_cast<uint8_t>(pos);
  }
}

void RegraFormato::PreparaData(const std::vector<std::string>& f) {
  auto falta = [&](std::size_t i) {
    falhaCampos_ = regra_.MensagemFaltaCampo(FamiliaTipo::Data, i);
  };
  limpa_ = f.size() > 4 && f[4] == "S";
  PreparaOrdem(f[0], "DMA", false);
  if (f.size() < 2) return falta(1);
  cortaPorPosicao_ = f[1] != "S";
  if (cortaPorPosicao_) {
    if (f.size() < 4) return falta(3);
    if (f[3] == "2") {
      corte_ = Corte::DoisDigitos;
    } else {
      switch (f[0].find('A')) {
        case 0:
          corte_ = Corte::AnoPrimeiro;
          break;
        case 1:
          corte_ = Corte::AnoSegundo;
          break;
        case 2:
          corte_ = Corte::AnoTerceiro;
          break;
        default:
          corte_ = Corte::Nenhum;
      }
    }
    separador_ = "|";
  } else {
    if (f.size() < 3) return falta(2);
    separador_ = f[2];
  }
}

void RegraFormato::PreparaHora(const std::vector<std::string>& f) {
  auto falta = [&](std::size_t i) {
    falhaCampos_ = regra_.MensagemFaltaCampo(FamiliaTipo::Hora, i);
  };
  limpa_ = f.size() > 4 && f[4] == "S";
  if (f.size() < 3) return falta(2);
  PreparaOrdem(f[1], "HMS", true);
  cortaPorPosicao_ = f[2] != "S";
  if (cortaPorPosicao_) {
    segundosNoCorte_ = f[0] == "S";
    separador_ = "|";
  } else {
    if (f.size() < 4) return falta(3);
    separador_ = f[3];
    acrescentaSegundos_ = f[0] == "N";
  }
}

void RegraFormato::PreparaDecimal(const std::vector<std::string>& f) {
  auto falta = [&](std::size_t i) {
    falhaCampos_ = regra_.MensagemFaltaCampo(FamiliaTipo::Decimal, i);
  };
  limpa_ = f.size() > 3 && f[3] == "S";
  cortaPorPosicao_ = f[0] != "S";
  if (cortaPorPosicao_) {
    if (f.size() < 3) return falta(2);
    auto casas = LeInteiro32(f[2]);
    if (!casas) {
      falhaCampos_ = regra_.Mensagem(
          Junta({"o número de casas decimais \""_cp, f[2], "\" não é um número inteiro."_cp}));
      return;
    }
    casas_ = *casas;
    separador_ = "|";
  } else {
    if (f.size() < 2) return falta(1);
    separador_ = f[1];
  }
}

std::string_view RegraFormato::Separador() const {
  if (separador_.empty()) throw Falha(regra_.Mensagem("o separador está vazio."_cp));
  return separador_;
}

void RegraFormato::Aplica(std::string& valor, AreaFormato& area) const {
  switch (familia_) {
    case FamiliaTipo::Nenhuma:
    case FamiliaTipo::Inteiro:
      return;
    case FamiliaTipo::Texto:
      if (limpa_) RemoveChrEspeciaisNoLugar(valor);
      if (!valor.empty() &&
          (EhBrancoOuControle(valor.front()) || EhBrancoOuControle(valor.back()))) {
        std::string_view aparado = TrimView(valor);
        valor.assign(aparado.data(), aparado.size());
      }
      return;
    case FamiliaTipo::Data:
      return AplicaData(valor, area);
    case FamiliaTipo::Hora:
      return AplicaHora(valor, area);
    case FamiliaTipo::Decimal:
      return AplicaDecimal(valor, area);
  }
}

void RegraFormato::MontaPartes(std::string& valor, const AreaFormato& area, char juncao) const {
  if (falhaOrdem_) throw Falha(*falhaOrdem_);
  char r[64];
  char* fim = r;
  for (std::size_t k = 0; k < 3; ++k) {
    std::string_view parte = area.partes[indices_[k]];
    auto n = LeParte(parte);
    if (!n) {
      throw Falha(regra_.Mensagem(
          Junta({"a parte \"", parte, "\" do valor \"", valor, "\" não é um número."_cp})));
    }
    if (k > 0) *fim++ = juncao;
    fim = EscreveDoisDigitos(fim, *n);
  }
  valor.assign(r, fim);
}

void RegraFormato::AplicaData(std::string& valor, AreaFormato& area) const {
  if (falhaCampos_) throw Falha(*falhaCampos_);
  std::string& w = area.trabalho;
  w.assign(valor);
  RemoveBrancosNoLugar(w);
  if (limpa_) RemoveChrEspeciaisNoLugar(w);
  if (cortaPorPosicao_ && corte_ != Corte::Nenhum) {
    static constexpr std::array<std::array<uint8_t, 6>, 4> kPosicoes = {{
        {0, 2, 2, 2, 4, 2},  // two-digit year: 1-2, 3-4, 5-6
        {0, 4, 4, 2, 6, 2},  // year first: 1-4, 5-6, 7-8
        {0, 2, 2, 4, 6, 2},  // year second: 1-2, 3-6, 7-8
        {0, 2, 2, 2, 4, 4},  // year third: 1-2, 3-4, 5-8
    }};
    const auto& p = kPosicoes[static_cast<std::size_t>(corte_) - 1];
    DivideTrechos(w, {Trecho(w, p[0], p[1]), Trecho(w, p[2], p[3]), Trecho(w, p[4], p[5])}, area);
  } else {
    Divide(w, cortaPorPosicao_ ? std::string_view("|") : Separador(), area);
  }
  if (area.partes.size() != 3) return;
  MontaPartes(valor, area, '/');
}

void RegraFormato::AplicaHora(std::string& valor, AreaFormato& area) const {
  if (falhaCampos_) throw Falha(*falhaCampos_);
  std::string& w = area.trabalho;
  w.assign(valor);
  RemoveBrancosNoLugar(w);
  if (limpa_) RemoveChrEspeciaisNoLugar(w);
  if (cortaPorPosicao_) {
    std::string_view segundos = segundosNoCorte_ ? Trecho(w, 4, 2) : std::string_view("00");
    DivideTrechos(w, {Trecho(w, 0, 2), Trecho(w, 2, 2), segundos}, area);
  } else {
    std::string_view sep = Separador();
    if (acrescentaSegundos_) {
      w.append(sep);
      w.append("00");
    }
    Divide(w, sep, area);
  }
  if (area.partes.size() != 3) return;
  MontaPartes(valor, area, ':');
}

void RegraFormato::DivideCasasFixas(std::string& w, AreaFormato& area) const {
  // The last `casas_` characters are the decimals; a count of zero or less leaves none.
  const std::size_t casas = casas_ <= 0 ? 0 : static_cast<std::size_t>(casas_);
  // A value with fewer characters after its sign than decimal places holds only decimals: 5
  // with two places is 0,05, not 0,50, and the sign of -5 stays in front of them.
  const std::size_t sinal = !w.empty() && (w[0] == '-' || w[0] == '+') ? 1 : 0;
  const std::size_t resto = w.size() - sinal;
  // Three zeros already make it less than 0,001, which rounds to 00,00 like any smaller one.
  if (resto > 0 && resto < casas) w.insert(sinal, std::min<std::size_t>(casas - resto, 3), '0');
  const std::size_t inteiros = casas >= w.size() ? 0 : w.size() - casas;
  const std::size_t corte = resto > 0 && resto <= casas ? sinal : inteiros;
  std::string_view v = w;
  DivideTrechos(w, {v.substr(0, corte), v.substr(corte)}, area);
}

void RegraFormato::AplicaDecimal(std::string& valor, AreaFormato& area) const {
  if (falhaCampos_) throw Falha(*falhaCampos_);
  std::string& w = area.trabalho;
  w.assign(valor);
  if (limpa_) RemoveChrEspeciaisNoLugar(w);
  if (cortaPorPosicao_) {
    DivideCasasFixas(w, area);
  } else {
    Divide(w, Separador(), area);
  }
  if (area.partes.size() != 2) return;
  std::string& numero = area.numero;
  numero.assign(area.partes[0]);
  numero.push_back(',');
  numero.append(area.partes[1]);
  if (EscreveDuasCasasRapido(numero, valor)) return;
  // Two parts that do not make a number (a thousands point left in the integer part, letters,
  // an exponent) leave the value as it was, so that validation refuses it instead of declaring
  // a zero or reading 1,5e3 as 1500.
  auto lido = LeDecimal(numero);
  if (lido) valor = FormataDuasCasas(*lido);
}

void AplicaFormato(const RegraFormato& formato, std::string& valor, AreaFormato& area,
                   Dialogos& interacao) {
  if (formato.Vazia()) return;
  try {
    formato.Aplica(valor, area);
  } catch (const Falha& f) {
    MostraFalha(interacao, Operacao::AplicarFormato, f);
  }
}

void AplicaFormato(std::string& valor, std::string_view formato, std::string_view tipo,
                   Dialogos& interacao) {
  AreaFormato area;
  AplicaFormato(RegraFormato(formato, tipo), valor, area, interacao);
}

}  // namespace versalto
