/*
 * Builds each program path from PastaPrograma, recomputed on every call, and decides where P
 * defaults to: DescreveExecutavel inspects the executable's folder and PastaProgramaPadrao picks
 * that folder or the per-user one.
 */
#include "support/PastasPrograma.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "InstalacaoPrograma.h"
#include "support/Plataforma.h"

namespace versalto {

std::filesystem::path PastaLayouts() {
  return PastaPrograma() / "Layouts";
}

std::filesystem::path PastaDoTipo(TipoArquivo tipo) {
  return PastaLayouts() / Descricao(tipo).pastaLayout;
}

std::filesystem::path CaminhoTempXml() {
  return PastaPrograma() / "Temp.xml";
}

std::filesystem::path CaminhoModeloXml() {
  return PastaPrograma() / "template_xml_outros.txt";
}

std::filesystem::path PastaLog() {
  return PastaPrograma() / "Log";
}

std::filesystem::path PastaLogGeral() {
  // The ".." stays as a path component, unresolved, so with P at the per-user ".../programa" the
  // log lands in its sibling Log.
  return PastaPrograma() / ".." / "Log";
}

std::filesystem::path PastaSaida() {
  return PastaPrograma() / ".." / "cnv";
}

std::filesystem::path PastaImagens() {
  return PastaPrograma() / ".." / "Img";
}

std::filesystem::path PastaProgramaDoUsuario() {
  std::filesystem::path dados;
  // As Qt 6 takes them: XDG_DATA_HOME when set (even relative, from the current folder), else
  // HOME/.local/share, an empty HOME being the root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    dados = xdg;
  } else {
    const char* casa = std::getenv("HOME");
    dados = std::filesystem::path(casa != nullptr && *casa != '\0' ? casa : "/") / ".local/share";
  }
  // absolute resolves a relative XDG_DATA_HOME against the current folder; lexically_normal then
  // folds "." and ".." without touching the disk.
  return std::filesystem::absolute(dados / kNomeOrganizacao / kNomeAplicacao / "programa")
      .lexically_normal();
}

std::filesystem::path PastaDadosInstalados(const std::filesystem::path& pastaExecutavel) {
  return (pastaExecutavel / kDadosRelativosAoExecutavel).lexically_normal();
}

std::filesystem::path CaminhoModeloXmlInstalado(const std::filesystem::path& pastaExecutavel) {
  return PastaDadosInstalados(pastaExecutavel) / "exemplos" / "template_xml_outros.txt";
}

LocalExecutavel DescreveExecutavel(const std::filesystem::path& pastaExecutavel) {
  // The error_code overload makes a missing or unreadable data folder count as not installed
  // instead of throwing.
  std::error_code erro;
  // access checks write permission with the process's real user; any failure, a missing folder
  // included, gives false.
  return LocalExecutavel{
      pastaExecutavel,
      std::filesystem::is_directory(PastaDadosInstalados(pastaExecutavel), erro),
      ::access(pastaExecutavel.c_str(), W_OK) == 0,
  };
}

std::filesystem::path PastaProgramaPadrao(const LocalExecutavel& local) {
  if (local.instalado || !local.gravavel) return PastaProgramaDoUsuario();
  return local.pasta;
}

}  // namespace versalto
