// The road of a first parametrization, through the main window alone: the sample's kind and
// file chosen, its positions typed into the grid, its defaults and the number's format chosen
// from the pick lists, the parametrization saved under a name; then versalto-cli converts the
// sample with it, and the written file is the sample's expected output, byte for byte.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "apoio/CasaLimpa.h"
#include "apoio/ControlesJanela.h"
#include "apoio/ExecutaCli.h"
#include "apoio/InteracaoFalsa.h"
#include "model/QtGradeParametrizacao.h"
#include "model/QtModeloTabela.h"
#include "shell/FormConversor.h"
#include "support/QtTexto.h"
#include "support/Texto.h"

namespace versalto {

namespace {

namespace fs = std::filesystem;
using teste::Controle;

// What the sample's parametrization holds beyond the catalogue: positions typed, values chosen.
struct Posicao {
  const char* campo;
  const char* coluna;
  const char* tamanho;
};
struct Escolha {
  const char* campo;
  ColunaTabela coluna;
  const char* valor;  // Windows-1252
};

const Posicao kPosicoes[] = {
    {"mvtmp_codcliente", "1", "18"},     {"mvtmp_serie", "19", "3"},
    {"mvtmp_numero", "22", "7"},         {"mvtmp_ramo", "29", "2"},
    {"mvtmp_tipo_doc", "31", "1"},       {"mvtmp_data_emissao", "32", "10"},
    {"mvtmp_origem", "42", "2"},         {"mvtmp_destino", "44", "2"},
    {"mvtmp_valor_merc", "46", "12"},    {"mvtmp_placa", "58", "7"},
    {"mvtmp_data_embarque", "65", "10"}, {"mvtmp_hora_embarque", "75", "5"},
    {"mvtmp_cpf_motorista", "80", "11"}, {"mvtmp_obser", "91", "30"},
};

const Escolha kEscolhas[] = {
    {"mvtmp_numero", ColunaTabela::Formato, "6-Digitos"},
    {"mvtmp_tp_mercadoria", ColunaTabela::Padrao, "1"},
    {"mvtmp_tipo_transp", ColunaTabela::Padrao, "1"},
    {"mvtmp_tipo_mov", ColunaTabela::Padrao, "1"},
    {"mvtmp_filial", ColunaTabela::Padrao, "0"},
};

}  // namespace

class ParametrizacaoPelaJanelaTeste : public QObject {
  Q_OBJECT

 private slots:
  void ExemploFeitoNaJanelaConverteComoOEsperado() {
    teste::AmbienteMaquina maquina;
    teste::InteracaoFalsa dialogos;
    const fs::path exemplos(VERSALTO_EXEMPLOS);
    {
      TFrmConversor janela(dialogos);
      janela.show();
      QVERIFY(QTest::qWaitForWindowExposed(&janela));
      janela.SelecionaArquivo(QtDoCaminho(exemplos / "embarques_simples.txt"));

      auto* grade = Controle<GradeParametrizacao>(janela, "GrdTemp");
      ModeloTabela& modelo = *grade->Modelo();
      auto celula = [&](const char* campo, ColunaTabela coluna) {
        const auto linha = modelo.Tabela().Localiza(campo);
        if (!linha) qFatal("campo %s fora da tabela", campo);
        return modelo.index(static_cast<int>(*linha), ModeloTabela::Indice(coluna));
      };
      // Positions are typed as the operator types them: the cell focused, the digits, Enter.
      for (const Posicao& p : kPosicoes) {
        for (auto [coluna, texto] : {std::pair{ColunaTabela::Coluna, p.coluna},
                                     std::pair{ColunaTabela::Tamanho, p.tamanho}}) {
          const QModelIndex indice = celula(p.campo, coluna);
          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed editors go
          grade->setCurrentIndex(indice);
          grade->edit(indice);
          auto* caixa =
              grade->viewport()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
          QVERIFY(caixa != nullptr);
          teste::Digita(caixa, QString::fromLatin1(texto));
          QTest::keyClick(caixa, Qt::Key_Return);
          // The editor hands its text over once the key is done with.
          QTRY_COMPARE(indice.data().toString(), QString::fromLatin1(texto));
        }
      }
      // Defaults and the number's format: what their editors hand the model.
      for (const Escolha& e : kEscolhas) {
        const QModelIndex indice = celula(e.campo, e.coluna);
        QVERIFY(modelo.flags(indice) & Qt::ItemIsEditable);
        QVERIFY(modelo.setData(indice, TextoQt(e.valor)));
      }

      teste::QuandoAbrir([](QWidget& d) {
        auto* nome = Controle<QLineEdit>(d, "TxtNome");
        QTest::keyClicks(nome, QStringLiteral("Exemplo"));
        QTest::keyClick(nome, Qt::Key_Return);
      });
      Controle<QPushButton>(janela, "CmdSalvar")->click();
      QVERIFY2(dialogos.chamadas.empty(), "a janela não devia ter dito nada");
    }
    QVERIFY(fs::exists(maquina.pasta / "Layouts" / "Simples" / "Exemplo.xml"));

    const teste::SaidaCli r =
        teste::ExecutaCli({"converter", "--tipo", "simples", "--parametrizacao", "Exemplo",
                           "--arquivo", (exemplos / "embarques_simples.txt").string()},
                          maquina.pasta);
    QCOMPARE(r.status, 1);  // the sample holds records in error on purpose
    std::vector<fs::path> escritos;
    for (const auto& entrada : fs::directory_iterator(maquina.raiz / "cnv"))
      escritos.push_back(entrada.path());
    QCOMPARE(escritos.size(), std::size_t{1});
    QCOMPARE(teste::AmbienteMaquina::Conteudo(escritos.front()),
             teste::AmbienteMaquina::Conteudo(fs::path(VERSALTO_FIXTURES) / "saida" /
                                              "exemplo_esperado.txt"));
  }
};

}  // namespace versalto

int main(int argc, char** argv) {
  return versalto::teste::ExecutaEmCasaLimpa<versalto::ParametrizacaoPelaJanelaTeste>(argc, argv);
}
#include "ParametrizacaoPelaJanelaTeste.moc"
