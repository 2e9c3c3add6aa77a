#pragma once

// The compound file that holds an .xls workbook: a small file system of fixed-size sectors
// (512 or 4096 bytes) chained by allocation tables, with a directory of named streams. Every
// sector number, chain and size read from the file is checked against the file itself, so a
// corrupt or hostile file fails with FalhaFormato and never costs more memory than its size.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace versalto {

class ArquivoComposto {
 public:
  // Reads the header, the allocation tables and the directory. FalhaFormato when the bytes are
  // not a compound file or are corrupt.
  explicit ArquivoComposto(std::span<const uint8_t> bytes);

  // True when the bytes begin with the compound file signature.
  static bool TemAssinatura(std::span<const uint8_t> bytes);

  // The contents of the stream of that name (ASCII, compared without regard to case) among
  // the root storage's own entries; nullopt when there is none.
  std::optional<std::vector<uint8_t>> LeFluxo(std::string_view nome) const;

 private:
  struct Entrada {
    std::u16string nome;
    uint8_t tipo = 0;
    uint32_t esquerda = 0;
    uint32_t direita = 0;
    uint32_t filho = 0;
    uint32_t inicio = 0;
    uint64_t tamanho = 0;
  };

  void LeCabecalho();
  void LeTabelaSetores();
  void LeDiretorio();
  std::vector<uint32_t> Cadeia(uint32_t inicio, const std::vector<uint32_t>& tabela,
                               uint64_t limite) const;
  // `ateOFim`: the chain may end in the file's last sector, cut short (see JuntaPedacos).
  std::vector<uint8_t> LeCadeiaSetores(uint32_t inicio, uint64_t tamanho,
                                       bool ateOFim = false) const;
  std::vector<uint8_t> LeCadeiaMini(uint32_t inicio, uint64_t tamanho) const;
  std::optional<uint32_t> AchaNaRaiz(std::string_view nome) const;

  std::span<const uint8_t> bytes_;
  uint32_t tamanhoSetor_ = 512;
  uint32_t versao_ = 3;
  uint64_t quantidadeSetores_ = 0;  // sectors present in the file after the header
  uint32_t setoresTabela_ = 0;
  uint32_t primeiroDiretorio_ = 0;
  uint32_t primeiroMini_ = 0;
  uint32_t setoresMini_ = 0;
  uint32_t primeiroDifat_ = 0;
  std::vector<uint32_t> tabela_;  // next sector of each sector
  std::vector<Entrada> entradas_;
};

}  // namespace versalto
