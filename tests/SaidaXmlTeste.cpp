#include "output/SaidaXml.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "apoio/NomesNaPasta.h"
#include "apoio/RegistroSaida.h"
#include "support/PastasPrograma.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;
using teste::RegistroCompleto;

// A record as validated for the XML output (dates YYYY-MM-DD, times HH:MM:SS, decimals as read).
EstadoRegistro RegistroXml() {
  EstadoRegistro r = RegistroCompleto();
  r.Valor(IdCampo::mvtmp_data_emissao) = "2024-03-25";
  r.Valor(IdCampo::mvtmp_data_embarque) = "2024-03-26";
  r.Valor(IdCampo::mvtmp_hora_embarque) = "08:30:00";
  r.Valor(IdCampo::mvtmp_valor_merc) = "15234,5";
  r.Valor(IdCampo::mvtmp_vl_container) = "1,1";
  r.Valor(IdCampo::mvtmp_vl_acessorios) = "2,2";
  r.Valor(IdCampo::mvtmp_avarias) = "3,3";
  r.Valor(IdCampo::mvtmp_despesas) = "4,4";
  r.Valor(IdCampo::mvtmp_impostos) = "5,5";
  r.Valor(IdCampo::mvtmp_frete) = "6,6";
  r.Valor(IdCampo::mvtmp_uf_front) = "PR";
  r.Valor(IdCampo::mvtmp_cd_pais_rem) = "BR";
  r.Valor(IdCampo::mvtmp_cd_pais_dest) = "AR";
  r.Valor(IdCampo::mvtmp_ocd) = "S";
  return r;
}

TEST(SaidaXml, CodigosDeTipoDeDocumentoERamo) {
  for (auto [valor, esperado] : {std::pair{"2", "99"},
                                 {"4", "97"},
                                 {"3", "95"},
                                 {"5", "95"},
                                 {"8", "95"},
                                 {"", "95"},
                                 {" 2", "95"}}) {
    EXPECT_EQ(TipoDocXml(valor), esperado) << valor;
  }
  for (auto [valor, esperado] : {std::pair{"56", "RCAC"},
                                 {"52", "RCTAC"},
                                 {"54", "RCTRC"},
                                 {"95", "RCTAMB"},
                                 {"96", "TRAMB"},
                                 {"21", ""},
                                 {"32", ""},
                                 {"38", ""},
                                 {"55", ""},
                                 {"", ""}}) {
    EXPECT_EQ(RamoXml(valor), esperado) << valor;
  }
}

TEST(SaidaXml, PlacaENumerosFiscais) {
  for (auto [valor, esperado] : {std::pair{"ABC1234", "ABC-1234"},
                                 {"ABC-1234", "ABC-1234"},
                                 {"ABC12", "ABC-12"},
                                 {"ABC1D23", "ABC-1D23"},
                                 {"", "-"}}) {
    EXPECT_EQ(PlacaXml(valor), esperado) << valor;
  }
  for (auto [valor, esperado] : {std::pair{"012345678000190", "12345678000190"},
                                 {"12345678901", "00012345678901"},
                                 {"12345678000190", "12345678000190"},
                                 {"1,23456789012346E16", "1,234567890123"},
                                 {"", "00000000000000"}}) {
    EXPECT_EQ(CnpjXml(valor), esperado) << valor;
  }
}

TEST(SaidaXml, QuarentaMarcadoresSubstituidos) {
  const std::string modelo =
      "[TpDoc]|[Serie]|[Numero]|[DtEmiss]|[tpTRansp]|[cdMunIni]|[UfIni]|[cdMunFim]|[UfFim]\n"
      "[Obs]|[MercEsp]|[PlacaVeic]|[TranpProprio]|[RgMotorista]|[CpfMotorista]|[CodMotorista]\n"
      "[txRCFDC]|[MercNova]|[dtEmb]|[Escolta]|[Rastreado]|[OCD]|[IC]|[RI]|[MeiosProprios]\n"
      "[Ramo]|[PercCompl]|[UFFONTEIRA]|[ValorContainer]|[ValorAcessorio]|[ValorAvarias]\n"
      "[ValorDespesas]|[Impostos]|[Frete]|[Filial]|[CnpjEmis]|[PaisRem]|[PaisDest]\n"
      "[valorCarga]|[RespSeg]";
  EXPECT_EQ(PreencheModeloXml(modelo, RegistroXml()),
            "99|1|4521|2024-03-25|1|3550308|SP|3304557|RJ\r\n"
            "CARGA FRAGIL|1|ABC-1D23|S|MG1234567|12345678909|LIB998877\r\n"
            "S|S|2024-03-26T08:30:00|N|S|S|||S\r\n"
            "RCTRC||PR|1.1|2.2|3.3\r\n"
            "4.4|5.5|6.6|001|12345678000190|BR|AR\r\n"
            "15234.5|98765432000155\r\n");
}

TEST(SaidaXml, ValoresDerivados) {
  struct Caso {
    IdCampo campo;
    const char* valor;
    const char* marcador;
    const char* esperado;
  };
  const Caso casos[] = {
      {IdCampo::mvtmp_ocd, "N", "[OCD]", ""},
      {IdCampo::mvtmp_ocd, " N ", "[OCD]", ""},
      {IdCampo::mvtmp_ocd, "", "[OCD]", ""},
      {IdCampo::mvtmp_proprio, "", "[MeiosProprios]|[TranpProprio]", "N|"},
      {IdCampo::mvtmp_proprio, " ", "[MeiosProprios]", "N"},
      {IdCampo::mvtmp_hora_embarque, "", "[dtEmb]", "2024-03-26"},
      {IdCampo::mvtmp_data_embarque, "      ", "[dtEmb]", "2024-03-25"},
      {IdCampo::mvtmp_pc_tipo_transp, "1", "[PercCompl]", "1;SP;RJ"},
      {IdCampo::mvtmp_pc_origem, " ", "[PercCompl]", ""},
      {IdCampo::mvtmp_valor_merc, "1234,56", "[valorCarga]", "1234.56"},
      {IdCampo::mvtmp_valor_merc, "1.234,56", "[valorCarga]", "1.234.56"},
  };
  for (const Caso& c : casos) {
    EstadoRegistro r = RegistroXml();
    r.Valor(IdCampo::mvtmp_pc_origem) = "SP";
    r.Valor(IdCampo::mvtmp_pc_destino) = "RJ";
    r.Valor(c.campo) = c.valor;
    EXPECT_EQ(PreencheModeloXml(c.marcador, r), std::string(c.esperado) + "\r\n")
        << NomeCampo(c.campo) << " [" << c.valor << "]";
  }
}

TEST(SaidaXml, ValoresEscapadosNuncaQuebramODocumento) {
  EstadoRegistro r = RegistroXml();
  r.Valor(IdCampo::mvtmp_obser) = "A&B <x> \"q\" 'a'";
  r.Valor(IdCampo::mvtmp_serie) = "</Serie><Injetado/>";
  EXPECT_EQ(PreencheModeloXml("<Obs a=\"[Obs]\">[Serie]</Obs>", r),
            "<Obs a=\"A&amp;B &lt;x&gt; &quot;q&quot; &apos;a&apos;\">"
            "&lt;/Serie&gt;&lt;Injetado/&gt;</Obs>\r\n");
  r.Valor(IdCampo::mvtmp_obser) = std::string(
      "a\x01"
      "b\x1F\tc\0d",
      8);
  EXPECT_EQ(PreencheModeloXml("<o>[Obs]</o>", r), "<o>a b \tc d</o>\r\n");
}

TEST(SaidaXml, ModeloComMarcadorRepetidoSemMarcadorEQuebrasDeLinha) {
  EstadoRegistro r = RegistroXml();
  EXPECT_EQ(PreencheModeloXml("[Numero]-[Numero]", r), "4521-4521\r\n");
  EXPECT_EQ(PreencheModeloXml("<?xml version=\"1.0\"?>\r\n<a>[x]</a>", r),
            "<?xml version=\"1.0\"?>\r\n<a>[x]</a>\r\n");
  EXPECT_EQ(PreencheModeloXml("a\nb\rc\r\n", r), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(PreencheModeloXml("", r), "");
  // A value holding a line break gives lines of its own.
  r.Valor(IdCampo::mvtmp_obser) = "um\ndois";
  EXPECT_EQ(PreencheModeloXml("<o>[Obs]</o>", r), "<o>um\r\ndois</o>\r\n");
  // Replacements run in order over the text left by the earlier ones.
  r.Valor(IdCampo::mvtmp_obser) = "[Filial]";
  EXPECT_EQ(PreencheModeloXml("[Obs]", r), "001\r\n");
}

TEST(SaidaXml, NomeDoDocumento) {
  DataHora instante{{2024, 3, 25}, {14, 30, 5}};
  EXPECT_EQ(NomeDocumentoXml(instante, 5), "Versalto_250324_143005_005.XML");
  EXPECT_EQ(NomeDocumentoXml(instante, 998), "Versalto_250324_143005_998.XML");
}

class GeraRegistroXmlTeste : public ::testing::Test {
 protected:
  GeraRegistroXmlTeste() {
    std::filesystem::create_directories(maquina.raiz / "cnv");
    std::ofstream(maquina.pasta / "template_xml_outros.txt", std::ios::binary)
        << "<doc n=\"[Numero]\" ramo=\"[Ramo]\"/>\n";
  }

  std::vector<std::string> Documentos() const { return teste::NomesNaPasta(maquina.raiz / "cnv"); }

  AmbienteMaquina maquina;
  EstadoExecucao execucao;
};

TEST_F(GeraRegistroXmlTeste, DocumentoDoRegistroValidoGravadoNaHora) {
  GeraRegistroXml(RegistroXml(), execucao);
  EXPECT_EQ(execucao.totalRegistros, 1);
  EXPECT_EQ(execucao.registrosValidos, 1);
  EXPECT_EQ(execucao.sequenciaXml, 1);
  EXPECT_EQ(execucao.nomeArquivoSaida, "Versalto_110425_102030_001.XML");
  EXPECT_EQ(execucao.caminhoSaida, maquina.pasta.string() + "/../cnv/" + execucao.nomeArquivoSaida);
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / execucao.nomeArquivoSaida),
            "<doc n=\"4521\" ramo=\"RCTRC\"/>\r\n");
  EXPECT_FALSE(execucao.arquivoGerado);
}

TEST_F(GeraRegistroXmlTeste, RegistrosComErroEIgnoradosNaoGeramDocumento) {
  EstadoRegistro comErro = RegistroXml();
  comErro.erros = "Linha 1:\rDocumento 4521 - Ramo - Campo vazio.";
  EstadoRegistro ignorado = RegistroXml();
  ignorado.erros = "Linha 2:\rDocumento 12A - Ramo - Campo vazio.";
  ignorado.numeroDocumento = "12A";
  GeraRegistroXml(comErro, execucao);
  GeraRegistroXml(ignorado, execucao);
  GeraRegistroXml(comErro, execucao);
  EXPECT_EQ(execucao.totalRegistros, 3);
  EXPECT_EQ(execucao.registrosComErro, 2);
  EXPECT_EQ(execucao.registrosIgnorados, 1);
  EXPECT_EQ(execucao.listaErros, (std::vector<std::string>{comErro.erros, "", comErro.erros}));
  EXPECT_TRUE(Documentos().empty());
  EXPECT_EQ(execucao.sequenciaXml, 0);
}

// After 998 comes 1, in the next second's name even when the clock has not reached it, so that
// the names sort in the order the documents were written.
TEST_F(GeraRegistroXmlTeste, SequenciaVaiDe998ParaUmNoSegundoSeguinte) {
  execucao.sequenciaXml = 997;
  GeraRegistroXml(RegistroXml(), execucao);
  EXPECT_EQ(execucao.nomeArquivoSaida, "Versalto_110425_102030_998.XML");
  GeraRegistroXml(RegistroXml(), execucao);
  EXPECT_EQ(execucao.nomeArquivoSaida, "Versalto_110425_102031_001.XML");
  EXPECT_EQ(execucao.sequenciaXml, 1);
}

// A run never waits for the clock: with the clock standing still, 2,000 documents, named in
// batches, take the names of three seconds, unique and sorting in the order they were written.
// A writer that waited for the next second would read the clock without end, and the clock gives
// up.
TEST_F(GeraRegistroXmlTeste, MilharesDeDocumentosSemEsperarORelogio) {
  int leituras = 0;
  DefineRelogio([&] {
    if (++leituras > 100000) throw std::runtime_error("o relógio parou e a gravação esperou");
    return maquina.instante;
  });
  LoteArquivosNovos documentos(PastaSaida(), SerieDocumentosXml(execucao));
  ModeloXml modelo(CaminhoModeloXml(), kMarcadoresXml);
  for (int i = 0; i < 2000; ++i) {
    EstadoRegistro r = RegistroXml();
    r.Valor(IdCampo::mvtmp_numero) = std::to_string(i);
    GeraRegistroXml(r, execucao, documentos, modelo);
  }
  ConcluiDocumentosXml(documentos, execucao);
  ASSERT_EQ(execucao.registrosComErro, 0) << execucao.listaErros.front();
  EXPECT_EQ(execucao.registrosValidos, 2000);
  std::vector<std::string> nomes = Documentos();  // all of them, none replaced, in name order
  ASSERT_EQ(nomes.size(), 2000u);
  EXPECT_EQ(nomes[0], "Versalto_110425_102030_001.XML");
  EXPECT_EQ(nomes[997], "Versalto_110425_102030_998.XML");
  EXPECT_EQ(nomes[998], "Versalto_110425_102031_001.XML");
  EXPECT_EQ(nomes[1996], "Versalto_110425_102032_001.XML");
  EXPECT_EQ(nomes[1999], "Versalto_110425_102032_004.XML");
  EXPECT_EQ(execucao.nomeArquivoSaida, nomes.back());
  // The order of the names is the order the documents were written.
  for (int i = 0; i < 2000; ++i) {
    ASSERT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / nomes[i]),
              "<doc n=\"" + std::to_string(i) + "\" ramo=\"RCTRC\"/>\r\n")
        << nomes[i];
  }
}

// A name taken by a file already there moves the document, and the ones after it, to the next
// second, across midnight and the new year too.
TEST_F(GeraRegistroXmlTeste, NomeTomadoPassaAoSegundoSeguinteSemEsperar) {
  maquina.instante = DataHora{Data{2025, 12, 31}, Hora{23, 59, 59}};
  std::ofstream(maquina.raiz / "cnv" / "Versalto_311225_235959_001.XML") << "anterior";
  GeraRegistroXml(RegistroXml(), execucao);
  EXPECT_EQ(execucao.nomeArquivoSaida, "Versalto_010126_000000_001.XML");
  GeraRegistroXml(RegistroXml(), execucao);
  EXPECT_EQ(execucao.nomeArquivoSaida, "Versalto_010126_000000_002.XML");
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / "Versalto_311225_235959_001.XML"),
            "anterior");
  // A later run, whose sequence starts again, still writes after them.
  execucao.sequenciaXml = 0;
  GeraRegistroXml(RegistroXml(), execucao);
  EXPECT_EQ(execucao.nomeArquivoSaida, "Versalto_010126_000001_001.XML");
}

// A template changed during a run is used from the next record on.
TEST_F(GeraRegistroXmlTeste, ModeloAlteradoValeDoRegistroSeguinte) {
  LoteArquivosNovos documentos(PastaSaida(), SerieDocumentosXml(execucao));
  ModeloXml modelo(CaminhoModeloXml(), kMarcadoresXml);
  GeraRegistroXml(RegistroXml(), execucao, documentos, modelo);
  std::ofstream(maquina.pasta / "template_xml_outros.txt", std::ios::binary) << "[Serie]";
  GeraRegistroXml(RegistroXml(), execucao, documentos, modelo);
  ConcluiDocumentosXml(documentos, execucao);
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / "Versalto_110425_102030_002.XML"),
            "1\r\n");
}

// The template is read again when its size, modification time or identity changed, and only
// then: a rewrite that keeps all three (put back by hand here) is not looked at.
TEST_F(GeraRegistroXmlTeste, ModeloLidoDeNovoSoQuandoOArquivoMuda) {
  const std::filesystem::path caminho = maquina.pasta / "modelo.txt";
  auto grava = [&](std::string_view texto) {
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << texto;
  };
  auto defineInstante = [&](std::time_t segundos) {
    timespec tempos[2] = {{segundos, 0}, {segundos, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, caminho.c_str(), tempos, 0), 0);
  };
  grava("<a/>");
  defineInstante(1'700'000'000);
  ModeloXml modelo(caminho, kMarcadoresXml);
  EXPECT_EQ(modelo.Texto(), "<a/>");

  grava("<b/>");  // same size and time: the text already read stands
  defineInstante(1'700'000'000);
  EXPECT_EQ(modelo.Texto(), "<a/>");

  defineInstante(1'700'000'001);  // a new time
  EXPECT_EQ(modelo.Texto(), "<b/>");

  grava("<cc/>");  // a new size
  defineInstante(1'700'000'001);
  EXPECT_EQ(modelo.Texto(), "<cc/>");

  std::filesystem::remove(caminho);
  try {
    modelo.Texto();
    ADD_FAILURE() << "um modelo sumido foi aceito";
  } catch (const std::exception& falha) {
    EXPECT_NE(std::string_view(falha.what()).find("modelo.txt"), std::string_view::npos);
  }
}

// Filling the pieces of the run's template in one pass gives what replacing the placeholders
// one after the other gives, whatever brackets, placeholder names and line breaks the template
// and the values hold (values that make placeholders of their own included).
TEST_F(GeraRegistroXmlTeste, PecasDoModeloDaoOMesmoDocumento) {
  const std::vector<std::string> partesModelo = {
      "[Serie]", "[Obs]", "[Filial]", "[Numero]", "[",    "]",     "Serie", "Obs",
      "x",       "<a>",   "\r",       "\n",       "\r\n", "[Foo]", "[Ramo]"};
  const std::vector<std::string> partesValor = {"Serie", "[", "]", "Obs", "a&b", "\n", "y", ""};
  std::mt19937 sorteio(20261214);
  auto sorteia = [&](const std::vector<std::string>& partes, int maximo) {
    std::string r;
    for (int n = std::uniform_int_distribution<int>(0, maximo)(sorteio); n > 0; --n) {
      r += partes[std::uniform_int_distribution<std::size_t>(0, partes.size() - 1)(sorteio)];
    }
    return r;
  };
  // Placed first: a value and the brackets around its placeholder making another placeholder.
  const std::vector<std::pair<std::string, std::string>> certos = {
      {"[[Serie]]", "Obs"}, {"<[[Serie]>", "Obs]"}, {"[Se[Numero]", "rie]"}, {"[[Serie]", "Obs"}};
  int porPecas = 0;
  for (int caso = 0; caso < 3000; ++caso) {
    const std::filesystem::path caminho = maquina.pasta / ("modelo_" + std::to_string(caso));
    const bool certo = static_cast<std::size_t>(caso) < certos.size();
    const std::string texto = certo ? certos[caso].first : sorteia(partesModelo, 12);
    std::ofstream(caminho, std::ios::binary) << texto;
    EstadoRegistro r = RegistroXml();
    for (IdCampo id : {IdCampo::mvtmp_serie, IdCampo::mvtmp_obser, IdCampo::mvtmp_filial,
                       IdCampo::mvtmp_numero}) {
      r.Valor(id) = certo ? certos[caso].second : sorteia(partesValor, 3);
    }
    ModeloXml modelo(caminho, kMarcadoresXml);
    modelo.Texto();
    if (modelo.Pecas()) ++porPecas;
    ASSERT_EQ(PreencheModeloXml(modelo, r), PreencheModeloXml(texto, r))
        << "modelo: " << EscapaParaTerminal(texto) << " obs: " << r.Valor(IdCampo::mvtmp_obser);
  }
  EXPECT_GT(porPecas, 300);  // the one-pass way was taken, not only the general one
}

// What keeps a Windows-1252 document from being well-formed XML, or "": a byte that is no
// character of the encoding or a control character XML has no form for (neither of which
// pugixml looks at), a markup error pugixml finds, or another encoding declared.
std::string ProblemaDoDocumento(const std::string& documento) {
  for (std::size_t i = 0; i < documento.size(); ++i) {
    char c = documento[i];
    bool controle = static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n';
    if (controle || !DefinidoEmCp1252(c)) {
      return "byte " + std::to_string(static_cast<unsigned char>(c)) + " em " + std::to_string(i);
    }
  }
  std::string utf8 = Cp1252ParaUtf8(documento);
  pugi::xml_document xml;
  pugi::xml_parse_result lido = xml.load_buffer(
      utf8.data(), utf8.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
  if (!lido) return std::string(lido.description()) + " em " + std::to_string(lido.offset);
  if (std::string_view(xml.first_child().attribute("encoding").value()) != "windows-1252") {
    return "declaração";
  }
  return "";
}

// Every document written is well-formed, whatever the record's values hold: each value goes
// into every placeholder, in attributes and in text.
TEST_F(GeraRegistroXmlTeste, TodoDocumentoGravadoEBemFormado) {
  std::ofstream(maquina.pasta / "template_xml_outros.txt", std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
         "<doc tipo=\"[TpDoc]\" serie=\"[Serie]\" numero=\"[Numero]\" emissao=\"[DtEmiss]\" "
         "transp='[tpTRansp]' ini=\"[cdMunIni]\" uf=\"[UfIni]\" fim=\"[cdMunFim]\" "
         "uffim=\"[UfFim]\" placa=\"[PlacaVeic]\" embarque=\"[dtEmb]\" ramo=\"[Ramo]\">\r\n"
         "<obs>[Obs]</obs><merc>[MercEsp]</merc><proprio>[TranpProprio]</proprio>"
         "<rg>[RgMotorista]</rg><cpf>[CpfMotorista]</cpf><cod>[CodMotorista]</cod>"
         "<tx>[txRCFDC]</tx><nova>[MercNova]</nova><escolta>[Escolta]</escolta>"
         "<rastreado>[Rastreado]</rastreado><ocd>[OCD]</ocd><ic>[IC]</ic><ri>[RI]</ri>"
         "<meios>[MeiosProprios]</meios><pc>[PercCompl]</pc><front>[UFFONTEIRA]</front>\r\n"
         "<valores c=\"[ValorContainer]\" a=\"[ValorAcessorio]\" av=\"[ValorAvarias]\" "
         "d=\"[ValorDespesas]\" i=\"[Impostos]\" f=\"[Frete]\" carga=\"[valorCarga]\"/>\r\n"
         "<filial>[Filial]</filial><cnpj e=\"[CnpjEmis]\" s=\"[RespSeg]\"/>"
         "<paises rem=\"[PaisRem]\" dest=\"[PaisDest]\"/>\r\n"
         "</doc>\r\n";
  struct Caso {
    std::string valor;
    std::string textoLido;  // of <obs>, as an XML reader gives it (UTF-8, line ends as LF)
  };
  const Caso casos[] = {
      {"&<>\"'", "&<>\"'"},
      {"]]>", "]]>"},
      {"<![CDATA[x", "<![CDATA[x"},
      {"<!-- -->", "<!-- -->"},
      {"&amp;&#1;", "&amp;&#1;"},
      {"\x01\x08\x0B\x0C\x1F", "     "},
      {std::string("a\0b", 3), "a b"},
      {"\x81\x8D\x8F\x90\x9D", "     "},
      {"a\x81"
       "b",
       "a b"},
      {"\x80\x9F\xFF\x7F", "\u20AC\u0178\u00FF\x7F"},
      {"x\r\ny\rz\n", "x\ny\nz\n"},
      {"\t", "\t"},
      {"[Numero]", "[Numero]"},
      {"\"[Serie]\"", "\"[Serie]\""},
  };
  for (const Caso& c : casos) {
    EstadoRegistro r = RegistroXml();
    for (std::string& valor : r.valores)
      valor = c.valor;
    GeraRegistroXml(r, execucao);
    ASSERT_EQ(execucao.registrosComErro, 0) << execucao.listaErros.front();
    std::string documento =
        AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / execucao.nomeArquivoSaida);
    EXPECT_EQ(ProblemaDoDocumento(documento), "") << c.valor << "\n" << documento;
    pugi::xml_document xml;
    std::string utf8 = Cp1252ParaUtf8(documento);
    xml.load_buffer(utf8.data(), utf8.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                    pugi::encoding_utf8);
    EXPECT_EQ(std::string(xml.child("doc").child("obs").text().get()), c.textoLido) << c.valor;
  }
  EXPECT_EQ(Documentos().size(), std::size(casos));
}

TEST_F(GeraRegistroXmlTeste, ModeloSumidoContaComoErroDoRegistroDocumentoNaoGravavelPara) {
  std::filesystem::remove(maquina.pasta / "template_xml_outros.txt");
  EstadoRegistro ignorado = RegistroXml();
  ignorado.erros = "Linha 2:\rx";
  ignorado.numeroDocumento = "";
  GeraRegistroXml(RegistroXml(), execucao);
  GeraRegistroXml(ignorado, execucao);
  EXPECT_EQ(execucao.totalRegistros, 2);
  EXPECT_EQ(execucao.registrosComErro, 2);
  EXPECT_EQ(execucao.registrosValidos, 0);
  ASSERT_EQ(execucao.listaErros.size(), 3u);
  EXPECT_NE(execucao.listaErros[0].find("template_xml_outros.txt"), std::string::npos);

  // A document that cannot be written is no error of its record: every later one would fail
  // the same way, so the run is told to stop.
  std::ofstream(maquina.pasta / "template_xml_outros.txt") << "x";
  std::filesystem::remove_all(maquina.raiz / "cnv");
  EXPECT_THROW(GeraRegistroXml(RegistroXml(), execucao), FalhaDocumentoXml);
  EXPECT_EQ(execucao.registrosComErro, 2);
  EXPECT_EQ(execucao.registrosValidos, 0);
  EXPECT_EQ(execucao.listaErros.size(), 3u);
}

TEST_F(GeraRegistroXmlTeste, DocumentoComNomeJaUsadoTomaOSegundoSeguinte) {
  DefineRelogio([this] {
    DataHora agora = maquina.instante;
    ++maquina.instante.hora.segundo;
    return agora;
  });
  std::ofstream(maquina.raiz / "cnv" / "Versalto_110425_102030_001.XML") << "anterior";
  GeraRegistroXml(RegistroXml(), execucao);
  EXPECT_GT(execucao.nomeArquivoSaida, "Versalto_110425_102030_001.XML");
  EXPECT_EQ(execucao.nomeArquivoSaida.substr(execucao.nomeArquivoSaida.size() - 8), "_001.XML");
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / "Versalto_110425_102030_001.XML"),
            "anterior");
  EXPECT_EQ(Documentos().size(), 2u);
}

}  // namespace
}  // namespace versalto
