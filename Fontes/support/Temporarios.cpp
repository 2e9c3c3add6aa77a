#include "support/Temporarios.h"

#include <fcntl.h>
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

}  // namespace

int CriaTemporario(const std::filesystem::path& pasta, std::filesystem::path& caminho) {
  std::string modelo = (pasta / (std::string(kPrefixo) + ComputadorNoNome() + "_" +
                                 std::to_string(::getpid()) + "_XXXXXX" + std::string(kSufixo)))
                           .string();
  std::vector<char> nome(modelo.begin(), modelo.end());
  nome.push_back('\0');
  int descritor = ::mkostemps(nome.data(), static_cast<int>(kSufixo.size()), O_CLOEXEC);
  if (descritor >= 0) caminho = nome.data();
  return descritor;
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
      if (Abandonado(*dono, aqui, estado.st_mtime)) ::unlink(it->path().c_str());
    }
  } catch (...) {
    // Clean-up is a courtesy: a folder that cannot be listed keeps its files.
  }
}

}  // namespace versalto
