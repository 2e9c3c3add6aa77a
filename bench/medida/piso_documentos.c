/* The floor of an XML run: reads the source, then writes N documents of the given size as
 * versalto does at its cheapest: each created under a hidden name, written in one call and
 * closed; per batch of LOTE documents one flush of the file system, then each document renamed
 * to its name and the folder flushed. piso_documentos FONTE PASTA N BYTES [LOTE] */
#define _GNU_SOURCE /* syncfs */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "le_tudo.h"

static int Nomeia(const char* pasta, long primeiro, long ultimo) {
  int dir = open(pasta, O_RDONLY | O_DIRECTORY);
  if (dir < 0 || syncfs(dir) != 0) return -1;
  char de[64], para[64];
  for (long i = primeiro; i < ultimo; ++i) {
    snprintf(de, sizeof de, ".tmp_%ld", i);
    snprintf(para, sizeof para, "Doc_%08ld.XML", i);
    if (renameat(dir, de, dir, para) != 0) return -1;
  }
  int r = fsync(dir);
  close(dir);
  return r;
}

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    fputs("uso: piso_documentos FONTE PASTA N BYTES [LOTE]\n", stderr);
    return 2;
  }
  long n = atol(argv[3]), lote = argc == 6 ? atol(argv[5]) : 1000;
  size_t bytes = (size_t)atol(argv[4]);
  if (bytes > BLOCO || lote < 1 || LeTudo(argv[1]) != 0) {
    perror("piso_documentos");
    return 1;
  }
  memset(bloco, 'x', bytes);
  int dir = open(argv[2], O_RDONLY | O_DIRECTORY);
  if (dir < 0) {
    perror("piso_documentos");
    return 1;
  }
  char nome[64];
  long inicioLote = 0;
  for (long i = 0; i < n; ++i) {
    snprintf(nome, sizeof nome, ".tmp_%ld", i);
    int fd = openat(dir, nome, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, bloco, bytes) != (ssize_t)bytes || close(fd) != 0) {
      perror("piso_documentos");
      return 1;
    }
    if (i + 1 - inicioLote == lote || i + 1 == n) {
      if (Nomeia(argv[2], inicioLote, i + 1) != 0) {
        perror("piso_documentos");
        return 1;
      }
      inicioLote = i + 1;
    }
  }
  close(dir);
  return 0;
}
