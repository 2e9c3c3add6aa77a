#pragma once

// The remembered settings of the main window, under QSettings("OV&E", "Versalto") (on Windows,
// the registry key HKCU\Software\OV&E\Versalto): the five values the window replays at start-up
// in their order, and the window's own size and place beside them.

#include <QByteArray>
#include <QString>
#include <optional>

namespace versalto {

// The values as stored; a value the store does not hold is nullopt.
struct ConfiguracoesLembradas {
  std::optional<int> tipoArquivo;       // "TipoArquivo", 32-bit integer
  std::optional<QString> arquivoX;      // "ArquivoX", the parametrization's name
  std::optional<QString> separador;     // "Separador"
  std::optional<QString> linhaInicial;  // "LinhaInicial"
  std::optional<QString> arquivo;       // "Arquivo", the source file's path
};

// Reads the five values in their order. The store being unreadable, or a value of the wrong
// kind, ends the reading there: the values before it are given, the rest are not. A store that
// does not exist gives nothing.
ConfiguracoesLembradas LeConfiguracoes();

// Writes the five values, creating the store when missing, in the order "TipoArquivo",
// "ArquivoX", "Separador", "LinhaInicial", "Arquivo". A store that cannot be written is
// passed over without a word (false).
bool GravaConfiguracoes(int tipoArquivo, const QString& arquivoX, const QString& separador,
                        const QString& linhaInicial, const QString& arquivo);

// The window's size and place ("GeometriaJanela"), as QWidget::saveGeometry gives them; empty
// when none is stored or the store is unreadable.
QByteArray LeGeometriaJanela();
void GravaGeometriaJanela(const QByteArray& geometria);

}  // namespace versalto
