#include "support/Arquivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

namespace {

std::string Motivo(int erro) {
  switch (erro) {
    case ENOENT:
      return std::string("o arquivo ou a pasta não existe"_cp);
    case EACCES:
    case EPERM:
      return "acesso negado";
    case EISDIR:
      return std::string("é uma pasta"_cp);
    case ENOSPC:
      return "disco cheio";
    case EROFS:
      return "disco somente para leitura";
    case ENOTDIR:
    case EEXIST:
      return "um arquivo ocupa o lugar de uma pasta";
    default:
      return Utf8ParaCp1252(std::strerror(erro));
  }
}

[[noreturn]] void FalhaDePasta(std::string_view acao, const std::filesystem::path& pasta,
                               const std::error_code& erro) {
  throw FalhaArquivo(std::string("Não foi possível "_cp) + std::string(acao) + " a pasta '" +
                     TextoDoCaminho(pasta) + "': " + Motivo(erro.value()) + ".");
}

[[noreturn]] void FalhaDe(std::string_view acao, const std::filesystem::path& caminho, int erro) {
  throw FalhaArquivo(std::string("Não foi possível "_cp) + std::string(acao) + " o arquivo '" +
                     TextoDoCaminho(caminho) + "': " + Motivo(erro) + ".");
}

// Closes the descriptor and removes the temporary file unless the rename went through.
class Temporario {
 public:
  Temporario(int descritor, std::string nome) : fd(descritor), caminho(std::move(nome)) {}
  ~Temporario() {
    if (fd >= 0) ::close(fd);
    if (!caminho.empty()) ::unlink(caminho.c_str());
  }
  Temporario(const Temporario&) = delete;
  Temporario& operator=(const Temporario&) = delete;

  int fd;
  std::string caminho;
};

void EscreveTudo(int fd, std::string_view bytes, const std::filesystem::path& alvo) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      FalhaDe("gravar", alvo, errno);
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

}  // namespace

std::string LeArquivo(const std::filesystem::path& caminho) {
  std::error_code ec;
  if (std::filesystem::is_directory(caminho, ec)) FalhaDe("ler", caminho, EISDIR);
  std::ifstream entrada(caminho, std::ios::binary);
  if (!entrada) FalhaDe("abrir", caminho, errno != 0 ? errno : ENOENT);
  std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  if (entrada.bad()) FalhaDe("ler", caminho, errno != 0 ? errno : EIO);
  return bytes;
}

void GravaArquivoAtomico(const std::filesystem::path& caminho, std::string_view bytes) {
  std::filesystem::path pasta = caminho.parent_path();
  // A hidden name, so that a listing of the folder never shows it.
  std::string modelo = (pasta / ("." + caminho.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(modelo.data());
  if (fd < 0) FalhaDe("criar", caminho, errno);
  Temporario temporario(fd, modelo);
  EscreveTudo(fd, bytes, caminho);
  struct stat atual {};
  mode_t modo = ::stat(caminho.c_str(), &atual) == 0 ? (atual.st_mode & 07777) : ModoNovo();
  if (::fchmod(fd, modo) != 0 || ::fsync(fd) != 0) FalhaDe("gravar", caminho, errno);
  int fechado = ::close(fd);
  temporario.fd = -1;
  if (fechado != 0) FalhaDe("gravar", caminho, errno);
  if (::rename(modelo.c_str(), caminho.c_str()) != 0) FalhaDe("substituir", caminho, errno);
  temporario.caminho.clear();
}

bool ArquivoExiste(const std::filesystem::path& caminho) {
  std::error_code erro;
  return std::filesystem::is_regular_file(caminho, erro);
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

std::string TextoDoCaminho(const std::filesystem::path& caminho) {
  return Utf8ParaCp1252(caminho.string());
}

std::filesystem::path CaminhoDoTexto(std::string_view cp1252) {
  return std::filesystem::path(Cp1252ParaUtf8(cp1252));
}

}  // namespace versalto
