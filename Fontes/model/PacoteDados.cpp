/*
 * Turns the bytes of an XML data packet into the rows of a parametrization table. LePacoteDados
 * first decides the encoding, turning undeclared Windows-1252 bytes into UTF-8 so pugixml can
 * parse them, and retries the parse while a stray </PARAMS> can be blanked out. On a syntax error
 * it maps the parser's stop back to a line and column of the original bytes. It then refuses
 * structural faults before Leitor reads FIELDS into the declared column set and ROWs into rows,
 * each value turned back into Windows-1252. MontaTabela stores those rows in a table and names the
 * ROW of any row that is refused.
 */
#include "model/PacoteDados.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "support/Arquivos.h"
#include "support/DescricaoErroXml.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// RowState bits of rows that are not part of the current table: superseded original (1),
// deleted (2), empty slot left by an undo (32).
constexpr long kEstadosForaDaTabela = 0x23;

std::string PrefixoInvalido(std::string_view nomeArquivo) {
  return "O arquivo '" + std::string(nomeArquivo) +
         std::string("' não é um pacote de dados válido: "_cp);
}

// Every refusal of a malformed packet ends here: the file-naming prefix, the reason, and a closing
// period.
[[noreturn]] void Invalido(std::string_view nomeArquivo, std::string_view motivo) {
  throw FalhaFormato(PrefixoInvalido(nomeArquivo) + std::string(motivo) + ".");
}

// A byte-order mark counts as UTF-8; otherwise only a leading "<?xml" declaration can name it. The
// declaration is upper-cased up to "?>", so `encoding='utf-8'` reads as UTF-8 and returns true.
// Any other name, or no declaration at all, returns false, and the bytes are then taken as
// Windows-1252.
bool DeclaraUtf8(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return true;
  if (!bytes.starts_with("<?xml")) return false;
  std::string declaracao = Maiusculas(bytes.substr(0, bytes.find("?>")));
  std::size_t p = declaracao.find("ENCODING");
  if (p == std::string::npos) return false;
  p = declaracao.find_first_of("\"'", p);
  if (p == std::string::npos) return false;
  std::size_t q = declaracao.find(declaracao[p], p + 1);
  // When the closing quote is missing, q is npos and substr takes the rest of the declaration.
  std::string nome = declaracao.substr(p + 1, q == std::string::npos ? q : q - p - 1);
  return nome == "UTF-8" || nome == "UTF8";
}

// Raw bytes as Latin-1 in UTF-8: every byte becomes the code point of its own value, so the
// values map back to the same bytes.
std::string BytesComoUtf8(std::string_view bytes) {
  std::string r;
  r.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      r.push_back(c);
    } else {
      // A byte of 0x80 or above becomes two bytes: 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 |
      // 0x29).
      r.push_back(static_cast<char>(0xC0 | (b >> 6)));
      r.push_back(static_cast<char>(0x80 | (b & 0x3F)));
    }
  }
  return r;
}

// A parsed value back to Windows-1252: code points up to U+00FF are the bytes themselves, others
// go through the code page ("?" when it has none); a byte that is no UTF-8 stays as it is.
std::string ParaCp1252(std::string_view utf8) {
  std::string r;
  r.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    std::size_t n = LeSequenciaUtf8(utf8, i, cp);
    // A sequence that LeSequenciaUtf8 does not accept is copied one byte at a time, unchanged.
    if (n == 0) {
      r.push_back(utf8[i]);
      ++i;
      continue;
    }
    // Code points 0x80 to 0xFF are taken as bytes, not mapped through the code page, so text made
    // by BytesComoUtf8 comes back as exactly its original bytes. A negative result from ByteCp1252
    // means the code page has no byte for that code point.
    int byte = cp <= 0xFF ? static_cast<int>(cp) : detalhe::ByteCp1252(cp);
    r.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    i += n;
  }
  return r;
}

// An older engine wrote a closing </PARAMS> after a self-closed PARAMS. When the parser stops
// at such a closing tag (it points just past "</"), blank it out so the parse can go on.
bool ApagaFechamentoParamsSolto(std::string& texto, std::ptrdiff_t parada) {
  // The offset points past "</", so fewer than two bytes before it cannot hold the tag.
  if (parada < 2) return false;
  std::size_t inicio = static_cast<std::size_t>(parada) - 2;
  if (texto.compare(inicio, 8, "</PARAMS") != 0) return false;
  std::size_t fim = texto.find_first_not_of(" \t\r\n", inicio + 8);
  if (fim == std::string::npos || texto[fim] != '>') return false;
  // The tag and its closing ">" become the same number of spaces, so the text keeps its length and
  // later offsets still match the bytes read.
  texto.replace(inicio, fim + 1 - inicio, fim + 1 - inicio, ' ');
  return true;
}

[[noreturn]] void ErroDeSintaxe(std::string_view original, const std::string& analisado,
                                bool bytesComoUtf8, const pugi::xml_parse_result& resultado,
                                std::string_view nomeArquivo) {
  // The parser's offset is clamped into [0, size of the parsed text] before it is used as an
  // index.
  std::size_t parada = std::min(
      static_cast<std::size_t>(std::max<std::ptrdiff_t>(resultado.offset, 0)), analisado.size());
  std::size_t posicao = parada;
  if (bytesComoUtf8) {
    // Each byte of 0x80 and above took two bytes in the parsed text.
    for (std::size_t i = 0; i < parada; ++i) {
      // Only the conversion put continuation bytes into the text, so each one counted before the
      // stop is one byte fewer in the original. For example, one "é" before a parsed offset of 20
      // gives original position 19.
      if ((static_cast<unsigned char>(analisado[i]) & 0xC0) == 0x80) --posicao;
    }
  }
  posicao = std::min(posicao, original.size());
  // With no element at all there is no useful position, so only the description is given.
  if (resultado.status == pugi::status_no_document_element) {
    Invalido(nomeArquivo, DescricaoErroXml(resultado.status));
  }
  // A packet begun and never closed was cut short (an interrupted copy or write).
  bool truncado = ContemTexto(original, "<DATAPACKET") && !ContemTexto(original, "</DATAPACKET");
  // When the parse stopped at or next to the last byte of a packet with no closing tag, truncation
  // is the reason. Otherwise it is only noted after the position.
  std::string motivo(truncado && posicao + 1 >= original.size()
                         ? "o arquivo termina antes do fim do pacote (arquivo truncado?)"
                         : DescricaoErroXml(resultado.status));
  // Line and column are 1-based and count bytes of the original. A stop at position 25 with the
  // last '\n' at 19 gives column 6.
  std::size_t linha = 1, inicioLinha = 0;
  for (std::size_t i = 0; i < posicao; ++i) {
    if (original[i] == '\n') {
      ++linha;
      inicioLinha = i + 1;
    }
  }
  motivo += " na linha " + std::to_string(linha) + ", coluna " +
            std::to_string(posicao - inicioLinha + 1);
  if (truncado && posicao + 1 < original.size()) {
    motivo += "; o arquivo termina antes do fim do pacote (arquivo truncado?)";
  }
  Invalido(nomeArquivo, motivo);
}

// Returns an empty attribute when none matches; its value() is then "", which the callers compare
// and convert like any other value.
pugi::xml_attribute AtributoSemCaixa(pugi::xml_node no, std::string_view nome) {
  for (pugi::xml_attribute a : no.attributes()) {
    if (IguaisSemCaixa(a.name(), nome)) return a;
  }
  return {};
}

// A missing PARAMS is an empty node with no attributes or children, so the packet is then not a
// delta.
bool EhDelta(pugi::xml_node params) {
  if (std::string_view(AtributoSemCaixa(params, "DATASET_DELTA").value()) == "1") return true;
  for (pugi::xml_node p : params.children("PARAM")) {
    if (IguaisSemCaixa(AtributoSemCaixa(p, "Name").value(), "DATASET_DELTA") &&
        std::string_view(AtributoSemCaixa(p, "Value").value()) == "1") {
      return true;
    }
  }
  return false;
}

// The whole text must be the number. Empty text, a trailing "12a", a leading blank or "+", or a
// value outside [minimo, maximo] gives nullopt.
std::optional<long> LeInteiro(std::string_view texto, long minimo, long maximo) {
  long valor = 0;
  const char* fim = texto.data() + texto.size();
  auto [p, erro] = std::from_chars(texto.data(), fim, valor);
  if (texto.empty() || erro != std::errc() || p != fim || valor < minimo || valor > maximo) {
    return std::nullopt;
  }
  return valor;
}

// Attributes compared as the reader takes them, without regard to case: two of one name in an
// element leave it unsaid which value counts. The tree is walked without recursion, however deep.
void RecusaAtributosRepetidos(const pugi::xml_document& documento, std::string_view nomeArquivo) {
  std::vector<std::string> nomes;
  pugi::xml_node no = documento.first_child();
  while (no) {
    if (no.type() == pugi::node_element) {
      nomes.clear();
      for (pugi::xml_attribute a : no.attributes())
        nomes.push_back(Maiusculas(a.name()));
      // Once the upper-cased names are sorted, any repeat sits next to its twin, so "Campo" and
      // "CAMPO" in one element are caught.
      std::sort(nomes.begin(), nomes.end());
      auto repetido = std::adjacent_find(nomes.begin(), nomes.end());
      if (repetido != nomes.end()) {
        Invalido(nomeArquivo, "o elemento " + ParaCp1252(no.name()) + " tem o atributo " +
                                  ParaCp1252(*repetido) + " repetido");
      }
    }
    if (no.first_child()) {
      no = no.first_child();
      continue;
    }
    // Climbs until an ancestor has a next sibling. Past the document node the parent is empty and
    // the walk ends.
    while (no && !no.next_sibling())
      no = no.parent();
    if (no) no = no.next_sibling();
  }
}

// A file holds one packet: a second element after DATAPACKET is another table glued on.
void RecusaSegundoPacote(const pugi::xml_document& documento, std::string_view nomeArquivo) {
  // Only element nodes are counted among the document's children.
  int elementos = 0;
  for (pugi::xml_node no : documento.children()) {
    if (no.type() == pugi::node_element && ++elementos > 1) {
      Invalido(nomeArquivo, std::string("há um segundo elemento "_cp) + ParaCp1252(no.name()) +
                                std::string(" depois do pacote (dois pacotes no arquivo?)"_cp));
    }
  }
}

// Holds the file name for messages and the packet being filled. LeCampos must run before
// LeRegistros, because values are read only for the columns that FIELDS declared.
struct Leitor {
  std::string_view nomeArquivo;
  PacoteDados pacote;

  void LeCampos(pugi::xml_node fields) {
    for (pugi::xml_node field : fields.children("FIELD")) {
      std::string nome = ParaCp1252(AtributoSemCaixa(field, "attrname").value());
      if (nome.empty()) Invalido(nomeArquivo, "há um FIELD sem attrname"_cp);
      std::optional<ColunaTabela> coluna = ColunaPorNome(nome);
      // A FIELD naming no column of the table is skipped, and its values are skipped with it in
      // LeRegistros.
      if (!coluna) continue;
      bool& tem = pacote.temColuna[static_cast<std::size_t>(*coluna)];
      if (tem)
        Invalido(nomeArquivo, "a coluna " + nome + std::string(" está declarada duas vezes"_cp));
      tem = true;
    }
  }

  void LeValor(LinhaParametrizacao& linha, ColunaTabela coluna, std::string valor, int numero) {
    if (!Definicao(coluna).inteiro) {
      linha.Texto(coluna) = std::move(valor);
      return;
    }
    // A text column keeps its value as read. An empty value leaves an integer column unset.
    if (valor.empty()) return;  // "" in an integer column is null
    std::optional<long> n =
        LeInteiro(valor, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!n) {
      Invalido(nomeArquivo, "no registro " + std::to_string(numero) + ", o valor '" + valor +
                                "' da coluna " + std::string(Definicao(coluna).nome) +
                                std::string(" não é um número inteiro"_cp));
    }
    linha.Inteiro(coluna) = static_cast<int32_t>(*n);
  }

  void LeRegistros(pugi::xml_node rowdata) {
    // Every ROW is counted, skipped ones included, so the numbers in messages are the ROW's
    // position in the file.
    int numero = 0;
    for (pugi::xml_node row : rowdata.children("ROW")) {
      ++numero;
      if (pugi::xml_attribute estado = AtributoSemCaixa(row, "RowState")) {
        std::optional<long> bits =
            LeInteiro(estado.value(), 0, std::numeric_limits<int32_t>::max());
        if (!bits) {
          Invalido(nomeArquivo, "no registro " + std::to_string(numero) + ", o RowState '" +
                                    ParaCp1252(estado.value()) + std::string("' não é válido"_cp));
        }
        // For example, RowState 4 keeps the row (4 & 0x23 == 0), while 2 (deleted) and 33 skip it.
        if ((*bits & kEstadosForaDaTabela) != 0) continue;
      }
      // Only rows that are kept are checked for nested elements.
      for (pugi::xml_node filho : row.children()) {
        if (filho.type() == pugi::node_element) {
          Invalido(nomeArquivo, "o registro " + std::to_string(numero) +
                                    std::string(" contém o elemento "_cp) +
                                    ParaCp1252(filho.name()));
        }
      }
      LinhaParametrizacao linha;
      for (pugi::xml_attribute a : row.attributes()) {
        std::optional<ColunaTabela> coluna = ColunaPorNome(a.name());
        // Attributes that name no column, or a column the file did not declare, are ignored.
        if (!coluna || !pacote.TemColuna(*coluna)) continue;
        LeValor(linha, *coluna, ParaCp1252(a.value()), numero);
      }
      pacote.linhas.push_back(std::move(linha));
      pacote.numeroRow.push_back(numero);
    }
  }
};

// Two current rows of one field leave it unsaid which mapping counts. CAMPO is compared as the
// reconciliation matches it: without regard to case, trailing blanks dropped.
void RecusaCamposRepetidos(const PacoteDados& pacote, std::string_view nomeArquivo) {
  std::map<std::string, int> registroDoCampo;
  for (std::size_t i = 0; i < pacote.linhas.size(); ++i) {
    const std::optional<std::string>& campo = pacote.linhas[i].campo;
    if (!campo) continue;
    // All-blank text makes find_last_not_of return npos, and npos + 1 is 0, so the key is empty.
    // "abc  " and "ABC" share the key "ABC". A row without CAMPO is never compared.
    std::string chave =
        Maiusculas(std::string_view(*campo).substr(0, campo->find_last_not_of(' ') + 1));
    // The first row of a key is kept, so the message names the earlier ROW and then the later one.
    auto [anterior, novo] = registroDoCampo.emplace(chave, pacote.numeroRow[i]);
    if (novo) continue;
    throw FalhaFormato("O arquivo '" + std::string(nomeArquivo) +
                       std::string("' não pode ser carregado: o campo "_cp) + *campo +
                       std::string(" está em dois registros ("_cp) +
                       std::to_string(anterior->second) + " e " +
                       std::to_string(pacote.numeroRow[i]) + ").");
  }
}

}  // namespace

PacoteDados LePacoteDados(std::string_view bytes, std::string_view nomeArquivo) {
  bool bytesComoUtf8 = !DeclaraUtf8(bytes);
  std::string texto = bytesComoUtf8 ? BytesComoUtf8(bytes) : std::string(bytes);

  // No DTD processing and no entities beyond the predefined ones and character references;
  // whitespace inside values is kept as it is.
  constexpr unsigned kOpcoes = pugi::parse_minimal | pugi::parse_escapes;
  pugi::xml_document documento;
  pugi::xml_parse_result resultado;
  // Each retry blanks one stray </PARAMS>, for at most nine parses. The loop stops on success, on
  // any other error, or when the stop point is not such a tag.
  for (int tentativa = 0;; ++tentativa) {
    resultado = documento.load_buffer(texto.data(), texto.size(), kOpcoes, pugi::encoding_utf8);
    if (resultado || resultado.status != pugi::status_end_element_mismatch || tentativa >= 8 ||
        !ApagaFechamentoParamsSolto(texto, resultado.offset)) {
      break;
    }
  }
  // The position is reported against the original bytes, not the converted text.
  if (!resultado) ErroDeSintaxe(bytes, texto, bytesComoUtf8, resultado, nomeArquivo);
  // These checks look at the whole tree, before any section is looked up by name.
  RecusaSegundoPacote(documento, nomeArquivo);
  RecusaAtributosRepetidos(documento, nomeArquivo);

  pugi::xml_node raiz = documento.child("DATAPACKET");
  if (!raiz) Invalido(nomeArquivo, "falta o elemento DATAPACKET");
  pugi::xml_node metadata = raiz.child("METADATA");
  if (!metadata) Invalido(nomeArquivo, "falta o elemento METADATA");
  pugi::xml_node fields = metadata.child("FIELDS");
  if (!fields) Invalido(nomeArquivo, "falta o elemento FIELDS");
  pugi::xml_node rowdata = raiz.child("ROWDATA");
  if (!rowdata) Invalido(nomeArquivo, "falta o elemento ROWDATA");
  // The PARAMS lookup may give an empty node, and EhDelta then returns false.
  if (EhDelta(metadata.child("PARAMS"))) {
    throw FalhaFormato(
        "O arquivo '" + std::string(nomeArquivo) +
        std::string("' é um pacote de alterações (DATASET_DELTA) e não uma parametrização."_cp));
  }

  Leitor leitor{nomeArquivo, {}};
  leitor.LeCampos(fields);
  leitor.LeRegistros(rowdata);
  RecusaCamposRepetidos(leitor.pacote, nomeArquivo);
  return std::move(leitor.pacote);
}

PacoteDados LeArquivoPacote(const std::filesystem::path& caminho) {
  // LeArquivo limits the size to kTamanhoMaximoPacote, and messages name the file by its path
  // text.
  return LePacoteDados(LeArquivo(caminho, kTamanhoMaximoPacote), TextoDoCaminho(caminho));
}

TabelaParametrizacao MontaTabela(const PacoteDados& pacote, std::string_view nomeArquivo) {
  TabelaParametrizacao tabela;
  for (std::size_t i = 0; i < pacote.linhas.size(); ++i) {
    try {
      // Rows go in the file's order. The first refusal stops the load, and its message is kept
      // inside the one that names the ROW.
      tabela.Inclui(pacote.linhas[i]);
    } catch (const Falha& f) {
      throw FalhaFormato("O arquivo '" + std::string(nomeArquivo) +
                         std::string("' não pode ser carregado: o registro "_cp) +
                         std::to_string(pacote.numeroRow[i]) + " foi recusado (" + f.what() + ").");
    }
  }
  return tabela;
}

TabelaParametrizacao LeTabelaParametrizacao(const std::filesystem::path& caminho) {
  std::string nome = TextoDoCaminho(caminho);
  return MontaTabela(LePacoteDados(LeArquivo(caminho, kTamanhoMaximoPacote), nome), nome);
}

}  // namespace versalto
