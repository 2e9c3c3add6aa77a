#include "shell/QtConfiguracoes.h"

#include <QSettings>
#include <memory>

namespace versalto {

namespace {

std::unique_ptr<QSettings> Armazenamento() {
  return std::make_unique<QSettings>(QStringLiteral("OV&E"), QStringLiteral("Versalto"));
}

// A text value; false when the value is no text (a list, a number of another kind stored by
// hand). QSettings' file format keeps no kind for plain values, so a number reads as text too.
bool LeTexto(const QSettings& s, const QString& nome, std::optional<QString>& destino) {
  if (!s.contains(nome)) return true;
  const QVariant valor = s.value(nome);
  if (!valor.canConvert<QString>() || valor.typeId() == QMetaType::QStringList) return false;
  destino = valor.toString();
  return true;
}

bool LeInteiro(const QSettings& s, const QString& nome, std::optional<int>& destino) {
  if (!s.contains(nome)) return true;
  bool ok = false;
  const int valor = s.value(nome).toInt(&ok);
  if (!ok) return false;
  destino = valor;
  return true;
}

}  // namespace

ConfiguracoesLembradas LeConfiguracoes() {
  ConfiguracoesLembradas c;
  const auto armazenamento = Armazenamento();
  const QSettings& s = *armazenamento;
  if (s.status() != QSettings::NoError) return c;
  // A reading that fails stops the ones after it.
  if (!LeInteiro(s, QStringLiteral("TipoArquivo"), c.tipoArquivo)) return c;
  if (!LeTexto(s, QStringLiteral("ArquivoX"), c.arquivoX)) return c;
  if (!LeTexto(s, QStringLiteral("Separador"), c.separador)) return c;
  if (!LeTexto(s, QStringLiteral("LinhaInicial"), c.linhaInicial)) return c;
  LeTexto(s, QStringLiteral("Arquivo"), c.arquivo);
  return c;
}

bool GravaConfiguracoes(int tipoArquivo, const QString& arquivoX, const QString& separador,
                        const QString& linhaInicial, const QString& arquivo) {
  const auto armazenamento = Armazenamento();
  QSettings& s = *armazenamento;
  s.setValue(QStringLiteral("TipoArquivo"), tipoArquivo);
  s.setValue(QStringLiteral("ArquivoX"), arquivoX);
  s.setValue(QStringLiteral("Separador"), separador);
  s.setValue(QStringLiteral("LinhaInicial"), linhaInicial);
  s.setValue(QStringLiteral("Arquivo"), arquivo);
  s.sync();
  return s.status() == QSettings::NoError;
}

QByteArray LeGeometriaJanela() {
  const auto armazenamento = Armazenamento();
  const QSettings& s = *armazenamento;
  if (s.status() != QSettings::NoError) return {};
  return s.value(QStringLiteral("GeometriaJanela")).toByteArray();
}

void GravaGeometriaJanela(const QByteArray& geometria) {
  const auto armazenamento = Armazenamento();
  QSettings& s = *armazenamento;
  s.setValue(QStringLiteral("GeometriaJanela"), geometria);
  s.sync();
}

}  // namespace versalto
