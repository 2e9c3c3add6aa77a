#include "support/Temporarios.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "apoio/NomesNaPasta.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;
using teste::NomesNaPasta;

// The number of a process that has just ended.
pid_t ProcessoTerminado() {
  pid_t filho = ::fork();
  if (filho == 0) ::_exit(0);
  ::waitpid(filho, nullptr, 0);
  return filho;
}

void Cria(const std::filesystem::path& arquivo, std::time_t alteracao = std::time(nullptr)) {
  std::ofstream(arquivo) << "x";
  struct timespec tempos[2] = {{alteracao, 0}, {alteracao, 0}};
  ::utimensat(AT_FDCWD, arquivo.c_str(), tempos, 0);
}

TEST(Temporarios, NomeCurtoOcultoEComODono) {
  AmbienteMaquina maquina;
  std::filesystem::path caminho;
  int fd = CriaTemporario(maquina.pasta, caminho);
  ASSERT_GE(fd, 0);
  ::close(fd);
  std::string nome = caminho.filename().string();
  EXPECT_EQ(caminho.parent_path(), maquina.pasta);
  EXPECT_TRUE(nome.starts_with(".Versalto_PC01_")) << nome;
  EXPECT_LT(nome.size(), 64u) << nome;
  auto dono = DonoDoTemporario(nome);
  ASSERT_TRUE(dono.has_value()) << nome;
  EXPECT_EQ(dono->computador, "PC01");
  EXPECT_EQ(dono->processo, ::getpid());
}

TEST(Temporarios, SoOsNomesDoSistemaTemDono) {
  struct Caso {
    const char* nome;
    const char* computador;  // nullptr: not a temporary of ours
    long processo;
  };
  const Caso casos[] = {
      {".Versalto_PC01_1234_aZ09xy.tmp", "PC01", 1234},
      {".Versalto_meu_pc_77_abcdef.tmp", "meu_pc", 77},  // the computer's name may hold "_"
      {".Versalto__5_abcdef.tmp", "", 5},                // no computer name known
      {".Versalto_PC01_1234_abcde.tmp", nullptr, 0},     // five random characters
      {".Versalto_PC01_12a4_abcdef.tmp", nullptr, 0},
      {".Versalto_PC01__abcdef.tmp", nullptr, 0},
      {".Versalto_abcdef.tmp", nullptr, 0},  // no process
      {"Versalto_PC01_1234_abcdef.tmp", nullptr, 0},
      {".Versalto_PC01_1234_abcdef.txt", nullptr, 0},
      {".Exemplo.xml.abcdef", nullptr, 0},
      {"Versalto_110425_102030.txt", nullptr, 0},
  };
  for (const Caso& c : casos) {
    auto dono = DonoDoTemporario(c.nome);
    if (c.computador == nullptr) {
      EXPECT_FALSE(dono.has_value()) << c.nome;
      continue;
    }
    ASSERT_TRUE(dono.has_value()) << c.nome;
    EXPECT_EQ(dono->computador, c.computador) << c.nome;
    EXPECT_EQ(dono->processo, c.processo) << c.nome;
  }
}

// What a killed run left goes; what a running process or another computer may still name stays.
TEST(Temporarios, RemoveSoOsAbandonados) {
  AmbienteMaquina maquina;
  const std::filesystem::path& p = maquina.pasta;
  const std::string morto = std::to_string(ProcessoTerminado());
  const std::string vivo = std::to_string(::getpid());
  const std::time_t agora = std::time(nullptr);
  const std::time_t anteontem = agora - 2 * 24 * 60 * 60;
  Cria(p / (".Versalto_PC01_" + morto + "_aaaaaa.tmp"));
  Cria(p / (".Versalto_PC01_" + vivo + "_bbbbbb.tmp"));
  Cria(p / (".Versalto_PC01_" + vivo + "_cccccc.tmp"), anteontem);  // a long run, still going
  Cria(p / ".Versalto_OUTRO_1_dddddd.tmp");
  Cria(p / ".Versalto_OUTRO_1_eeeeee.tmp", anteontem);
  Cria(p / ".Exemplo.xml.ffffff", anteontem);
  Cria(p / "Versalto_110425_102030.txt", anteontem);
  std::filesystem::create_directory(p / (".Versalto_PC01_" + morto + "_gggggg.tmp"));

  RemoveTemporariosAbandonados(p);

  std::vector<std::string> ficam{
      ".Exemplo.xml.ffffff",
      ".Versalto_OUTRO_1_dddddd.tmp",
      ".Versalto_PC01_" + morto + "_gggggg.tmp",
      ".Versalto_PC01_" + vivo + "_bbbbbb.tmp",
      ".Versalto_PC01_" + vivo + "_cccccc.tmp",
      "Versalto_110425_102030.txt",
  };
  std::sort(ficam.begin(), ficam.end());
  EXPECT_EQ(NomesNaPasta(p), ficam);
  RemoveTemporariosAbandonados(p / "nao-existe");  // nothing to do, nothing thrown
}

// A run holds each temporary's lock while it lives. A live run in another process namespace
// with the same computer name has a process number this one cannot ask about: its temporary is
// kept while its lock is held, and so is another computer's old one; once the locks are let go,
// the rules of the names apply again.
TEST(Temporarios, TemporarioPresoNuncaERemovido) {
  AmbienteMaquina maquina;
  const std::filesystem::path& p = maquina.pasta;
  std::filesystem::path criado;
  int vivo = CriaTemporario(p, criado);
  ASSERT_GE(vivo, 0);
  const std::string outroProcesso =
      ".Versalto_PC01_" + std::to_string(ProcessoTerminado()) + "_aaaaaa.tmp";
  std::filesystem::rename(criado, p / outroProcesso);
  const std::string outroComputador = ".Versalto_OUTRO_1_bbbbbb.tmp";
  Cria(p / outroComputador, std::time(nullptr) - 2 * 24 * 60 * 60);
  int outro = ::open((p / outroComputador).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(outro, 0);
  ASSERT_EQ(::flock(outro, LOCK_EX), 0);

  RemoveTemporariosAbandonados(p);
  EXPECT_EQ(NomesNaPasta(p), (std::vector<std::string>{outroComputador, outroProcesso}));

  ::close(vivo);
  ::close(outro);
  RemoveTemporariosAbandonados(p);
  EXPECT_EQ(NomesNaPasta(p), std::vector<std::string>{});
}

}  // namespace
}  // namespace versalto
