#include "source/xlsx/FolhaXlsx.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>

#include "source/xlsx/TextoXml.h"
#include "support/Erros.h"
#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto {

namespace {

bool EhDigito(char c) {
  return c >= '0' && c <= '9';
}

std::string_view Apara(std::string_view s) {
  while (!s.empty() &&
         (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Decimal digits only, saturating far above every limit; nullopt when not all digits.
std::optional<int64_t> LeNatural(std::string_view s) {
  if (s.empty()) return std::nullopt;
  int64_t v = 0;
  for (char c : s) {
    if (!EhDigito(c)) return std::nullopt;
    if (v < 1'000'000'000'000) v = v * 10 + (c - '0');
  }
  return v;
}

[[noreturn]] void ForaDoLimiteDeLinhas(int64_t linha) {
  throw FalhaFormato(std::string("a planilha passa do limite de "_cp) +
                     FormataMilhar(kMaximoLinhasXlsx) + std::string(" linhas (linha "_cp) +
                     FormataMilhar(linha) + ")");
}

[[noreturn]] void ForaDoLimiteDeColunas(std::string_view onde) {
  throw FalhaFormato(std::string("a planilha passa do limite de "_cp) +
                     FormataMilhar(kMaximoColunasXlsx) + " colunas (" + std::string(onde) + ")");
}

// The general form of a number with more digits than the fast path keeps, through the double.
// What the double cannot hold ("NaN", "INF", as some writers put them, or a number past its
// range) reads as the other reader gives it; a number too small for it is 0.
std::size_t EscrevePeloDouble(std::string_view s, char* saida) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0;
  auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (fim != s.data() + s.size() ||
      (erro != std::errc() && erro != std::errc::result_out_of_range)) {
    return 0;
  }
  if (erro == std::errc::result_out_of_range) {
    bool pequeno = s.find("e-") != std::string_view::npos || s.find("E-") != std::string_view::npos;
    v = pequeno ? 0.0 : std::numeric_limits<double>::infinity();
  }
  std::string texto = TextoDeNumero(v, ClasseFormato::Numero, false);
  std::memcpy(saida, texto.data(), texto.size());
  return texto.size();
}

}  // namespace

std::optional<Referencia> LeReferencia(std::string_view texto) {
  std::size_t i = 0;
  int64_t coluna = 0;
  while (i < texto.size() &&
         ((texto[i] >= 'A' && texto[i] <= 'Z') || (texto[i] >= 'a' && texto[i] <= 'z'))) {
    char c = static_cast<char>(texto[i] & ~0x20);
    if (coluna <= kMaximoColunasXlsx) coluna = coluna * 26 + (c - 'A' + 1);
    ++i;
  }
  if (i == 0) return std::nullopt;
  auto linha = LeNatural(texto.substr(i));
  if (!linha || *linha == 0) return std::nullopt;
  if (coluna > kMaximoColunasXlsx) {
    ForaDoLimiteDeColunas(std::string("célula "_cp) + std::string(texto.substr(0, 20)));
  }
  if (*linha > kMaximoLinhasXlsx) ForaDoLimiteDeLinhas(*linha);
  return Referencia{*linha - 1, static_cast<int32_t>(coluna - 1)};
}

std::string NomeColuna(int32_t coluna) {
  std::string r;
  for (int64_t n = int64_t{coluna} + 1; n > 0; n = (n - 1) / 26) {
    r.insert(r.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return r;
}

std::size_t EscreveNumeroGeral(std::string_view bruto, char* saida) {
  std::string_view s = Apara(bruto);
  std::size_t i = 0;
  bool negativo = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negativo = s[i++] == '-';
  // The value is 0.D x 10^p, D the significant digits (at most 15 kept here).
  char digitos[16];
  int quantos = 0;  // significant digits seen, up to the last non-zero one
  int vistos = 0;   // significant digits seen, trailing zeros included
  long p = 0;
  bool algumDigito = false;
  bool ponto = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == '.' && !ponto) {
      ponto = true;
      continue;
    }
    if (!EhDigito(c)) break;
    algumDigito = true;
    if (vistos == 0 && c == '0') {
      if (ponto) --p;
      continue;
    }
    if (!ponto) ++p;
    if (vistos < 15) digitos[vistos] = c;
    ++vistos;
    if (c != '0') {
      if (vistos > 15) return EscrevePeloDouble(s, saida);
      quantos = vistos;
    }
  }
  if (!algumDigito) return EscrevePeloDouble(s, saida);
  if (i < s.size()) {
    if (s[i] != 'e' && s[i] != 'E') return 0;
    ++i;
    bool expNegativo = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) expNegativo = s[i++] == '-';
    if (i == s.size() || s.size() - i > 4) return EscrevePeloDouble(s, saida);
    long e = 0;
    for (; i < s.size(); ++i) {
      if (!EhDigito(s[i])) return 0;
      e = e * 10 + (s[i] - '0');
    }
    p += expNegativo ? -e : e;
  }
  char* o = saida;
  if (quantos == 0) {
    *o++ = '0';
    return 1;
  }
  // Near the ends of the double's range its 15 digits are not the written ones.
  if (p > 300 || p < -300) return EscrevePeloDouble(s, saida);
  if (negativo) *o++ = '-';
  if (p > 15 || p < -3) {
    *o++ = digitos[0];
    if (quantos > 1) {
      *o++ = ',';
      for (int k = 1; k < quantos; ++k)
        *o++ = digitos[k];
    }
    *o++ = 'E';
    auto [fim, erro] = std::to_chars(o, saida + kMaximoTextoNumero, p - 1);
    (void)erro;
    o = fim;
  } else if (p <= 0) {
    *o++ = '0';
    *o++ = ',';
    for (long k = 0; k < -p; ++k)
      *o++ = '0';
    for (int k = 0; k < quantos; ++k)
      *o++ = digitos[k];
  } else {
    for (long k = 0; k < std::max<long>(p, quantos); ++k) {
      if (k == p) *o++ = ',';
      *o++ = k < quantos ? digitos[k] : '0';
    }
  }
  return static_cast<std::size_t>(o - saida);
}

namespace {

// The scan of one worksheet: state of the cell being read, reused for every cell.
class LeitorFolha {
 public:
  LeitorFolha(EscanerXml& xml, const ContextoFolha& contexto, Planilha& planilha)
      : xml_(xml), contexto_(contexto), planilha_(planilha) {
    valor_.reserve(256);
    texto_.reserve(256);
  }

  void Le() {
    for (;;) {
      switch (xml_.Proximo()) {
        case EscanerXml::Evento::Abertura:
          Abre(xml_.Nome());
          break;
        case EscanerXml::Evento::Fechamento:
          Fecha(xml_.Nome());
          break;
        case EscanerXml::Evento::Texto:
          // An inline string is its inline text only, even when a cached value comes with it.
          if (tipo_ == TipoCelula::Inline ? emTextoInline_ && foneticos_ == 0 : emValor_) {
            xml_.AcrescentaTexto(valor_);
            if (valor_.size() > kMaximoValor) Invalido("texto grande demais");
          }
          break;
        case EscanerXml::Evento::Fim:
          return;
      }
    }
  }

 private:
  static constexpr std::size_t kMaximoValor = 16u << 20;

  enum class TipoCelula { Numero, Compartilhado, Booleano, Erro, Texto, Inline, DataIso };

  // Most names are one letter (c, v, t): those are told apart without a call to compare.
  static bool Eh(std::string_view nome, char letra) { return nome.size() == 1 && nome[0] == letra; }

  void Abre(std::string_view nome) {
    if (Eh(nome, 'c')) {
      AbreCelula();
    } else if (emCelula_) {
      if (Eh(nome, 'v')) {
        emValor_ = temValor_ = true;
      } else if (nome == "is") {
        emInline_ = temValor_ = true;
      } else if (Eh(nome, 't') && emInline_) {
        emTextoInline_ = true;
      } else if (nome == "rPh" && emInline_) {
        ++foneticos_;
      }
    } else if (nome == "row") {
      AbreLinha();
    } else if (nome == "dimension") {
      ReservaPelaDimensao();
    }
  }

  // The range the sheet says it uses ("A1:AD100000") sizes the store ahead; the sheet may lie,
  // so only as far as its part can hold cells (the shortest, "<c><v>1</v></c>", is 15 bytes).
  void ReservaPelaDimensao() {
    constexpr uint64_t kMenorCelula = 15;
    auto ref = xml_.Atributo("ref");
    if (!ref) return;
    std::size_t doisPontos = ref->find(':');
    if (doisPontos == std::string_view::npos) return;
    auto inicio = LeReferenciaSemLimite(ref->substr(0, doisPontos));
    auto fim = LeReferenciaSemLimite(ref->substr(doisPontos + 1));
    if (!inicio || !fim || fim->linha < inicio->linha || fim->coluna < inicio->coluna) return;
    uint64_t celulas =
        std::min<uint64_t>(static_cast<uint64_t>(fim->linha - inicio->linha + 1) *
                               static_cast<uint64_t>(fim->coluna - inicio->coluna + 1),
                           contexto_.bytesMaximos / kMenorCelula);
    planilha_.Reserva(static_cast<std::size_t>(celulas), static_cast<std::size_t>(celulas) * 8);
  }

  static std::optional<Referencia> LeReferenciaSemLimite(std::string_view texto) {
    try {
      return LeReferencia(texto);
    } catch (const FalhaFormato&) {
      return std::nullopt;  // a range beyond the limits sizes nothing; the cells are checked
    }
  }

  void Fecha(std::string_view nome) {
    if (Eh(nome, 'c')) {
      if (emCelula_) FechaCelula();
      emCelula_ = emValor_ = emInline_ = emTextoInline_ = false;
      foneticos_ = 0;
    } else if (Eh(nome, 'v')) {
      emValor_ = false;
    } else if (Eh(nome, 't')) {
      emTextoInline_ = false;
    } else if (nome == "is") {
      emInline_ = false;
    } else if (nome == "rPh" && foneticos_ > 0) {
      --foneticos_;
    }
  }

  void AbreLinha() {
    auto r = xml_.Atributo("r");
    if (r) {
      auto n = LeNatural(Apara(*r));
      if (!n || *n == 0) {
        throw FalhaFormato(std::string("número de linha inválido ("_cp) +
                           Utf8ParaCp1252(r->substr(0, 20)) + ")");
      }
      if (*n > kMaximoLinhasXlsx) ForaDoLimiteDeLinhas(*n);
      linha_ = *n - 1;
    } else {
      // Rows without a number follow the previous one.
      ++linha_;
      if (linha_ >= kMaximoLinhasXlsx) ForaDoLimiteDeLinhas(linha_ + 1);
    }
    proximaColuna_ = 0;
  }

  void AbreCelula() {
    temValor_ = emValor_ = emInline_ = emTextoInline_ = false;
    foneticos_ = 0;
    valor_.clear();
    auto r = xml_.Atributo("r");
    if (r) {
      auto ref = LeReferencia(Apara(*r));
      if (!ref) {
        throw FalhaFormato(std::string("referência de célula inválida ("_cp) +
                           Utf8ParaCp1252(r->substr(0, 20)) + ")");
      }
      linhaCelula_ = ref->linha;
      coluna_ = ref->coluna;
    } else {
      // Cells without a reference follow the previous one in the row.
      if (linha_ < 0) linha_ = 0;
      linhaCelula_ = linha_;
      coluna_ = proximaColuna_;
      if (coluna_ >= kMaximoColunasXlsx) {
        ForaDoLimiteDeColunas("linha " + FormataMilhar(linha_ + 1));
      }
    }
    proximaColuna_ = coluna_ + 1;
    emCelula_ = true;
    tipo_ = LeTipo(xml_.Atributo("t"));
    formato_ = ClasseFormato::Numero;
    auto s = xml_.Atributo("s");
    if (s && contexto_.formatosDosEstilos != nullptr) {
      auto estilo = LeNatural(Apara(*s));
      if (estilo && static_cast<uint64_t>(*estilo) < contexto_.formatosDosEstilos->size()) {
        formato_ = (*contexto_.formatosDosEstilos)[static_cast<std::size_t>(*estilo)];
      }
    }
  }

  static TipoCelula LeTipo(std::optional<std::string_view> t) {
    if (!t) return TipoCelula::Numero;
    // Compared by hand: a call to compare costs more than the rest of the cell's attributes.
    switch (t->size()) {
      case 1:
        switch ((*t)[0]) {
          case 'n':
            return TipoCelula::Numero;
          case 's':
            return TipoCelula::Compartilhado;
          case 'b':
            return TipoCelula::Booleano;
          case 'e':
            return TipoCelula::Erro;
          case 'd':
            return TipoCelula::DataIso;
          default:
            return TipoCelula::Texto;
        }
      case 9:
        return *t == "inlineStr" ? TipoCelula::Inline : TipoCelula::Texto;
      default:
        return TipoCelula::Texto;  // "str"
    }
  }

  void FechaCelula() {
    if (!temValor_) return;  // a cell that only carries a style
    switch (tipo_) {
      case TipoCelula::Numero:
        return Numero();
      case TipoCelula::Compartilhado: {
        if (Apara(valor_).empty()) return;  // <v/>: no value, as for a number
        auto indice = LeNatural(Apara(valor_));
        static const std::vector<Planilha::TextoGuardado> kNenhum;
        const auto& textos =
            contexto_.textosCompartilhados != nullptr ? *contexto_.textosCompartilhados : kNenhum;
        if (!indice || static_cast<uint64_t>(*indice) >= textos.size()) {
          Invalido("texto compartilhado inexistente");
        }
        return planilha_.AdicionaCelula(linhaCelula_, coluna_,
                                        textos[static_cast<std::size_t>(*indice)]);
      }
      case TipoCelula::Booleano: {
        std::string_view v = Apara(valor_);
        if (v.empty()) return;
        if (v == "1" || v == "true") return Adiciona("True");
        if (v == "0" || v == "false") return Adiciona("False");
        Invalido("valor lógico inválido");
      }
      case TipoCelula::DataIso:
        return DataIso();
      case TipoCelula::Erro:
      case TipoCelula::Texto:
      case TipoCelula::Inline:
        texto_.clear();
        AcrescentaTextoPlanilha(valor_, texto_);
        return Adiciona(texto_);
    }
  }

  void Numero() {
    std::string_view v = Apara(valor_);
    if (v.empty()) return;
    char b[kMaximoTextoNumero];
    if (formato_ != ClasseFormato::Numero) {
      double serial = 0;
      auto [fim, erro] = std::from_chars(v.data(), v.data() + v.size(), serial);
      if (erro == std::errc() && fim == v.data() + v.size()) return DataSerial(serial);
    }
    std::size_t n = EscreveNumeroGeral(v, b);
    if (n == 0) Invalido("valor numérico inválido");
    Adiciona(std::string_view(b, n));
  }

  // Dates repeat down a sheet: the text of a recent serial is kept once and shared by the cells
  // that show it, as a shared string is, instead of being written and stored again.
  void DataSerial(double serial) {
    uint64_t bits = std::bit_cast<uint64_t>(serial) ^ static_cast<uint64_t>(formato_);
    DataRecente& recente = datasRecentes_[(bits * 0x9E3779B97F4A7C15ull) >> 52];
    if (!recente.usada || recente.serial != serial || recente.classe != formato_) {
      std::string texto = TextoDeNumero(serial, formato_, contexto_.data1904);
      recente = {serial, formato_, true, planilha_.GuardaTexto(texto)};
    }
    planilha_.AdicionaCelula(linhaCelula_, coluna_, recente.texto);
  }

  // A date written as text (yyyy-mm-dd, with an optional Thh:mm:ss): in the system's forms.
  void DataIso() {
    std::string_view v = Apara(valor_);
    int partes[6] = {0, 0, 0, 0, 0, 0};
    const char separadores[6] = {'-', '-', 'T', ':', ':', 0};
    std::size_t i = 0;
    int lidas = 0;
    for (; lidas < 6; ++lidas) {
      std::size_t inicio = i;
      while (i < v.size() && EhDigito(v[i]) && i - inicio < 4)
        partes[lidas] = partes[lidas] * 10 + (v[i++] - '0');
      if (i == inicio) break;
      if (i == v.size() || v[i] != separadores[lidas]) {
        ++lidas;
        break;
      }
      ++i;
    }
    if (lidas >= 3 && DataValida(partes[0], partes[1], partes[2])) {
      Data d{partes[0], partes[1], partes[2]};
      std::string texto = FormataData(d);
      if (lidas >= 5 && (partes[3] | partes[4] | partes[5]) != 0 && partes[3] < 24 &&
          partes[4] < 60 && partes[5] < 60) {
        texto += " " + FormataHora(Hora{partes[3], partes[4], partes[5]});
      }
      return Adiciona(texto);
    }
    texto_.clear();
    AcrescentaTextoPlanilha(valor_, texto_);
    Adiciona(texto_);
  }

  void Adiciona(std::string_view texto) { planilha_.AdicionaCelula(linhaCelula_, coluna_, texto); }

  [[noreturn]] void Invalido(const char* motivo) const {
    throw FalhaFormato(Utf8ParaCp1252(motivo) + std::string(" na célula "_cp) +
                       NomeColuna(coluna_) + std::to_string(linhaCelula_ + 1));
  }

  EscanerXml& xml_;
  const ContextoFolha& contexto_;
  Planilha& planilha_;
  int64_t linha_ = -1;
  int32_t proximaColuna_ = 0;
  int64_t linhaCelula_ = 0;
  int32_t coluna_ = -1;
  TipoCelula tipo_ = TipoCelula::Numero;
  ClasseFormato formato_ = ClasseFormato::Numero;
  bool emCelula_ = false;
  bool temValor_ = false;
  bool emValor_ = false;
  bool emInline_ = false;
  bool emTextoInline_ = false;
  int foneticos_ = 0;
  struct DataRecente {
    double serial = 0;
    ClasseFormato classe = ClasseFormato::Numero;
    bool usada = false;
    Planilha::TextoGuardado texto;
  };
  std::vector<DataRecente> datasRecentes_ = std::vector<DataRecente>(4096);
  std::string valor_;  // raw text of the cell's value, references resolved
  std::string texto_;  // the value decoded to Windows-1252
};

}  // namespace

void LeFolhaXlsx(EscanerXml& xml, const ContextoFolha& contexto, Planilha& planilha) {
  LeitorFolha(xml, contexto, planilha).Le();
  planilha.Conclui();
}

}  // namespace versalto
