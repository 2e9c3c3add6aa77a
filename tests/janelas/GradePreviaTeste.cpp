/*
 * Tests for the preview grid. ModeloGrade turns a shared Previa into a table model, whether the
 * Previa comes from a Planilha or from text split on a separator. GradePrevia is the view that
 * shows such a model with a fixed font and fixed sizes. MostraPrevia is the one entry point for
 * both classes, and on the view a nullptr empties the grid.
 */
#include "source/previa/QtGradePrevia.h"

#include <QHeaderView>
#include <QTest>
#include <memory>
#include <string>

#include "source/planilha/Planilha.h"
#include "source/texto/ArquivoTexto.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// Cells are added out of order and one row is left empty. The test below expects the size to come
// from the farthest cell: (2, 3) gives 3 rows and 4 columns. Conclui is called before the sheet is
// moved into the Previa.
std::shared_ptr<const Previa> PlanilhaPequena() {
  Planilha planilha;
  planilha.AdicionaCelula(0, 0, "Nota");
  planilha.AdicionaCelula(2, 3, "Ação"_cp);
  planilha.AdicionaCelula(1, 1, "12,50");
  planilha.Conclui();
  return std::make_shared<Previa>(Previa::DePlanilha(std::move(planilha)));
}

}  // namespace

class GradePreviaTeste : public QObject {
  Q_OBJECT

 private slots:
  void ModeloDaPlanilha() {
    ModeloGrade modelo;
    QCOMPARE(modelo.rowCount(), 0);
    modelo.MostraPrevia(PlanilhaPequena());
    QCOMPARE(modelo.rowCount(), 3);
    QCOMPARE(modelo.columnCount(), 4);
    QCOMPARE(modelo.data(modelo.index(0, 0)).toString(), QStringLiteral("Nota"));
    QCOMPARE(modelo.data(modelo.index(2, 3)).toString(), QStringLiteral("Ação"));
    QCOMPARE(modelo.data(modelo.index(1, 1)).toString(), QStringLiteral("12,50"));
    // A cell that was never filled reads as an empty string, not as an invalid value.
    QCOMPARE(modelo.data(modelo.index(2, 0)).toString(), QString());
    // Only the display role is answered: the same filled cell gives an invalid QVariant for
    // Qt::EditRole.
    QVERIFY(!modelo.data(modelo.index(2, 3), Qt::EditRole).isValid());
  }

  void CabecalhosNumeramDeUm() {
    ModeloGrade modelo;
    modelo.MostraPrevia(PlanilhaPequena());
    // Headers count from one, so section 0 shows 1, column 3 shows 4 and row 2 shows 3.
    QCOMPARE(modelo.headerData(0, Qt::Horizontal).toInt(), 1);
    QCOMPARE(modelo.headerData(3, Qt::Horizontal).toInt(), 4);
    QCOMPARE(modelo.headerData(2, Qt::Vertical).toInt(), 3);
  }

  void LinhasSeparadasSoQuandoPedidas() {
    std::string bytes;
    // Each line holds a quoted middle field that contains the separator, and ends in CRLF. The
    // quotes keep "x;y" as one field, so every row still has 3 columns and the quotes are dropped.
    for (int i = 1; i <= 100'000; ++i)
      bytes += std::to_string(i) + ";\"x;y\";fim\r\n";
    ModeloGrade modelo;
    modelo.MostraPrevia(std::make_shared<Previa>(
        Previa::DeSeparador(ArquivoTexto::DeBytes(std::move(bytes), "s"), ";", 3)));
    QCOMPARE(modelo.rowCount(), 100'000);
    QCOMPARE(modelo.columnCount(), 3);
    // Row 99999 is the last line, the one numbered 100000.
    QCOMPARE(modelo.data(modelo.index(99'999, 0)).toString(), QStringLiteral("100000"));
    QCOMPARE(modelo.data(modelo.index(99'999, 1)).toString(), QStringLiteral("x;y"));
    QCOMPARE(modelo.data(modelo.index(7, 2)).toString(), QStringLiteral("fim"));
    QCOMPARE(modelo.data(modelo.index(7, 0)).toString(), QStringLiteral("8"));
  }

  void VisaoComAsMedidasDaGrade() {
    GradePrevia grade;
    grade.resize(600, 300);
    grade.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grade));
    // The second argument shows up as the least width of the row header: at least 30 here, at
    // least 50 after the reset below.
    grade.MostraPrevia(PlanilhaPequena(), 30);
    QVERIFY(grade.font().bold());
    QCOMPARE(grade.font().pixelSize(), 11);
    QCOMPARE(grade.columnWidth(2), 139);
    QCOMPARE(grade.rowHeight(1), 15);
    QVERIFY(grade.verticalHeader()->width() >= 30);
    QCOMPARE(grade.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    QCOMPARE(grade.model()->data(grade.model()->index(2, 3)).toString(), QStringLiteral("Ação"));

    // With nullptr the model goes back to 0 rows, but the header's minimum still follows the width
    // passed.
    grade.MostraPrevia(nullptr, 50);
    QCOMPARE(grade.model()->rowCount(), 0);
    QVERIFY(grade.verticalHeader()->minimumWidth() >= 50);
  }
};

}  // namespace versalto

QTEST_MAIN(versalto::GradePreviaTeste)
#include "GradePreviaTeste.moc"
