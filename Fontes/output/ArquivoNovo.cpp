#include "output/ArquivoNovo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "support/Temporarios.h"

namespace versalto {

namespace {

constexpr std::size_t kTamanhoBuffer = std::size_t{1} << 20;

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
  if (errno != EINVAL && errno != ENOSYS) FalhaDoSistema("gravar", para, errno);
  // A file system without the no-replace rename: a hard link refuses an existing name too.
  if (::link(de.c_str(), para.c_str()) == 0) {
    ::unlink(de.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  FalhaDoSistema("gravar", para, errno);
}

// The second the file numbered `numero` of `serie` is first tried for (see SerieNomes): a writer
// of more than 998 files a second goes on in the names of the following seconds instead of
// waiting for them, and the names still sort in the order the files were written.
DataHora PrimeiroSegundo(const SerieNomes& serie, int numero) {
  DataHora agora = Agora();
  if (agora > serie.instante) return agora;
  return numero > serie.numero ? serie.instante : SegundoSeguinte(serie.instante);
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

ArquivoTemporario::ArquivoTemporario(const std::filesystem::path& pasta, NomeadorArquivo nomeador)
    : pasta_(pasta), nomeador_(std::move(nomeador)) {
  descritor_ = CriaTemporario(pasta, caminho_);
  if (descritor_ < 0) FalhaAoGravar(errno);
  ::fchmod(descritor_, PermissoesComuns());
}

void ArquivoTemporario::FalhaAoGravar(int erro) const {
  FalhaDoSistema("gravar", pasta_ / nomeador_(Agora()), erro);
}

ArquivoTemporario::~ArquivoTemporario() {
  Descarta();
}

void ArquivoTemporario::Escreve(std::string_view bytes) {
  if (buffer_.size() + bytes.size() > kTamanhoBuffer) Despeja();
  if (bytes.size() > kTamanhoBuffer) {
    EscreveNoArquivo(bytes);
    return;
  }
  ReservaBuffer();
  buffer_.append(bytes);
}

void ArquivoTemporario::EscreveInteiro(std::string_view bytes) {
  Despeja();
  EscreveNoArquivo(bytes);
}

// Taken at the first buffered write, not at creation: a file written whole (one XML document
// of a batch of a thousand) never holds a buffer.
void ArquivoTemporario::ReservaBuffer() {
  if (buffer_.capacity() < kTamanhoBuffer) buffer_.reserve(kTamanhoBuffer);
}

char* ArquivoTemporario::AcrescentaBrancos(std::size_t n) {
  if (buffer_.size() + n > kTamanhoBuffer) Despeja();
  ReservaBuffer();
  buffer_.append(n, ' ');
  return buffer_.data() + buffer_.size() - n;
}

void ArquivoTemporario::Despeja() {
  EscreveNoArquivo(buffer_);
  buffer_.clear();
}

void ArquivoTemporario::EscreveNoArquivo(std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t resta = bytes.size();
  while (resta > 0) {
    ssize_t n = ::write(descritor_, p, resta);
    if (n < 0) {
      if (errno == EINTR) continue;
      FalhaAoGravar(errno);
    }
    p += n;
    resta -= static_cast<std::size_t>(n);
  }
}

std::string ArquivoTemporario::Nomeia() {
  // On disk before it has a name: a crash never leaves a named file short of its bytes.
  Sincroniza();
  std::string nome = DaNome();
  SincronizaPasta(pasta_);
  return nome;
}

std::string ArquivoTemporario::NomeiaSemEsperar(SerieNomes serie, int numero) {
  Sincroniza();
  std::string nome = DaNomeSemEsperar(serie, numero);
  SincronizaPasta(pasta_);
  return nome;
}

void ArquivoTemporario::Sincroniza() {
  Despeja();
  if (::fsync(descritor_) != 0) {
    int erro = errno;
    Descarta();
    FalhaAoGravar(erro);
  }
}

// The descriptor, and the temporary's lock with it, is let go only once the file has its name:
// until then another run's clean-up sees the file is held.
void ArquivoTemporario::Solta() noexcept {
  if (descritor_ >= 0) ::close(descritor_);
  descritor_ = -1;
}

std::string ArquivoTemporario::DaNome() {
  for (;;) {
    DataHora instante = Agora();
    std::string nome = nomeador_(instante);
    if (RenomeiaSemSubstituir(caminho_, pasta_ / nome)) {
      caminho_.clear();
      Solta();
      return nome;
    }
    AguardaSegundoSeguinte(instante);
  }
}

std::string ArquivoTemporario::DaNomeSemEsperar(SerieNomes serie, int numero) {
  for (DataHora instante = PrimeiroSegundo(serie, numero);; instante = SegundoSeguinte(instante)) {
    std::string nome = nomeador_(instante);
    if (RenomeiaSemSubstituir(caminho_, pasta_ / nome)) {
      caminho_.clear();
      Solta();
      serie.instante = instante;
      serie.numero = numero;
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
  ArquivoTemporario arquivo(pasta, nomeador);
  arquivo.Escreve(conteudo);
  return arquivo.Nomeia();
}

std::string GravaArquivoNovoSemEsperar(const std::filesystem::path& pasta, SerieNomes serie,
                                       int numero, const NomeadorArquivo& nomeador,
                                       std::string_view conteudo) {
  ArquivoTemporario arquivo(pasta, nomeador);
  arquivo.Escreve(conteudo);
  return arquivo.NomeiaSemEsperar(serie, numero);
}

LoteArquivosNovos::LoteArquivosNovos(std::filesystem::path pasta, SerieNomes serie)
    : pasta_(std::move(pasta)),
      serie_(serie),
      maximo_(std::clamp<std::size_t>(LimiteDescritores() / 2, 16, kMaximoLote)) {}

LoteArquivosNovos::~LoteArquivosNovos() = default;

std::string LoteArquivosNovos::Grava(const NomeadorArquivo& nomeador, int numero,
                                     std::string_view conteudo, int64_t origem) {
  // Left open, and so locked, until named: a batch is kept within the descriptors the process
  // may open.
  auto arquivo = std::make_unique<ArquivoTemporario>(pasta_, nomeador);
  arquivo->EscreveInteiro(conteudo);
  if (pendentes_.empty()) primeiro_ = Agora();
  pendentes_.push_back({std::move(arquivo), numero, origem});
  if (pendentes_.size() < maximo_ && Agora() <= primeiro_) return {};
  return Nomeia();
}

std::string LoteArquivosNovos::Nomeia() {
  if (pendentes_.empty()) return {};
  try {
    NomeiaPendentes();
  } catch (...) {
    // What is left may not be on disk whole: it is removed, never named by a later attempt.
    pendentes_.clear();
    throw;
  }
  SincronizaPasta(pasta_);
  return nomeados_.ultimo;
}

void LoteArquivosNovos::NomeiaPendentes() {
  // One flush of the file system puts every file of the batch on disk before any has a name.
  int pasta = ::open(pasta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (pasta < 0 || ::syncfs(pasta) != 0) {
    int erro = errno;
    if (pasta >= 0) ::close(pasta);
    pendentes_.front().arquivo->FalhaAoGravar(erro);
  }
  ::close(pasta);
  for (; !pendentes_.empty(); pendentes_.pop_front()) {
    Pendente& pendente = pendentes_.front();
    std::string nome = pendente.arquivo->DaNomeSemEsperar(serie_, pendente.numero);
    if (nomeados_.quantidade++ == 0) nomeados_.primeiro = nome;
    nomeados_.ultimo = std::move(nome);
    nomeados_.origemUltimo = pendente.origem;
  }
}

void LoteArquivosNovos::Descarta() noexcept {
  pendentes_.clear();
}

}  // namespace versalto
