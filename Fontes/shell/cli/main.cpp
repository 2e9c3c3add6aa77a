// versalto-cli: the conversion and its checks without windows, for scripts, jobs and tests.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "shell/cli/Comandos.h"
#include "shell/cli/Terminal.h"
#include "support/ErrosSistema.h"
#include "support/MostraFalha.h"
#include "support/Plataforma.h"
#include "support/Texto.h"

namespace {

using versalto::cli::Comando;

std::vector<Comando> Comandos() {
  using namespace versalto::cli;
  return {ComandoConverter(), ComandoPrevia(), ComandoParametrizacao(), ComandoCatalogo()};
}

void MostraAjuda(std::FILE* destino) {
  std::fputs(
      "versalto-cli — converte arquivos de embarcadores em registros de averbação, sem janelas.\n"
      "\n"
      "Uso: versalto-cli COMANDO [OPÇÕES]\n"
      "\n",
      destino);
  for (const Comando& c : Comandos()) {
    std::fputs(c.ajuda, destino);
    std::fputs("\n", destino);
  }
  std::fputs(
      "A pasta do programa (P) é a indicada pela variável de ambiente VERSALTO_PASTA; senão a\n"
      "pasta do executável numa cópia portátil, ou, no programa instalado, a pasta do usuário\n"
      "$XDG_DATA_HOME/OV&E/Versalto/programa (~/.local/share/OV&E/Versalto/programa).\n"
      "Saída 2: comando recusado ou falha (mensagem na saída de erros).\n",
      destino);
}

int Executa(int argc, char** argv) {
  if (argc < 2) {
    MostraAjuda(stderr);
    return versalto::cli::kSaidaFalha;
  }
  std::string nome = argv[1];
  if (nome == "--help" || nome == "-h" || nome == "ajuda") {
    MostraAjuda(stdout);
    return 0;
  }
  for (const Comando& c : Comandos()) {
    if (nome == c.nome) return c.executa(std::vector<std::string>(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "Comando desconhecido: %s (versalto-cli --help lista os comandos).\n",
               versalto::cli::EscapaArgumento(nome).c_str());
  return versalto::cli::kSaidaFalha;
}

// An exception that no step caught (in a destructor, a step that may not throw): said in
// Portuguese, never by the runtime's "terminate called...".
[[noreturn]] void AoTerminar() {
  try {
    if (std::exception_ptr atual = std::current_exception()) std::rethrow_exception(atual);
    versalto::cli::EscreveTexto(stderr, "Falha interna do programa.");
  } catch (const std::exception& falha) {
    try {
      versalto::cli::EscreveTexto(stderr, versalto::MensagemDaFalha(falha));
    } catch (...) {
    }
  } catch (...) {
  }
  std::_Exit(versalto::cli::kSaidaFalha);
}

// Every command: what it did not catch ends it in Portuguese with exit status 2.
int ExecutaComando(int argc, char** argv) {
  try {
    return Executa(argc, argv);
  } catch (const std::exception& falha) {
    versalto::cli::EscreveTexto(stderr, versalto::MensagemDaFalha(falha));
  } catch (...) {
    versalto::cli::EscreveTexto(stderr, "Falha interna do programa.");
  }
  return versalto::cli::kSaidaFalha;
}

}  // namespace

int main(int argc, char** argv) {
  using versalto::operator""_cp;
  std::set_terminate(AoTerminar);
  // A closed output (a pipe to head) makes writes fail instead of killing the program, so that a
  // conversion still names its files; the failure then makes the command fail.
  std::signal(SIGPIPE, SIG_IGN);
  versalto::GravacaoAlemDoLimiteFalha();
  int status = ExecutaComando(argc, argv);
  if (!versalto::cli::Descarrega(stdout) || std::ferror(stdout)) {
    int erro = versalto::cli::ErroNaSaidaPadrao();
    if (erro == 0) erro = EIO;
    versalto::cli::EscreveTexto(stderr,
                                std::string("Não foi possível escrever na saída padrão: "_cp) +
                                    versalto::MotivoDoErro(erro) + ".");
    return versalto::cli::kSaidaFalha;
  }
  return status;
}
