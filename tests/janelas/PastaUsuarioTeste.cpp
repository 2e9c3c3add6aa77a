/*
 * Checks that the per-user program folder worked out without Qt matches Qt's writable
 * application-data location plus "/programa", for several XDG_DATA_HOME and HOME settings. Each
 * data row sets both variables through VariavelAmbiente objects before either path is asked for,
 * then compares the two.
 */
#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <optional>
#include <string>

#include "apoio/VariavelAmbiente.h"
#include "shell/QtPrograma.h"
#include "support/PastasPrograma.h"

namespace versalto {

using teste::VariavelAmbiente;

// The command line has no Qt and works the per-user program folder out itself; the desktop
// program must land in the same folder Qt names for it.
class PastaUsuarioTeste : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { NomeiaAplicacao(); }

  void PastaDoNucleoEADoQt_data() {
    QTest::addColumn<QString>("xdgDataHome");
    QTest::addColumn<QString>("home");
    QTest::newRow("XDG_DATA_HOME") << "/dados/ana"
                                   << "/home/ana";
    QTest::newRow("com barra no fim") << "/dados/ana/"
                                      << "/home/ana";
    QTest::newRow("só HOME") << QString() << "/home/ana";
    QTest::newRow("XDG_DATA_HOME vazia") << ""
                                         << "/home/ana";
    QTest::newRow("XDG_DATA_HOME relativa") << "dados/relativos"
                                            << "/home/ana";
    QTest::newRow("sem nenhuma") << QString() << QString();
  }

  void PastaDoNucleoEADoQt() {
    QFETCH(QString, xdgDataHome);
    QFETCH(QString, home);
    const auto valor = [](const QString& v) {
      // A null QString gives std::nullopt while an empty one gives "", so the rows "só HOME" and
      // "XDG_DATA_HOME vazia" ask for different settings.
      return v.isNull() ? std::nullopt : std::optional<std::string>(v.toStdString());
    };
    VariavelAmbiente xdg("XDG_DATA_HOME", valor(xdgDataHome));
    VariavelAmbiente casa("HOME", valor(home));

    const QString doQt =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/programa";
    // Qt's answer is made absolute against the current folder and cleaned, so a relative base such
    // as "dados/relativos" or a doubled separator still compares equal.
    QCOMPARE(QString::fromStdString(PastaProgramaDoUsuario().string()),
             QDir::cleanPath(QDir::current().absoluteFilePath(doQt)));
  }
};

}  // namespace versalto

QTEST_MAIN(versalto::PastaUsuarioTeste)
#include "PastaUsuarioTeste.moc"
