#include "source/execucao/Extracao.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "model/Catalogo.h"
#include "support/Erros.h"
#include "support/MostraFalha.h"
#include "support/Posicoes.h"
#include "support/Texto.h"

namespace versalto {

namespace {

std::string_view AntesDoTraco(std::string_view s) {
  return s.substr(0, s.find('-'));
}

bool EmBranco(std::string_view s) {
  for (char c : s) {
    if (!EhBrancoOuControle(c)) return false;
  }
  return true;
}

int32_t Dado(const std::optional<int32_t>& v) {
  return v.value_or(0);
}

std::string_view TextoDe(const std::optional<std::string>& v) {
  return v ? std::string_view(*v) : std::string_view();
}

std::string InteiroComoTexto(const std::optional<int32_t>& v) {
  return v ? std::to_string(*v) : std::string();
}

}  // namespace

Extracao::Extracao(const TabelaParametrizacao& tabela, EstadoRegistro& registro,
                   DestinoValores& destino)
    : tabela_(tabela), registro_(registro), destino_(destino) {
  PreparaRegras();
}

void Extracao::PreparaRegras() {
  regras_.reserve(tabela_.Quantidade());
  for (const LinhaParametrizacao& l : tabela_.Linhas()) {
    Regra r;
    r.familia = FamiliaDeValidacao(TextoDe(l.tipo));
    r.coluna = Dado(l.coluna);
    r.tamanho = Dado(l.tamanho);
    r.posIni = Dado(l.posIni);
    r.padrao = TextoDe(l.padrao);
    r.padraoDefault = r.familia == FamiliaTipo::Inteiro ? AntesDoTraco(r.padrao) : r.padrao;
    r.header = IguaisSemCaixa(TextoDe(l.registro), "HEADER");
    r.slot = IndiceCampo(TextoDe(l.campo));
    // The dash rule is for pick-list values ("1-Sim"); tax numbers and postcodes carry their
    // dash as punctuation ("01310-100") and keep every digit, as in the other kinds.
    r.cortaCampoNoTraco = r.familia == FamiliaTipo::Inteiro && !EhNumeroLongo(r.slot);
    if (r.slot == static_cast<int>(IdCampo::mvtmp_numero)) r.chave = Chave::Numero;
    if (r.slot == static_cast<int>(IdCampo::mvtmp_ramo)) r.chave = Chave::Ramo;
    if (r.slot == static_cast<int>(IdCampo::mvtmp_cpf_motorista)) r.chave = Chave::CpfMotorista;
    regras_.push_back(r);
  }
}

// The walk every kind shares: each row's raw value, cut from the record by `corte`, goes to the
// destination; the key values are captured as their rows pass. `linha` follows the row being
// processed, for the caller's failure message. Inlined with its cut into each kind's entry: it
// runs for every field.
template <typename Corte>
[[gnu::always_inline]] inline void Extracao::Percorre(int64_t numeroLinha, std::size_t& linha,
                                                      Corte corte) {
  registro_.numero = numeroLinha;
  registro_.dataReferencia.reset();
  for (linha = 0; linha < regras_.size(); ++linha) {
    const Regra& r = regras_[linha];
    if (r.familia != FamiliaTipo::Nenhuma) destino_.Valida(linha, corte(r));
    if (r.chave != Chave::Nenhuma) GuardaCamposChave(linha);
  }
}

void Extracao::GuardaCamposChave(std::size_t linha) {
  const Regra& r = regras_[linha];
  if (r.chave == Chave::Nenhuma) return;
  const std::string& valor = registro_.valores[static_cast<std::size_t>(r.slot)];
  switch (r.chave) {
    case Chave::Numero:
      registro_.numeroDocumento = valor;
      break;
    case Chave::Ramo:
      registro_.ramoAtual = valor;
      break;
    case Chave::CpfMotorista:
      registro_.cpfMotoristaAtual = valor;
      break;
    case Chave::Nenhuma:
      break;
  }
}

// Fixed-width kinds: the cut, trimmed, when position and size are positive; the default
// otherwise. Inlined into the walk, like the cut and the trim: it runs for every field.
[[gnu::always_inline]] inline std::string_view Extracao::ValorPosicional(const Regra& r,
                                                                         std::string_view linha) {
  std::string_view v = TrimView(TrechoNaPosicao(linha, r.coluna, r.tamanho));
  return v.empty() ? r.padraoDefault : v;
}

std::string Extracao::Rastro(std::size_t linha, int64_t numeroLinha, std::string_view texto) const {
  const LinhaParametrizacao& l = tabela_[linha];
  std::string r = "Linha " + std::to_string(numeroLinha) + ":";
  r.append(" Campo: ").append(TextoDe(l.descricao));
  r.append(", Coluna: ").append(InteiroComoTexto(l.coluna));
  r.append(", Tamanho: ").append(InteiroComoTexto(l.tamanho));
  r.append(", Tipo: ").append(TextoDe(l.tipo));
  r.append(", Padrão: "_cp).append(TextoDe(l.padrao));
  r.append(", Condicão: "_cp).append(TextoDe(l.condicao));
  r.append(", Mandatório: "_cp).append(TextoDe(l.mandatorio));
  r.append(", Texto: ").append(texto);
  return r;
}

void Extracao::GeraValores(std::string_view linha, int64_t numeroLinha) {
  std::size_t atual = 0;
  try {
    Percorre(numeroLinha, atual, [linha](const Regra& r) { return ValorPosicional(r, linha); });
  } catch (const std::exception& falha) {
    throw Falha(Rastro(atual, numeroLinha, linha) + " " + MensagemDaFalha(falha));
  }
}

void Extracao::GeraValoresHeaderDetalhe(std::string_view header, int64_t numeroLinha,
                                        std::string_view detalhe) {
  std::size_t atual = 0;
  Percorre(numeroLinha, atual, [header, detalhe](const Regra& r) {
    return ValorPosicional(r, r.header ? header : detalhe);
  });
}

// Delimited text: field COLUNA untrimmed; PADRAO whole when blank; integers cut at the first "-"
// (a default always, a field unless it holds a tax number or postcode).
std::string_view Extracao::ValorSeparado(const Regra& r) const {
  std::string_view v;
  if (r.coluna >= 1 && static_cast<std::size_t>(r.coluna) <= campos_.Quantidade()) {
    v = campos_[static_cast<std::size_t>(r.coluna) - 1];
  }
  if (EmBranco(v)) return r.padraoDefault;
  return r.cortaCampoNoTraco ? AntesDoTraco(v) : v;
}

void Extracao::GeraValoresCSV(std::string_view linha, int64_t numeroLinha,
                              std::string_view separador) {
  campos_.Divide(separador, linha);
  std::size_t atual = 0;
  Percorre(numeroLinha, atual, [this](const Regra& r) { return ValorSeparado(r); });
}

void Extracao::GeraValoresCSV(const ArquivoTexto& linhas, int64_t numeroLinha,
                              std::string_view separador) {
  if (numeroLinha < 1 || static_cast<uint64_t>(numeroLinha) > linhas.QuantidadeLinhas()) {
    throw Falha("Linha " + std::to_string(numeroLinha) + " inexistente no arquivo (" +
                std::to_string(linhas.QuantidadeLinhas()) + " linhas).");
  }
  GeraValoresCSV(linhas.Linha(static_cast<std::size_t>(numeroLinha - 1)), numeroLinha, separador);
}

std::string_view Extracao::CelulaDaColuna(int32_t coluna) const {
  std::optional<int32_t> indice = IndiceDaPosicao(coluna);
  if (!indice) return {};
  auto achada = std::lower_bound(
      celulas_.begin(), celulas_.end(), *indice,
      [](const Planilha::CelulaDaLinha& c, int32_t col) { return c.coluna < col; });
  if (achada == celulas_.end() || achada->coluna != *indice) return {};
  return achada->texto;
}

// Sheets, by type family: text cut by POSINI/TAMANHO and trimmed; integers fall back to the
// default after the dash rule; dates, times and decimals to PADRAO whole. A COLUNA, a POSINI or
// (with a POSINI) a TAMANHO that is not positive reads nothing, so the default applies; 0 is
// "not given": no POSINI keeps the whole cell, no TAMANHO keeps the rest of it.
std::string_view Extracao::ValorPlanilha(const Regra& r) const {
  std::string_view celula = CelulaDaColuna(r.coluna);
  switch (r.familia) {
    case FamiliaTipo::Texto: {
      std::string_view v = celula;
      if (r.posIni != 0) {
        v = TrechoNaPosicao(v, r.posIni,
                            r.tamanho != 0 ? r.tamanho : std::numeric_limits<int64_t>::max());
      }
      if (EmBranco(v)) v = r.padrao;
      return TrimView(v);
    }
    case FamiliaTipo::Inteiro:
      return EmBranco(celula) ? r.padraoDefault : celula;
    case FamiliaTipo::Data:
    case FamiliaTipo::Hora:
    case FamiliaTipo::Decimal:
      return EmBranco(celula) ? r.padrao : celula;
    case FamiliaTipo::Nenhuma:
      break;
  }
  return {};
}

void Extracao::GeraValoresPlanilha(const Planilha& planilha, int64_t numeroLinha) {
  std::optional<int64_t> linha = IndiceDaPosicao(numeroLinha);
  if (linha) {
    planilha.CelulasDaLinha(*linha, celulas_);
  } else {
    celulas_.clear();
  }
  std::size_t atual = 0;
  Percorre(numeroLinha, atual, [this](const Regra& r) { return ValorPlanilha(r); });
}

}  // namespace versalto
