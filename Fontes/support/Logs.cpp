#include "support/Logs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <exception>
#include <thread>

#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/ErrosSistema.h"
#include "support/PastasPrograma.h"
#include "support/Plataforma.h"
#include "support/Texto.h"
#include "support/Utilitarios.h"

namespace versalto {

namespace {

constexpr int kTentativasAbertura = 3;
constexpr auto kEsperaEntreTentativas = std::chrono::milliseconds(50);

std::string LinhaDeEvento(std::string_view texto) {
  std::string linha = FormataHora(Agora().hora);
  linha += ' ';
  linha += texto;
  return linha;
}

// A path of the error log must not log its own failure again (NomeMaquina logs when the name
// is missing, and the error log's name holds that name).
bool& GravandoLogErro() {
  thread_local bool gravando = false;
  return gravando;
}

bool& FalhaLogGeralDita() {
  static bool dita = false;
  return dita;
}

}  // namespace

bool ArquivoLog::Abre(const std::filesystem::path& novoCaminho) {
  Fecha();
  caminho = novoCaminho;
  // Without O_NONBLOCK a FIFO in the log's place would hold the program until a reader came;
  // anything but a regular file is refused.
  int fd = ::open(caminho.c_str(),
                  O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  struct stat estado {};
  if (fd < 0) {
    // Opening a FIFO for writing without waiting fails when nobody reads it.
    int erro = errno;
    if (::stat(caminho.c_str(), &estado) == 0 && !S_ISREG(estado.st_mode) &&
        !S_ISDIR(estado.st_mode)) {
      FalhaArquivoNaoComum(caminho);
    }
    errno = erro;
    return false;
  }
  if (::fstat(fd, &estado) != 0 || !S_ISREG(estado.st_mode)) {
    ::close(fd);
    FalhaArquivoNaoComum(caminho);
  }
  ::fcntl(fd, F_SETFL, O_APPEND);
  arquivo = ::fdopen(fd, "ab");
  if (arquivo == nullptr) ::close(fd);
  return arquivo != nullptr;
}

void ArquivoLog::GravaLinha(std::string_view linha) {
  if (arquivo == nullptr || std::fwrite(linha.data(), 1, linha.size(), arquivo) != linha.size() ||
      std::fwrite("\r\n", 1, 2, arquivo) != 2 || std::fflush(arquivo) != 0) {
    throw FalhaArquivo(std::string("Não foi possível gravar o log "_cp) + TextoDoCaminho(caminho) +
                       ": " + MotivoDoErro(errno));
  }
}

void ArquivoLog::Fecha() {
  if (arquivo != nullptr) std::fclose(arquivo);
  arquivo = nullptr;
}

std::filesystem::path CaminhoLogGeral(std::string_view nomeBase) {
  Data hoje = Agora().data;
  std::string nome(nomeBase);
  nome += '_';
  nome += ZerosEsquerda(DiaDe(hoje), 2);
  nome += ZerosEsquerda(MesDe(hoje), 2);
  nome += ZerosEsquerda(AnoDe(hoje) % 100, 2);
  if (RedePresente()) {
    nome += '_';
    nome += NomeComputador();
  }
  nome += ".Log";
  return (PastaLogGeral() / nome).lexically_normal();
}

std::filesystem::path CaminhoLogErro(std::string_view tipo) {
  Data hoje = Agora().data;
  std::string nome = NomeMaquina();
  nome += '-';
  nome += ZerosEsquerda(AnoDe(hoje), 4);
  nome += ZerosEsquerda(MesDe(hoje), 2);
  nome += ZerosEsquerda(DiaDe(hoje), 2);
  nome += '_';
  nome += tipo;
  nome += ".log";
  return PastaLog() / nome;
}

// A few short attempts, then FalhaArquivo: a read-only folder never hangs a run; the dialog's
// log writer and the start say the failure once (AvisaFalhaLogGeral) and go on.
void AbreLogGeral(ArquivoLog& arquivo, std::string_view nomeBase) {
  std::filesystem::path caminho;
  std::string motivo;
  for (int tentativa = 1; tentativa <= kTentativasAbertura; ++tentativa) {
    try {
      caminho = CaminhoLogGeral(nomeBase);
      CriaPastas(caminho.parent_path());
      if (arquivo.Abre(caminho)) return;
      motivo = MotivoDoErro(errno);
    } catch (const std::exception& e) {
      motivo = e.what();
    }
    if (tentativa < kTentativasAbertura) std::this_thread::sleep_for(kEsperaEntreTentativas);
  }
  throw FalhaArquivo(std::string("Não foi possível abrir o log geral "_cp) +
                     TextoDoCaminho(caminho) + ": " + motivo);
}

void GravaCabecalhoLog(ArquivoLog& arquivo, std::string_view nomeBase, std::string_view titulo) {
  AbreLogGeral(arquivo, nomeBase);
  arquivo.GravaLinha(titulo);
  arquivo.GravaLinha("");
  arquivo.GravaLinha("Hora      Evento");
  arquivo.GravaLinha("-------- -------------------------------------------------------------");
  arquivo.Fecha();
}

void GravaLinhasLog(ArquivoLog& arquivo, std::string_view nomeBase,
                    std::span<const std::string> textos) {
  AbreLogGeral(arquivo, nomeBase);
  for (const std::string& texto : textos)
    arquivo.GravaLinha(LinhaDeEvento(texto));
  arquivo.Fecha();
}

void GravaLog(std::string_view texto) {
  ArquivoLog arquivo;
  std::string umTexto(texto);
  GravaLinhasLog(arquivo, NomeBase, std::span(&umTexto, 1));
}

void AvisaFalhaLogGeral(Dialogos& dialogos, const std::exception& falha) noexcept {
  if (FalhaLogGeralDita()) return;
  FalhaLogGeralDita() = true;
  try {
    std::string texto = falha.what();
    if (!texto.ends_with('.')) texto += '.';
    texto += "\r";
    texto +=
        "O programa continua; os eventos que não puderem ser gravados ficarão fora do log "
        "geral."_cp;
    dialogos.MostraMensagem(texto, TipoDialogo::Erro);
  } catch (...) {
    // Saying it is a courtesy: the program goes on either way.
  }
}

void EsqueceFalhaLogGeral() noexcept {
  FalhaLogGeralDita() = false;
}

void GravaLogErro(std::string_view texto, std::string_view tipo) noexcept {
  if (GravandoLogErro()) return;
  GravandoLogErro() = true;
  try {
    std::filesystem::path caminho = CaminhoLogErro(tipo);
    CriaPastas(caminho.parent_path());
    ArquivoLog arquivo;
    if (arquivo.Abre(caminho)) arquivo.GravaLinha(LinhaDeEvento(texto));
  } catch (...) {
    // The error log never disturbs its caller.
  }
  GravandoLogErro() = false;
}

void RegistraErro(std::string_view texto) noexcept {
  GravaLogErro(texto, "ERRO");
}

}  // namespace versalto
