#include "output/ArquivoNovo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

namespace {

constexpr std::size_t kTamanhoBuffer = std::size_t{1} << 20;

std::string MotivoSistema(int erro) {
  return Utf8ParaCp1252(std::strerror(erro));
}

[[noreturn]] void FalhaAoGravar(const std::filesystem::path& caminho, int erro) {
  throw FalhaArquivo(std::string("Não foi possível gravar o arquivo '"_cp) +
                     TextoDoCaminho(caminho) + "': " + MotivoSistema(erro) + ".");
}

// Permissions of a file created the ordinary way (what the process's umask allows).
mode_t PermissoesComuns() {
  static const mode_t permissoes = [] {
    mode_t mascara = ::umask(0);
    ::umask(mascara);
    return static_cast<mode_t>(0666 & ~mascara);
  }();
  return permissoes;
}

// Gives `de` the name `para` unless `para` exists; false when it exists.
bool RenomeiaSemSubstituir(const std::filesystem::path& de, const std::filesystem::path& para) {
  if (::renameat2(AT_FDCWD, de.c_str(), AT_FDCWD, para.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) FalhaAoGravar(para, errno);
  // A file system without the no-replace rename: a hard link refuses an existing name too.
  if (::link(de.c_str(), para.c_str()) == 0) {
    ::unlink(de.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  FalhaAoGravar(para, errno);
}

}  // namespace

std::string ParteComputador() {
  return RedePresente() ? "_" + NomeComputador() : std::string();
}

std::string DataDDMMAA(const DataHora& instante) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d%02d%02d", instante.data.dia % 100, instante.data.mes % 100,
                instante.data.ano % 100);
  return b;
}

std::string HoraHHNNSS(const DataHora& instante) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d%02d%02d", instante.hora.hora % 100, instante.hora.minuto % 100,
                instante.hora.segundo % 100);
  return b;
}

ArquivoTemporario::ArquivoTemporario(const std::filesystem::path& pasta) : pasta_(pasta) {
  std::string modelo = (pasta / ".Versalto_XXXXXX.tmp").string();
  std::vector<char> nome(modelo.begin(), modelo.end());
  nome.push_back('\0');
  descritor_ = ::mkostemps(nome.data(), 4, O_CLOEXEC);
  if (descritor_ < 0) FalhaAoGravar(pasta, errno);
  caminho_ = nome.data();
  ::fchmod(descritor_, PermissoesComuns());
  buffer_.reserve(kTamanhoBuffer);
}

ArquivoTemporario::~ArquivoTemporario() {
  Descarta();
}

void ArquivoTemporario::Escreve(std::string_view bytes) {
  if (buffer_.size() + bytes.size() > kTamanhoBuffer) Despeja();
  if (bytes.size() > kTamanhoBuffer) {
    buffer_.assign(bytes);
    Despeja();
    return;
  }
  buffer_.append(bytes);
}

char* ArquivoTemporario::AcrescentaBrancos(std::size_t n) {
  if (buffer_.size() + n > kTamanhoBuffer) Despeja();
  buffer_.append(n, ' ');
  return buffer_.data() + buffer_.size() - n;
}

void ArquivoTemporario::Despeja() {
  const char* p = buffer_.data();
  std::size_t resta = buffer_.size();
  while (resta > 0) {
    ssize_t n = ::write(descritor_, p, resta);
    if (n < 0) {
      if (errno == EINTR) continue;
      FalhaAoGravar(caminho_, errno);
    }
    p += n;
    resta -= static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void ArquivoTemporario::Fecha() {
  Despeja();
  int descritor = descritor_;
  descritor_ = -1;
  if (::close(descritor) != 0) {
    int erro = errno;
    std::filesystem::path caminho = caminho_;
    Descarta();
    FalhaAoGravar(caminho, erro);
  }
}

std::string ArquivoTemporario::Nomeia(const NomeadorArquivo& nomeador) {
  Fecha();
  for (;;) {
    DataHora instante = Agora();
    std::string nome = nomeador(instante);
    if (RenomeiaSemSubstituir(caminho_, pasta_ / nome)) {
      caminho_.clear();
      return nome;
    }
    AguardaSegundoSeguinte(instante);
  }
}

std::string ArquivoTemporario::NomeiaSemEsperar(DataHora& instante,
                                                const NomeadorArquivo& nomeador) {
  Fecha();
  for (;; instante = SegundoSeguinte(instante)) {
    std::string nome = nomeador(instante);
    if (RenomeiaSemSubstituir(caminho_, pasta_ / nome)) {
      caminho_.clear();
      return nome;
    }
  }
}

void ArquivoTemporario::Descarta() noexcept {
  if (descritor_ >= 0) ::close(descritor_);
  descritor_ = -1;
  if (!caminho_.empty()) ::unlink(caminho_.c_str());
  caminho_.clear();
  buffer_.clear();
}

std::string GravaArquivoNovo(const std::filesystem::path& pasta, const NomeadorArquivo& nomeador,
                             std::string_view conteudo) {
  ArquivoTemporario arquivo(pasta);
  arquivo.Escreve(conteudo);
  return arquivo.Nomeia(nomeador);
}

std::string GravaArquivoNovoSemEsperar(const std::filesystem::path& pasta, DataHora& instante,
                                       const NomeadorArquivo& nomeador, std::string_view conteudo) {
  ArquivoTemporario arquivo(pasta);
  arquivo.Escreve(conteudo);
  return arquivo.NomeiaSemEsperar(instante, nomeador);
}

}  // namespace versalto
