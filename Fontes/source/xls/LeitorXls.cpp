#include "source/xls/LeitorXls.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "source/xls/ArquivoComposto.h"
#include "source/xls/CelulasBiff.h"
#include "source/xls/GlobaisBiff.h"
#include "support/Erros.h"
#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// Files of Excel 2.x to 4.0 are a bare record stream starting with their own BOF record.
bool EhBiffAntigo(std::span<const uint8_t> bytes) {
  return bytes.size() >= 4 && bytes[0] == 0x09 &&
         (bytes[1] == 0x00 || bytes[1] == 0x02 || bytes[1] == 0x04);
}

[[noreturn]] void NaoEhXls(std::span<const uint8_t> bytes) {
  if (EhBiffAntigo(bytes)) {
    throw FalhaFormato(std::string(
        "a pasta de trabalho é de uma versão do Excel anterior à 5.0, que não é lida."_cp));
  }
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "PK\x03\x04", 4) == 0) {
    throw FalhaFormato(std::string(
        "o arquivo é um pacote zip (como o formato .xlsx), não uma pasta do Excel 97-2003."_cp));
  }
  throw FalhaFormato(
      std::string("o arquivo não é uma pasta de trabalho do Excel 97-2003 (.xls)."_cp));
}

// The workbook stream of the compound file: "Workbook" (BIFF8), or "Book" (BIFF5).
std::vector<uint8_t> FluxoDaPasta(std::span<const uint8_t> bytes) {
  if (!ArquivoComposto::TemAssinatura(bytes)) NaoEhXls(bytes);
  ArquivoComposto composto(bytes);
  std::optional<std::vector<uint8_t>> fluxo = composto.LeFluxo("Workbook");
  if (!fluxo) fluxo = composto.LeFluxo("Book");
  // A password-protected .xlsx is a compound file holding the package enciphered.
  if (!fluxo && composto.LeFluxo("EncryptionInfo")) {
    throw FalhaFormato(std::string("a pasta de trabalho está protegida por senha."_cp));
  }
  if (!fluxo) {
    throw FalhaFormato(std::string("o arquivo não contém uma pasta de trabalho do Excel."_cp));
  }
  return std::move(*fluxo);
}

Planilha LePasta(std::span<const uint8_t> fluxo) {
  Planilha planilha;
  GlobaisBiff globais = LeGlobais(fluxo, planilha);
  // Sheet 0 is the first in workbook order; a workbook without sheets gives an empty one.
  if (!globais.inicioDasPlanilhas.empty()) {
    LeCelulas(fluxo, globais.inicioDasPlanilhas.front(), globais, planilha);
  }
  planilha.Conclui();
  return planilha;
}

}  // namespace

Planilha LerXls(std::span<const uint8_t> bytes) {
  return LePasta(FluxoDaPasta(bytes));
}

Planilha LerXls(const std::filesystem::path& arquivo) {
  std::string nome = Utf8ParaCp1252(arquivo.filename().string());
  std::error_code erro;
  auto tamanho = std::filesystem::file_size(arquivo, erro);
  std::ifstream entrada;
  if (!erro) entrada.open(arquivo, std::ios::binary);
  if (erro || !entrada) {
    throw FalhaArquivo(std::string("Não foi possível abrir o arquivo \""_cp) + nome + "\".");
  }
  auto le = [&](uint8_t* destino, std::size_t quantidade) {
    entrada.read(reinterpret_cast<char*>(destino), static_cast<std::streamsize>(quantidade));
    if (static_cast<std::size_t>(entrada.gcount()) != quantidade) {
      throw FalhaArquivo(std::string("Não foi possível ler o arquivo \""_cp) + nome + "\".");
    }
  };
  try {
    // The first block says whether this is a workbook at all: a file that is not is refused
    // before the rest of it is read.
    uint8_t cabecalho[512];
    std::size_t inicio = std::min<std::size_t>(tamanho, sizeof cabecalho);
    le(cabecalho, inicio);
    if (!ArquivoComposto::TemAssinatura(std::span<const uint8_t>(cabecalho, inicio))) {
      NaoEhXls(std::span<const uint8_t>(cabecalho, inicio));
    }
    if (tamanho > kMaximoBytesXls) {
      throw FalhaFormato(std::string("o arquivo passa de "_cp) +
                         FormataMilhar(static_cast<int64_t>(kMaximoBytesXls >> 20)) +
                         std::string(" MB, o maior tamanho de pasta .xls que é lido."_cp));
    }
    std::vector<uint8_t> bytes(cabecalho, cabecalho + inicio);
    bytes.resize(static_cast<std::size_t>(tamanho));
    le(bytes.data() + inicio, bytes.size() - inicio);
    // The file's bytes go once the stream is out of them: the sheet is built from the stream.
    std::vector<uint8_t> fluxo = FluxoDaPasta(bytes);
    std::vector<uint8_t>().swap(bytes);
    return LePasta(fluxo);
  } catch (const FalhaFormato& f) {
    throw FalhaFormato(std::string("Não foi possível ler a planilha \""_cp) + nome +
                       "\": " + f.what());
  }
}

}  // namespace versalto
