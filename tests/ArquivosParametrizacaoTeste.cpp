/*
 * Tests how ModeloParametrizacao lists, loads, checks and saves parametrization files under
 * Layouts/<kind folder> in a temporary program folder, with InteracaoFalsa recording every dialog
 * and answering from a queue. SetUp builds and loads the catalogue table before each case, so
 * every test starts from TabelaCatalogo. Files are written with Escreve, hand-made packets come
 * from Pacote and Campo, and CatalogoCom gives the table a load should produce: the catalogue with
 * some rows changed. Checks compare the held table (CdsTemp), the chosen and table names, the
 * bytes on disk against EscrevePacoteDados, and the dialogs shown.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "apoio/InteracaoFalsa.h"
#include "apoio/MensagemDaFalha.h"
#include "apoio/OuvinteGravador.h"
#include "apoio/PastaProgramaTemporaria.h"
#include "model/CatalogoInicial.h"
#include "model/ModeloParametrizacao.h"
#include "model/PacoteDados.h"
#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

namespace fs = std::filesystem;
const fs::path kFixtures = fs::path(VERSALTO_FIXTURES) / "modelo";

// Makes the parent folders first, so a file can go into a kind folder that does not exist yet;
// binary mode keeps the bytes as given.
void Escreve(const fs::path& caminho, std::string_view bytes) {
  fs::create_directories(caminho.parent_path());
  std::ofstream(caminho, std::ios::binary) << bytes;
}

// Wraps field declarations and ROW elements in a minimal DATAPACKET with empty PARAMS, for packets
// the fixture files do not have.
std::string Pacote(std::string_view campos, std::string_view registros) {
  return "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET "
         "Version=\"2.0\"><METADATA><FIELDS>" +
         std::string(campos) + "</FIELDS><PARAMS/></METADATA><ROWDATA>" + std::string(registros) +
         "</ROWDATA></DATAPACKET>";
}

// Integer columns are declared as i4, all others as string.
std::string Campo(std::string_view nome, bool inteiro = false) {
  return "<FIELD attrname=\"" + std::string(nome) + "\" fieldtype=\"" +
         (inteiro ? "i4" : "string") + "\"/>";
}

// The catalogue with one row changed, as the reconciliation should leave it.
TabelaParametrizacao CatalogoCom(std::function<void(std::vector<LinhaParametrizacao>&)> muda) {
  // The rows are copied, changed by muda, then included one by one into an empty table in the
  // catalogue's order.
  std::vector<LinhaParametrizacao> linhas = TabelaCatalogo().Linhas();
  muda(linhas);
  TabelaParametrizacao t;
  for (auto& l : linhas)
    t.Inclui(l);
  return t;
}

// Indexes the rows by the value of IdCampo, so it relies on the catalogue's rows standing in
// IdCampo order.
LinhaParametrizacao& Linha(std::vector<LinhaParametrizacao>& linhas, IdCampo id) {
  return linhas[static_cast<std::size_t>(id)];
}

class ArquivosParametrizacaoTeste : public ::testing::Test {
 protected:
  // The table is built and then loaded before any listing or choice; without this CdsTemp would
  // not hold the catalogue the tests compare against.
  void SetUp() override {
    modelo.MontaCDS();
    modelo.CarregaCDS();
  }
  // CaminhoDoTexto turns the name's text into a path, which matters for names with Windows-1252
  // bytes such as "Ma\xE7\xE3".
  fs::path Simples(std::string_view nome) const {
    return pasta() / "Layouts" / "Simples" / CaminhoDoTexto(nome);
  }

  // Declared before modelo, as interacao is, so both exist when modelo is constructed from
  // interacao.
  teste::PastaProgramaTemporaria pasta;
  teste::InteracaoFalsa interacao;
  ModeloParametrizacao modelo{interacao};
};

TEST_F(ArquivosParametrizacaoTeste, ListaOsNomesDoTipo) {
  for (const char* nome : {"b.xml", "A.XML", "Teste .xml", "a.xml", "x.xml.xml", "Ma\xE7\xE3.xml",
                           ".oculto.xml", "c.txt", "xml"}) {
    Escreve(Simples(nome), "");
  }
  fs::create_directories(Simples("pasta.xml"));
  Escreve(pasta() / "Layouts" / "Header_Detalhe" / "outro.xml", "");
  modelo.ListaParametrizacoes();
  // The list starts with the empty entry and sorts without regard to letter case; "b.xml" shows as
  // "b" and "x.xml.xml" as "x" while "A.XML" keeps its upper-case extension, and hidden files,
  // other extensions, the folder pasta.xml and the other kind's file are left out.
  EXPECT_EQ(modelo.Arquivos(),
            (std::vector<std::string>{"", "a", "A.XML", "b", "Ma\xE7\xE3", "Teste ", "x"}));
  EXPECT_EQ(modelo.ArquivoEscolhido(), "");
  EXPECT_TRUE(interacao.chamadas.empty());
}

TEST_F(ArquivosParametrizacaoTeste, ListaSemAPastaAvisa) {
  // First with no Layouts folder, then with Layouts but no Texto_com_separador; each call gives
  // one error naming the missing folder.
  modelo.ListaParametrizacoes();
  fs::create_directories(pasta() / "Layouts");
  modelo.DefineTipo(TipoArquivo::TextoSeparador);
  modelo.ListaParametrizacoes();
  // Only the empty entry, which stands for the catalogue.
  EXPECT_EQ(modelo.Arquivos(), std::vector<std::string>{""});
  std::string p = TextoDoCaminho(pasta());
  EXPECT_EQ(interacao.Mensagens(),
            (std::vector<std::string>{
                "Não foi encontrada a pasta '"_cp.data() + p + "/Layouts'.",
                "Não foi encontrada a pasta '"_cp.data() + p + "/Layouts/Texto_com_separador'."}));
  EXPECT_EQ(interacao.chamadas[0].tipo, TipoDialogo::Erro);
}

TEST_F(ArquivosParametrizacaoTeste, EscolherTipoRefazTabelaPastasELista) {
  LinhaParametrizacao editada = modelo.CdsTemp()[0];
  editada.coluna = 9;
  modelo.CdsTemp().Altera(0, editada);
  Escreve(pasta() / "Layouts" / "Header_Detalhe" / "Salva.xml", "");
  // Choosing a kind resets the table to the catalogue, dropping the edit with no question, lists
  // that kind's folder and makes the Registro column visible for Header/Detalhe.
  modelo.EscolheTipo(TipoArquivo::HeaderDetalhe);
  EXPECT_EQ(modelo.Tipo(), TipoArquivo::HeaderDetalhe);
  EXPECT_EQ(modelo.CdsTemp(), TabelaCatalogo());
  EXPECT_EQ(modelo.Arquivos(), (std::vector<std::string>{"", "Salva"}));
  EXPECT_EQ(modelo.Grade()[static_cast<std::size_t>(ColunaTabela::Registro)].visivel, true);

  modelo.EscolheTipo(TipoArquivo::TextoSeparador);
  // A kind whose folder is missing gets it created.
  EXPECT_TRUE(fs::is_directory(pasta() / "Layouts" / "Texto_com_separador"));
  EXPECT_EQ(modelo.Arquivos(), std::vector<std::string>{""});
  EXPECT_TRUE(interacao.chamadas.empty());

  // The kind's folder cannot be made: the failure goes up, after the table was rebuilt.
  Escreve(pasta() / "Layouts" / "Planilha_Excel", "um arquivo no lugar da pasta");
  // A file where the kind's folder should be makes the creation fail with FalhaArquivo, but the
  // table has already been reset by then.
  EXPECT_THROW(modelo.EscolheTipo(TipoArquivo::PlanilhaExcel), FalhaArquivo);
  EXPECT_EQ(modelo.CdsTemp(), TabelaCatalogo());
  EXPECT_TRUE(interacao.chamadas.empty());
}

TEST_F(ArquivosParametrizacaoTeste, EscolherNomeCarregaArquivoAtualizado) {
  Escreve(Simples("Antigo.xml"), LeArquivo(kFixtures / "registro_alteracoes.xml"));
  EXPECT_EQ(modelo.EscolheParametrizacao("Antigo"), ResultadoEscolha::Carregada);
  // The streamed text is only built when the check fails, and then names the first dialog shown.
  EXPECT_TRUE(interacao.chamadas.empty()) << interacao.chamadas[0].texto;
  // The old file, after reconciliation, changes these rows only; the condition keeps its CR LF,
  // tab and backslash.
  TabelaParametrizacao esperada = CatalogoCom([](auto& l) {
    Linha(l, IdCampo::mvtmp_codcliente).coluna = 3;
    Linha(l, IdCampo::mvtmp_codcliente).tamanho = 14;
    Linha(l, IdCampo::mvtmp_numero).posIni = 7;
    Linha(l, IdCampo::mvtmp_ramo).padrao = "21-TN";
    Linha(l, IdCampo::mvtmp_ramo).condicao = "21|TN|21;\r\n32\tx\\y";
    Linha(l, IdCampo::mvtmp_origem).coluna = 38;
    Linha(l, IdCampo::mvtmp_origem).tamanho = 2;
    Linha(l, IdCampo::mvtmp_destino).coluna = 41;
    Linha(l, IdCampo::mvtmp_destino).tamanho = 2;
  });
  EXPECT_EQ(modelo.CdsTemp(), esperada);
  // Loading rewrites the file as the reconciled table, so it ends equal to what a save would
  // write.
  EXPECT_EQ(LeArquivo(Simples("Antigo.xml")), EscrevePacoteDados(esperada));
  EXPECT_EQ(modelo.ArquivoEscolhido(), "Antigo");
}

TEST_F(ArquivosParametrizacaoTeste, CarregarArquivoAvisaUmReinicio) {
  Escreve(Simples("Antigo.xml"), LeArquivo(kFixtures / "registro_alteracoes.xml"));
  teste::OuvinteGravador ouvinte;
  modelo.CdsTemp().AdicionaOuvinte(ouvinte);
  modelo.EscolheParametrizacao("nada");  // refused: the table stays
  // The refused name sends no notification.
  EXPECT_EQ(ouvinte.Toma(), std::vector<std::string>{});
  EXPECT_EQ(modelo.EscolheParametrizacao("Antigo"), ResultadoEscolha::Carregada);
  // A load notifies listeners before and after the table is reset, in that order.
  EXPECT_EQ(ouvinte.Toma(), (std::vector<std::string>{"antes de reiniciar", "reiniciada"}));
  EXPECT_EQ(modelo.CdsTemp()[0].coluna, 3);
  // The listener is local while the table lives in the fixture, so it must be removed before it
  // goes out of scope.
  modelo.CdsTemp().RemoveOuvinte(ouvinte);
}

TEST_F(ArquivosParametrizacaoTeste, EscolherSemArquivoOuVazio) {
  Escreve(Simples("A.XML"), LeArquivo(kFixtures / "catalogo.xml"));
  fs::create_directories(Simples("Pasta.xml"));  // a folder is no parametrization file
  LinhaParametrizacao editada = modelo.CdsTemp()[0];
  editada.coluna = 9;
  modelo.CdsTemp().Altera(0, editada);
  TabelaParametrizacao editadaAntes = modelo.CdsTemp();

  // Refused in turn: the name with its extension, a missing name, a relative path out of the
  // folder, and a folder named Pasta.xml; each shows "Arquivo não encontrado." and keeps the
  // edited table.
  for (const char* nome : {"A.XML", "nada", "../Simples/A", "Pasta"}) {
    EXPECT_EQ(modelo.EscolheParametrizacao(nome), ResultadoEscolha::NaoEncontrada) << nome;
    EXPECT_EQ(modelo.CdsTemp(), editadaAntes) << nome;
  }
  EXPECT_EQ(interacao.Mensagens(),
            std::vector<std::string>(4, "Arquivo não encontrado."_cp.data()));
  EXPECT_EQ(interacao.chamadas[0].tipo, TipoDialogo::Erro);
  // The empty entry (blanks only too) reloads the catalogue without asking.
  EXPECT_EQ(modelo.EscolheParametrizacao(" "), ResultadoEscolha::Catalogo);
  EXPECT_EQ(modelo.CdsTemp(), TabelaCatalogo());
  // Still the four dialogs from above: the catalogue reload added none.
  EXPECT_EQ(interacao.chamadas.size(), 4u);
}

TEST_F(ArquivosParametrizacaoTeste, ArquivoRuimNaoMudaNemTabelaNemArquivo) {
  struct Caso {
    std::string bytes;
    const char* motivo;
  };
  // Each packet is refused for its own reason, and the message must name it: truncated XML, no
  // CAMPO column, two rows of one field, an attribute given twice.
  const Caso casos[] = {
      {LeArquivo(kFixtures / "catalogo.xml").substr(0, 3000), "truncado"},
      // Another table's packet: without CAMPO nothing in it can be matched to the catalogue.
      {Pacote(Campo("NOME") + Campo("VALOR", true), "<ROW NOME=\"x\" VALOR=\"1\"/>"), "CAMPO"},
      // Two rows of one field: which mapping counts is left unsaid, and the file is kept whole.
      {Pacote(Campo("CAMPO") + Campo("COLUNA", true),
              "<ROW CAMPO=\"mvtmp_ramo\" COLUNA=\"3\"/><ROW CAMPO=\"mvtmp_ramo\" COLUNA=\"9\"/>"),
       "o campo mvtmp_ramo"},
      {Pacote(Campo("CAMPO") + Campo("COLUNA", true),
              "<ROW CAMPO=\"mvtmp_ramo\" COLUNA=\"3\" COLUNA=\"9\"/>"),
       "o atributo COLUNA repetido"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.motivo);
    Escreve(Simples("Ruim.xml"), caso.bytes);
    // Loaded twice, once for the exception type and once for its text; the second attempt must
    // still find the file as written.
    EXPECT_THROW(modelo.EscolheParametrizacao("Ruim"), FalhaFormato);
    std::string mensagem = teste::MensagemDaFalha([&] { modelo.EscolheParametrizacao("Ruim"); });
    EXPECT_TRUE(mensagem.starts_with("O arquivo '" + TextoDoCaminho(Simples("Ruim.xml")) + "'"))
        << mensagem;
    EXPECT_NE(mensagem.find(caso.motivo), std::string::npos) << mensagem;
    // The refused file keeps its bytes and the table stays the catalogue from SetUp.
    EXPECT_EQ(LeArquivo(Simples("Ruim.xml")), caso.bytes);
    EXPECT_EQ(modelo.CdsTemp(), TabelaCatalogo());
    // The name chosen goes back to the table's: a save must not put it over the file.
    EXPECT_EQ(modelo.ArquivoEscolhido(), "");
    // ValidaXML, which rewrites a file it accepts, refuses these too and writes nothing.
    EXPECT_THROW(modelo.ValidaXML(Simples("Ruim.xml")), FalhaFormato);
    EXPECT_EQ(LeArquivo(Simples("Ruim.xml")), caso.bytes);
    EXPECT_TRUE(interacao.chamadas.empty());
  }
}

// A broken file chosen after a good one: the table and the name stay those of the good one, so
// "Salvar Parametrização" offers the good name and never writes the held table over the file.
TEST_F(ArquivosParametrizacaoTeste, FalhaAoCarregarDeixaONomeDaTabela) {
  Escreve(Simples("Boa.xml"), LeArquivo(kFixtures / "registro_alteracoes.xml"));
  const std::string quebrado = LeArquivo(kFixtures / "pacote_quebrado.xml");
  Escreve(Simples("Quebrada.xml"), quebrado);
  ASSERT_EQ(modelo.EscolheParametrizacao("Boa"), ResultadoEscolha::Carregada);
  const TabelaParametrizacao boa = modelo.CdsTemp();

  // After the failed load the chosen name, the table's name, the table and the unchanged state are
  // all still those of Boa.
  EXPECT_THROW(modelo.EscolheParametrizacao("Quebrada"), FalhaFormato);
  EXPECT_EQ(modelo.ArquivoEscolhido(), "Boa");
  EXPECT_EQ(modelo.NomeTabela(), "Boa");
  EXPECT_EQ(modelo.CdsTemp(), boa);
  EXPECT_FALSE(modelo.Alterada());
  EXPECT_EQ(LeArquivo(Simples("Quebrada.xml")), quebrado);
  // A name with no file leaves the table's name too.
  modelo.EscolheParametrizacao("Sumiu");
  EXPECT_EQ(modelo.ArquivoEscolhido(), "Boa");
}

TEST_F(ArquivosParametrizacaoTeste, AlteradaAteSalvarCarregarOuRefazer) {
  auto altera = [&](int32_t coluna) {
    LinhaParametrizacao l = modelo.CdsTemp()[0];
    l.coluna = coluna;
    modelo.CdsTemp().Altera(0, l);
  };
  EXPECT_FALSE(modelo.Alterada());  // the catalogue just rebuilt
  altera(9);
  EXPECT_TRUE(modelo.Alterada());
  // Saving clears Alterada and gives the table the file's name.
  EXPECT_EQ(modelo.SalvaParametrizacao("Teste"), ResultadoSalvar::Salvo);
  EXPECT_FALSE(modelo.Alterada());
  EXPECT_EQ(modelo.NomeTabela(), "Teste");
  altera(10);
  EXPECT_TRUE(modelo.Alterada());
  altera(9);  // back to what was saved
  // Alterada compares the table with what was last saved or loaded, so undoing an edit by hand
  // clears it.
  EXPECT_FALSE(modelo.Alterada());
  altera(11);
  // Loading Teste brings back the saved column 9 and clears the pending change.
  EXPECT_EQ(modelo.EscolheParametrizacao("Teste"), ResultadoEscolha::Carregada);
  EXPECT_FALSE(modelo.Alterada());
  EXPECT_EQ(modelo.CdsTemp()[0].coluna, 9);
  altera(12);
  // Choosing a kind resets to the catalogue, clears the table's name and leaves nothing pending.
  modelo.EscolheTipo(TipoArquivo::HeaderDetalhe);
  EXPECT_FALSE(modelo.Alterada());
  EXPECT_EQ(modelo.NomeTabela(), "");
}

// The question before the table is replaced: Sim saves (over the table's own file, or through
// the save dialog when it has no name), Não lets the changes go, Esc keeps everything.
TEST_F(ArquivosParametrizacaoTeste, AlteracoesPerguntadasAntesDeSeguir) {
  struct Caso {
    const char* nome;  // the table's name; "" for the catalogue
    int resposta;
    bool dialogoSalva;  // what the save dialog does when it is opened
    bool segue;
    bool salvaNoArquivo;  // the table written over Layouts/Simples/<nome>.xml
    int dialogos;         // times the save dialog was opened
  };
  const Caso casos[] = {
      {"Teste", mrYes, true, true, true, 0},      {"Teste", mrNo, true, true, false, 0},
      {"Teste", mrCancel, true, false, false, 0}, {"", mrYes, true, true, false, 1},
      {"", mrYes, false, false, false, 1},        {"", mrNo, true, true, false, 0},
      {"", mrCancel, true, false, false, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.resposta));
    // Each case starts from the catalogue with no Layouts folder and, when it has a name, saves as
    // Teste first, so the question's text and the file written depend on c.nome.
    modelo.EscolheParametrizacao("");
    fs::remove_all(pasta() / "Layouts");
    if (*c.nome != '\0') {
      ASSERT_EQ(modelo.SalvaParametrizacao(c.nome), ResultadoSalvar::Salvo);
    }
    const std::string antes = *c.nome != '\0' ? LeArquivo(Simples("Teste.xml")) : "";
    LinhaParametrizacao l = modelo.CdsTemp()[1];
    l.padrao = "X1";
    modelo.CdsTemp().Altera(1, l);
    const TabelaParametrizacao alterada = modelo.CdsTemp();
    interacao.chamadas.clear();
    // One queued answer for the single question ResolveAlteracoes asks.
    interacao.respostas = {c.resposta};
    int dialogos = 0;
    // The callback stands for the save dialog and counts its openings; it is opened only for Sim
    // on a table with no name, and a false return makes ResolveAlteracoes return false.
    EXPECT_EQ(modelo.ResolveAlteracoes([&] {
      ++dialogos;
      return c.dialogoSalva;
    }),
              c.segue);
    EXPECT_EQ(dialogos, c.dialogos);
    ASSERT_EQ(interacao.chamadas.size(), 1u);
    EXPECT_EQ(interacao.chamadas[0].tipo, TipoDialogo::Pergunta);
    EXPECT_EQ(interacao.chamadas[0].botoes, BotoesDialogo::SimNaoCancelar);
    EXPECT_EQ(interacao.chamadas[0].texto,
              std::string(*c.nome != '\0' ? "A parametrização Teste foi alterada"_cp
                                          : "A parametrização foi alterada"_cp) +
                  std::string(" e não foi salva.\r\rDeseja salvá-la?\r\r(Esc volta sem salvar "
                              "nem descartar.)"_cp));
    EXPECT_EQ(modelo.CdsTemp(), alterada);  // never dropped here: the caller replaces it
    // Sim on a named table writes the changed table over its file and clears Alterada; for a named
    // table otherwise the file keeps its old bytes and the change stays pending.
    if (c.salvaNoArquivo) {
      EXPECT_EQ(LeArquivo(Simples("Teste.xml")), EscrevePacoteDados(alterada));
      EXPECT_FALSE(modelo.Alterada());
    } else if (*c.nome != '\0') {
      EXPECT_EQ(LeArquivo(Simples("Teste.xml")), antes);
      EXPECT_TRUE(modelo.Alterada());
    }
  }
  // Nothing changed: nothing asked.
  modelo.EscolheParametrizacao("");
  interacao.chamadas.clear();
  EXPECT_TRUE(modelo.ResolveAlteracoes([] { return false; }));
  EXPECT_TRUE(interacao.chamadas.empty());
}

TEST_F(ArquivosParametrizacaoTeste, ReconciliacaoComOCatalogo) {
  std::string todas;
  // One field per kColunas entry, typed by its inteiro flag, so the packets below declare a full
  // table.
  for (const DefinicaoColuna& d : kColunas)
    todas += Campo(d.nome, d.inteiro);
  struct Caso {
    const char* regra;
    std::string pacote;
    std::function<void(std::vector<LinhaParametrizacao>&)> muda;
  };
  // Rules checked: CAMPO matched without regard to case; a declared column absent from the row
  // clears the catalogue value; a column the FIELDS do not declare keeps the catalogue value even
  // if the row gives it; the seven mapping columns come from the file; every other column comes
  // from the catalogue; rows with an unknown CAMPO or none are dropped.
  std::vector<Caso> casos = {
      {"CAMPO sem distinção de caixa",
       Pacote(todas, "<ROW CAMPO=\"MVTMP_Ramo\" PADRAO=\"21-TN\"/>"),
       [](auto& l) { Linha(l, IdCampo::mvtmp_ramo).padrao = "21-TN"; }},
      {"coluna presente sem valor esvazia o valor inicial",
       Pacote(todas, "<ROW CAMPO=\"mvtmp_urbano\" COLUNA=\"4\"/>"),
       [](auto& l) {
         // PADRAO is declared but missing from the row, so the catalogue default is cleared.
         Linha(l, IdCampo::mvtmp_urbano).padrao.reset();
         Linha(l, IdCampo::mvtmp_urbano).coluna = 4;
       }},
      {"coluna que o arquivo não tem fica com o valor inicial",
       Pacote(Campo("CAMPO") + Campo("COLUNA", true) + Campo("TAMANHO", true),
              "<ROW CAMPO=\"mvtmp_urbano\" COLUNA=\"4\" PADRAO=\"Sim\" POSINI=\"2\"/>"),
       [](auto& l) { Linha(l, IdCampo::mvtmp_urbano).coluna = 4; }},
      {"as sete colunas de mapeamento vêm do arquivo",
       Pacote(todas,
              "<ROW CAMPO=\"mvtmp_placa\" REGISTRO=\"Header\" COLUNA=\"1\" POSINI=\"2\" "
              "TAMANHO=\"3\" PADRAO=\"ABC1234 \" FORMATO=\"F\" CONDICAO=\"=|a|b\"/>"),
       [](auto& l) {
         LinhaParametrizacao& p = Linha(l, IdCampo::mvtmp_placa);
         p.registro = "Header";
         p.coluna = 1;
         p.posIni = 2;
         p.tamanho = 3;
         // The trailing blank of "ABC1234 " is dropped.
         p.padrao = "ABC1234";
         p.formato = "F";
         p.condicao = "=|a|b";
       }},
      {"as demais colunas e as desconhecidas são do catálogo",
       Pacote(todas + Campo("EXTRA"),
              "<ROW CAMPO=\"mvtmp_ramo\" DESCRICAO=\"Outra\" TIPO=\"Data\" DEFAULT=\"d\" "
              "OBSERVACAO=\"o\" ORDEM=\"50\" MANDATORIO=\"N\" EXTRA=\"e\"/>"),
       [](auto&) {}},
      {"campo que o catálogo não tem é descartado",
       Pacote(todas, "<ROW CAMPO=\"mvtmp_antigo\" COLUNA=\"1\"/><ROW COLUNA=\"2\"/>"),
       [](auto&) {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.regra);
    Escreve(Simples("R.xml"), caso.pacote);
    // ValidaXML rewrites the file as the reconciled table, so its bytes are compared with that
    // table written anew.
    modelo.ValidaXML(Simples("R.xml"));
    TabelaParametrizacao esperada = CatalogoCom(caso.muda);
    EXPECT_EQ(LeArquivo(Simples("R.xml")), EscrevePacoteDados(esperada));
  }
  EXPECT_TRUE(interacao.chamadas.empty());
}

TEST_F(ArquivosParametrizacaoTeste, SalvaNaPastaDoTipoERecarrega) {
  modelo.DefineTipo(TipoArquivo::HeaderDetalhe);
  LinhaParametrizacao editada = modelo.CdsTemp()[2];
  editada.registro = "Detalhe";
  editada.coluna = 12;
  modelo.CdsTemp().Altera(2, editada);
  TabelaParametrizacao salva = modelo.CdsTemp();

  // The trailing blank of "Teste " is kept in the file name, the listing and the chosen name.
  EXPECT_EQ(modelo.SalvaParametrizacao("Teste "), ResultadoSalvar::Salvo);
  fs::path arquivo = pasta() / "Layouts" / "Header_Detalhe" / "Teste .xml";
  EXPECT_EQ(LeArquivo(arquivo), EscrevePacoteDados(salva));
  EXPECT_EQ(modelo.Arquivos(), (std::vector<std::string>{"", "Teste "}));
  EXPECT_EQ(modelo.ArquivoEscolhido(), "Teste ");
  EXPECT_EQ(modelo.CdsTemp(), salva);
  EXPECT_TRUE(interacao.chamadas.empty());
}

TEST_F(ArquivosParametrizacaoTeste, NomeExistentePerguntaAntesDeSobrepor) {
  Escreve(Simples("Teste.xml"), "antigo");
  // The save as "TESTE" asks nothing, since only Teste.xml exists; the two answers go to the two
  // saves as "Teste": Não, then Sim.
  interacao.respostas = {mrNo, mrYes};
  EXPECT_EQ(modelo.SalvaParametrizacao("TESTE"), ResultadoSalvar::Salvo);  // another file here
  EXPECT_EQ(modelo.SalvaParametrizacao("Teste"), ResultadoSalvar::NaoSobrepor);
  EXPECT_EQ(LeArquivo(Simples("Teste.xml")), "antigo");
  EXPECT_EQ(modelo.SalvaParametrizacao("Teste"), ResultadoSalvar::Salvo);
  EXPECT_EQ(LeArquivo(Simples("Teste.xml")), EscrevePacoteDados(TabelaCatalogo()));
  // Of the names equal but for letter case, the one just saved is selected.
  EXPECT_EQ(modelo.Arquivos(), (std::vector<std::string>{"", "TESTE", "Teste"}));
  EXPECT_EQ(modelo.ArquivoEscolhido(), "Teste");

  ASSERT_EQ(interacao.chamadas.size(), 2u);
  for (const teste::ChamadaInteracao& c : interacao.chamadas) {
    EXPECT_EQ(c.metodo, "Pergunta");
    EXPECT_EQ(c.texto, "O nome informado já existe.\r\rDeseja sobrepor?"_cp);
    EXPECT_EQ(c.tipo, TipoDialogo::Pergunta);
    EXPECT_EQ(c.botoes, BotoesDialogo::SimNao);
  }
}

TEST_F(ArquivosParametrizacaoTeste, NomeInvalidoERecusado) {
  fs::remove_all(pasta() / "Layouts");
  // Refused: empty, blanks only, either path separator, "." and "..", and any name holding "..".
  for (const char* nome : {"", "   ", "../fora", "a/b", "a\\b", "..", ".", "a..b"}) {
    EXPECT_EQ(modelo.SalvaParametrizacao(nome), ResultadoSalvar::NomeInvalido) << nome;
  }
  for (const teste::ChamadaInteracao& c : interacao.chamadas) {
    EXPECT_EQ(c.texto, "Digite um nome válido."_cp);
    EXPECT_EQ(c.tipo, TipoDialogo::Informacao);
  }
  EXPECT_EQ(interacao.chamadas.size(), 8u);
  // The folders are made before the name is looked at; nothing is written anywhere.
  EXPECT_TRUE(fs::is_directory(pasta() / "Layouts" / "Simples"));
  EXPECT_TRUE(fs::is_empty(pasta() / "Layouts" / "Simples"));
  // Counting the program folder's entries checks that no file landed beside Layouts.
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta()), fs::directory_iterator()), 2);
}

TEST_F(ArquivosParametrizacaoTeste, FalhaAoGravarSobeEDeixaOQueHavia) {
  fs::create_directories(Simples("Pasta.xml") / "dentro");
  // A folder with content at the target path makes the write fail with FalhaArquivo.
  EXPECT_THROW(modelo.SalvaParametrizacao("Pasta"), FalhaArquivo);
  // A folder in the way is no existing file: nothing is asked before the write fails.
  EXPECT_TRUE(interacao.chamadas.empty());
  // The folder and its content remain, and the held table is still the catalogue.
  EXPECT_TRUE(fs::is_directory(Simples("Pasta.xml") / "dentro"));
  EXPECT_EQ(modelo.CdsTemp(), TabelaCatalogo());
}

}  // namespace
}  // namespace versalto
