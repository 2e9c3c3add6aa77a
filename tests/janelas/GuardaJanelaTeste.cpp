// The guard between Qt and the core: a failure thrown behind a signal, a slot or an event is
// shown with its operation's prefix and goes no further into Qt's event loop; and the main
// window's kind change with the live sample up, which once ended the program.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <string>

#include "apoio/AmbienteMaquina.h"
#include "apoio/CasaLimpa.h"
#include "apoio/ControlesJanela.h"
#include "apoio/InteracaoFalsa.h"
#include "model/QtModeloTabela.h"
#include "shell/FormConversor.h"
#include "support/Erros.h"
#include "support/MostraFalha.h"
#include "support/QtGuarda.h"
#include "support/QtTexto.h"
#include "support/Texto.h"

namespace versalto {

namespace {

namespace fs = std::filesystem;
using teste::Controle;

}  // namespace

class GuardaJanelaTeste : public QObject {
  Q_OBJECT

 private slots:
  void FalhaNumSinalEMostradaComOPrefixoENaoSai() {
    struct Caso {
      std::function<void()> lanca;
      std::optional<Operacao> operacao;
      std::string esperado;  // Windows-1252
    };
    const Caso casos[] = {
        {[] { throw FalhaArquivo("Arquivo sem nome."); }, Operacao::AbrirArquivo,
         "Erro ao abrir o arquivo: \r\rArquivo sem nome."},
        {[] { throw std::bad_alloc(); }, Operacao::ProcessarArquivo,
         "Erro ao processar o arquivo: \r\r" + std::string(MensagemMemoriaInsuficiente())},
        {[] { throw 42; }, std::nullopt, "Falha inesperada."},
        {[] { throw Falha("Separador de campos vazio."); }, std::nullopt,
         "Separador de campos vazio."},
    };
    for (const Caso& caso : casos) {
      teste::InteracaoFalsa dialogos;
      QPushButton botao;
      bool depois = false;
      QObject::connect(&botao, &QPushButton::clicked, &botao,
                       Guardado(dialogos, caso.operacao, caso.lanca));
      QObject::connect(&botao, &QPushButton::clicked, &botao, [&] { depois = true; });
      botao.click();
      QVERIFY(depois);  // the signal went on to its next slot
      QCOMPARE(dialogos.chamadas.size(), std::size_t{1});
      QCOMPARE(dialogos.chamadas[0].texto, caso.esperado);
      QCOMPARE(dialogos.chamadas[0].tipo, TipoDialogo::Erro);
    }
  }

  void GuardadoPassaOsArgumentosDoSinal() {
    teste::InteracaoFalsa dialogos;
    QComboBox lista;
    lista.addItems({QStringLiteral("a"), QStringLiteral("b")});
    int recebido = -1;
    QObject::connect(&lista, &QComboBox::currentIndexChanged, &lista,
                     Guardado(dialogos, std::nullopt, [&](int indice) { recebido = indice; }));
    lista.setCurrentIndex(1);
    QCOMPARE(recebido, 1);
    QVERIFY(dialogos.chamadas.empty());
  }

  // "Simples" with the sample and its parametrization, a grid cell focused (the live sample
  // shows), no separator remembered, then "Texto com separador": the kind changes whole and
  // nothing is shown.
  void TrocaDeTipoComAAmostraNaTelaNaoFalha() {
    teste::AmbienteMaquina maquina;
    teste::InteracaoFalsa dialogos;
    const fs::path exemplos(VERSALTO_EXEMPLOS);
    fs::create_directories(maquina.pasta / "Layouts" / "Simples");
    fs::copy_file(exemplos / "Exemplo.xml", maquina.pasta / "Layouts" / "Simples" / "Exemplo.xml");

    TFrmConversor janela(dialogos);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    janela.SelecionaArquivo(QtDoCaminho(exemplos / "embarques_simples.txt"));
    auto* arquivos = Controle<QComboBox>(janela, "CmbArquivos");
    const int exemplo = arquivos->findText(QStringLiteral("Exemplo"));
    QVERIFY(exemplo >= 0);
    arquivos->setCurrentIndex(exemplo);
    emit arquivos->activated(exemplo);

    auto* grade = Controle<QTableView>(janela, "GrdTemp");
    const QModelIndex celula = grade->model()->index(2, ModeloTabela::Indice(ColunaTabela::Coluna));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(celula).center());
    auto* amostra = Controle<QLabel>(janela, "lblAmostra");
    QVERIFY(amostra->text().contains(QStringLiteral("Amostra do registro")));
    QVERIFY(dialogos.chamadas.empty());

    auto* tipo = Controle<QComboBox>(janela, "CmbTipoArquivo");
    tipo->setCurrentIndex(3);
    emit tipo->activated(3);

    QVERIFY2(dialogos.Mensagens().empty(),
             dialogos.Mensagens().empty() ? "" : dialogos.Mensagens().front().c_str());
    QCOMPARE(tipo->currentIndex(), 3);
    QVERIFY(amostra->text().isEmpty());
    QCOMPARE(arquivos->currentText(), QString());
    // The grid is laid out for delimited text: no Tamanho column.
    QVERIFY(grade->isColumnHidden(ModeloTabela::Indice(ColunaTabela::Tamanho)));
    QVERIFY(!Controle<QPushButton>(janela, "CmdProcessar")->isEnabled());
    QCOMPARE(Controle<QLabel>(janela, "PnlStatus")->text(),
             QStringLiteral("Selecione um arquivo."));
  }
};

}  // namespace versalto

int main(int argc, char** argv) {
  return versalto::teste::ExecutaEmCasaLimpa<versalto::GuardaJanelaTeste>(argc, argv);
}
#include "GuardaJanelaTeste.moc"
