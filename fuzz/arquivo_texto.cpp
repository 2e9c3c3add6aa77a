// The text source reader on any bytes: it either refuses them with a Falha or gives lines that
// hold no line break, whose lengths stay within the limit, and that add up to the decoded text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "source/texto/ArquivoTexto.h"
#include "source/texto/FonteTexto.h"
#include "support/Erros.h"
#include "support/Texto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
  versalto::ArquivoTexto arquivo;
  try {
    arquivo = versalto::ArquivoTexto::DeBytes(bytes, "fuzz");
  } catch (const versalto::Falha&) {
    return 0;
  }
  // A UTF-16 text (its byte order mark first) is read as the UTF-8 it decodes to.
  std::string fonte = bytes;
  if (auto ordem = versalto::DecodificadorUtf16::OrdemPelaMarca(bytes)) {
    versalto::DecodificadorUtf16 decodificador(*ordem);
    fonte.clear();
    decodificador.Converte(bytes, fonte);
    decodificador.Conclui(fonte);
  }
  std::string texto = versalto::PareceUtf8(fonte) ? versalto::Utf8ParaCp1252(fonte) : fonte;
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < arquivo.QuantidadeLinhas(); ++i) {
    std::string_view linha = arquivo.Linha(i);
    if (linha.find_first_of("\r\n") != std::string_view::npos) std::abort();
    if (linha.size() > versalto::ArquivoTexto::kTamanhoMaximoLinha) std::abort();
    caracteres += linha.size();
  }
  std::size_t quebras = 0;
  for (char c : texto)
    quebras += c == '\r' || c == '\n';
  if (caracteres + quebras != texto.size()) std::abort();
  std::size_t antes = arquivo.QuantidadeLinhas();
  if (arquivo.RemoveUltimaLinhaEmBranco() && arquivo.QuantidadeLinhas() != antes - 1) std::abort();
  return 0;
}
