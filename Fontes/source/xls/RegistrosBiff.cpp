/*
 * Splits a BIFF stream into records and reads typed values and strings out of their data.
 * LeitorRegistros walks the stream header by header and gives each record's data as a view into
 * the stream. CursorBiff reads that data, and after JuntaContinuacoes it runs on into the CONTINUE
 * records that follow, so one logical record may span several pieces. A read that runs past the
 * last piece throws FalhaFormato through RegistroIncompleto. Every view here lasts only as long as
 * the stream's bytes.
 */
#include "source/xls/RegistrosBiff.h"

#include <bit>
#include <cstring>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

namespace {

[[noreturn]] void RegistroIncompleto() {
  throw FalhaFormato(
      std::string("o arquivo está corrompido ou incompleto (registro truncado)."_cp));
}

}  // namespace

LeitorRegistros::LeitorRegistros(std::span<const uint8_t> fluxo, std::size_t inicio)
    : fluxo_(fluxo), posicao_(inicio) {}

bool LeitorRegistros::Proximo(RegistroBiff& registro) {
  if (posicao_ >= fluxo_.size()) return false;
  // A header is 4 bytes, a little-endian type and then a length. One to three stray bytes at the
  // end fail instead of ending the stream quietly.
  if (fluxo_.size() - posicao_ < 4) RegistroIncompleto();
  registro.tipo = static_cast<uint16_t>(fluxo_[posicao_] | (fluxo_[posicao_ + 1] << 8));
  std::size_t tamanho =
      static_cast<std::size_t>(fluxo_[posicao_ + 2] | (fluxo_[posicao_ + 3] << 8));
  // The check subtracts from what remains, so it cannot overflow. With 10 bytes left and a length
  // of 8 it fails, since only 6 bytes follow the header.
  if (fluxo_.size() - posicao_ - 4 < tamanho) RegistroIncompleto();
  registro.posicao = posicao_;
  registro.dados = fluxo_.subspan(posicao_ + 4, tamanho);
  posicao_ += 4 + tamanho;
  return true;
}

uint16_t LeitorRegistros::TipoSeguinte() const {
  // The first test keeps fluxo_.size() - 4 from wrapping on a stream under 4 bytes. The 0 it
  // returns is not kContinue, so JuntaContinuacoes stops there.
  if (fluxo_.size() < 4 || posicao_ > fluxo_.size() - 4) return 0;
  return static_cast<uint16_t>(fluxo_[posicao_] | (fluxo_[posicao_ + 1] << 8));
}

CursorBiff::CursorBiff(std::span<const uint8_t> dados) : atual_(dados) {}

void CursorBiff::JuntaContinuacoes(LeitorRegistros& leitor) {
  RegistroBiff r;
  // Stops at the first record that is not CONTINUE and leaves it to the caller's own Proximo.
  while (leitor.TipoSeguinte() == biff::kContinue && leitor.Proximo(r)) {
    seguintes_.push_back(r.dados);
  }
}

// Passes over empty CONTINUE records; false when no piece with bytes is left.
bool CursorBiff::ProximoPedaco() {
  while (proximo_ < seguintes_.size()) {
    atual_ = seguintes_[proximo_++];
    posicao_ = 0;
    if (!atual_.empty()) return true;
  }
  return false;
}

// True only when the current piece and every later one are empty, so trailing empty CONTINUE
// records count as the end.
bool CursorBiff::NoFim() const {
  if (Resta() > 0) return false;
  for (std::size_t i = proximo_; i < seguintes_.size(); ++i) {
    if (!seguintes_[i].empty()) return false;
  }
  return true;
}

// Fixed fields are never split between pieces.
void CursorBiff::Exige(std::size_t quantidade) {
  // A field that starts exactly at a piece boundary moves to the next piece. A 4-byte read with 2
  // bytes left in the piece fails at the next check.
  if (Resta() == 0 && quantidade > 0) {
    if (!ProximoPedaco()) RegistroIncompleto();
  }
  if (Resta() < quantidade) RegistroIncompleto();
}

uint8_t CursorBiff::Le8() {
  Exige(1);
  return atual_[posicao_++];
}

uint16_t CursorBiff::Le16() {
  Exige(2);
  const uint8_t* p = atual_.data() + posicao_;
  posicao_ += 2;
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t CursorBiff::Le32() {
  Exige(4);
  const uint8_t* p = atual_.data() + posicao_;
  posicao_ += 4;
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

double CursorBiff::LeDouble() {
  // Low word first: the double's 8 bytes are little-endian.
  uint64_t baixo = Le32();
  uint64_t alto = Le32();
  return std::bit_cast<double>(baixo | (alto << 32));
}

// Bytes that are not characters run on into the next piece without a flag byte.
std::span<const uint8_t> CursorBiff::Trecho(std::size_t maximo) {
  // Moves on only when the current piece is used up, so a span never crosses pieces. Pula and
  // LeTexto8Bits loop over it.
  if (Resta() == 0 && !ProximoPedaco()) RegistroIncompleto();
  std::span<const uint8_t> trecho = atual_.subspan(posicao_, std::min(Resta(), maximo));
  posicao_ += trecho.size();
  return trecho;
}

void CursorBiff::Pula(std::size_t quantidade) {
  while (quantidade > 0) {
    quantidade -= Trecho(quantidade).size();
  }
}

void CursorBiff::LeCaracteres(std::string& destino, std::size_t quantidade, bool largos) {
  ConversorUtf16 conversor(destino);
  while (quantidade > 0) {
    std::size_t resta = Resta();
    if (resta == 0) {
      if (!ProximoPedaco()) RegistroIncompleto();
      // The width passed in holds only until the first piece ends.
      largos = (Le8() & 0x01) != 0;  // each new piece says its own width
      continue;
    }
    const uint8_t* p = atual_.data() + posicao_;
    if (largos) {
      std::size_t n = std::min(resta / 2, quantidade);
      // With 3 bytes left and wide characters, one character is read. The last byte then gives n =
      // 0 and fails.
      if (n == 0) RegistroIncompleto();  // half a character at the end of a piece
      for (std::size_t i = 0; i < n; ++i) {
        conversor.Acrescenta(static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8)));
      }
      posicao_ += 2 * n;
      quantidade -= n;
    } else {
      // One-byte characters are the low half of UTF-16: the Latin-1 range.
      std::size_t n = std::min(resta, quantidade);
      for (std::size_t i = 0; i < n; ++i) {
        conversor.Acrescenta(p[i]);
      }
      posicao_ += n;
      quantidade -= n;
    }
  }
}

void CursorBiff::LeTextoUnicode(std::string& destino, bool contagemDe8Bits) {
  std::size_t quantidade = contagemDe8Bits ? Le8() : Le16();
  uint8_t flags = Le8();
  LeCaracteres(destino, quantidade, (flags & 0x01) != 0);
}

void CursorBiff::LeTextoUnicodeRico(std::string& destino) {
  std::size_t quantidade = Le16();
  uint8_t flags = Le8();
  // Flag 0x08 adds a 2-byte run count and 0x04 a 4-byte extended size. Both come before the
  // characters, and their data is skipped after them at 4 bytes per run.
  std::size_t execucoes = (flags & 0x08) != 0 ? Le16() : 0;
  std::size_t extendido = (flags & 0x04) != 0 ? Le32() : 0;
  LeCaracteres(destino, quantidade, (flags & 0x01) != 0);
  Pula(4 * execucoes);
  Pula(extendido);
}

void CursorBiff::LeTexto8Bits(std::string& destino, bool contagemDe8Bits,
                              const ConversorPaginaCodigo& pagina) {
  // The count is in bytes, and the pieces join with no flag byte between them, unlike
  // LeCaracteres.
  std::size_t quantidade = contagemDe8Bits ? Le8() : Le16();
  while (quantidade > 0) {
    std::span<const uint8_t> trecho = Trecho(quantidade);
    pagina.Acrescenta(
        destino, std::string_view(reinterpret_cast<const char*>(trecho.data()), trecho.size()));
    quantidade -= trecho.size();
  }
}

}  // namespace versalto
