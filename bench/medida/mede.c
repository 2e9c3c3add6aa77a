/* Runs one command and reports what it alone cost: wall time, processor time (user + system) and
 * the peak resident memory of the command's own process, from wait4. The command is started with
 * posix_spawn from this small program, so its peak never includes a copy of a large parent (a
 * forked Python harness would lend the child its own high-water mark).
 *   mede [-o RELATORIO] [-s SAIDA] -- COMANDO [ARGUMENTOS...]
 * Prints "parede_s cpu_s pico_kib status" to RELATORIO (default the standard error); the
 * command's standard output goes to SAIDA (default /dev/null), its standard error is kept. */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static double Segundos(const struct timeval* t) {
  return (double)t->tv_sec + (double)t->tv_usec / 1e6;
}

int main(int argc, char** argv) {
  const char* relatorio = NULL;
  const char* saida = "/dev/null";
  int i = 1;
  for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
    if (i + 1 < argc && strcmp(argv[i], "-o") == 0)
      relatorio = argv[++i];
    else if (i + 1 < argc && strcmp(argv[i], "-s") == 0)
      saida = argv[++i];
    else
      break;
  }
  if (i >= argc - 1 || strcmp(argv[i], "--") != 0) {
    fputs("uso: mede [-o RELATORIO] [-s SAIDA] -- COMANDO [ARGUMENTOS...]\n", stderr);
    return 2;
  }
  char** comando = argv + i + 1;

  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, saida, O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);

  struct timespec inicio, fim;
  clock_gettime(CLOCK_MONOTONIC, &inicio);
  pid_t filho;
  int erro = posix_spawnp(&filho, comando[0], &acoes, NULL, comando, environ);
  if (erro != 0) {
    fprintf(stderr, "mede: %s: %s\n", comando[0], strerror(erro));
    return 127;
  }
  int status = 0;
  struct rusage uso;
  if (wait4(filho, &status, 0, &uso) < 0) {
    perror("mede");
    return 127;
  }
  clock_gettime(CLOCK_MONOTONIC, &fim);

  double parede =
      (double)(fim.tv_sec - inicio.tv_sec) + (double)(fim.tv_nsec - inicio.tv_nsec) / 1e9;
  int codigo = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  FILE* destino = relatorio ? fopen(relatorio, "w") : stderr;
  if (!destino) {
    perror(relatorio);
    return 127;
  }
  fprintf(destino, "%.4f %.4f %ld %d\n", parede, Segundos(&uso.ru_utime) + Segundos(&uso.ru_stime),
          uso.ru_maxrss, codigo);
  if (destino != stderr) fclose(destino);
  return codigo;
}
