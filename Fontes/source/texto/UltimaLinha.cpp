#include "source/texto/UltimaLinha.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

#include "source/texto/FonteTexto.h"
#include "source/texto/LeitorLinhas.h"
#include "support/Arquivos.h"
#include "support/Texto.h"

namespace versalto {

namespace {

constexpr std::size_t kBloco = std::size_t{64} << 10;
constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

// Bytes [inicio, inicio + n) of the file into `destino`.
void LeTrecho(const ArquivoAberto& arquivo, const std::filesystem::path& caminho, uint64_t inicio,
              std::size_t n, char* destino) {
  std::size_t lidos = 0;
  while (lidos < n) {
    ssize_t r = ::pread(arquivo.Descritor(), destino + lidos, n - lidos,
                        static_cast<off_t>(inicio + lidos));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) FalhaDoSistema("ler", caminho, errno);
    if (r == 0) break;  // the file shrank meanwhile: what is left decides
    lidos += static_cast<std::size_t>(r);
  }
  std::fill(destino + lidos, destino + n, '\n');
}

// A UTF-16 file's last bytes alone say nothing of its characters: its decoded lines are read.
bool UltimaLinhaUtf16EmBranco(const std::filesystem::path& caminho) {
  LeitorLinhas leitor(caminho);
  std::string ultima;
  std::string_view linha;
  bool alguma = false;
  while (leitor.Proxima(linha)) {
    ultima.assign(linha);
    alguma = true;
  }
  return alguma && TrimView(ultima).empty();
}

}  // namespace

bool UltimaLinhaEmBranco(const std::filesystem::path& caminho) {
  ArquivoAberto arquivo(caminho);
  uint64_t fim = arquivo.Tamanho();
  if (fim == 0) return false;
  if (fim >= 2) {
    char comeco[2];
    LeTrecho(arquivo, caminho, 0, sizeof comeco, comeco);
    if (DecodificadorUtf16::OrdemPelaMarca(std::string_view(comeco, sizeof comeco))) {
      return UltimaLinhaUtf16EmBranco(caminho);
    }
  }

  std::string bloco(kBloco, '\0');
  // The break that ends the file adds no line: the last line ends before it.
  const std::size_t final = static_cast<std::size_t>(std::min<uint64_t>(fim, 2));
  LeTrecho(arquivo, caminho, fim - final, final, bloco.data());
  std::string_view cauda(bloco.data(), final);
  const uint64_t tamanho = fim;
  if (cauda.ends_with("\r\n")) {
    fim -= 2;
  } else if (cauda.back() == '\n' || cauda.back() == '\r') {
    fim -= 1;
  }

  // Back from the end to the break before the last line, or to a character that is not blank.
  while (fim > 0) {
    const uint64_t inicio = fim > kBloco ? fim - kBloco : 0;
    const auto n = static_cast<std::size_t>(fim - inicio);
    LeTrecho(arquivo, caminho, inicio, n, bloco.data());
    for (std::size_t i = n; i > 0; --i) {
      const char c = bloco[i - 1];
      if (c == '\n' || c == '\r') return true;
      if (EhBrancoOuControle(c)) continue;
      // The only characters left are those of the byte order mark that opens the file; the
      // mark alone is no line.
      if (inicio + i > kMarcaUtf8.size()) return false;
      char comeco[3];
      LeTrecho(arquivo, caminho, 0, sizeof comeco, comeco);
      return std::string_view(comeco, sizeof comeco) == kMarcaUtf8 && tamanho > kMarcaUtf8.size();
    }
    fim = inicio;
  }
  return true;
}

}  // namespace versalto
