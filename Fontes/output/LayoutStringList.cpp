/*
 * Builds fixed-width lines from layout definitions. Each TLayoutDef gives its fields consecutive
 * columns as they are appended. TLayoutStringList keeps the definitions and a pool of line
 * strings, and the setters write a value into the current line at the current definition's
 * columns. The order of calls is: a definition must be current (NewLayout or SelectLayout) before
 * fields are added or written, and NewLine must come before any setter. Numbers are written with
 * zeros in front; a number is rounded to hundredths before its decimals are written.
 */
#include "output/LayoutStringList.h"

#include <algorithm>
#include <cstring>

#include "support/Erros.h"
#include "support/Logs.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// Room for any 64-bit value or any field of the builder's widths.
constexpr std::size_t kBufferNumero = 64;

// Decimal digits of `valor` at the end of `fim`; returns the start.
char* DigitosDe(int64_t valor, char* fim) {
  // Negating through uint64_t keeps the most negative int64_t exact, where negating it as a signed
  // value would overflow.
  bool negativo = valor < 0;
  uint64_t v = negativo ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
  do {
    *--fim = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  if (negativo) *--fim = '-';
  return fim;
}

}  // namespace

void TLayoutDef::AddField(std::string_view nome, int tamanho, int decimais, bool ponto) {
  // Reaching kMaximoCampos throws. The message gives kMaximoCampos + 1 (102), not the index that
  // was asked for.
  if (Quantidade() >= kMaximoCampos) {
    throw Falha("List index out of bounds (" + std::to_string(kMaximoCampos + 1) + ")");
  }
  Campo c;
  c.nome = Maiusculas(TrimView(nome));
  // Columns count from 1, and each field begins right after the previous one. For example, sizes 3
  // then 5 give columns 1..3 and 4..8.
  c.inicio = campos_.empty() ? 1 : campos_.back().inicio + campos_.back().tamanho;
  c.tamanho = tamanho;
  c.fim = c.inicio + tamanho - 1;
  c.decimais = decimais;
  c.ponto = ponto;
  campos_.push_back(std::move(c));
}

TLayoutStringList::TLayoutStringList() = default;

void TLayoutStringList::NewLayout() {
  // A failure here, such as an allocation failure, is logged instead of propagated, so the caller
  // carries on with the previous current definition.
  try {
    layouts_.push_back(std::make_unique<TLayoutDef>());
    SelectLayout(QuantidadeLayouts() - 1);
  } catch (const std::exception& e) {
    RegistraErro(e.what());
  }
}

void TLayoutStringList::SelectLayout(int indice) {
  if (indice < 0 || indice >= QuantidadeLayouts()) {
    RegistraErro("List index out of bounds (" + std::to_string(indice) + ")");
    return;
  }
  indiceLayout_ = indice;
  layoutAtual_ = layouts_[static_cast<std::size_t>(indice)].get();
}

void TLayoutStringList::AddAlpha(std::string_view nome, int tamanho) {
  AddField(nome, tamanho, 0, false);
}

void TLayoutStringList::AddNumeric(std::string_view nome, int tamanho, int decimais, bool ponto) {
  AddField(nome, tamanho, decimais, ponto);
}

void TLayoutStringList::AddField(std::string_view nome, int tamanho, int decimais, bool ponto) {
  if (layoutAtual_ == nullptr) throw Falha("Nenhum layout selecionado.");
  layoutAtual_->AddField(nome, tamanho, decimais, ponto);
}

void TLayoutStringList::NewLine() {
  // Line strings past the count are reused. clear() keeps their capacity, so refilling after Clear
  // does not allocate.
  if (static_cast<std::size_t>(quantidadeLinhas_) == linhas_.size()) linhas_.emplace_back();
  std::string& linha = linhas_[static_cast<std::size_t>(quantidadeLinhas_++)];
  linha.clear();
  if (layoutAtual_ != nullptr) linha.reserve(static_cast<std::size_t>(layoutAtual_->Largura()));
}

char* TLayoutStringList::LinhaEmBranco() {
  // This needs a current line from NewLine and a current definition.
  std::string& linha = linhas_[static_cast<std::size_t>(LinhaAtual())];
  linha.assign(static_cast<std::size_t>(layoutAtual_->Largura()), ' ');
  return linha.data();
}

int TLayoutStringList::IndexOfField(std::string_view nome) const {
  if (layoutAtual_ == nullptr) return -1;
  std::string_view procurado = TrimView(nome);
  // The scan runs from the end, so when two fields share a name the later one wins.
  for (int i = layoutAtual_->Quantidade(); i-- > 0;) {
    if (IguaisSemCaixa((*layoutAtual_)[i].nome, procurado)) return i;
  }
  return -1;
}

char* TLayoutStringList::ColunasDoCampo(const TLayoutDef::Campo& campo) {
  std::string& linha = linhas_[static_cast<std::size_t>(LinhaAtual())];
  auto inicio = static_cast<std::size_t>(campo.inicio - 1);
  auto fim = inicio + static_cast<std::size_t>(campo.tamanho);
  // Columns before the field that have not been written yet become blanks. The field's own columns
  // are only grown here and are then fully written by the caller.
  if (linha.size() < inicio) linha.resize(inicio, ' ');
  if (linha.size() < fim) linha.resize(fim);
  return linha.data() + inicio;
}

void TLayoutStringList::SetAsString(int campo, std::string_view texto) {
  const TLayoutDef::Campo& c = (*layoutAtual_)[campo];
  auto w = static_cast<std::size_t>(c.tamanho);
  char* destino = ColunasDoCampo(c);
  // The text, then blanks up to the field's size; a longer text keeps its first characters.
  std::size_t n = std::min(texto.size(), w);
  std::memcpy(destino, texto.data(), n);
  // Only the copied characters are scanned; the padding is already blanks.
  TrocaControlesPorBrancos(destino, n);
  std::memset(destino + n, ' ', w - n);
}

void TLayoutStringList::EscreveComZeros(const TLayoutDef::Campo& campo, std::string_view digitos) {
  auto w = static_cast<std::size_t>(campo.tamanho);
  char* destino = ColunasDoCampo(campo);
  // Digits that are too many keep their first ones: "12345" in 3 columns gives "123". Fewer digits
  // get zeros in front: "42" in 5 gives "00042".
  if (digitos.size() >= w) {
    std::memcpy(destino, digitos.data(), w);
    return;
  }
  std::size_t zeros = w - digitos.size();
  std::memset(destino, '0', zeros);
  std::memcpy(destino + zeros, digitos.data(), digitos.size());
}

void TLayoutStringList::SetAsInteger(int campo, int64_t valor) {
  char digitos[kBufferNumero];
  char* fim = digitos + sizeof digitos;
  char* inicio = DigitosDe(valor, fim);
  EscreveComZeros((*layoutAtual_)[campo], {inicio, static_cast<std::size_t>(fim - inicio)});
}

void TLayoutStringList::SetAsFloat(int campo, const NumeroDecimal& valor) {
  // A zero that carries the negative flag is written without a sign.
  if (!valor.negativo || valor.EhZero()) {
    SetAsFloat(campo, valor.inteiros, valor.fracao);
    return;
  }
  // No standard field takes a sign; the minus goes in front of the integer digits.
  std::string inteiros = "-" + (valor.inteiros.empty() ? std::string("0") : valor.inteiros);
  SetAsFloat(campo, inteiros, valor.fracao);
}

void TLayoutStringList::SetAsFloat(int campo, std::string_view inteiros, std::string_view fracao) {
  const TLayoutDef::Campo& c = (*layoutAtual_)[campo];
  // Integer digits, then (d > 0) the fraction rounded to two places, cut or padded to d digits.
  char numero[kBufferNumero * 2];
  std::size_t n = 0;
  std::size_t inicioInteiros = 0;
  // The sign is taken off and copied first. inicioInteiros then keeps the rounding carry below
  // from running into the '-'.
  if (!inteiros.empty() && inteiros.front() == '-') {
    numero[n++] = '-';
    inteiros.remove_prefix(1);
    inicioInteiros = 1;
  }
  // Leading zeros are stripped down to one digit, so "007" becomes "7" and "000" becomes "0".
  while (inteiros.size() > 1 && inteiros.front() == '0')
    inteiros.remove_prefix(1);
  if (inteiros.empty()) inteiros = "0";
  // The 2 leaves room for a carry digit and the point, so the writes below stay inside the buffer.
  if (inteiros.size() + 2 + static_cast<std::size_t>(c.decimais) >= sizeof numero - n) {
    throw Falha(std::string("Número grande demais para o campo "_cp) + c.nome);
  }
  std::memcpy(numero + n, inteiros.data(), inteiros.size());
  n += inteiros.size();
  if (c.decimais > 0) {
    char f0 = fracao.size() > 0 ? fracao[0] : '0';
    char f1 = fracao.size() > 1 ? fracao[1] : '0';
    // Hundredths come from the first two fraction digits, and the third rounds them up. For
    // example, fraction "125" gives 12 plus 1, which is 13.
    int centesimos = (f0 - '0') * 10 + (f1 - '0');
    if (fracao.size() > 2 && fracao[2] >= '5') ++centesimos;
    if (centesimos == 100) {
      centesimos = 0;
      // The rounding reached a whole unit: one more in the integer digits.
      std::size_t i = n;
      // Trailing 9s become 0 and the first digit that is not 9 goes up by one: "199" becomes
      // "200".
      while (i > inicioInteiros && numero[i - 1] == '9') {
        numero[--i] = '0';
      }
      if (i > inicioInteiros) {
        ++numero[i - 1];
      } else {
        // When every digit is 9, the digits shift right and a 1 goes in front: "99" becomes "100".
        std::memmove(numero + inicioInteiros + 1, numero + inicioInteiros, n - inicioInteiros);
        numero[inicioInteiros] = '1';
        ++n;
      }
    }
    if (c.ponto) numero[n++] = '.';
    numero[n++] = static_cast<char>('0' + centesimos / 10);
    // With one decimal only the tenths are written, without rounding again: 47 hundredths gives
    // "4".
    if (c.decimais >= 2) numero[n++] = static_cast<char>('0' + centesimos % 10);
    for (int d = 2; d < c.decimais; ++d)
      numero[n++] = '0';
  }
  EscreveComZeros(c, {numero, n});
}

void TLayoutStringList::SetAsString(std::string_view nome, std::string_view texto) {
  SetAsString(IndexOfField(nome), texto);
}

void TLayoutStringList::SetAsInteger(std::string_view nome, int64_t valor) {
  SetAsInteger(IndexOfField(nome), valor);
}

void TLayoutStringList::SetAsFloat(std::string_view nome, const NumeroDecimal& valor) {
  SetAsFloat(IndexOfField(nome), valor);
}

}  // namespace versalto
