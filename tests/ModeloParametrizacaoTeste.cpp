/*
 * Tests the parametrization model against a temporary program folder and a fake interaction that
 * records every dialog call. The model is built over that fake, so each test can check that an
 * operation either succeeds without any dialog or reports through recorded calls. MontaCDS empties
 * the CdsTemp table, and CarregaCDS refills it from the catalogue and leaves P/Temp.xml equal to
 * the catalogue fixture. The tests check the table, that file, listener notifications, failure
 * messages and the grid layout produced by DefineTipo followed by FormataGrid.
 */
#include "model/ModeloParametrizacao.h"

#include <gtest/gtest.h>

#include "apoio/InteracaoFalsa.h"
#include "apoio/MensagemDaFalha.h"
#include "apoio/OuvinteGravador.h"
#include "apoio/PastaProgramaTemporaria.h"
#include "model/CatalogoInicial.h"
#include "model/PacoteDados.h"
#include "support/Arquivos.h"
#include "support/Texto.h"

namespace versalto {
namespace {

// Points at the same fixture folder the packet tests use; catalogo.xml there is the exact byte
// content expected in Temp.xml after a load.
const std::filesystem::path kFixtures = std::filesystem::path(VERSALTO_FIXTURES) / "modelo";

class ModeloParametrizacaoTeste : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the temporary folder and the fake interaction exist
  // before the model that receives the interaction, and they are destroyed after it.
  teste::PastaProgramaTemporaria pasta;
  teste::InteracaoFalsa interacao;
  ModeloParametrizacao modelo{interacao};
};

TEST_F(ModeloParametrizacaoTeste, RecargaDoCatalogoSempreDaOMesmo) {
  std::string catalogo = LeArquivo(kFixtures / "catalogo.xml");
  // A Temp.xml of another structure left by an earlier run.
  GravaArquivoAtomico(pasta() / "Temp.xml", "<outra coisa/>");
  // Three rounds show the reload gives the same result every time: the stale Temp.xml written
  // above and the edit made at the end of each round must both be replaced.
  for (int vez = 0; vez < 3; ++vez) {
    ASSERT_NO_THROW(modelo.MontaCDS());
    // MontaCDS alone leaves the table with no rows; rows come only from CarregaCDS.
    EXPECT_EQ(modelo.CdsTemp().Quantidade(), 0u);
    ASSERT_NO_THROW(modelo.CarregaCDS());
    // Carregando must be back to false once loading has finished.
    EXPECT_FALSE(modelo.Carregando());
    EXPECT_EQ(modelo.CdsTemp(), TabelaCatalogo());
    // The stale file of another structure has been overwritten with the catalogue, byte for byte.
    EXPECT_EQ(LeArquivo(pasta() / "Temp.xml"), catalogo);
    // An edit is forgotten by the next reload.
    LinhaParametrizacao editada = modelo.CdsTemp()[3];
    editada.padrao = "21-TN";
    editada.coluna = 7;
    // Altera replaces the whole row at index 3 with the edited copy, in the live table that the
    // next round reloads.
    modelo.CdsTemp().Altera(3, editada);
  }
  // No round opened a dialog, so a successful reload is silent.
  EXPECT_TRUE(interacao.chamadas.empty());
}

TEST_F(ModeloParametrizacaoTeste, RecargaAvisaUmReinicioPorPasso) {
  teste::OuvinteGravador ouvinte;
  modelo.CdsTemp().AdicionaOuvinte(ouvinte);
  const std::vector<std::string> reinicio{"antes de reiniciar", "reiniciada"};
  modelo.MontaCDS();  // the table emptied
  // Toma returns only what was recorded since its last call; otherwise the second check would see
  // four entries instead of two.
  EXPECT_EQ(ouvinte.Toma(), reinicio);
  modelo.CarregaCDS();  // filled with the catalogue: one reset, not a row at a time
  EXPECT_EQ(ouvinte.Toma(), reinicio);
  // 51 rows, the full initial catalogue.
  EXPECT_EQ(modelo.CdsTemp().Quantidade(), 51u);
  // Detached before the local recorder goes out of scope, while the fixture's model still exists.
  modelo.CdsTemp().RemoveOuvinte(ouvinte);
}

TEST_F(ModeloParametrizacaoTeste, ValoresIniciaisDoCatalogo) {
  modelo.MontaCDS();
  modelo.CarregaCDS();
  const TabelaParametrizacao& t = modelo.CdsTemp();
  // Each row's expected padrao follows from its field name: "Sim" for two fields, the Windows-1252
  // "Não" for the listed ones, "0" for mvtmp_filial, and null for the rest.
  for (std::size_t i = 0; i < t.Quantidade(); ++i) {
    std::string campo = *t[i].campo;
    std::optional<std::string> padrao;
    if (campo == "mvtmp_proprio" || campo == "mvtmp_taxarcfdc") padrao = "Sim";
    // Both the list and the name are wrapped in bars, so "|name|" matches only a whole entry,
    // never a name that is a prefix of another.
    if (ContemTexto("|mvtmp_urbano|mvtmp_pc_ou_vi|mvtmp_ocd|mvtmp_ic|mvtmp_ri|mvtmp_rastreado|"
                    "mvtmp_escolta|mvtmp_veic_mp|",
                    "|" + campo + "|")) {
      // _cp gives the Windows-1252 bytes of the literal, the form the table holds text in.
      padrao = std::string("Não"_cp);
    }
    if (campo == "mvtmp_filial") padrao = "0";
    EXPECT_EQ(t[i].padrao, padrao) << campo;
    EXPECT_EQ(t[i].formato,
              campo == "mvtmp_numero" ? std::optional<std::string>("6-Digitos") : std::nullopt)
        << campo;
    // ORDEM numbers the rows from 1 in table order, e.g. index 0 holds ORDEM 1.
    EXPECT_EQ(*t[i].ordem, static_cast<int32_t>(i + 1));
    // The position, size, record and condition columns start null for every catalogue row.
    for (ColunaTabela c : {ColunaTabela::Registro, ColunaTabela::Coluna, ColunaTabela::PosIni,
                           ColunaTabela::Tamanho, ColunaTabela::Condicao}) {
      EXPECT_TRUE(t[i].EhNulo(c)) << campo;
    }
  }
  // Only index 44 is checked for valorDefault.
  EXPECT_EQ(t[44].valorDefault, std::optional<std::string>("S=Sim"));  // mvtmp_merc_nova
}

TEST_F(ModeloParametrizacaoTeste, FalhasSobemComASuaMensagem) {
  modelo.MontaCDS();
  modelo.CarregaCDS();
  // ORDEM 1 collides with the first catalogue row; the table's own message reaches the caller
  // unchanged, and the row count still being 51 shows the failed insert added nothing.
  EXPECT_EQ(teste::MensagemDaFalha(
                [&] { modelo.IncluiCampo("mvtmp_x", "X", "Inteiro", 1, "N", "", ""); }),
            "Já existe um registro com ORDEM 1."_cp);
  EXPECT_EQ(modelo.CdsTemp().Quantidade(), 51u);

  // P/Temp.xml cannot be written where a folder stands in its way.
  std::filesystem::remove(pasta() / "Temp.xml");
  // The child entry makes Temp.xml a directory that has contents.
  std::filesystem::create_directories(pasta() / "Temp.xml" / "dentro");
  // The failure text must name the file so the person can see which path is blocked.
  std::string falhaTemp = teste::MensagemDaFalha([&] { modelo.MontaCDS(); });
  EXPECT_NE(falhaTemp.find("Temp.xml"), std::string::npos);
  // CarregaCDS fails with the very same message as MontaCDS.
  EXPECT_EQ(teste::MensagemDaFalha([&] { modelo.CarregaCDS(); }), falhaTemp);
  // After both failures the table still holds the catalogue loaded earlier, and Carregando is
  // cleared, so a failed load leaves no half-loaded state.
  EXPECT_EQ(modelo.CdsTemp(), TabelaCatalogo());
  EXPECT_FALSE(modelo.Carregando());
  // MontaCDS and CarregaCDS throw without opening any dialog themselves; dialogs come from
  // RecarregaCatalogo below.
  EXPECT_TRUE(interacao.chamadas.empty());

  // Reloading the catalogue shows each step's failure with its prefix and runs the next step.
  EXPECT_FALSE(modelo.RecarregaCatalogo());
  // Each message is the step's prefix, two carriage returns, then the thrown text.
  EXPECT_EQ(interacao.Mensagens(),
            (std::vector<std::string>{"Erro ao criar tabela: \r\r" + falhaTemp,
                                      "Erro ao carregar dados: \r\r" + falhaTemp}));
  for (const teste::ChamadaInteracao& c : interacao.chamadas) {
    EXPECT_EQ(c.tipo, TipoDialogo::Erro);
  }
  EXPECT_EQ(modelo.CdsTemp(), TabelaCatalogo());
}

TEST_F(ModeloParametrizacaoTeste, GradePorTipoDeArquivo) {
  struct Caso {
    TipoArquivo tipo;
    std::vector<std::string> titulosVisiveis;
  };
  // Each file type shows its own subset of column titles, listed in grid order.
  std::vector<Caso> casos = {
      {TipoArquivo::Simples,
       {"Campo", "Tipo", "Coluna", "Tamanho", "Padrão", "Formato", "Condição", "Default",
        "Observações"}},
      {TipoArquivo::HeaderDetalhe,
       {"Campo", "Tipo", "Registro", "Coluna", "Tamanho", "Padrão", "Formato", "Condição",
        "Default", "Observações"}},
      {TipoArquivo::PlanilhaExcel,
       {"Campo", "Tipo", "Coluna", "Posição Inicial", "Tamanho", "Padrão", "Formato", "Condição",
        "Default", "Observações"}},
      {TipoArquivo::TextoSeparador,
       {"Campo", "Tipo", "Coluna", "Padrão", "Formato", "Condição", "Default", "Observações"}},
  };
  for (const Caso& caso : casos) {
    // FormataGrid runs after each DefineTipo, so the layout checked reflects the new type.
    modelo.DefineTipo(caso.tipo);
    modelo.FormataGrid();
    std::vector<std::string> visiveis;
    for (const ColunaGrade& c : modelo.Grade()) {
      // Titles are held in Windows-1252 and converted to UTF-8 to compare with the literals.
      if (c.visivel) visiveis.push_back(Cp1252ParaUtf8(c.titulo));
      // Only the Registro column under HeaderDetalhe offers a pick list, and its first choice is
      // empty; every other column must have an empty list.
      bool comLista = c.coluna == ColunaTabela::Registro && caso.tipo == TipoArquivo::HeaderDetalhe;
      std::vector<std::string_view> lista;
      if (comLista) lista = {"", "Header", "Detalhe"};
      EXPECT_EQ(c.listaEscolha, lista);
    }
    EXPECT_EQ(visiveis, caso.titulosVisiveis);
  }
  // Widths and read-only flags are checked once, after the last case, TextoSeparador; the layout
  // holds 14 columns, hidden ones included.
  const LayoutGrade& g = modelo.Grade();
  std::vector<int> larguras;
  std::vector<bool> somenteLeitura;
  for (const ColunaGrade& c : g) {
    larguras.push_back(c.largura);
    somenteLeitura.push_back(c.somenteLeitura);
  }
  EXPECT_EQ(larguras,
            (std::vector<int>{0, 200, 90, 60, 50, 150, 74, 120, 150, 150, 150, 750, 0, 0}));
  EXPECT_EQ(somenteLeitura, (std::vector<bool>{false, true, true, false, false, false, false, false,
                                               false, true, true, true, false, false}));
}

}  // namespace
}  // namespace versalto
