/*
 * Turns a system error number into a short Portuguese clause for file messages. The private Motivo
 * maps each known errno value to a fixed clause, with several related codes sharing one clause.
 * MotivoDoErro returns that clause, or a general clause ending in the number when Motivo has none.
 */
#include "support/ErrosSistema.h"

#include <cerrno>

#include "support/Texto.h"

namespace versalto {

namespace {

// The codes a file operation can meet; anything else gets the general clause with its number.
std::string_view Motivo(int erro) {
  switch (erro) {
    case ENOENT:
      return "o arquivo ou a pasta não existe"_cp;
    case EACCES:
    case EPERM:
      return "acesso negado";
    case EISDIR:
      return "é uma pasta"_cp;
    case ENOSPC:
      return "disco cheio";
    case EDQUOT:
      return "a cota de disco do usuário acabou"_cp;
    case EFBIG:
      return "o arquivo passou do tamanho que o disco aceita";
    case EROFS:
      return "disco somente para leitura";
    case ENOTDIR:
      return "um arquivo ocupa o lugar de uma pasta";
    case EEXIST:
      return "já existe um arquivo ou uma pasta com esse nome"_cp;
    case ENOTEMPTY:
      return "a pasta não está vazia"_cp;
    case ENAMETOOLONG:
      return "o nome do arquivo ou do caminho é longo demais"_cp;
    case ELOOP:
      return "o caminho dá voltas por atalhos (links simbólicos) demais"_cp;
    case EMFILE:
    case ENFILE:
      return "há arquivos abertos demais"_cp;
    case ENOMEM:
      return "memória insuficiente"_cp;
    case EIO:
      return "erro de leitura ou gravação no disco"_cp;
    case EBUSY:
    case ETXTBSY:
      return "o arquivo está em uso"_cp;
    case EXDEV:
      return "o destino está em outro disco"_cp;
    case EAGAIN:
      return "o arquivo está bloqueado por outro programa"_cp;
    case EINTR:
      return "a operação foi interrompida"_cp;
    case EPIPE:
      return "o destino foi fechado";
    case EBADF:
      return "o destino não está aberto"_cp;
    case ENXIO:
    case ENODEV:
      return "o dispositivo não existe"_cp;
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
      return "a pasta de rede não responde"_cp;
    case EINVAL:
      return "o sistema de arquivos não aceita a operação"_cp;
    case EOPNOTSUPP:
      return "o sistema de arquivos não oferece essa operação"_cp;
    // An empty view marks an unknown code. No case above returns an empty clause, so MotivoDoErro
    // can treat emptiness as "not in the table".
    default:
      return {};
  }
}

}  // namespace

std::string MotivoDoErro(int erro) {
  std::string_view motivo = Motivo(erro);
  // The view refers to a string literal, and the returned std::string takes its own copy of the
  // characters.
  if (!motivo.empty()) return std::string(motivo);
  // For example, an unlisted code 9999 gives the general clause followed by "9999".
  return std::string("falha do sistema de código "_cp) + std::to_string(erro);
}

}  // namespace versalto
