// Skin settings text: any bytes give either a colour, a picture path or a Falha, never a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/Erros.h"
#include "support/Skin.h"

namespace {

// Runs one step and swallows only Falha, the refusal the skin code may give for bad text; any
// other exception escapes to libFuzzer and is reported as a crash.
template <class F>
void SemFalhaInesperada(F&& passo) {
  try {
    passo();
  } catch (const versalto::Falha&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  std::vector<std::string> linhas;
  // The loop runs while inicio <= size(), so text ending in a newline, or empty input, still
  // yields a last empty line: "a\n" gives {"a", ""}, and "" gives {""}, before inicio passes the
  // end.
  for (std::size_t inicio = 0; inicio <= texto.size();) {
    std::size_t fim = texto.find('\n', inicio);
    if (fim == std::string_view::npos) fim = texto.size();
    linhas.emplace_back(texto.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  for (const std::string& linha : linhas)
    SemFalhaInesperada([&] { versalto::StrToCor(linha); });
  // The lines go to DefineSkin only after each was tried alone as a colour, so the lookups below
  // read the fuzzed skin.
  versalto::DefineSkin(std::move(linhas));
  for (const char* chave : {"dialogs.fundo", "dialogs.texto"})
    SemFalhaInesperada([&] { versalto::SkinCor(chave); });
  for (const char* chave : {"dialogs.btnYesOk", "dialogs.btnNoCancel"})
    SemFalhaInesperada([&] { versalto::SkinImagem(chave); });
  return 0;
}
