// The streaming line reader against the whole-file reader on any bytes: the same refusal, or the
// same lines and the same count.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "source/texto/ArquivoTexto.h"
#include "source/texto/LeitorLinhas.h"
#include "support/Erros.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  using namespace versalto;
  std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
  // The bytes go to an anonymous in-memory file, so LeitorLinhas can open them by the
  // /proc/self/fd path built below.
  int fd = memfd_create("fuzz", 0);
  if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    std::abort();
  }
  std::string caminho = "/proc/self/fd/" + std::to_string(fd);

  std::vector<std::string> esperado;
  bool recusado = false;
  // Only FalhaFormato counts as a refusal. Any other exception escapes to the fuzzer as a finding.
  try {
    ArquivoTexto a = ArquivoTexto::DeBytes(bytes, "fuzz");
    for (std::size_t i = 0; i < a.QuantidadeLinhas(); ++i)
      esperado.emplace_back(a.Linha(i));
  } catch (const FalhaFormato&) {
    recusado = true;
  }
  try {
    LeitorLinhas leitor(caminho);
    // The line count is compared only when the whole-file reader accepted the bytes.
    if (!recusado && leitor.QuantidadeLinhas() != static_cast<int64_t>(esperado.size())) {
      std::abort();
    }
    std::string_view linha;
    std::size_t i = 0;
    while (leitor.Proxima(linha)) {
      // Aborts on any line from refused bytes, on a line beyond the expected ones, or on a
      // differing line.
      if (recusado || i >= esperado.size() || esperado[i] != linha) std::abort();
      ++i;
    }
    // Fewer lines than expected is also a mismatch.
    if (i != esperado.size()) std::abort();
  } catch (const FalhaFormato&) {
    // The streaming reader may refuse only bytes the whole-file reader refused too.
    if (!recusado) std::abort();
  }
  close(fd);
  return 0;
}
