// The sample's parametrization made in the main window by keyboard alone, from the catalogue
// and the sample loaded as the file remembered: positions typed in the grid and one marked in the
// preview, defaults and the number's format chosen from pick lists dropped down by F4 and
// Alt+Down, the format and condition dialogs opened by one key and answered by keys, the
// parametrization saved by name through "Salvar como:", the sample converted with
// "&Converter". The file written is byte for byte what versalto-cli writes with
// exemplos/Exemplo.xml. No mouse and no setter: every step is a key pressed where the focus is.

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>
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
#include "output/FormErros.h"
#include "shell/FormConversor.h"
#include "support/QtTexto.h"

namespace versalto {

namespace {

namespace fs = std::filesystem;
using C = ColunaTabela;

const fs::path kExemplos = fs::canonical(VERSALTO_EXEMPLOS);

// Where the keys go now: the open drop-down list, else the modal dialog's focused control,
// else the window's.
QWidget* Foco(QWidget& janela) {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    auto* lista = popup->findChild<QAbstractItemView*>();
    return lista != nullptr ? lista : popup;
  }
  QWidget* ativa = QApplication::activeModalWidget();
  if (ativa == nullptr) ativa = &janela;
  return ativa->focusWidget() != nullptr ? ativa->focusWidget() : ativa;
}

// A person at the keyboard of `janela`.
class Teclado {
 public:
  explicit Teclado(QWidget& janela) : janela_(janela) {}

  void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(Foco(janela_), tecla, mod);
  }
  void Digita(const QString& texto) {
    for (QChar c : texto) {
      if (c.unicode() < 128) {
        QTest::keyClick(Foco(janela_), c.toLatin1());
      } else {
        QTest::sendKeyEvent(QTest::Press, Foco(janela_), Qt::Key_unknown, QString(c), {});
        QTest::sendKeyEvent(QTest::Release, Foco(janela_), Qt::Key_unknown, QString(c), {});
      }
    }
  }
  // Tab (Shift+Tab when `voltando`) until the control named has the focus; false when it is
  // not reached in 60 presses (a window's round is about 25).
  bool TabAte(const char* nome, bool voltando = false) {
    for (int i = 0; i < 60; ++i) {
      if (Foco(janela_)->objectName() == QLatin1String(nome)) return true;
      Tecla(voltando ? Qt::Key_Backtab : Qt::Key_Tab,
            voltando ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return Foco(janela_)->objectName() == QLatin1String(nome);
  }

 private:
  QWidget& janela_;
};

// The grid of the window, moved about with the arrows.
struct Grade {
  GradeParametrizacao* grade;
  Teclado& teclado;

  QModelIndex Celula(const char* campo, C coluna) const {
    const auto linha = grade->Modelo()->Tabela().Localiza(campo);
    if (!linha) qFatal("campo %s fora da tabela", campo);
    return grade->model()->index(static_cast<int>(*linha), ModeloTabela::Indice(coluna));
  }
  QString Valor(const char* campo, C coluna) const {
    return Celula(campo, coluna).data().toString();
  }
  // The focus to the cell with the arrow keys; false when it cannot get there.
  bool VaiPara(const char* campo, C coluna) {
    const QModelIndex alvo = Celula(campo, coluna);
    for (int i = 0; i < 200 && grade->currentIndex() != alvo; ++i) {
      const QModelIndex atual = grade->currentIndex();
      if (atual.row() != alvo.row()) {
        teclado.Tecla(atual.row() < alvo.row() ? Qt::Key_Down : Qt::Key_Up);
      } else {
        teclado.Tecla(atual.column() < alvo.column() ? Qt::Key_Right : Qt::Key_Left);
      }
    }
    return grade->currentIndex() == alvo;
  }
};

struct Posicao {
  const char* campo;
  const char* coluna;
  const char* tamanho;
};

// The sample's positions, but for mvtmp_obser's, which is marked in the preview.
const Posicao kPosicoes[] = {
    {"mvtmp_codcliente", "1", "18"},     {"mvtmp_serie", "19", "3"},
    {"mvtmp_numero", "22", "7"},         {"mvtmp_ramo", "29", "2"},
    {"mvtmp_tipo_doc", "31", "1"},       {"mvtmp_data_emissao", "32", "10"},
    {"mvtmp_origem", "42", "2"},         {"mvtmp_destino", "44", "2"},
    {"mvtmp_valor_merc", "46", "12"},    {"mvtmp_placa", "58", "7"},
    {"mvtmp_data_embarque", "65", "10"}, {"mvtmp_hora_embarque", "75", "5"},
    {"mvtmp_cpf_motorista", "80", "11"},
};

// A pick-list choice: the key that drops the list down, the entry chosen in it. The sample's
// one-character defaults are the code the entry starts with.
struct Escolha {
  const char* campo;
  C coluna;
  Qt::Key tecla;
  Qt::KeyboardModifiers modificadores;
  const char* valor;  // UTF-8
};

const Escolha kEscolhas[] = {
    {"mvtmp_numero", C::Formato, Qt::Key_F4, Qt::NoModifier, "6-Digitos"},
    {"mvtmp_tp_mercadoria", C::Padrao, Qt::Key_Down, Qt::AltModifier, "1-Geral"},
    {"mvtmp_tipo_transp", C::Padrao, Qt::Key_F4, Qt::NoModifier, "1-Rodoviário"},
    {"mvtmp_tipo_mov", C::Padrao, Qt::Key_Down, Qt::AltModifier, "1-Padrão"},
};

// The one file a conversion wrote in `pasta`.
std::string UnicoArquivo(const fs::path& pasta) {
  std::vector<fs::path> escritos;
  for (const auto& entrada : fs::directory_iterator(pasta))
    escritos.push_back(entrada.path());
  if (escritos.size() != 1) return "(" + std::to_string(escritos.size()) + " arquivos)";
  return teste::AmbienteMaquina::Conteudo(escritos.front());
}

}  // namespace

class ParametrizacaoPeloTecladoTeste : public QObject {
  Q_OBJECT

 private slots:
  void ExemploFeitoSoPeloTecladoConverteComoALinhaDeComando() {
    teste::AmbienteMaquina maquina;
    teste::InteracaoFalsa dialogos;
    const fs::path fonte = kExemplos / "embarques_simples.txt";
    // The sample is the file the operator chose last time, remembered; no parametrization is.
    {
      QSettings lembrado(QStringLiteral("OV&E"), QStringLiteral("Versalto"));
      lembrado.clear();
      lembrado.setValue(QStringLiteral("TipoArquivo"), 0);
      lembrado.setValue(QStringLiteral("ArquivoX"), QString());
      lembrado.setValue(QStringLiteral("Separador"), QString());
      lembrado.setValue(QStringLiteral("LinhaInicial"), QStringLiteral("0"));
      lembrado.setValue(QStringLiteral("Arquivo"), QtDoCaminho(fonte));
    }
    {
      TFrmConversor janela(dialogos);
      janela.show();
      janela.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&janela));
      Teclado teclado(janela);
      Grade g{teste::Controle<GradeParametrizacao>(janela, "GrdTemp"), teclado};

      QTRY_COMPARE(teste::Controle<QLabel>(janela, "lblQtde")->text(),
                   QStringLiteral("Total de Registros: 8"));

      // Positions: the cell reached with the arrows, the digits, Enter.
      QVERIFY(teclado.TabAte("GrdTemp"));
      teclado.Tecla(Qt::Key_Home, Qt::ControlModifier);
      for (const Posicao& p : kPosicoes) {
        for (auto [coluna, texto] :
             {std::pair{C::Coluna, p.coluna}, std::pair{C::Tamanho, p.tamanho}}) {
          QVERIFY2(g.VaiPara(p.campo, coluna), p.campo);
          teclado.Digita(QString::fromLatin1(texto));
          teclado.Tecla(Qt::Key_Return);
          QTRY_COMPARE(g.Valor(p.campo, coluna), QString::fromLatin1(texto));
          QTRY_COMPARE(Foco(janela), static_cast<QWidget*>(g.grade));
        }
      }

      // mvtmp_obser marked in the preview: its 30 characters from column 91 of the first line,
      // selected with Shift+Right, then "Marcar no campo atual".
      QVERIFY(g.VaiPara("mvtmp_obser", C::Coluna));
      QVERIFY(teclado.TabAte("TXTArqTexto", true));
      teclado.Tecla(Qt::Key_Home, Qt::ControlModifier);
      for (int i = 0; i < 90; ++i)
        teclado.Tecla(Qt::Key_Right);
      for (int i = 0; i < 30; ++i)
        teclado.Tecla(Qt::Key_Right, Qt::ShiftModifier);
      QCOMPARE(teste::Controle<QLabel>(janela, "lblSelecao")->text(),
               QStringLiteral("Linha: 1    Coluna: 91    Tamanho: 30"));
      QVERIFY(teclado.TabAte("BtnMarcarCampo"));
      teclado.Tecla(Qt::Key_Space);
      QCOMPARE(g.Valor("mvtmp_obser", C::Coluna), QStringLiteral("91"));
      QCOMPARE(g.Valor("mvtmp_obser", C::Tamanho), QStringLiteral("30"));

      // Pick lists, dropped down at once; the arrows and Enter choose.
      QVERIFY(teclado.TabAte("GrdTemp"));
      for (const Escolha& e : kEscolhas) {
        const QString valor = QString::fromUtf8(e.valor);
        QVERIFY2(g.VaiPara(e.campo, e.coluna), e.campo);
        teclado.Tecla(e.tecla, e.modificadores);
        QTRY_VERIFY2(QApplication::activePopupWidget() != nullptr, e.campo);
        auto* lista = qobject_cast<QAbstractItemView*>(Foco(janela));
        QVERIFY(lista != nullptr);
        for (int i = 0; i < 40 && lista->currentIndex().data().toString() != valor; ++i)
          teclado.Tecla(Qt::Key_Down);
        teclado.Tecla(Qt::Key_Return);
        QTRY_COMPARE(g.Valor(e.campo, e.coluna), valor);
        QTRY_COMPARE(Foco(janela), static_cast<QWidget*>(g.grade));
      }
      QVERIFY(g.VaiPara("mvtmp_filial", C::Padrao));
      teclado.Digita(QStringLiteral("0"));
      teclado.Tecla(Qt::Key_Return);
      QTRY_COMPARE(g.Valor("mvtmp_filial", C::Padrao), QStringLiteral("0"));
      QTRY_COMPARE(Foco(janela), static_cast<QWidget*>(g.grade));

      // The format dialogs, each opened by one key: the series' text format saved unticked
      // (no format, as the sample has), the date's left with Esc.
      QString aberto;
      QVERIFY(g.VaiPara("mvtmp_serie", C::Formato));
      teste::QuandoAbrir([&](QWidget& d) {
        aberto = d.objectName();
        teclado.Tecla(Qt::Key_Return);
      });
      teclado.Tecla(Qt::Key_Return);
      QCOMPARE(aberto, QStringLiteral("FrmFormatoChar"));
      QVERIFY(g.VaiPara("mvtmp_data_emissao", C::Formato));
      teste::QuandoAbrir([&](QWidget& d) {
        aberto = d.objectName();
        teclado.Tecla(Qt::Key_Escape);
      });
      teclado.Tecla(Qt::Key_F2);
      QCOMPARE(aberto, QStringLiteral("FrmFormatoData"));
      QCOMPARE(g.Valor("mvtmp_serie", C::Formato), QString());
      QCOMPARE(g.Valor("mvtmp_data_emissao", C::Formato), QString());

      // The condition dialog, opened by a letter: an entry added, chosen in the list reached by
      // Tab, removed with "Excluir", and the empty list saved, as the sample has it.
      QVERIFY(g.VaiPara("mvtmp_ramo", C::Condicao));
      QStringList linhasVistas;
      teste::QuandoAbrir([&](QWidget& d) {
        aberto = d.objectName();
        QCOMPARE(Foco(janela)->objectName(), QStringLiteral("CmbCondicao"));
        teclado.Tecla(Qt::Key_Down);  // RAMO
        teclado.Tecla(Qt::Key_Down);  // =
        teclado.Tecla(Qt::Key_Tab);
        teclado.Digita(QStringLiteral("AB"));
        teclado.Tecla(Qt::Key_Tab);
        teclado.Digita(QStringLiteral("CD"));
        teclado.Tecla(Qt::Key_Return);  // "Adicionar"
        auto* grade = teste::Controle<QAbstractItemView>(d, "StgDePara");
        linhasVistas << grade->model()->index(0, 1).data().toString();
        QVERIFY(teclado.TabAte("StgDePara"));
        teclado.Tecla(Qt::Key_Tab);
        QCOMPARE(Foco(janela)->objectName(), QStringLiteral("btnExcluir"));
        teclado.Tecla(Qt::Key_Space);  // the question is answered Sim
        linhasVistas << grade->model()->index(0, 1).data().toString();
        QVERIFY(teclado.TabAte("BtnSalvar"));
        teclado.Tecla(Qt::Key_Space);
      });
      teclado.Tecla(Qt::Key_X);
      QCOMPARE(aberto, QStringLiteral("FrmDePara"));
      QCOMPARE(linhasVistas, (QStringList{"AB", ""}));
      QCOMPARE(g.Valor("mvtmp_ramo", C::Condicao), QString());
      QCOMPARE(Foco(janela), static_cast<QWidget*>(g.grade));

      // Enter on a cell with no dialog presses "&Salvar Parametrização  ": the name, Enter.
      QVERIFY(g.VaiPara("mvtmp_codcliente", C::Coluna));
      teste::QuandoAbrir([&](QWidget& d) {
        aberto = d.objectName();
        teclado.Digita(QStringLiteral("Exemplo"));
        teclado.Tecla(Qt::Key_Return);
      });
      teclado.Tecla(Qt::Key_Return);
      QCOMPARE(aberto, QStringLiteral("FrmSalvar"));
      QVERIFY(fs::exists(maquina.pasta / "Layouts" / "Simples" / "Exemplo.xml"));

      // "&Converter", reached by Tab out of the grid; the error window is left with Esc and
      // question A answered Sim.
      QVERIFY(teclado.TabAte("CmdProcessar"));
      const QPointer<QTimer> espera = teste::QuandoAbrir<TFrmErros>(
          [&teclado](TFrmErros&) { teclado.Tecla(Qt::Key_Escape); }, 60'000);
      teclado.Tecla(Qt::Key_Space);
      delete espera.data();
      QCOMPARE(dialogos.Mensagens().size(), std::size_t{1});
      QVERIFY(dialogos.Mensagens()[0].starts_with("Convers\xE3o realizada com SUCESSO."));
    }

    // versalto-cli with the sample's own parametrization, in a program folder of its own.
    const fs::path outra = maquina.raiz / "cli" / "prog";
    fs::create_directories(outra / "Layouts" / "Simples");
    fs::copy_file(kExemplos / "Exemplo.xml", outra / "Layouts" / "Simples" / "Exemplo.xml");
    const teste::SaidaCli r =
        teste::ExecutaCli({"converter", "--tipo", "simples", "--parametrizacao", "Exemplo",
                           "--arquivo", fonte.string()},
                          outra);
    QCOMPARE(r.status, 1);  // the sample holds records in error on purpose
    const std::string esperado = UnicoArquivo(maquina.raiz / "cli" / "cnv");
    QVERIFY(esperado.size() > 569);
    QCOMPARE(UnicoArquivo(maquina.raiz / "cnv"), esperado);
  }

  // Esc in "Salvar como:" presses "Ca&ncelar": nothing is saved and the window is back.
  void EscNoSalvarComoCancela() {
    QSettings(QStringLiteral("OV&E"), QStringLiteral("Versalto")).clear();
    teste::AmbienteMaquina maquina;
    teste::InteracaoFalsa dialogos;
    TFrmConversor janela(dialogos);
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    Teclado teclado(janela);
    QVERIFY(teclado.TabAte("CmdSalvar"));
    QString aberto;
    bool fechou = false;
    teste::QuandoAbrir([&](QWidget& d) {
      aberto = d.objectName();
      teclado.Digita(QStringLiteral("Outro"));
      teclado.Tecla(Qt::Key_Escape);
      fechou = !d.isVisible();
    });
    teclado.Tecla(Qt::Key_Space);
    QCOMPARE(aberto, QStringLiteral("FrmSalvar"));
    QVERIFY(fechou);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!fs::exists(maquina.pasta / "Layouts" / "Simples" / "Outro.xml"));
    QVERIFY(dialogos.chamadas.empty());
  }
};

}  // namespace versalto

int main(int argc, char** argv) {
  return versalto::teste::ExecutaEmCasaLimpa<versalto::ParametrizacaoPeloTecladoTeste>(argc, argv);
}
#include "ParametrizacaoPeloTecladoTeste.moc"
