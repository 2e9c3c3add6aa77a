#include "output/ConferenciaModeloXml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>

#include "output/ModeloXml.h"
#include "support/Arquivos.h"
#include "support/DescricaoErroXml.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

namespace {

constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";

struct Problema {
  std::string motivo;
  std::size_t posicao = 0;  // byte offset in the template
};

// The value of `nome="..."` (or '...') inside the declaration, or nullopt.
std::optional<std::string_view> AtributoDaDeclaracao(std::string_view declaracao,
                                                     std::string_view nome) {
  std::size_t i = 0;
  while ((i = declaracao.find(nome, i)) != std::string_view::npos) {
    std::size_t j = i + nome.size();
    while (j < declaracao.size() && EhBrancoOuControle(declaracao[j]))
      ++j;
    if (j < declaracao.size() && declaracao[j] == '=') {
      ++j;
      while (j < declaracao.size() && EhBrancoOuControle(declaracao[j]))
        ++j;
      if (j < declaracao.size() && (declaracao[j] == '"' || declaracao[j] == '\'')) {
        std::size_t fim = declaracao.find(declaracao[j], j + 1);
        if (fim != std::string_view::npos) return declaracao.substr(j + 1, fim - j - 1);
      }
    }
    i = j;
  }
  return std::nullopt;
}

std::string_view SemBom(std::string_view texto) {
  if (texto.starts_with(kBomUtf8)) texto.remove_prefix(kBomUtf8.size());
  return texto;
}

// Bytes no XML 1.0 document may hold, a NUL first (a UTF-16 text is full of them), and, in a
// UTF-8 template, a byte of no valid sequence.
std::optional<Problema> ProblemaDeBytes(std::string_view texto, CodificacaoModelo codificacao) {
  if (texto.starts_with("\xFF\xFE") || texto.starts_with("\xFE\xFF")) {
    return Problema{"texto em UTF-16; o modelo deve estar em UTF-8 ou Windows-1252", 0};
  }
  for (std::size_t i = 0; i < texto.size(); ++i) {
    auto b = static_cast<unsigned char>(texto[i]);
    if (b == 0) return Problema{"byte nulo", i};
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') {
      char motivo[48];
      std::snprintf(motivo, sizeof motivo, "caractere de controle 0x%02X", b);
      return Problema{motivo, i};
    }
    if (b >= 0x80 && codificacao == CodificacaoModelo::Utf8) {
      char32_t cp = 0;
      std::size_t n = LeSequenciaUtf8(texto, i, cp);
      if (n == 0) return Problema{std::string("sequência UTF-8 inválida"_cp), i};
      i += n - 1;
    }
  }
  return std::nullopt;
}

// The template as the parser sees it: each placeholder holding a plain value of its own length
// and every byte above 127 a plain letter, so that offsets stay those of the template.
std::string TextoPlano(std::string_view texto, std::span<const std::string_view> marcadores) {
  std::string plano(texto);
  for (std::string_view m : marcadores) {
    for (std::size_t i = 0; (i = plano.find(m, i)) != std::string::npos; i += m.size())
      plano.replace(i, m.size(), std::string(m.size(), '0'));
  }
  for (char& c : plano) {
    if (static_cast<unsigned char>(c) >= 0x80) c = 'x';
  }
  return plano;
}

std::optional<Problema> ProblemaDeEstrutura(const std::string& plano) {
  pugi::xml_document documento;
  const unsigned opcoes = pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype |
                          pugi::parse_pi | pugi::parse_comments | pugi::parse_fragment;
  pugi::xml_parse_result r =
      documento.load_buffer(plano.data(), plano.size(), opcoes, pugi::encoding_utf8);
  if (!r) {
    auto onde = static_cast<std::size_t>(r.offset);
    // A closing tag that does not match stops the parser right after its "</"; elements still
    // open when the text ends stop it on the last bytes, and then the end is where it fails.
    if (r.status == pugi::status_end_element_mismatch &&
        (onde < 2 || plano.compare(onde - 2, 2, "</") != 0)) {
      return Problema{std::string("elemento não fechado até o fim do modelo"_cp), plano.size()};
    }
    return Problema{std::string(DescricaoErroXml(r.status)), onde};
  }
  // The parser takes a fragment, so that text outside the root is seen: it must be one element
  // with nothing but markup around it, the declaration first.
  int elementos = 0;
  for (pugi::xml_node n : documento.children()) {
    auto onde = static_cast<std::size_t>(n.offset_debug() < 0 ? 0 : n.offset_debug());
    switch (n.type()) {
      case pugi::node_element:
        if (++elementos > 1) return Problema{"mais de um elemento raiz", onde};
        break;
      case pugi::node_pcdata:
      case pugi::node_cdata:
        return Problema{"texto fora do elemento raiz", onde};
      case pugi::node_declaration:
        if (!plano.starts_with("<?xml")) {
          return Problema{std::string("a declaração XML não está no início"_cp),
                          plano.find("<?xml")};
        }
        break;
      default:
        break;
    }
  }
  if (elementos == 0) return Problema{"nenhum elemento raiz", plano.size()};
  return std::nullopt;
}

// "linha L, coluna C" of a byte offset; CR LF, CR and LF each end a line.
std::string Posicao(std::string_view texto, std::size_t posicao) {
  std::size_t linha = 1, inicio = 0;
  for (std::size_t i = 0; i < posicao && i < texto.size(); ++i) {
    if (texto[i] == '\n' || (texto[i] == '\r' && (i + 1 >= texto.size() || texto[i + 1] != '\n'))) {
      ++linha;
      inicio = i + 1;
    }
  }
  return "linha " + std::to_string(linha) + ", coluna " +
         std::to_string(std::min(posicao, texto.size()) - inicio + 1);
}

}  // namespace

CodificacaoModelo CodificacaoDoModelo(std::string_view texto) {
  texto = SemBom(texto);
  if (!texto.starts_with("<?xml")) return CodificacaoModelo::Utf8;
  std::string_view declaracao = texto.substr(0, texto.find("?>"));
  std::optional<std::string_view> codificacao = AtributoDaDeclaracao(declaracao, "encoding");
  if (!codificacao || IguaisSemCaixa(*codificacao, "utf-8") || IguaisSemCaixa(*codificacao, "utf8"))
    return CodificacaoModelo::Utf8;
  return CodificacaoModelo::Cp1252;
}

std::optional<std::string> ProblemaModeloXml(std::string_view texto,
                                             std::span<const std::string_view> marcadores) {
  std::size_t bom = texto.starts_with(kBomUtf8) ? kBomUtf8.size() : 0;
  std::string_view corpo = texto.substr(bom);
  std::optional<Problema> p;
  if (corpo.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    p = Problema{std::string("o modelo está vazio"_cp), 0};
  } else {
    p = ProblemaDeBytes(corpo, CodificacaoDoModelo(texto));
    if (!p) p = ProblemaDeEstrutura(TextoPlano(corpo, marcadores));
  }
  if (!p) return std::nullopt;
  return p->motivo + " (" + Posicao(texto, p->posicao + bom) + ")";
}

void ExigeModeloXmlBemFormado(const std::filesystem::path& caminho,
                              std::span<const std::string_view> marcadores) {
  std::optional<std::string> problema =
      ProblemaModeloXml(LeArquivo(caminho, kTamanhoMaximoModeloXml), marcadores);
  if (!problema) return;
  throw FalhaFormato("O modelo XML \"" + TextoDoCaminho(caminho) +
                     std::string("\" não é um XML bem formado: "_cp) + *problema + ".");
}

}  // namespace versalto
