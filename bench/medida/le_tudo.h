/* The floors' read of the source: the whole file in 1 MiB blocks into `bloco`, as versalto reads
 * it. 0, or -1 with errno set. */
#ifndef VERSALTO_BENCH_LE_TUDO_H
#define VERSALTO_BENCH_LE_TUDO_H

#include <fcntl.h>
#include <unistd.h>

enum { BLOCO = 1 << 20 };

static char bloco[BLOCO];

static int LeTudo(const char* caminho) {
  int fd = open(caminho, O_RDONLY);
  if (fd < 0) return -1;
  ssize_t lidos;
  while ((lidos = read(fd, bloco, BLOCO)) > 0) {
  }
  close(fd);
  return lidos < 0 ? -1 : 0;
}

#endif
