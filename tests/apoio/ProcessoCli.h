#pragma once

// versalto-cli started as a child process the test can signal while it runs, with its standard
// output and error on descriptors the test chooses (a closed pipe, /dev/full, a file). Waiting
// never hangs a test: a child still running after the time allowed is killed and reported.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace versalto::teste {

class ProcessoCli {
 public:
  // Starts versalto-cli with `argumentos`; its standard output and error go to `saida` and
  // `erros` (descriptors of the test, left open), its input is /dev/null.
  ProcessoCli(const std::vector<std::string>& argumentos, int saida, int erros) {
    std::vector<std::string> todos{VERSALTO_CLI};
    todos.insert(todos.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (std::string& a : todos)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&acoes, saida, 1);
    posix_spawn_file_actions_adddup2(&acoes, erros, 2);
    // The child starts with the signals the test runner may have blocked or ignored restored.
    posix_spawnattr_t atributos;
    posix_spawnattr_init(&atributos);
    sigset_t nenhum, padrao;
    sigemptyset(&nenhum);
    sigemptyset(&padrao);
    for (int sinal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGXFSZ})
      sigaddset(&padrao, sinal);
    posix_spawnattr_setsigmask(&atributos, &nenhum);
    posix_spawnattr_setsigdefault(&atributos, &padrao);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    if (posix_spawn(&pid_, VERSALTO_CLI, &acoes, &atributos, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&acoes);
    posix_spawnattr_destroy(&atributos);
  }
  ~ProcessoCli() {
    if (pid_ > 0 && !terminou_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  ProcessoCli(const ProcessoCli&) = delete;
  ProcessoCli& operator=(const ProcessoCli&) = delete;

  bool Iniciado() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  void Sinaliza(int sinal) const { ::kill(pid_, sinal); }

  // The exit status; -1 for a child ended by a signal, -2 for one still running after
  // `limite` (then killed).
  int Espera(std::chrono::seconds limite = std::chrono::seconds(60)) {
    auto fim = std::chrono::steady_clock::now() + limite;
    int estado = 0;
    for (;;) {
      pid_t r = ::waitpid(pid_, &estado, WNOHANG);
      if (r == pid_) break;
      if (std::chrono::steady_clock::now() > fim) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        terminou_ = true;
        return -2;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    terminou_ = true;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }

 private:
  pid_t pid_ = -1;
  bool terminou_ = false;
};

}  // namespace versalto::teste
