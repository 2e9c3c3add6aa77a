#include "source/xls/CelulasBiff.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>

#include "source/xls/RegistrosBiff.h"
#include "support/Erros.h"
#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto {

namespace {

constexpr int32_t kColunasXls = 256;

// An RK number: 30 bits that are either a signed integer or the top of a double, maybe
// hundredths.
double DecodificaRk(uint32_t rk) {
  double valor = (rk & 0x02) != 0
                     ? static_cast<double>(static_cast<int32_t>(rk) >> 2)
                     : std::bit_cast<double>(static_cast<uint64_t>(rk & 0xFFFFFFFC) << 32);
  return (rk & 0x01) != 0 ? valor / 100 : valor;
}

std::string_view TextoDoErro(uint8_t codigo) {
  switch (codigo) {
    case 0x00:
      return "#NULL!";
    case 0x07:
      return "#DIV/0!";
    case 0x0F:
      return "#VALUE!";
    case 0x17:
      return "#REF!";
    case 0x1D:
      return "#NAME?";
    case 0x24:
      return "#NUM!";
    case 0x2B:
      return "#GETTING_DATA";
    default:
      return "#N/A";
  }
}

std::string_view TextoBooleano(uint8_t valor) {
  return valor != 0 ? "True" : "False";
}

class LeitorCelulas {
 public:
  LeitorCelulas(std::span<const uint8_t> fluxo, uint32_t inicio, const GlobaisBiff& globais,
                Planilha& planilha)
      : leitor_(fluxo, inicio),
        bytesDaPlanilha_(inicio < fluxo.size() ? fluxo.size() - inicio : 0),
        g_(globais),
        planilha_(planilha) {
    RegistroBiff r;
    if (inicio >= fluxo.size() || !leitor_.Proximo(r) || r.tipo != biff::kBof) {
      throw FalhaFormato(
          std::string("o arquivo está corrompido ou incompleto (início da planilha inválido)."_cp));
    }
  }

  void Le() {
    // A sheet may hold the records of an embedded chart between its own BOF and EOF.
    int profundidade = 1;
    RegistroBiff r;
    while (profundidade > 0 && leitor_.Proximo(r)) {
      if (r.tipo == biff::kBof) {
        ++profundidade;
      } else if (r.tipo == biff::kEof) {
        --profundidade;
      } else if (profundidade == 1) {
        Trata(r);
      }
    }
  }

 private:
  void Trata(const RegistroBiff& r) {
    CursorBiff c(r.dados);
    bool textoPendente = false;
    switch (r.tipo) {
      case biff::kNumber: {
        auto [linha, coluna, xf] = LeEndereco(c);
        Numero(linha, coluna, xf, c.LeDouble());
        break;
      }
      case biff::kRk: {
        auto [linha, coluna, xf] = LeEndereco(c);
        Numero(linha, coluna, xf, DecodificaRk(c.Le32()));
        break;
      }
      case biff::kMulRk:
        MulRk(r.dados.size(), c);
        break;
      case biff::kDimensoes:
        ReservaPelasDimensoes(r.dados.size(), c);
        break;
      case biff::kLabelSst:
        LabelSst(c);
        break;
      case biff::kLabel:
      case biff::kRString:
        Label(c);
        break;
      case biff::kBoolErr: {
        auto [linha, coluna, xf] = LeEndereco(c);
        uint8_t valor = c.Le8();
        Texto(linha, coluna, c.Le8() != 0 ? TextoDoErro(valor) : TextoBooleano(valor));
        break;
      }
      case biff::kFormula:
      case biff::kFormulaBiff3:
      case biff::kFormulaBiff4:
        textoPendente = Formula(c);
        break;
      case biff::kInteiroBiff2:
      case biff::kNumeroBiff2:
      case biff::kRotuloBiff2:
      case biff::kBoolErrBiff2:
      case biff::kStringBiff2:
        CelulaBiff2(r.tipo, c);
      case biff::kString:
        if (formulaPendente_) {
          c.JuntaContinuacoes(leitor_);
          Texto(linhaPendente_, colunaPendente_, LeTexto(c));
        }
        break;
      case biff::kShrFmla:
      case biff::kArray:
      case biff::kTable:
        textoPendente = formulaPendente_;
        break;
      default:
        break;
    }
    formulaPendente_ = textoPendente;
  }

  // Read, these would be a guess at what their cell style means; skipped, their values would be
  // lost without a word. The workbook is refused, naming the first such cell.
  [[noreturn]] void CelulaBiff2(uint16_t tipo, CursorBiff& c) {
    int64_t linha = c.Le16();
    int32_t coluna = c.Le16();
    char numero[8];
    std::snprintf(numero, sizeof numero, "0x%04X", tipo);
    throw FalhaFormato(std::string("a célula da linha "_cp) + std::to_string(linha + 1) +
                       ", coluna " + std::to_string(coluna + 1) +
                       std::string(" está num registro do Excel 2.1 ("_cp) + numero +
                       std::string("), que não é lido numa pasta do Excel 5.0 a 2003."_cp));
  }

  // The range the sheet says it uses sizes the store ahead; the sheet may lie, so only as far as
  // the stream can hold cells (6 bytes each in a MULRK, the shortest).
  void ReservaPelasDimensoes(std::size_t tamanho, CursorBiff& c) {
    constexpr std::size_t kMenorCelula = 6;
    bool biff8 = tamanho >= 14;
    if (tamanho < 8) return;  // says nothing that can be read: the store grows as it fills
    uint64_t primeiraLinha = biff8 ? c.Le32() : c.Le16();
    uint64_t depoisDaLinha = biff8 ? c.Le32() : c.Le16();
    uint64_t primeiraColuna = c.Le16();
    uint64_t depoisDaColuna = c.Le16();
    if (depoisDaLinha <= primeiraLinha || depoisDaColuna <= primeiraColuna) return;
    uint64_t celulas =
        std::min<uint64_t>((depoisDaLinha - primeiraLinha) * (depoisDaColuna - primeiraColuna),
                           bytesDaPlanilha_ / kMenorCelula);
    planilha_.Reserva(static_cast<std::size_t>(celulas), static_cast<std::size_t>(celulas) * 8);
  }

  struct Endereco {
    int64_t linha;
    int32_t coluna;
    uint16_t xf;
  };

  Endereco LeEndereco(CursorBiff& c) {
    int64_t linha = c.Le16();
    int32_t coluna = c.Le16();
    uint16_t xf = c.Le16();
    VerificaColuna(linha, coluna);
    return {linha, coluna, xf};
  }

  void VerificaColuna(int64_t linha, int32_t coluna) {
    if (coluna >= kColunasXls) {
      throw FalhaFormato(
          std::string("a célula da linha "_cp) + std::to_string(linha + 1) + ", coluna " +
          std::to_string(coluna + 1) +
          std::string(" está além do limite do formato .xls (65.536 linhas e 256 colunas)."_cp));
    }
  }

  void Numero(int64_t linha, int32_t coluna, uint16_t xf, double valor) {
    Texto(linha, coluna, TextoDeNumero(valor, g_.ClasseDoXf(xf), g_.sistema1904));
  }

  void Texto(int64_t linha, int32_t coluna, std::string_view texto) {
    planilha_.AdicionaCelula(linha, coluna, texto);
  }

  void MulRk(std::size_t tamanho, CursorBiff& c) {
    int64_t linha = c.Le16();
    int32_t coluna = c.Le16();
    // Row, first column, 6 bytes per cell, last column.
    std::size_t quantidade = tamanho >= 6 ? (tamanho - 6) / 6 : 0;
    for (std::size_t i = 0; i < quantidade; ++i, ++coluna) {
      VerificaColuna(linha, coluna);
      uint16_t xf = c.Le16();
      Numero(linha, coluna, xf, DecodificaRk(c.Le32()));
    }
  }

  void LabelSst(CursorBiff& c) {
    auto [linha, coluna, xf] = LeEndereco(c);
    uint32_t indice = c.Le32();
    if (indice >= g_.textosCompartilhados.size()) {
      throw FalhaFormato(std::string(
          "o arquivo está corrompido ou incompleto (texto compartilhado inexistente)."_cp));
    }
    planilha_.AdicionaCelula(linha, coluna, g_.textosCompartilhados[indice]);
  }

  void Label(CursorBiff& c) {
    auto [linha, coluna, xf] = LeEndereco(c);
    Texto(linha, coluna, LeTexto(c));
  }

  // A cell's text (a 2-byte count, in either version), valid until the next one is read.
  std::string_view LeTexto(CursorBiff& c) {
    texto_.clear();
    if (g_.biff8) {
      c.LeTextoUnicode(texto_);
    } else {
      c.LeTexto8Bits(texto_, false, g_.pagina);
    }
    return texto_;
  }

  // The value a formula had when the workbook was saved: a number, or a marker saying that
  // the text follows in a STRING record, or a boolean, an error or an empty text.
  bool Formula(CursorBiff& c) {
    auto [linha, coluna, xf] = LeEndereco(c);
    uint8_t b[8];
    for (uint8_t& x : b)
      x = c.Le8();
    if (b[6] != 0xFF || b[7] != 0xFF) {
      uint64_t bits = 0;
      for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | b[i];
      Numero(linha, coluna, xf, std::bit_cast<double>(bits));
      return false;
    }
    switch (b[0]) {
      case 0:
        linhaPendente_ = linha;
        colunaPendente_ = coluna;
        return true;
      case 1:
        Texto(linha, coluna, TextoBooleano(b[2]));
        return false;
      case 2:
        Texto(linha, coluna, TextoDoErro(b[2]));
        return false;
      default:
        return false;  // empty text: no value
    }
  }

  LeitorRegistros leitor_;
  std::size_t bytesDaPlanilha_;
  const GlobaisBiff& g_;
  Planilha& planilha_;
  std::string texto_;
  bool formulaPendente_ = false;
  int64_t linhaPendente_ = 0;
  int32_t colunaPendente_ = 0;
};

}  // namespace

void LeCelulas(std::span<const uint8_t> fluxo, uint32_t inicio, const GlobaisBiff& globais,
               Planilha& planilha) {
  LeitorCelulas(fluxo, inicio, globais, planilha).Le();
}

}  // namespace versalto
