#include "output/ArquivoNovo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "apoio/NomesNaPasta.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;
using teste::NomesNaPasta;

NomeadorArquivo Nomeador(int numero) {
  return [numero](const DataHora& instante) {
    return "Doc_" + HoraHHNNSS(instante) + "_" + std::to_string(numero) + ".XML";
  };
}

std::vector<std::string> Ocultos(const std::filesystem::path& pasta) {
  std::vector<std::string> r;
  for (const std::string& n : NomesNaPasta(pasta)) {
    if (n.starts_with('.')) r.push_back(n);
  }
  return r;
}

// Files wait hidden, written whole, until their batch is named; then each gets its name in the
// order given.
TEST(LoteArquivosNovos, NomeiaOLoteDeUmaVezNaOrdem) {
  AmbienteMaquina maquina;
  LoteArquivosNovos lote(maquina.pasta);
  EXPECT_EQ(lote.Grava(Nomeador(1), "um"), "");
  EXPECT_EQ(lote.Grava(Nomeador(2), "dois"), "");
  EXPECT_EQ(Ocultos(maquina.pasta).size(), 2u);

  EXPECT_EQ(lote.Nomeia(), "Doc_102030_2.XML");
  EXPECT_EQ(NomesNaPasta(maquina.pasta),
            (std::vector<std::string>{"Doc_102030_1.XML", "Doc_102030_2.XML"}));
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.pasta / "Doc_102030_1.XML"), "um");
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.pasta / "Doc_102030_2.XML"), "dois");
  EXPECT_EQ(lote.Nomeia(), "");  // nothing left
}

TEST(LoteArquivosNovos, NomeiaQuandoOSegundoPassaOuOLoteEnche) {
  AmbienteMaquina maquina;
  LoteArquivosNovos lote(maquina.pasta);
  lote.Grava(Nomeador(1), "um");
  maquina.instante.hora.segundo = 31;
  EXPECT_EQ(lote.Grava(Nomeador(2), "dois"), "Doc_102031_2.XML");
  EXPECT_EQ(NomesNaPasta(maquina.pasta),
            (std::vector<std::string>{"Doc_102031_1.XML", "Doc_102031_2.XML"}));

  for (std::size_t i = 1; i < LoteArquivosNovos::kMaximoLote; ++i)
    ASSERT_EQ(lote.Grava(Nomeador(1000 + static_cast<int>(i)), "x"), "");
  EXPECT_EQ(lote.Grava(Nomeador(9999), "x"), "Doc_102031_9999.XML");
  EXPECT_EQ(Ocultos(maquina.pasta), std::vector<std::string>{});
  EXPECT_EQ(NomesNaPasta(maquina.pasta).size(), LoteArquivosNovos::kMaximoLote + 2);
}

TEST(LoteArquivosNovos, OQueNaoFoiNomeadoSai) {
  AmbienteMaquina maquina;
  {
    LoteArquivosNovos lote(maquina.pasta);
    lote.Grava(Nomeador(1), "um");
  }
  EXPECT_EQ(NomesNaPasta(maquina.pasta), std::vector<std::string>{});
}

// A write the system refuses names the file as it would be named, never the hidden temporary.
TEST(ArquivoTemporario, FalhaNomeiaOArquivoDoUsuario) {
  AmbienteMaquina maquina;
  std::filesystem::path semPasta = maquina.pasta / "nao-existe";
  try {
    ArquivoTemporario arquivo(semPasta, Nomeador(7));
    FAIL() << "criado";
  } catch (const std::exception& f) {
    EXPECT_EQ(std::string(f.what()), std::string("Não foi possível gravar o arquivo '"_cp) +
                                         (semPasta / "Doc_102030_7.XML").string() +
                                         std::string("': o arquivo ou a pasta não existe."_cp));
  }
}

}  // namespace
}  // namespace versalto
