/*
 * Tests reading and writing the XML data packets that hold a parametrization table.
 * EscrevePacoteDados serialises a TabelaParametrizacao. LePacoteDados parses bytes into a
 * PacoteDados of FIELD metadata and ROW values. MontaTabela then uses each ROW's RowState to build
 * the current table. LeTabelaParametrizacao and GravaTabelaParametrizacao add file access around
 * these. The tests cover byte-exact output, a round trip of every byte value, the encodings and
 * layouts that are tolerated, and refusal messages that name the file plus a line, column or
 * record.
 */
#include "model/PacoteDados.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "apoio/PastaProgramaTemporaria.h"
#include "model/CatalogoInicial.h"
#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VERSALTO_FIXTURES) / "modelo";

// A packet whose FIELDS and ROWDATA are given, with the platform's declaration.
std::string Pacote(std::string_view campos, std::string_view registros,
                   std::string_view params = "<PARAMS/>") {
  // The declaration and the two spaces after it are 40 characters, which is why cases that supply
  // their own declaration drop them with substr(40); with no encoding declared, the bytes are read
  // as Windows-1252.
  return "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET "
         "Version=\"2.0\"><METADATA><FIELDS>" +
         std::string(campos) + "</FIELDS>" + std::string(params) + "</METADATA><ROWDATA>" +
         std::string(registros) + "</ROWDATA></DATAPACKET>";
}

// Two string columns with widths and one i4 integer column, enough for string, empty, null and
// integer cases.
constexpr std::string_view kCamposTexto =
    "<FIELD attrname=\"CAMPO\" fieldtype=\"string\" WIDTH=\"25\"/>"
    "<FIELD attrname=\"CONDICAO\" fieldtype=\"string\" WIDTH=\"1000\"/>"
    "<FIELD attrname=\"COLUNA\" fieldtype=\"i4\"/>";

// Returns the FalhaFormato text, or a marker string when the bytes are accepted, so callers can
// check both that a packet is refused and how; any other exception is not caught here.
std::string Falhou(std::string_view bytes, std::string_view nome = "P/x.xml") {
  try {
    LePacoteDados(bytes, nome);
  } catch (const FalhaFormato& f) {
    return f.what();
  }
  return "(leu sem falha)";
}

TEST(PacoteDados, EscreveOCatalogoComoAPlataforma) {
  std::string esperado = LeArquivo(kFixtures / "catalogo.xml");
  // Output must equal the fixture byte for byte, and reading the fixture back must give the
  // catalogue.
  EXPECT_EQ(EscrevePacoteDados(TabelaCatalogo()), esperado);
  EXPECT_EQ(LeTabelaParametrizacao(kFixtures / "catalogo.xml"), TabelaCatalogo());
}

TEST(PacoteDados, IdaEVoltaGuardaCadaValor) {
  TabelaParametrizacao tabela;
  std::string todosOsBytes;
  // Every byte value from 1 to 255; zero is left out because a table holding a NUL is refused on
  // write, as the last test shows.
  for (int b = 1; b < 256; ++b)
    todosOsBytes.push_back(static_cast<char>(b));
  LinhaParametrizacao l = LinhaInicialCatalogo(kCatalogo[0]);
  l.condicao = todosOsBytes + "x";
  // Markup, quotes, entity-like text, a backslash and line breaks must all survive escaping.
  l.formato = "<a href=\"x\">'&amp;'</a>\\\r\n\t";
  l.padrao = "";  // empty, not null
  // The two int32 extremes test integer writing and reading at the limits.
  l.coluna = std::numeric_limits<int32_t>::min();
  l.tamanho = std::numeric_limits<int32_t>::max();
  // Zero must come back as 0, not as null.
  l.posIni = 0;
  tabela.Inclui(l);
  LinhaParametrizacao m = LinhaInicialCatalogo(kCatalogo[50]);
  m.registro = "Detalhe";
  // Leading, inner and trailing spaces must all be kept.
  m.observacao = "  antes e meio  ";
  tabela.Inclui(m);

  std::string pacote = EscrevePacoteDados(tabela);
  PacoteDados lido = LePacoteDados(pacote, "x");
  // The last argument is the name that error messages would quote.
  EXPECT_EQ(MontaTabela(lido, "x"), tabela);
  EXPECT_EQ(lido.linhas[0].padrao, std::optional<std::string>(""));
  // A column never set stays null, unlike the empty padrao above.
  EXPECT_EQ(lido.linhas[0].registro, std::nullopt);
  // A table the platform wrote reads back the same, whatever way its bytes were written.
  EXPECT_EQ(EscrevePacoteDados(MontaTabela(lido, "x")), pacote);
}

TEST(PacoteDados, TabelaAtualPeloRowState) {
  PacoteDados p = LeArquivoPacote(kFixtures / "registro_alteracoes.xml");
  EXPECT_EQ(p.numeroRow, (std::vector<int>{4, 6, 8, 9, 12}));
  // Only the current version of each row, as RowState marks it, reaches the table: five rows here.
  TabelaParametrizacao t = MontaTabela(p, "x");
  ASSERT_EQ(t.Quantidade(), 5u);
  struct Esperado {
    std::string campo;
    std::optional<int32_t> coluna, posIni, tamanho;
    std::optional<std::string> formato;
  };
  std::vector<Esperado> esperados = {
      {"mvtmp_codcliente", 3, {}, 14, {}}, {"mvtmp_numero", {}, 7, {}, "6-Digitos"},
      {"mvtmp_ramo", {}, {}, {}, {}},      {"mvtmp_origem", 38, {}, 2, {}},
      {"mvtmp_destino", 41, {}, 2, {}},
  };
  for (std::size_t i = 0; i < esperados.size(); ++i) {
    SCOPED_TRACE(esperados[i].campo);
    EXPECT_EQ(t[i].campo, esperados[i].campo);
    EXPECT_EQ(t[i].coluna, esperados[i].coluna);
    EXPECT_EQ(t[i].posIni, esperados[i].posIni);
    EXPECT_EQ(t[i].tamanho, esperados[i].tamanho);
    EXPECT_EQ(t[i].formato, esperados[i].formato);
  }
  // Read back as a single Windows-1252 byte, not UTF-8.
  EXPECT_EQ(t[1].descricao, std::string("N\xFAmero do Documento"));
  // Escaped carriage return, line feed, tab and backslash come back as the raw characters.
  EXPECT_EQ(t[2].condicao, std::string("21|TN|21;\r\n32\tx\\y"));
}

// One named input and a check that runs on the parsed packet.
struct CasoLeitura {
  const char* nome;
  std::string bytes;
  std::function<void(const PacoteDados&)> confere;
};

TEST(PacoteDados, LeAsFormasQueAPlataformaEscreve) {
  // A null condition reads as "(nulo)", so null and empty can be told apart.
  auto condicao = [](const PacoteDados& p) { return p.linhas.at(0).condicao.value_or("(nulo)"); };
  // Every accepted input ends up in Windows-1252: UTF-8, declared or marked by a byte order mark,
  // is converted, while bytes that are not valid UTF-8 are kept as they are.
  std::vector<CasoLeitura> casos = {
      {"bytes Windows-1252 sem codificação declarada",
       Pacote(kCamposTexto, "<ROW CAMPO=\"a\" CONDICAO=\"N\xE3o \x80 \xFF\"/>"),
       [&](const PacoteDados& p) { EXPECT_EQ(condicao(p), "N\xE3o \x80 \xFF"); }},
      {"UTF-8 declarado",
       "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>" +
           Pacote(kCamposTexto, "<ROW CAMPO=\"a\" CONDICAO=\"Não € ÿ\"/>").substr(40),
       [&](const PacoteDados& p) { EXPECT_EQ(condicao(p), "N\xE3o \x80 \xFF"); }},
      {"UTF-8 declarado com bytes que não são UTF-8",
       "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>" +
           Pacote(kCamposTexto, "<ROW CAMPO=\"a\" CONDICAO=\"a\xC0\x80-\xE9\"/>").substr(40),
       [&](const PacoteDados& p) { EXPECT_EQ(condicao(p), "a\xC0\x80-\xE9"); }},
      {"UTF-8 com marca de ordem de bytes",
       "\xEF\xBB\xBF" + Pacote(kCamposTexto, "<ROW CAMPO=\"a\" CONDICAO=\"Não\"/>"),
       [&](const PacoteDados& p) { EXPECT_EQ(condicao(p), "N\xE3o"); }},
      {"escapes",
       Pacote(kCamposTexto,
              "<ROW CAMPO=\"a\" CONDICAO=\"&#013;&#010;&#009;&#092;&lt;&gt;&amp;&quot;&apos;\"/>"),
       [&](const PacoteDados& p) { EXPECT_EQ(condicao(p), "\r\n\t\\<>&\"'"); }},
      {"caracteres de controle crus",
       Pacote(kCamposTexto, "<ROW CAMPO=\"a\" CONDICAO=\"x\x01y\x1Fz\tw\"/>"),
       [&](const PacoteDados& p) { EXPECT_EQ(condicao(p), "x\x01y\x1Fz\tw"); }},
      {"nomes de atributo do FIELD em qualquer caixa, quebras de linha e recuo",
       "<?xml version=\"1.0\"?>\r\n<DATAPACKET Version=\"2.0\">\r\n  <METADATA>\r\n    <FIELDS>\r\n"
       "      <FIELD ATTRNAME=\"campo\" FieldType=\"string\" width=\"25\"/>\r\n"
       "      <FIELD AttrName=\"Condicao\" fieldtype=\"string\" width=\"1000\"/>\r\n"
       "    </FIELDS>\r\n    <PARAMS/>\r\n  </METADATA>\r\n  <ROWDATA>\r\n"
       "    <ROW CAMPO=\"a\" condicao=\"b\"/>\r\n  </ROWDATA>\r\n</DATAPACKET>\r\n",
       [&](const PacoteDados& p) { EXPECT_EQ(condicao(p), "b"); }},
      {"PARAMS com registro de alterações e filhos PARAM, e um </PARAMS> solto",
       Pacote(kCamposTexto, "<ROW CAMPO=\"a\" CONDICAO=\"b\"/>",
              "<PARAMS CHANGE_LOG=\"1 0 4\" LCID=\"1046\"><PARAM Name=\"X\" Value=\"1\"/></PARAMS>"
              "</PARAMS>"),
       [&](const PacoteDados& p) { EXPECT_EQ(condicao(p), "b"); }},
      {"PARAMS vazio seguido de </PARAMS> solto",
       Pacote(kCamposTexto, "<ROW CAMPO=\"a\"/>", "<PARAMS DEFAULT_ORDER=\"13\"/></PARAMS>"),
       [&](const PacoteDados& p) { EXPECT_EQ(p.linhas.size(), 1u); }},
      {"nulo, vazio e inteiro vazio",
       Pacote(kCamposTexto, "<ROW CAMPO=\"\" COLUNA=\"\"/><ROW COLUNA=\"-12\"/>"),
       [&](const PacoteDados& p) {
         // An empty attribute gives an empty string for a string column but null for an integer
         // column; an absent attribute gives null.
         ASSERT_EQ(p.linhas.size(), 2u);
         EXPECT_EQ(p.linhas[0].campo, std::optional<std::string>(""));
         EXPECT_EQ(p.linhas[0].condicao, std::nullopt);
         EXPECT_EQ(p.linhas[0].coluna, std::nullopt);
         EXPECT_EQ(p.linhas[1].campo, std::nullopt);
         EXPECT_EQ(p.linhas[1].coluna, -12);
       }},
      {"coluna desconhecida descartada, colunas ausentes anotadas",
       Pacote("<FIELD attrname=\"CAMPO\" fieldtype=\"string\" WIDTH=\"25\"/>"
              "<FIELD attrname=\"VELHA\" fieldtype=\"string\" WIDTH=\"9\"/>",
              "<ROW CAMPO=\"a\" VELHA=\"v\" CONDICAO=\"sem FIELD\"/>"),
       [&](const PacoteDados& p) {
         // VELHA is dropped as unknown, and CONDICAO appears in a ROW without a FIELD, so it is
         // not a column and its value is ignored.
         EXPECT_TRUE(p.TemColuna(ColunaTabela::Campo));
         EXPECT_FALSE(p.TemColuna(ColunaTabela::Condicao));
         EXPECT_FALSE(p.TemColuna(ColunaTabela::PosIni));
         EXPECT_EQ(p.linhas.at(0).condicao, std::nullopt);
       }},
  };
  for (const CasoLeitura& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // A failure in one case is reported and the loop goes on, so one broken case does not hide the
    // others.
    try {
      caso.confere(LePacoteDados(caso.bytes, "x"));
    } catch (const Falha& f) {
      ADD_FAILURE() << f.what();
    }
  }
}

TEST(PacoteDados, RecusaComMensagemQueDizOndeEPorque) {
  struct Caso {
    std::string bytes;
    std::string trecho;
  };
  std::string catalogo = LeArquivo(kFixtures / "catalogo.xml");
  std::vector<Caso> casos = {
      {"", "vazio"},
      {catalogo.substr(0, 5000),
       "o arquivo termina antes do fim do pacote (arquivo truncado?) na linha 1, coluna 5000"},
      {Pacote(kCamposTexto, "<ROW CAMPO=\"a\" <ROW/>"),
       "marca de abertura malformada na linha 1, coluna 294"},
      {"<a>\n<b></a>", "na linha 2, coluna 6"},
      {"<html><body/></html>", "falta o elemento DATAPACKET"},
      {"<DATAPACKET Version=\"2.0\"><ROWDATA/></DATAPACKET>", "falta o elemento METADATA"},
      {Pacote(kCamposTexto, "<ROW COLUNA=\"1a\"/>"),
       "no registro 1, o valor '1a' da coluna COLUNA não é um número inteiro"_cp.data()},
      {Pacote(kCamposTexto, "<ROW/><ROW COLUNA=\"99999999999\"/>"), "no registro 2"},
      {Pacote(kCamposTexto, "<ROW RowState=\"x\"/>"), "RowState 'x'"},
      {Pacote(std::string(kCamposTexto) + "<FIELD attrname=\"campo\" fieldtype=\"string\"/>", ""),
       "a coluna campo está declarada duas vezes"_cp.data()},
      {Pacote(kCamposTexto, "", "<PARAMS DATASET_DELTA=\"1\"/>"),
       "pacote de alterações (DATASET_DELTA)"_cp.data()},
      // Malformed: which value, which table, which row would count is left unsaid.
      {Pacote(kCamposTexto, "<ROW CAMPO=\"a\" COLUNA=\"1\" campo=\"b\"/>"),
       "o elemento ROW tem o atributo CAMPO repetido"},
      {Pacote(std::string(kCamposTexto) + "<FIELD attrname=\"X\" attrname=\"CAMPO\"/>", ""),
       "o elemento FIELD tem o atributo ATTRNAME repetido"},
      {Pacote(kCamposTexto, "<ROW CAMPO=\"a\"/>") + Pacote(kCamposTexto, "<ROW CAMPO=\"b\"/>"),
       "há um segundo elemento DATAPACKET depois do pacote"_cp.data()},
      {Pacote(kCamposTexto, "<ROW CAMPO=\"a\"/>") + "<DATAPACKET/>",
       "há um segundo elemento DATAPACKET"_cp.data()},
      {Pacote(kCamposTexto, "<ROW CAMPO=\"a\"><ROW CAMPO=\"b\"/></ROW>"),
       "o registro 1 contém o elemento ROW"_cp.data()},
      // Two current rows of one field, however its name is written; a superseded or deleted
      // version of the row does not count.
      {Pacote(kCamposTexto,
              "<ROW RowState=\"1\" CAMPO=\"mvtmp_ramo\"/><ROW CAMPO=\"mvtmp_ramo\"/>"
              "<ROW RowState=\"2\" CAMPO=\"mvtmp_ramo\"/><ROW CAMPO=\"MVTMP_RAMO \"/>"),
       "não pode ser carregado: o campo MVTMP_RAMO  está em dois registros (2 e 4)"_cp.data()},
  };
  for (const Caso& caso : casos) {
    std::string mensagem = Falhou(caso.bytes);
    // Falhou passes the name 'P/x.xml', and every message must quote it.
    EXPECT_NE(mensagem.find("'P/x.xml'"), std::string::npos) << mensagem;
    EXPECT_NE(mensagem.find(caso.trecho), std::string::npos) << mensagem;
  }
}

TEST(PacoteDados, TodoArquivoTruncadoERecusado) {
  std::string pacote = LeArquivo(kFixtures / "registro_alteracoes.xml");
  // Every proper prefix of a valid packet, from empty to one byte short, must be refused, never
  // read as a shorter table.
  for (std::size_t n = 0; n < pacote.size(); ++n) {
    ASSERT_NE(Falhou(pacote.substr(0, n)), "(leu sem falha)") << n;
  }
}

TEST(PacoteDados, RegistroQueATabelaRecusaNomeiaArquivoERegistro) {
  std::string campos =
      "<FIELD attrname=\"CAMPO\" fieldtype=\"string\"/><FIELD attrname=\"DESCRICAO\" "
      "fieldtype=\"string\"/><FIELD attrname=\"TIPO\" fieldtype=\"string\"/><FIELD "
      "attrname=\"ORDEM\" fieldtype=\"i4\"/><FIELD attrname=\"MANDATORIO\" fieldtype=\"string\"/>";
  std::string linha = "<ROW CAMPO=\"a\" DESCRICAO=\"d\" TIPO=\"t\" ORDEM=\"1\" MANDATORIO=\"S\"/>";
  std::string outra = "<ROW CAMPO=\"b\" DESCRICAO=\"d\" TIPO=\"t\" ORDEM=\"1\" MANDATORIO=\"S\"/>";
  // The leading RowState 2 row still counts in record numbering, so the second row with ORDEM 1 is
  // record 3.
  PacoteDados p = LePacoteDados(Pacote(campos, "<ROW RowState=\"2\"/>" + linha + outra), "y.xml");
  try {
    MontaTabela(p, "y.xml");
    ADD_FAILURE();
  } catch (const FalhaFormato& f) {
    // The table's own refusal is wrapped with the file name and record number.
    EXPECT_EQ(std::string(f.what()),
              "O arquivo 'y.xml' não pode ser carregado: o registro 3 foi recusado (Já existe um "
              "registro com ORDEM 1.)."_cp);
  }
}

TEST(PacoteDados, GravacaoQueFalhaDeixaOArquivoAntigo) {
  teste::PastaProgramaTemporaria pasta;
  std::filesystem::path alvo = pasta() / "a.xml";
  // A valid file is written first so there is an old version to keep.
  GravaTabelaParametrizacao(alvo, TabelaCatalogo());
  std::string antes = LeArquivo(alvo);
  TabelaParametrizacao comNulo;
  LinhaParametrizacao l = LinhaInicialCatalogo(kCatalogo[0]);
  // A NUL inside padrao makes the write fail.
  l.padrao = std::string("a\0b", 3);
  comNulo.Inclui(l);
  EXPECT_THROW(GravaTabelaParametrizacao(alvo, comNulo), Falha);
  // The old contents survive, and the folder still has a single entry, so no leftover file
  // remains.
  EXPECT_EQ(LeArquivo(alvo), antes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace versalto
