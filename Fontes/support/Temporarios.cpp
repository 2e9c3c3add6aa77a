#include "support/Temporarios.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <vector>

#include "support/Plataforma.h"

namespace versalto {

namespace {

constexpr std::string_view kPrefixo = ".Versalto_";
constexpr std::string_view kSufixo = ".tmp";
constexpr std::size_t kAleatorios = 6;  // mkstemp's XXXXXX
constexpr std::time_t kUmDia = 24 * 60 * 60;

bool Alfanumerico(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The computer's name as it goes into a file name: letters, digits and "-" only.
std::string ComputadorNoNome() {
  std::string nome = NomeComputador();
  for (char& c : nome) {
    if (!Alfanumerico(c) && c != '-') c = '-';
  }
  return nome;
}

// kill with no signal only asks whether the process exists; EPERM means it does (another user's).
bool ProcessoVivo(long processo) {
  if (processo <= 0 || processo != static_cast<pid_t>(processo)) return false;
  return ::kill(static_cast<pid_t>(processo), 0) == 0 || errno == EPERM;
}

bool Abandonado(const DonoTemporario& dono, const std::string& aqui, std::time_t alteracao) {
  if (dono.computador == aqui) return !ProcessoVivo(dono.processo);
  return std::time(nullptr) - alteracao > kUmDia;
}

// How many times a temporary removed between its creation and its lock is made again.
constexpr int kTentativasCriacao = 8;

// The temporary's lock, taken for the life of its descriptor. The cleaner of another run takes
// it before it removes a file and keeps it until the file is gone, so a file that still has its
// name once its lock is ours stays ours. False when the file was removed first: make another.
// A file system without locks keeps the file unlocked (the other rules still hold there).
bool TravaTemporario(int descritor) {
  while (::flock(descritor, LOCK_EX) != 0) {
    if (errno != EINTR) return true;
  }
  struct stat estado {};
  return ::fstat(descritor, &estado) != 0 || estado.st_nlink > 0;
}

enum class Trava { Presa, Livre, Invisivel };

// Whether a run holds the temporary's lock. Livre leaves the lock taken on `descritor` (which
// the caller closes after its decision); Invisivel when the file cannot be opened or locked.
Trava TravaDoTemporario(const std::filesystem::path& caminho, int& descritor) {
  descritor = ::open(caminho.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descritor < 0) return Trava::Invisivel;
  if (::flock(descritor, LOCK_EX | LOCK_NB) == 0) return Trava::Livre;
  return errno == EWOULDBLOCK ? Trava::Presa : Trava::Invisivel;
}

}  // namespace

int CriaTemporario(const std::filesystem::path& pasta, std::filesystem::path& caminho) {
  std::string modelo = (pasta / (std::string(kPrefixo) + ComputadorNoNome() + "_" +
                                 std::to_string(::getpid()) + "_XXXXXX" + std::string(kSufixo)))
                           .string();
  for (int tentativa = 1;; ++tentativa) {
    std::vector<char> nome(modelo.begin(), modelo.end());
    nome.push_back('\0');
    int descritor = ::mkostemps(nome.data(), static_cast<int>(kSufixo.size()), O_CLOEXEC);
    if (descritor < 0) return descritor;
    if (TravaTemporario(descritor) || tentativa == kTentativasCriacao) {
      caminho = nome.data();
      return descritor;
    }
    ::close(descritor);
  }
}

std::optional<DonoTemporario> DonoDoTemporario(std::string_view nome) {
  if (!nome.starts_with(kPrefixo) || !nome.ends_with(kSufixo)) return std::nullopt;
  nome.remove_prefix(kPrefixo.size());
  nome.remove_suffix(kSufixo.size());
  // From the right: the random part, the process and then the computer, which may hold "_".
  if (nome.size() < kAleatorios + 3) return std::nullopt;
  for (char c : nome.substr(nome.size() - kAleatorios)) {
    if (!Alfanumerico(c)) return std::nullopt;
  }
  nome.remove_suffix(kAleatorios);
  if (nome.back() != '_') return std::nullopt;
  nome.remove_suffix(1);
  std::size_t separador = nome.rfind('_');
  if (separador == std::string_view::npos) return std::nullopt;
  std::string_view processo = nome.substr(separador + 1);
  if (processo.empty() || processo.size() > 10) return std::nullopt;
  DonoTemporario dono;
  for (char c : processo) {
    if (c < '0' || c > '9') return std::nullopt;
    dono.processo = dono.processo * 10 + (c - '0');
  }
  dono.computador = std::string(nome.substr(0, separador));
  return dono;
}

void RemoveTemporariosAbandonados(const std::filesystem::path& pasta) noexcept {
  try {
    const std::string aqui = ComputadorNoNome();
    std::error_code erro;
    std::filesystem::directory_iterator it(pasta, erro);
    for (; !erro && it != std::filesystem::directory_iterator(); it.increment(erro)) {
      std::string nome = it->path().filename().string();
      std::optional<DonoTemporario> dono = DonoDoTemporario(nome);
      if (!dono) continue;
      struct stat estado {};
      if (::lstat(it->path().c_str(), &estado) != 0 || !S_ISREG(estado.st_mode)) continue;
      int descritor = -1;
      // A run holds its temporaries' locks while it lives, whatever its process is called here
      // (a run in another process namespace has a number this one does not know).
      if (TravaDoTemporario(it->path(), descritor) != Trava::Presa &&
          Abandonado(*dono, aqui, estado.st_mtime)) {
        ::unlink(it->path().c_str());
      }
      if (descritor >= 0) ::close(descritor);
    }
  } catch (...) {
    // Clean-up is a courtesy: a folder that cannot be listed keeps its files.
  }
}

}  // namespace versalto
