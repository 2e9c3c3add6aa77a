#pragma once

// The record stream of a BIFF5/BIFF8 workbook: records of a 2-byte type and a 2-byte length,
// long data carried on in CONTINUE records, strings whose characters are stored one or two
// bytes wide. Reads past what a record holds fail with FalhaFormato.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "support/PaginaCodigo.h"

namespace versalto {

namespace biff {
constexpr uint16_t kFormula = 0x0006;
// The FORMULA numbers of Excel 3 and 4, which some programs still write into BIFF5 and BIFF8
// streams: their first 14 bytes (cell, value) are those of FORMULA.
constexpr uint16_t kFormulaBiff3 = 0x0206;
constexpr uint16_t kFormulaBiff4 = 0x0406;
// Cell records of Excel 2.1 (INTEGER, NUMBER, LABEL, BOOLERR, STRING): their cell style field
// has another form, and no BIFF5 or BIFF8 writer uses them.
constexpr uint16_t kInteiroBiff2 = 0x0002;
constexpr uint16_t kNumeroBiff2 = 0x0003;
constexpr uint16_t kRotuloBiff2 = 0x0004;
constexpr uint16_t kBoolErrBiff2 = 0x0005;
constexpr uint16_t kStringBiff2 = 0x0007;
constexpr uint16_t kEof = 0x000A;
constexpr uint16_t kDataMode = 0x0022;
constexpr uint16_t kSenha = 0x002F;  // FILEPASS
constexpr uint16_t kContinue = 0x003C;
constexpr uint16_t kPaginaCodigo = 0x0042;
constexpr uint16_t kPlanilha = 0x0085;  // BOUNDSHEET
constexpr uint16_t kMulRk = 0x00BD;
constexpr uint16_t kSst = 0x00FC;
constexpr uint16_t kLabelSst = 0x00FD;
constexpr uint16_t kRString = 0x00D6;
constexpr uint16_t kXf = 0x00E0;
constexpr uint16_t kDimensoes = 0x0200;  // DIMENSIONS
constexpr uint16_t kNumber = 0x0203;
constexpr uint16_t kLabel = 0x0204;
constexpr uint16_t kBoolErr = 0x0205;
constexpr uint16_t kString = 0x0207;
constexpr uint16_t kRk = 0x027E;
constexpr uint16_t kFormat = 0x041E;
constexpr uint16_t kBof = 0x0809;
// Records that may stand between a FORMULA and the STRING holding its text result.
constexpr uint16_t kShrFmla = 0x04BC;
constexpr uint16_t kArray = 0x0221;
constexpr uint16_t kTable = 0x0236;
}  // namespace biff

struct RegistroBiff {
  uint16_t tipo = 0;
  std::size_t posicao = 0;  // offset of the record header in the stream
  std::span<const uint8_t> dados;
};

// Walks the records of a stream from an offset.
class LeitorRegistros {
 public:
  LeitorRegistros(std::span<const uint8_t> fluxo, std::size_t inicio);
  // The next record; false at the end of the stream. A record cut by the end of the stream
  // fails.
  bool Proximo(RegistroBiff& registro);
  // The type of the next record without moving on; 0 at the end.
  uint16_t TipoSeguinte() const;

 private:
  std::span<const uint8_t> fluxo_;
  std::size_t posicao_;
};

// Reads a record and the CONTINUE records after it as one sequence of pieces. Character data
// split between pieces starts each new piece with a byte saying whether the characters there
// are one or two bytes wide.
class CursorBiff {
 public:
  explicit CursorBiff(std::span<const uint8_t> dados);
  // Takes the CONTINUE records that follow in `leitor` as further pieces.
  void JuntaContinuacoes(LeitorRegistros& leitor);

  uint8_t Le8();
  uint16_t Le16();
  uint32_t Le32();
  double LeDouble();
  void Pula(std::size_t quantidade);
  bool NoFim() const;

  // BIFF8 strings. XLUnicodeString: 2-byte count, flags, characters. The rich form (SST) may
  // carry formatting runs and extended data after the characters, which are skipped.
  void LeTextoUnicode(std::string& destino, bool contagemDe8Bits = false);
  void LeTextoUnicodeRico(std::string& destino);
  // BIFF5 strings: a byte count (1 or 2 bytes) and the bytes in the workbook's code page.
  void LeTexto8Bits(std::string& destino, bool contagemDe8Bits,
                    const ConversorPaginaCodigo& pagina);
  // The characters of a unicode string, after its count and flags.
  void LeCaracteres(std::string& destino, std::size_t quantidade, bool largos);

 private:
  bool ProximoPedaco();
  // Up to `maximo` of the next bytes, from one piece; the next piece when this one is read.
  std::span<const uint8_t> Trecho(std::size_t maximo);
  void Exige(std::size_t quantidade);
  std::size_t Resta() const { return atual_.size() - posicao_; }

  std::span<const uint8_t> atual_;
  std::vector<std::span<const uint8_t>> seguintes_;  // CONTINUE records, when taken
  std::size_t proximo_ = 0;                          // next of seguintes_
  std::size_t posicao_ = 0;                          // in atual_
};

}  // namespace versalto
