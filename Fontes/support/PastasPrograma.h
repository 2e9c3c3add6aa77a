#pragma once

// Where the program keeps its files, every one relative to the program folder P (PastaPrograma).
// Each place is built here only; its users call these.

#include <filesystem>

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

}  // namespace versalto
