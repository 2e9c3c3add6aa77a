// support/Arquivos and ErrosSistema: what is not a regular file is refused at once by every
// reader, the size limits, rewrites (symbolic links, owner and mode, long names) and the
// system's reasons in Portuguese.

#include "support/Arquivos.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "apoio/NomesNaPasta.h"
#include "model/PacoteDados.h"
#include "source/previa/LeituraPlanilha.h"
#include "source/texto/ArquivoTexto.h"
#include "source/texto/LeitorLinhas.h"
#include "support/Erros.h"
#include "support/ErrosSistema.h"
#include "support/Texto.h"

namespace versalto {
namespace {

namespace fs = std::filesystem;
using teste::AmbienteMaquina;
using teste::NomesNaPasta;

// A reader that waits on a FIFO hangs the test: the alarm ends it instead.
class SemEspera {
 public:
  // alarm(30) arms SIGALRM, whose default action ends the process, so a reader stuck opening a
  // FIFO stops the run after 30 seconds instead of hanging it; the destructor cancels the alarm
  // with alarm(0).
  SemEspera() { ::alarm(30); }
  ~SemEspera() { ::alarm(0); }
};

// Creates fila.txt as a FIFO with mode 0600; EXPECT_EQ is used because gtest's ASSERT macros can't
// appear in a function that returns a value.
fs::path Fifo(const fs::path& pasta) {
  fs::path p = pasta / "fila.txt";
  EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
  return p;
}

fs::path Soquete(const fs::path& pasta) {
  fs::path p = pasta / "soquete.txt";
  sockaddr_un endereco{};
  endereco.sun_family = AF_UNIX;
  // The zero-initialised endereco keeps sun_path null-terminated, because strncpy copies at most
  // one byte less than the buffer holds.
  std::strncpy(endereco.sun_path, p.c_str(), sizeof endereco.sun_path - 1);
  int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // Binding creates soquete.txt as a socket entry, which stays in the folder after close, so the
  // readers meet a socket file.
  EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
  ::close(s);
  return p;
}

// A sparse file of `tamanho` bytes, all null: it costs no disk.
fs::path Esparso(const fs::path& arquivo, uint64_t tamanho) {
  // Writing one null byte creates the file; resize_file then extends it to tamanho, and the added
  // range reads back as zeros.
  std::ofstream(arquivo, std::ios::binary).put('\0');
  fs::resize_file(arquivo, tamanho);
  return arquivo;
}

// Runs le and returns a FalhaArquivo's text unchanged, any other std::exception's text behind
// 'outra falha: ' so that a wrong exception type can't match an expected message, and 'aceito'
// when nothing is thrown.
std::string Mensagem(const std::function<void()>& le) {
  try {
    le();
  } catch (const FalhaArquivo& f) {
    return f.what();
  } catch (const std::exception& e) {
    return std::string("outra falha: ") + e.what();
  }
  return "aceito";
}

// Every reader in leitores, given each non-regular path, must fail with the same FalhaArquivo text
// naming that path; a reader that opened the FIFO and blocked would be ended by semEspera's alarm
// instead.
TEST(Arquivos, QuemNaoEArquivoComumERecusadoPorTodoLeitor) {
  SemEspera semEspera;
  AmbienteMaquina maquina;
  std::vector<fs::path> naoComuns = {Fifo(maquina.raiz), Soquete(maquina.raiz)};
  // /dev/zero is a character device, and it is added only where it exists.
  if (fs::exists("/dev/zero")) naoComuns.emplace_back("/dev/zero");
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> leitores = {
      {"LeArquivo", [](const fs::path& p) { LeArquivo(p); }},
      {"ArquivoTexto", [](const fs::path& p) { ArquivoTexto::Le(p); }},
      {"LeitorLinhas", [](const fs::path& p) { LeitorLinhas{p}; }},
      {"PacoteDados", [](const fs::path& p) { LeArquivoPacote(p); }},
      {"Planilha", [](const fs::path& p) { LePlanilha(p); }},
      {"ExigeArquivoComum", [](const fs::path& p) { ExigeArquivoComum(p); }},
  };
  for (const fs::path& p : naoComuns) {
    for (const auto& [nome, le] : leitores) {
      // The << nome output tags a failure with the reader that produced it.
      EXPECT_EQ(Mensagem([&] { le(p); }),
                "O arquivo '" + p.string() + std::string("' não é um arquivo comum."_cp))
          << nome;
    }
  }
  // A symbolic link is what it points to.
  fs::create_symlink(naoComuns[0], maquina.raiz / "atalho.txt");
  // Only the substring 'comum' is checked, so the test doesn't depend on which path the message
  // names.
  EXPECT_NE(Mensagem([&] { ArquivoTexto::Le(maquina.raiz / "atalho.txt"); }).find("comum"),
            std::string::npos);
}

// One byte over each limit is refused before anything is read, and the limit appears in the
// message; both oversized files are sparse, so even the text one costs no disk.
TEST(Arquivos, CadaLeitorTemSeuLimiteDeTamanho) {
  AmbienteMaquina maquina;
  const fs::path texto =
      Esparso(maquina.raiz / "grande.txt", ArquivoTexto::kTamanhoMaximoArquivo + 1);
  EXPECT_EQ(Mensagem([&] { ArquivoTexto::Le(texto); }),
            "O arquivo '" + texto.string() +
                std::string("' tem mais de 2.048 MB, o tamanho máximo aceito."_cp));
  const fs::path pacote = Esparso(maquina.raiz / "grande.xml", kTamanhoMaximoPacote + 1);
  EXPECT_EQ(Mensagem([&] { LeArquivoPacote(pacote); }),
            "O arquivo '" + pacote.string() +
                std::string("' tem mais de 16 MB, o tamanho máximo aceito."_cp));
  // At the limit the file is read (and found to be no packet).
  fs::resize_file(pacote, kTamanhoMaximoPacote);
  EXPECT_THROW(LeArquivoPacote(pacote), FalhaFormato);
}

// The sparse file of nulls is refused by its first block, whatever its size.
TEST(Arquivos, NulosNoInicioRecusadosPelosLeitoresDeTexto) {
  AmbienteMaquina maquina;
  // uint64_t{1} << 30 is 1,073,741,824 bytes, below the 2.048 MB text limit, so the size check
  // passes and only the leading nulls make both readers throw FalhaFormato.
  const fs::path nulos = Esparso(maquina.raiz / "nulos.txt", uint64_t{1} << 30);
  EXPECT_THROW(ArquivoTexto::Le(nulos), FalhaFormato);
  EXPECT_THROW(LeitorLinhas{nulos}, FalhaFormato);
}

// The link in maquina.pasta holds the relative target ../real/Teste.xml. After the rewrite the
// link must still be a link, the target must hold the new text, and no temporary may be left
// beside either one.
TEST(Arquivos, RegravaODestinoDoLinkSimbolico) {
  AmbienteMaquina maquina;
  fs::create_directories(maquina.raiz / "real");
  const fs::path alvo = maquina.raiz / "real" / "Teste.xml";
  std::ofstream(alvo) << "antigo";
  const fs::path link = maquina.pasta / "Teste.xml";
  fs::create_symlink("../real/Teste.xml", link);

  GravaArquivoAtomico(link, "novo");

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(AmbienteMaquina::Conteudo(alvo), "novo");
  EXPECT_EQ(NomesNaPasta(maquina.raiz / "real"), std::vector<std::string>{"Teste.xml"});
  EXPECT_EQ(NomesNaPasta(maquina.pasta), std::vector<std::string>{"Teste.xml"});
}

TEST(Arquivos, RegravacaoMantemModoEDono) {
  AmbienteMaquina maquina;
  const fs::path arquivo = maquina.pasta / "Teste.xml";
  std::ofstream(arquivo) << "antigo";
  // Mode 0640 is set explicitly, so a rewrite that fell back to default permissions would be
  // caught.
  ASSERT_EQ(::chmod(arquivo.c_str(), 0640), 0);
  const bool root = ::geteuid() == 0;
  // Only root may hand a file to another owner, so ownership is set and checked only when running
  // as root; 4321 is just an id other than root's.
  if (root) {
    ASSERT_EQ(::chown(arquivo.c_str(), 4321, 4321), 0);
  }

  GravaArquivoAtomico(arquivo, "novo");

  struct stat estado {};
  ASSERT_EQ(::stat(arquivo.c_str(), &estado), 0);
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
  // file-type bits of st_mode.
  EXPECT_EQ(estado.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(estado.st_uid, 4321u);
    EXPECT_EQ(estado.st_gid, 4321u);
  }
  EXPECT_EQ(AmbienteMaquina::Conteudo(arquivo), "novo");
}

// The temporary's name does not grow with the target's: a name at the limit is rewritten.
TEST(Arquivos, RegravaNomeNoLimiteDoSistema) {
  AmbienteMaquina maquina;
  // 251 'n' plus '.xml' is 255 bytes, the per-name limit of common Linux filesystems, so a
  // temporary named longer than the target could not be created.
  const fs::path arquivo = maquina.pasta / (std::string(251, 'n') + ".xml");
  std::ofstream(arquivo) << "antigo";
  GravaArquivoAtomico(arquivo, "novo");
  EXPECT_EQ(AmbienteMaquina::Conteudo(arquivo), "novo");
  // Only the target's own name remains in the folder, so no temporary was left behind.
  EXPECT_EQ(NomesNaPasta(maquina.pasta), std::vector<std::string>{arquivo.filename().string()});
}

// Rewriting a FIFO is refused with the same message the readers give, the FIFO stays in place and
// no temporary appears; semEspera covers an open that would wait for a reader.
TEST(Arquivos, NaoRegravaQuemNaoEArquivoComum) {
  SemEspera semEspera;
  AmbienteMaquina maquina;
  const fs::path fila = Fifo(maquina.pasta);
  EXPECT_EQ(Mensagem([&] { GravaArquivoAtomico(fila, "x"); }),
            "O arquivo '" + fila.string() + std::string("' não é um arquivo comum."_cp));
  EXPECT_TRUE(fs::is_fifo(fila));
  EXPECT_EQ(NomesNaPasta(maquina.pasta), std::vector<std::string>{"fila.txt"});
}

TEST(Arquivos, FalhasDizemOArquivoEOMotivoEmPortugues) {
  AmbienteMaquina maquina;
  // 300 'n' plus '.xml' is 304 bytes, over the 255-byte name limit, so the system reports
  // ENAMETOOLONG and the message uses the verb 'gravar'.
  const fs::path longo = maquina.pasta / (std::string(300, 'n') + ".xml");
  EXPECT_EQ(Mensagem([&] { GravaArquivoAtomico(longo, "x"); }),
            std::string("Não foi possível gravar o arquivo '"_cp) + longo.string() +
                std::string("': o nome do arquivo ou do caminho é longo demais."_cp));
  // A missing parent folder makes creating the file fail, and that failure is reported with the
  // verb 'criar'.
  const fs::path semPasta = maquina.pasta / "nao" / "existe.xml";
  EXPECT_EQ(Mensagem([&] { GravaArquivoAtomico(semPasta, "x"); }),
            std::string("Não foi possível criar o arquivo '"_cp) + semPasta.string() +
                std::string("': o arquivo ou a pasta não existe."_cp));
  std::ofstream(maquina.pasta / "arquivo") << "x";
  const fs::path sobArquivo = maquina.pasta / "arquivo" / "dentro.txt";
  EXPECT_EQ(Mensagem([&] { LeArquivo(sobArquivo); }),
            std::string("Não foi possível abrir o arquivo '"_cp) + sobArquivo.string() +
                "': um arquivo ocupa o lugar de uma pasta.");
}

TEST(ErrosSistema, MotivosEmPortugues) {
  // Each errno maps to a fixed Portuguese reason, and a code outside the table, such as 99999,
  // falls back to a sentence that carries the number.
  const std::pair<int, std::string_view> casos[] = {
      {ENOSPC, "disco cheio"},
      {EACCES, "acesso negado"},
      {ENOTDIR, "um arquivo ocupa o lugar de uma pasta"},
      {ENAMETOOLONG, "o nome do arquivo ou do caminho é longo demais"_cp},
      {EROFS, "disco somente para leitura"},
      {EBADF, "o destino não está aberto"_cp},  // a standard output closed by the caller
      {99999, "falha do sistema de código 99999"_cp},
  };
  // The << erro output names the code of a failing case.
  for (const auto& [erro, motivo] : casos)
    EXPECT_EQ(MotivoDoErro(erro), motivo) << erro;
}

}  // namespace
}  // namespace versalto
