#include "output/ArquivoNovo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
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

// Where the names of a test's batch stand.
struct Serie {
  SerieNomes Nomes() { return {instante, numero}; }

  DataHora instante;
  int numero = 0;
};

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
  Serie serie;
  LoteArquivosNovos lote(maquina.pasta, serie.Nomes());
  EXPECT_EQ(lote.Grava(Nomeador(1), 1, "um"), "");
  EXPECT_EQ(lote.Grava(Nomeador(2), 2, "dois"), "");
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
  Serie serie;
  LoteArquivosNovos lote(maquina.pasta, serie.Nomes());
  lote.Grava(Nomeador(1), 1, "um");
  maquina.instante.hora.segundo = 31;
  EXPECT_EQ(lote.Grava(Nomeador(2), 2, "dois"), "Doc_102031_2.XML");
  EXPECT_EQ(NomesNaPasta(maquina.pasta),
            (std::vector<std::string>{"Doc_102031_1.XML", "Doc_102031_2.XML"}));

  for (int i = 1; i < static_cast<int>(LoteArquivosNovos::kMaximoLote); ++i)
    ASSERT_EQ(lote.Grava(Nomeador(1000 + i), 1000 + i, "x"), "");
  EXPECT_EQ(lote.Grava(Nomeador(9999), 9999, "x"), "Doc_102031_9999.XML");
  EXPECT_EQ(Ocultos(maquina.pasta), std::vector<std::string>{});
  EXPECT_EQ(NomesNaPasta(maquina.pasta).size(), LoteArquivosNovos::kMaximoLote + 2);
}

TEST(LoteArquivosNovos, OQueNaoFoiNomeadoSai) {
  AmbienteMaquina maquina;
  {
    Serie serie;
    LoteArquivosNovos lote(maquina.pasta, serie.Nomes());
    lote.Grava(Nomeador(1), 1, "um");
  }
  EXPECT_EQ(NomesNaPasta(maquina.pasta), std::vector<std::string>{});
}

// A batch never waits for a name, with the clock standing still: a taken name moves its file,
// and the ones after it, to the next second at once, and so does a number that went round, so
// the names sort in the order the files were given; no file is replaced.
TEST(LoteArquivosNovos, NomeiaSemEsperarNaOrdemEmQueForamDados) {
  AmbienteMaquina maquina;
  int leituras = 0;
  DefineRelogio([&] {
    if (++leituras > 1000) throw std::runtime_error("o relógio parou e o lote esperou");
    return maquina.instante;
  });
  std::ofstream(maquina.pasta / "Doc_102030_1.XML") << "anterior";
  Serie serie;
  LoteArquivosNovos lote(maquina.pasta, serie.Nomes());
  lote.Grava(Nomeador(1), 1, "um");
  lote.Grava(Nomeador(2), 2, "dois");
  lote.Grava(Nomeador(1), 1, "um de novo");
  EXPECT_EQ(lote.Nomeia(), "Doc_102032_1.XML");
  EXPECT_EQ(NomesNaPasta(maquina.pasta),
            (std::vector<std::string>{"Doc_102030_1.XML", "Doc_102031_1.XML", "Doc_102031_2.XML",
                                      "Doc_102032_1.XML"}));
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.pasta / "Doc_102030_1.XML"), "anterior");
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.pasta / "Doc_102032_1.XML"), "um de novo");
  // The series goes on from its last name in the next batch (and the next run).
  EXPECT_EQ(serie.instante, (DataHora{Data{2025, 4, 11}, Hora{10, 20, 32}}));
  EXPECT_EQ(serie.numero, 1);
  lote.Grava(Nomeador(2), 2, "dois de novo");
  EXPECT_EQ(lote.Nomeia(), "Doc_102032_2.XML");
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

// A file of a batch stays locked until it has its name, as every temporary while its run holds
// it: another run's clean-up never takes it for a dead run's.
TEST(LoteArquivosNovos, PendentesFicamTravadosAteGanharNome) {
  AmbienteMaquina maquina;
  Serie serie;
  LoteArquivosNovos lote(maquina.pasta, serie.Nomes());
  lote.Grava(Nomeador(1), 1, "um");
  lote.Grava(Nomeador(2), 2, "dois");
  auto travado = [](const std::filesystem::path& arquivo) {
    int fd = ::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC);
    bool preso = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return preso;
  };
  ASSERT_EQ(Ocultos(maquina.pasta).size(), 2u);
  for (const std::string& oculto : Ocultos(maquina.pasta))
    EXPECT_TRUE(travado(maquina.pasta / oculto)) << oculto;

  lote.Nomeia();
  for (const std::string& nome : NomesNaPasta(maquina.pasta))
    EXPECT_FALSE(travado(maquina.pasta / nome)) << nome;
}

// What a batch published, for a run that stops to say: how many, the first and the last name,
// and the origin of the last.
TEST(LoteArquivosNovos, ContaOQueNomeou) {
  AmbienteMaquina maquina;
  Serie serie;
  LoteArquivosNovos lote(maquina.pasta, serie.Nomes());
  lote.Grava(Nomeador(1), 1, "um", 3);
  lote.Nomeia();
  lote.Grava(Nomeador(2), 2, "dois", 7);
  lote.Grava(Nomeador(3), 3, "tres", 9);
  EXPECT_EQ(lote.Nomeados().quantidade, 1);
  lote.Nomeia();
  EXPECT_EQ(lote.Nomeados().quantidade, 3);
  EXPECT_EQ(lote.Nomeados().primeiro, "Doc_102030_1.XML");
  EXPECT_EQ(lote.Nomeados().ultimo, "Doc_102030_3.XML");
  EXPECT_EQ(lote.Nomeados().origemUltimo, 9);
}

}  // namespace
}  // namespace versalto
