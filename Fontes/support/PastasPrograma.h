#pragma once

// Where the program keeps its files, every one relative to the program folder P (PastaPrograma).
// Each place is built here only; its users call these. Also where P itself is when nothing
// names it: the desktop program and the command line must agree on it.

#include <filesystem>
#include <string_view>

#include "support/TiposArquivo.h"

namespace versalto {

// P/Layouts, and the folder of a source kind below it: the saved parametrizations.
std::filesystem::path PastaLayouts();
std::filesystem::path PastaDoTipo(TipoArquivo tipo);
// P/Temp.xml: the reference catalogue.
std::filesystem::path CaminhoTempXml();
// P/template_xml_outros.txt: the template of the XML documents.
std::filesystem::path CaminhoModeloXml();
// P/Log: the error log and the error files of each run.
std::filesystem::path PastaLog();
// P/../Log: the daily general log.
std::filesystem::path PastaLogGeral();
// P/../cnv: the output files.
std::filesystem::path PastaSaida();
// P/../Img: the dialog pictures.
std::filesystem::path PastaImagens();

// The organization and application names the desktop program gives Qt: its per-user folders
// are named after them.
inline constexpr std::string_view kNomeOrganizacao = "OV&E";
inline constexpr std::string_view kNomeAplicacao = "Versalto";

// The per-user program folder: what Qt's QStandardPaths::AppDataLocation gives for those names
// on Linux ($XDG_DATA_HOME when set, else $HOME/.local/share, then "/OV&E/Versalto"),
// + "/programa", made absolute. Its siblings cnv, Log and Img land beside it.
std::filesystem::path PastaProgramaDoUsuario();

// The data an installed program carries, beside its executable's folder (bin/../share/versalto,
// as CMake installs it); a portable copy has none.
std::filesystem::path PastaDadosInstalados(const std::filesystem::path& pastaExecutavel);
// The XML template sample in it.
std::filesystem::path CaminhoModeloXmlInstalado(const std::filesystem::path& pastaExecutavel);

// What decides P when neither --pasta-programa nor VERSALTO_PASTA names it.
struct LocalExecutavel {
  std::filesystem::path pasta;  // the executable's folder
  bool instalado = false;       // its installed data is beside it
  bool gravavel = false;        // the user may write into it
};
LocalExecutavel DescreveExecutavel(const std::filesystem::path& pastaExecutavel);

// A portable copy (its folder writable, nothing installed beside it) keeps P in its own folder;
// an installed program, or one in a folder the user may not write, uses PastaProgramaDoUsuario.
// Installed counts even where the folder is writable: root may write /usr/bin, and P there
// would put cnv and Log into /usr.
std::filesystem::path PastaProgramaPadrao(const LocalExecutavel& local);

}  // namespace versalto
