#include "support/PastasPrograma.h"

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
  return PastaPrograma() / ".." / "Log";
}

std::filesystem::path PastaSaida() {
  return PastaPrograma() / ".." / "cnv";
}

std::filesystem::path PastaImagens() {
  return PastaPrograma() / ".." / "Img";
}

}  // namespace versalto
