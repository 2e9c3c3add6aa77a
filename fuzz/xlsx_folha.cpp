// libFuzzer target of the worksheet scan alone: the input is a sheet's XML, as if inflated from
// a package (most mutations of a zip never reach the XML).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "source/xlsx/FolhaXlsx.h"
#include "support/Erros.h"

namespace {

// Hands the input over in blocks of a few bytes, so tokens cross every block boundary.
class FonteEmBlocos : public versalto::FonteBytes {
 public:
  FonteEmBlocos(const uint8_t* dados, std::size_t tamanho) : dados_(dados), resta_(tamanho) {}
  std::size_t Le(char* destino, std::size_t maximo) override {
    std::size_t n = std::min({maximo, resta_, std::size_t{7}});
    std::memcpy(destino, dados_, n);
    dados_ += n;
    resta_ -= n;
    return n;
  }

 private:
  const uint8_t* dados_;
  std::size_t resta_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  const std::vector<versalto::Planilha::TextoGuardado> textos(3);
  const std::vector<versalto::ClasseFormato> formatos = {
      versalto::ClasseFormato::Numero, versalto::ClasseFormato::Data,
      versalto::ClasseFormato::DataHora, versalto::ClasseFormato::HorasDecorridas};
  FonteEmBlocos fonte(dados, tamanho);
  versalto::EscanerXml xml(fonte, "folha.xml", 1u << 16, 64);
  versalto::Planilha planilha;
  try {
    versalto::LeFolhaXlsx(xml, {&textos, &formatos, tamanho % 2 == 0}, planilha);
  } catch (const versalto::Falha&) {
  }
  return 0;
}
