#include "shell/QtFiltroDialogo.h"

#include "support/QtTexto.h"

namespace versalto {

QStringList FiltrosDialogo(std::string_view filtro) {
  const QStringList partes = TextoQt(filtro).split(QLatin1Char('|'));
  QStringList filtros;
  // Steps by pairs: a trailing description with no patterns is dropped, and an empty filter yields
  // only the catch-all.
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    QStringList padroes;
    for (const QString& padrao : partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString limpo = padrao.trimmed();
      if (limpo.isEmpty()) continue;
      padroes << limpo;
      if (limpo.toUpper() != limpo) padroes << limpo.toUpper();
    }
    filtros << partes[i].trimmed() + QStringLiteral(" (") + padroes.join(QLatin1Char(' ')) +
                   QLatin1Char(')');
  }
  filtros << QStringLiteral("Todos os arquivos (*)");
  return filtros;
}

}  // namespace versalto
