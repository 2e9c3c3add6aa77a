#include "support/Arquivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "support/Erros.h"
#include "support/ErrosSistema.h"
#include "support/Regional.h"
#include "support/Temporarios.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// More links than this in a row is a loop, as the system itself counts.
constexpr int kMaximoLinksSimbolicos = 40;

[[noreturn]] void FalhaDePasta(std::string_view acao, const std::filesystem::path& pasta,
                               const std::error_code& erro) {
  throw FalhaArquivo(std::string("Não foi possível "_cp) + std::string(acao) + " a pasta '" +
                     TextoDoCaminho(pasta) + "': " + MotivoDoErro(erro.value()) + ".");
}

// What stat says is at the path, refused as a reader refuses it.
void RecusaSeNaoComum(const struct stat& estado, const std::filesystem::path& caminho) {
  if (S_ISDIR(estado.st_mode)) FalhaDoSistema("ler", caminho, EISDIR);
  if (!S_ISREG(estado.st_mode)) FalhaArquivoNaoComum(caminho);
}

// Closes the descriptor and removes the temporary file unless the rename went through.
class Temporario {
 public:
  Temporario(int descritor, std::filesystem::path nome) : fd(descritor), caminho(std::move(nome)) {}
  ~Temporario() {
    if (fd >= 0) ::close(fd);
    if (!caminho.empty()) ::unlink(caminho.c_str());
  }
  Temporario(const Temporario&) = delete;
  Temporario& operator=(const Temporario&) = delete;

  int fd;
  std::filesystem::path caminho;
};

void EscreveTudo(int fd, std::string_view bytes, const std::filesystem::path& alvo) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      FalhaDoSistema("gravar", alvo, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The mode a newly created file gets from the process's mask.
mode_t ModoNovo() {
  mode_t mascara = ::umask(0);
  ::umask(mascara);
  return 0666 & ~mascara;
}

// The rewritten file keeps the old one's owner and group where the process may give them; a
// process that may not keeps at least the group when it belongs to it.
void MantemDono(int fd, const struct stat& antigo) {
  if (::fchown(fd, antigo.st_uid, antigo.st_gid) != 0) {
    [[maybe_unused]] int ignorado = ::fchown(fd, static_cast<uid_t>(-1), antigo.st_gid);
  }
}

}  // namespace

ArquivoAberto::ArquivoAberto(const std::filesystem::path& caminho) : caminho_(caminho) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  descritor_ = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descritor_ < 0) {
    int erro = errno;
    struct stat estado {};
    if (::stat(caminho.c_str(), &estado) == 0) RecusaSeNaoComum(estado, caminho);
    FalhaDoSistema("abrir", caminho, erro);
  }
  struct stat estado {};
  try {
    if (::fstat(descritor_, &estado) != 0) FalhaDoSistema("abrir", caminho, errno);
    RecusaSeNaoComum(estado, caminho);
  } catch (...) {
    ::close(descritor_);
    throw;
  }
  int flags = ::fcntl(descritor_, F_GETFL);
  if (flags >= 0) ::fcntl(descritor_, F_SETFL, flags & ~O_NONBLOCK);
}

ArquivoAberto::~ArquivoAberto() {
  if (descritor_ >= 0) ::close(descritor_);
}

uint64_t ArquivoAberto::Tamanho() const {
  struct stat estado {};
  if (::fstat(descritor_, &estado) != 0) FalhaDoSistema("ler", caminho_, errno);
  return static_cast<uint64_t>(estado.st_size);
}

std::size_t ArquivoAberto::Le(char* destino, std::size_t n) {
  for (;;) {
    ssize_t lidos = ::read(descritor_, destino, n);
    if (lidos >= 0) return static_cast<std::size_t>(lidos);
    if (errno != EINTR) FalhaDoSistema("ler", caminho_, errno);
  }
}

void ArquivoAberto::VoltaAoInicio() {
  if (::lseek(descritor_, 0, SEEK_SET) < 0) FalhaDoSistema("ler", caminho_, errno);
}

void ExigeArquivoComum(const std::filesystem::path& caminho) {
  struct stat estado {};
  if (::stat(caminho.c_str(), &estado) == 0) RecusaSeNaoComum(estado, caminho);
}

std::string LeArquivo(const std::filesystem::path& caminho, uint64_t limite) {
  ArquivoAberto arquivo(caminho);
  const uint64_t tamanho = arquivo.Tamanho();
  if (tamanho > limite) FalhaArquivoGrande(caminho, limite);
  // One read into a buffer of the file's size; a file that grows meanwhile is read on, up to
  // the limit.
  std::string bytes(static_cast<std::size_t>(tamanho) + 1, '\0');
  std::size_t usados = 0;
  while (std::size_t lidos = arquivo.Le(bytes.data() + usados, bytes.size() - usados)) {
    usados += lidos;
    if (usados > limite) FalhaArquivoGrande(caminho, limite);
    if (usados == bytes.size()) bytes.resize(bytes.size() * 2);
  }
  bytes.resize(usados);
  return bytes;
}

std::filesystem::path AlvoDoArquivo(const std::filesystem::path& caminho) {
  std::filesystem::path alvo = caminho;
  for (int saltos = 0;; ++saltos) {
    std::error_code erro;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(alvo, erro))) return alvo;
    if (saltos == kMaximoLinksSimbolicos) FalhaDoSistema("gravar", caminho, ELOOP);
    std::filesystem::path destino = std::filesystem::read_symlink(alvo, erro);
    if (erro) FalhaDoSistema("gravar", caminho, erro.value());
    alvo = destino.is_absolute() ? destino : alvo.parent_path() / destino;
  }
}

void GravaArquivoAtomico(const std::filesystem::path& caminho, std::string_view bytes) {
  const std::filesystem::path alvo = AlvoDoArquivo(caminho);
  const std::filesystem::path pasta = alvo.has_parent_path() ? alvo.parent_path() : ".";
  struct stat atual {};
  const bool existe = ::stat(alvo.c_str(), &atual) == 0;
  if (existe && S_ISDIR(atual.st_mode)) FalhaDoSistema("gravar", caminho, EISDIR);
  if (existe && !S_ISREG(atual.st_mode)) FalhaArquivoNaoComum(caminho);

  RemoveTemporariosAbandonados(pasta);
  std::filesystem::path nomeTemporario;
  int fd = CriaTemporario(pasta, nomeTemporario);
  if (fd < 0) FalhaDoSistema("criar", caminho, errno);
  Temporario temporario(fd, nomeTemporario);
  EscreveTudo(fd, bytes, caminho);
  if (existe) MantemDono(fd, atual);
  // After the owner: giving a file away clears its set-id bits.
  if (::fchmod(fd, existe ? (atual.st_mode & 07777) : ModoNovo()) != 0 || ::fsync(fd) != 0) {
    FalhaDoSistema("gravar", caminho, errno);
  }
  // Renamed while still open: the temporary's lock tells another run's clean-up it is held.
  if (::rename(nomeTemporario.c_str(), alvo.c_str()) != 0) {
    FalhaDoSistema("gravar", caminho, errno);
  }
  temporario.caminho.clear();
  ::close(fd);
  temporario.fd = -1;
  SincronizaPasta(pasta);
}

void SincronizaPasta(const std::filesystem::path& pasta) noexcept {
  // Best effort: the file is already published, and some file systems cannot sync a folder.
  int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool ArquivoExiste(const std::filesystem::path& caminho) {
  std::error_code erro;
  std::filesystem::file_status estado = std::filesystem::status(caminho, erro);
  return std::filesystem::exists(estado) && !std::filesystem::is_directory(estado);
}

std::vector<std::filesystem::directory_entry> ListaPasta(const std::filesystem::path& pasta) {
  std::vector<std::filesystem::directory_entry> entradas;
  std::error_code erro;
  std::filesystem::directory_iterator it(pasta, erro);
  for (; !erro && it != std::filesystem::directory_iterator(); it.increment(erro)) {
    entradas.push_back(*it);
  }
  if (erro) FalhaDePasta("listar", pasta, erro);
  return entradas;
}

void FalhaDoSistema(std::string_view acao, const std::filesystem::path& caminho, int erro) {
  throw FalhaArquivo(std::string("Não foi possível "_cp) + std::string(acao) + " o arquivo '" +
                     TextoDoCaminho(caminho) + "': " + MotivoDoErro(erro) + ".");
}

void FalhaArquivoNaoComum(const std::filesystem::path& caminho) {
  throw FalhaArquivo("O arquivo '" + TextoDoCaminho(caminho) +
                     std::string("' não é um arquivo comum."_cp));
}

void FalhaArquivoGrande(const std::filesystem::path& caminho, uint64_t limite) {
  throw FalhaArquivo("O arquivo '" + TextoDoCaminho(caminho) + "' tem mais de " +
                     TextoMegabytes(limite) + std::string(", o tamanho máximo aceito."_cp));
}

std::string TextoMegabytes(uint64_t bytes) {
  return FormataMilhar(static_cast<int64_t>(bytes >> 20)) + " MB";
}

std::string TextoDoCaminho(const std::filesystem::path& caminho) {
  return Utf8ParaCp1252(caminho.string());
}

std::filesystem::path CaminhoDoTexto(std::string_view cp1252) {
  return std::filesystem::path(Cp1252ParaUtf8(cp1252));
}

}  // namespace versalto
