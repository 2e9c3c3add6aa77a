#include "source/xls/ArquivoComposto.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

namespace {

constexpr uint8_t kAssinatura[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr uint32_t kUltimoSetorValido = 0xFFFFFFFA;
constexpr uint32_t kFimDaCadeia = 0xFFFFFFFE;
constexpr uint32_t kSemEntrada = 0xFFFFFFFF;
constexpr uint32_t kLivre = 0xFFFFFFFF;
constexpr uint32_t kTamanhoMini = 64;
constexpr uint32_t kLimiteMini = 4096;  // streams shorter than this are in mini sectors
constexpr uint32_t kTamanhoEntrada = 128;
constexpr uint8_t kTipoFluxo = 2;
constexpr uint8_t kTipoRaiz = 5;

uint16_t Le16(std::span<const uint8_t> b, std::size_t i) {
  return static_cast<uint16_t>(b[i] | (b[i + 1] << 8));
}

uint32_t Le32(std::span<const uint8_t> b, std::size_t i) {
  return static_cast<uint32_t>(b[i]) | (static_cast<uint32_t>(b[i + 1]) << 8) |
         (static_cast<uint32_t>(b[i + 2]) << 16) | (static_cast<uint32_t>(b[i + 3]) << 24);
}

[[noreturn]] void Corrompido(std::string_view detalhe) {
  throw FalhaFormato(std::string("o arquivo está corrompido ou incompleto ("_cp) +
                     std::string(detalhe) + ").");
}

// The first `tamanho` bytes of a chain's pieces, each `tamanhoPedaco` bytes long; piece n is at
// (n + deslocamento) * tamanhoPedaco in `origem` (the file's sector 0 comes after the header).
// With `ateOFim`, a piece past the end of `origem` ends the reading instead of failing: the
// file's last sector may be cut short where the data it holds ends.
std::vector<uint8_t> JuntaPedacos(std::span<const uint8_t> origem,
                                  const std::vector<uint32_t>& cadeia, uint32_t tamanhoPedaco,
                                  uint64_t deslocamento, uint64_t tamanho,
                                  std::string_view foraDaOrigem, bool ateOFim = false) {
  if (tamanho > static_cast<uint64_t>(cadeia.size()) * tamanhoPedaco) {
    Corrompido("fluxo maior que seus setores"_cp);
  }
  std::vector<uint8_t> r;
  r.reserve(tamanho);
  for (uint32_t pedaco : cadeia) {
    if (r.size() >= tamanho) break;
    uint64_t base = (pedaco + deslocamento) * tamanhoPedaco;
    uint64_t quanto = std::min<uint64_t>(tamanhoPedaco, tamanho - r.size());
    if (base + quanto > origem.size()) {
      if (!ateOFim) Corrompido(foraDaOrigem);
      quanto = base < origem.size() ? origem.size() - base : 0;
    }
    r.insert(r.end(), origem.begin() + static_cast<std::ptrdiff_t>(base),
             origem.begin() + static_cast<std::ptrdiff_t>(base + quanto));
    if (quanto < tamanhoPedaco && r.size() < tamanho) break;
  }
  return r;
}

char16_t MaiusculaAscii(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

}  // namespace

bool ArquivoComposto::TemAssinatura(std::span<const uint8_t> bytes) {
  return bytes.size() >= sizeof kAssinatura &&
         std::memcmp(bytes.data(), kAssinatura, sizeof kAssinatura) == 0;
}

ArquivoComposto::ArquivoComposto(std::span<const uint8_t> bytes) : bytes_(bytes) {
  if (!TemAssinatura(bytes)) {
    throw FalhaFormato(
        std::string("o arquivo não é uma pasta de trabalho do Excel 97-2003 (.xls)."_cp));
  }
  LeCabecalho();
  LeTabelaSetores();
  LeDiretorio();
}

void ArquivoComposto::LeCabecalho() {
  if (bytes_.size() < 512) Corrompido("cabeçalho incompleto"_cp);
  versao_ = Le16(bytes_, 26);
  uint16_t deslocamento = Le16(bytes_, 30);
  if (deslocamento != 9 && deslocamento != 12) Corrompido("tamanho de setor inválido"_cp);
  if (Le16(bytes_, 32) != 6) Corrompido("tamanho de setor inválido"_cp);
  tamanhoSetor_ = 1u << deslocamento;
  if (bytes_.size() < tamanhoSetor_) Corrompido("cabeçalho incompleto"_cp);
  // The header fills the first sector; a last sector cut short still counts, and reading
  // checks that the bytes a stream needs are there.
  quantidadeSetores_ = (bytes_.size() - tamanhoSetor_ + tamanhoSetor_ - 1) / tamanhoSetor_;
  setoresTabela_ = Le32(bytes_, 44);
  primeiroDiretorio_ = Le32(bytes_, 48);
  if (Le32(bytes_, 56) != kLimiteMini) Corrompido("limite de fluxo pequeno inválido"_cp);
  primeiroMini_ = Le32(bytes_, 60);
  setoresMini_ = Le32(bytes_, 64);
  primeiroDifat_ = Le32(bytes_, 68);
  if (setoresTabela_ == 0 || setoresTabela_ > quantidadeSetores_) {
    Corrompido("tabela de alocação com tamanho impossível"_cp);
  }
}

void ArquivoComposto::LeTabelaSetores() {
  // Where the allocation table lives: 109 places in the header, then chained sectors holding
  // more places each, the last field of each pointing to the next.
  std::vector<uint32_t> setoresDaTabela;
  for (uint32_t i = 0; i < 109 && setoresDaTabela.size() < setoresTabela_; ++i) {
    setoresDaTabela.push_back(Le32(bytes_, 76 + 4 * i));
  }
  const uint32_t porSetor = tamanhoSetor_ / 4;
  std::vector<bool> visto(quantidadeSetores_, false);
  uint32_t atual = primeiroDifat_;
  while (setoresDaTabela.size() < setoresTabela_) {
    if (atual >= quantidadeSetores_) Corrompido("lista da tabela de alocação interrompida"_cp);
    if (visto[atual]) Corrompido("lista da tabela de alocação em ciclo"_cp);
    visto[atual] = true;
    uint64_t base = (static_cast<uint64_t>(atual) + 1) * tamanhoSetor_;
    if (base + tamanhoSetor_ > bytes_.size()) Corrompido("setor fora do arquivo"_cp);
    for (uint32_t i = 0; i + 1 < porSetor && setoresDaTabela.size() < setoresTabela_; ++i) {
      setoresDaTabela.push_back(Le32(bytes_, base + 4 * i));
    }
    atual = Le32(bytes_, base + 4 * (porSetor - 1));
  }
  tabela_.reserve(static_cast<std::size_t>(setoresTabela_) * porSetor);
  for (uint32_t setor : setoresDaTabela) {
    uint64_t base = (static_cast<uint64_t>(setor) + 1) * tamanhoSetor_;
    if (setor >= quantidadeSetores_) Corrompido("tabela de alocação fora do arquivo"_cp);
    // A table sector cut short by the end of the file: the places it lacks are free.
    for (uint32_t i = 0; i < porSetor; ++i) {
      tabela_.push_back(base + 4 * i + 4 <= bytes_.size() ? Le32(bytes_, base + 4 * i) : kLivre);
    }
  }
}

std::vector<uint32_t> ArquivoComposto::Cadeia(uint32_t inicio, const std::vector<uint32_t>& tabela,
                                              uint64_t limite) const {
  std::vector<uint32_t> cadeia;
  std::vector<bool> visto(std::min<uint64_t>(tabela.size(), limite), false);
  uint32_t atual = inicio;
  while (atual != kFimDaCadeia) {
    if (atual > kUltimoSetorValido || atual >= visto.size()) {
      Corrompido("cadeia de setores aponta para fora do arquivo"_cp);
    }
    if (visto[atual]) Corrompido("cadeia de setores em ciclo"_cp);
    visto[atual] = true;
    cadeia.push_back(atual);
    atual = tabela[atual];
  }
  return cadeia;
}

std::vector<uint8_t> ArquivoComposto::LeCadeiaSetores(uint32_t inicio, uint64_t tamanho,
                                                      bool ateOFim) const {
  return JuntaPedacos(bytes_, Cadeia(inicio, tabela_, quantidadeSetores_), tamanhoSetor_, 1,
                      tamanho, "setor fora do arquivo"_cp, ateOFim);
}

std::vector<uint8_t> ArquivoComposto::LeCadeiaMini(uint32_t inicio, uint64_t tamanho) const {
  // Small streams live in 64-byte pieces of the mini stream, which is the root's own stream.
  // The mini stream and its table may end in the file's last sector, cut short where their
  // data ends; the stream read from them still has to be whole.
  const Entrada& raiz = entradas_[0];
  std::vector<uint8_t> miniFluxo = LeCadeiaSetores(raiz.inicio, raiz.tamanho, true);
  std::vector<uint8_t> bytesMini =
      LeCadeiaSetores(primeiroMini_, static_cast<uint64_t>(setoresMini_) * tamanhoSetor_, true);
  std::vector<uint32_t> tabelaMini(bytesMini.size() / 4);
  for (std::size_t i = 0; i < tabelaMini.size(); ++i) {
    tabelaMini[i] = Le32(bytesMini, 4 * i);
  }
  std::vector<uint32_t> cadeia =
      Cadeia(inicio, tabelaMini, (miniFluxo.size() + kTamanhoMini - 1) / kTamanhoMini);
  return JuntaPedacos(miniFluxo, cadeia, kTamanhoMini, 0, tamanho,
                      "setor fora do fluxo pequeno"_cp);
}

void ArquivoComposto::LeDiretorio() {
  std::vector<uint32_t> cadeia = Cadeia(primeiroDiretorio_, tabela_, quantidadeSetores_);
  // A directory sector cut short by the end of the file holds the entries it has room for.
  std::vector<uint8_t> dir = JuntaPedacos(bytes_, cadeia, tamanhoSetor_, 1,
                                          static_cast<uint64_t>(cadeia.size()) * tamanhoSetor_,
                                          "setor fora do arquivo"_cp, true);
  std::span<const uint8_t> d(dir);
  for (std::size_t base = 0; base + kTamanhoEntrada <= dir.size(); base += kTamanhoEntrada) {
    Entrada e;
    uint16_t bytesNome = std::min<uint16_t>(Le16(d, base + 64), 64);
    for (std::size_t i = 0; i + 1 < bytesNome / 2u; ++i) {
      e.nome.push_back(static_cast<char16_t>(Le16(d, base + 2 * i)));
    }
    e.tipo = d[base + 66];
    e.esquerda = Le32(d, base + 68);
    e.direita = Le32(d, base + 72);
    e.filho = Le32(d, base + 76);
    e.inicio = Le32(d, base + 116);
    e.tamanho = Le32(d, base + 120);
    // Version 3 files may leave garbage in the size's high half.
    if (versao_ >= 4) e.tamanho |= static_cast<uint64_t>(Le32(d, base + 124)) << 32;
    entradas_.push_back(std::move(e));
  }
  if (entradas_.empty() || entradas_[0].tipo != kTipoRaiz) {
    Corrompido("diretório sem raiz"_cp);
  }
}

std::optional<uint32_t> ArquivoComposto::AchaNaRaiz(std::string_view nome) const {
  // The root's entries form a tree through left and right links, walked with a guard against
  // links that loop.
  std::vector<bool> visto(entradas_.size(), false);
  std::vector<uint32_t> pendentes{entradas_[0].filho};
  while (!pendentes.empty()) {
    uint32_t i = pendentes.back();
    pendentes.pop_back();
    if (i == kSemEntrada || i >= entradas_.size() || visto[i]) continue;
    visto[i] = true;
    const Entrada& e = entradas_[i];
    bool igual = e.nome.size() == nome.size();
    for (std::size_t k = 0; igual && k < nome.size(); ++k) {
      igual = MaiusculaAscii(e.nome[k]) == MaiusculaAscii(static_cast<char16_t>(nome[k]));
    }
    if (igual && e.tipo == kTipoFluxo) return i;
    pendentes.push_back(e.esquerda);
    pendentes.push_back(e.direita);
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> ArquivoComposto::LeFluxo(std::string_view nome) const {
  std::optional<uint32_t> i = AchaNaRaiz(nome);
  if (!i) return std::nullopt;
  const Entrada& e = entradas_[*i];
  if (e.tamanho == 0) return std::vector<uint8_t>{};
  if (e.tamanho < kLimiteMini) return LeCadeiaMini(e.inicio, e.tamanho);
  return LeCadeiaSetores(e.inicio, e.tamanho);
}

}  // namespace versalto
