/* The floor of a conversion: reads the source and writes an output of the given size, both in
 * 1 MiB blocks, with nothing in between. What no converter of that source into that output can
 * beat on this machine; the conversion benchmarks report their time as a ratio against it.
 * With "fsync" the output is flushed to disk before it is closed, as versalto does with the files
 * it writes, so that the cost of that guarantee shows apart. piso FONTE SAIDA BYTES [fsync] */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "le_tudo.h"

static int Escreve(const char* caminho, long long bytes, int sincroniza) {
  int fd = open(caminho, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return -1;
  /* Output of the same shape as a record file: lines, not one block of zeros. */
  memset(bloco, 'x', BLOCO);
  for (int i = 569; i + 1 < BLOCO; i += 571)
    bloco[i] = '\r', bloco[i + 1] = '\n';
  while (bytes > 0) {
    size_t parte = bytes < BLOCO ? (size_t)bytes : BLOCO;
    if (write(fd, bloco, parte) != (ssize_t)parte) {
      close(fd);
      return -1;
    }
    bytes -= (long long)parte;
  }
  if (sincroniza && fsync(fd) != 0) {
    close(fd);
    return -1;
  }
  return close(fd);
}

int main(int argc, char** argv) {
  int sincroniza = argc == 5 && strcmp(argv[4], "fsync") == 0;
  if (argc != 4 && !sincroniza) {
    fputs("uso: piso FONTE SAIDA BYTES [fsync]\n", stderr);
    return 2;
  }
  if (LeTudo(argv[1]) != 0 || Escreve(argv[2], atoll(argv[3]), sincroniza) != 0) {
    perror("piso");
    return 1;
  }
  return 0;
}
