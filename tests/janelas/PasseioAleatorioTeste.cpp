// A random walk over the main window and every dialog it opens: an operator who clicks every
// control, presses Tab, Enter, Esc, F2, F4 and Alt+Down, types into the grid's cells, changes the
// kind, chooses files among good and broken ones, chooses and saves parametrizations, converts,
// and answers every dialog at random. It fails on an exception that reaches Qt's event dispatch
// or the test, on a message that shows a failure nobody meant (an unexpected one, the library's
// own wording), or on a modal dialog left open at the end; a crash or a sanitizer's report ends
// the program. The walk is seeded: the seed is printed, and VERSALTO_SEMENTE replays it
// (VERSALTO_PASSOS sets how many actions it takes).

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "apoio/CasaLimpa.h"
#include "apoio/ControlesJanela.h"
#include "model/QtModeloTabela.h"
#include "shell/FormConversor.h"
#include "support/DialogosComLog.h"
#include "support/FalhaAtual.h"
#include "support/Plataforma.h"
#include "support/QtDialogos.h"
#include "support/QtTexto.h"

namespace versalto {

namespace {

namespace fs = std::filesystem;

// What went wrong during the walk.
QStringList& Achados() {
  static QStringList achados;
  return achados;
}

// Qt's event dispatch, watched: what a handler lets out is a finding (the program's own
// last-resort guard is not installed here, so nothing hides it).
class AplicacaoVigiada : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* destino, QEvent* evento) override {
    try {
      return QApplication::notify(destino, evento);
    } catch (...) {
      Achados() << QStringLiteral("exceção no despacho de eventos: ") +
                       TextoQt(MensagemDaFalhaAtual());
      return true;
    }
  }
};

// The real message dialogs, with every text looked at on its way: a failure the code did not
// mean shows as "Falha inesperada." or in the standard library's words.
class DialogosVigiados : public Dialogos {
 public:
  explicit DialogosVigiados(Dialogos& envolvidos) : interna(envolvidos) {}
  void MostraMensagem(const std::string& texto, TipoDialogo tipo) override {
    Examina(texto);
    interna.MostraMensagem(texto, tipo);
  }
  int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) override {
    Examina(texto);
    return interna.Pergunta(texto, tipo, botoes);
  }

 private:
  static void Examina(const std::string& texto) {
    for (const char* sinal :
         {"Falha inesperada.", "std::", "basic_string", "vector", "bad_alloc", "bad_optional"}) {
      if (texto.find(sinal) != std::string::npos)
        Achados() << QStringLiteral("falha sem causa mostrada: ") + TextoQt(texto);
    }
  }
  Dialogos& interna;
};

const std::array kTeclas = {
    Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return,    Qt::Key_Escape, Qt::Key_F2,      Qt::Key_F4,
    Qt::Key_Down,  Qt::Key_Up,      Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Home,    Qt::Key_End,
    Qt::Key_Space, Qt::Key_Delete,  Qt::Key_Backspace, Qt::Key_Insert, Qt::Key_PageDown};
const std::array kTextos = {"1", "12", "0", "3", "45", "x", "ABC", "9-", ";", "|", "-1", "ç", " "};

class Passeio {
 public:
  Passeio(uint64_t semente, Dialogos& dialogosUsados, std::vector<fs::path> fontesUsadas)
      : sorte(semente), dialogos(dialogosUsados), fontes(std::move(fontesUsadas)) {
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, [this] { Vigia(); });
    vigia.start();
  }
  ~Passeio() { vigia.stop(); }
  Passeio(const Passeio&) = delete;
  Passeio& operator=(const Passeio&) = delete;

  // One operator action on the main window (opened again when it was closed); its name.
  QString Passo() {
    if (janela == nullptr || !janela->isVisible()) {
      janela.reset();
      janela = std::make_unique<TFrmConversor>(dialogos);
      janela->show();
      return QStringLiteral("abre a janela");
    }
    if (QWidget* lista = QApplication::activePopupWidget()) {
      ResolveLista(lista);
      return QStringLiteral("responde a lista aberta");
    }
    using Acao = std::pair<const char*, std::function<void()>>;
    const std::array<Acao, 13> acoes = {{
        {"clica num controle", [this] { ClicaAlgo(*janela); }},
        {"tecla", [this] { Tecla(); }},
        {"tecla", [this] { Tecla(); }},
        {"digita numa célula", [this] { DigitaNaGrade(); }},
        {"troca o tipo", [this] { EscolheNaLista("CmbTipoArquivo"); }},
        {"procura um arquivo", [this] { Clica("BtnArquivo"); }},
        {"escolhe uma parametrização", [this] { EscolheNaLista("CmbArquivos"); }},
        {"salva", [this] { Clica("CmdSalvar"); }},
        {"converte", [this] { Converte(); }},
        {"escolhe as linhas", [this] { EscolheLinhas(); }},
        {"marca na prévia", [this] { MarcaNaPrevia(); }},
        {"edita formato ou condição", [this] { EditaFormatoOuCondicao(); }},
        {"fecha a janela", [this] { janela->close(); }},
    }};
    const Acao& acao = acoes[static_cast<std::size_t>(Sorteia(static_cast<int>(acoes.size())))];
    acao.second();
    return QString::fromUtf8(acao.first);
  }

  // Lets what the last action queued happen.
  static void Assenta() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  void Termina() {
    vigia.stop();
    Assenta();
    janela.reset();
  }

  // How many answers and actions each kind of dialog got.
  QString Resumo() const {
    QStringList partes;
    if (fechadosAForca > 0) partes << QStringLiteral("fechados à força %1").arg(fechadosAForca);
    for (auto it = respostas.cbegin(); it != respostas.cend(); ++it)
      partes << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return partes.join(QStringLiteral(", "));
  }

 private:
  int Sorteia(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(sorte); }
  bool Chance(int porCento) { return Sorteia(100) < porCento; }

  template <class T>
  T* Nomeado(QWidget& pai, const char* nome) {
    return pai.findChild<T*>(QString::fromLatin1(nome));
  }
  static bool Usavel(const QWidget* w) { return w != nullptr && w->isVisible() && w->isEnabled(); }

  void Clica(const char* nome) {
    auto* botao = Nomeado<QAbstractButton>(*janela, nome);
    if (Usavel(botao)) botao->click();
  }

  // A click at a random point of a random control that takes clicks.
  void ClicaAlgo(QWidget& raiz) {
    std::vector<QWidget*> alvos;
    for (QWidget* w : raiz.findChildren<QWidget*>()) {
      // The output folders would open a file manager.
      if (!Usavel(w) || w->objectName() == QLatin1String("BtnPastaSaida")) continue;
      if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
          qobject_cast<QLineEdit*>(w) || w->objectName() == QLatin1String("qt_scrollarea_viewport"))
        alvos.push_back(w);
    }
    if (alvos.empty()) return;
    QWidget* alvo = alvos[static_cast<std::size_t>(Sorteia(static_cast<int>(alvos.size())))];
    const QPoint ponto(Sorteia(std::max(1, alvo->width())), Sorteia(std::max(1, alvo->height())));
    if (Chance(15)) {
      QTest::mouseDClick(alvo, Qt::LeftButton, {}, ponto);
    } else {
      QTest::mouseClick(alvo, Qt::LeftButton, {}, ponto);
    }
  }

  void TeclaEm(QWidget* alvo) {
    if (alvo == nullptr) return;
    if (Chance(25)) {
      const char* texto = kTextos[static_cast<std::size_t>(Sorteia(kTextos.size()))];
      teste::Digita(alvo, QString::fromUtf8(texto));
      return;
    }
    const Qt::Key tecla = kTeclas[static_cast<std::size_t>(Sorteia(kTeclas.size()))];
    Qt::KeyboardModifiers mod = Qt::NoModifier;
    if (tecla == Qt::Key_Down && Chance(40)) mod = Qt::AltModifier;
    if (tecla == Qt::Key_Delete && Chance(30)) mod = Qt::ControlModifier;
    QTest::keyClick(alvo, tecla, mod);
  }

  void Tecla() {
    QWidget* foco = QApplication::focusWidget();
    TeclaEm(foco != nullptr && foco->window() == janela.get() ? foco : janela.get());
  }

  void DigitaNaGrade() {
    auto* grade = Nomeado<QTableView>(*janela, "GrdTemp");
    if (!Usavel(grade) || grade->model()->rowCount() == 0) return;
    const QModelIndex celula = grade->model()->index(Sorteia(grade->model()->rowCount()),
                                                     Sorteia(grade->model()->columnCount()));
    grade->setFocus();
    grade->setCurrentIndex(celula);
    for (int i = Sorteia(4) + 1; i > 0 && QApplication::activeModalWidget() == nullptr; --i) {
      QWidget* foco = QApplication::focusWidget();
      if (foco == nullptr || foco->window() != janela.get()) break;
      TeclaEm(foco);
    }
  }

  // The Editar button of a FORMATO or CONDICAO cell, or a key typed there (which opens it too).
  void EditaFormatoOuCondicao() {
    auto* grade = Nomeado<QTableView>(*janela, "GrdTemp");
    if (!Usavel(grade) || grade->model()->rowCount() == 0) return;
    const bool condicao = Chance(50);
    const int coluna =
        ModeloTabela::Indice(condicao ? ColunaTabela::Condicao : ColunaTabela::Formato);
    grade->setFocus();
    grade->setCurrentIndex(grade->model()->index(Sorteia(grade->model()->rowCount()), coluna));
    Assenta();
    if (Chance(30)) {
      QWidget* foco = QApplication::focusWidget();
      if (foco != nullptr) QTest::keyClick(foco, Qt::Key_A);
      return;
    }
    Clica(condicao ? "BtnEditCondicao" : "BtnEditFormat");
  }

  void EscolheNaLista(const char* nome) {
    auto* lista = Nomeado<QComboBox>(*janela, nome);
    if (!Usavel(lista) || lista->count() == 0) return;
    lista->setFocus();
    teste::Escolhe(lista, lista->itemText(Sorteia(lista->count())));
  }

  void EscolheLinhas() {
    for (const char* nome : {"CmbLinha", "cmbLinhaFinal"}) {
      auto* lista = Nomeado<QComboBox>(*janela, nome);
      if (!Usavel(lista)) continue;
      if (lista->isEditable() && Chance(40)) {
        lista->setFocus();
        lista->lineEdit()->selectAll();
        teste::Digita(
            lista->lineEdit(),
            QString::fromUtf8(kTextos[static_cast<std::size_t>(Sorteia(kTextos.size()))]));
      } else if (lista->count() > 0) {
        lista->setFocus();
        teste::Escolhe(lista, lista->itemText(Sorteia(lista->count())));
      }
    }
  }

  void Converte() {
    auto* alvo = Nomeado<QRadioButton>(*janela, Chance(50) ? "rbtXmlOutros" : "rbtLayoutPadrao");
    if (Usavel(alvo)) alvo->click();
    Clica("CmdProcessar");
  }

  void MarcaNaPrevia() {
    for (QWidget* previa :
         {Nomeado<QWidget>(*janela, "TXTArqTexto"), Nomeado<QWidget>(*janela, "StgXls")}) {
      if (!Usavel(previa)) continue;
      auto* area = previa->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
      QWidget* alvo = area != nullptr ? area : previa;
      const QPoint de(Sorteia(alvo->width()), Sorteia(alvo->height()));
      const QPoint ate(de.x() + Sorteia(120), de.y() + Sorteia(3));
      QTest::mousePress(alvo, Qt::LeftButton, {}, de);
      QTest::mouseMove(alvo, ate);
      QTest::mouseRelease(alvo, Qt::LeftButton, {}, ate);
    }
    Clica("BtnMarcarCampo");
  }

  // An open drop-down list: an entry chosen or the list closed.
  void ResolveLista(QWidget* lista) {
    if (Chance(70)) {
      for (int i = Sorteia(5); i > 0; --i)
        QTest::keyClick(lista, Qt::Key_Down);
      QTest::keyClick(lista, Qt::Key_Return);
    } else {
      QTest::keyClick(lista, Qt::Key_Escape);
    }
  }

  // The dialog watch: each tick, one answer or one action in the modal dialog on top. The action
  // runs from a timer of its own, so a dialog it opens is answered by the next ticks.
  void Vigia() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || pendente) return;
    if (modal != ultimoDialogo) {
      ultimoDialogo = modal;
      acoesNoDialogo = 0;
    }
    ++acoesNoDialogo;
    ++respostas[modal->metaObject()->className()];
    pendente = true;
    QPointer<QWidget> alvo(modal);
    // The watch's own timer as context: the dialog may be gone before the action runs.
    QTimer::singleShot(0, &vigia, [this, alvo] {
      pendente = false;
      if (alvo != nullptr && alvo == QApplication::activeModalWidget()) AgeNoDialogo(*alvo);
    });
  }

  void AgeNoDialogo(QWidget& dialogo) {
    // A dialog its buttons never closed (an operator would have found the way out by now).
    if (acoesNoDialogo > 300) {
      ++fechadosAForca;
      if (auto* d = qobject_cast<QDialog*>(&dialogo)) d->done(QDialog::Rejected);
      return;
    }
    if (auto* arquivo = qobject_cast<QFileDialog*>(&dialogo)) {
      // The name box's completion list would take the keys.
      if (QWidget* lista = QApplication::activePopupWidget()) lista->close();
      if (acoesNoDialogo == 1 && Chance(85)) {
        const fs::path& escolhido =
            fontes[static_cast<std::size_t>(Sorteia(static_cast<int>(fontes.size())))];
        if (auto* nome = Nomeado<QLineEdit>(*arquivo, "fileNameEdit")) {
          nome->setCompleter(nullptr);
          nome->setText(QtDoCaminho(escolhido));
        }
        static_cast<QDialog*>(arquivo)->accept();
      } else {
        arquivo->reject();
      }
      return;
    }
    if (QWidget* lista = QApplication::activePopupWidget()) {
      ResolveLista(lista);
      return;
    }
    if (acoesNoDialogo > 12 || Chance(35)) {
      Responde(dialogo);
      return;
    }
    switch (Sorteia(4)) {
      case 0: {
        std::vector<QLineEdit*> caixas;
        for (QLineEdit* c : dialogo.findChildren<QLineEdit*>())
          if (Usavel(c) && !c->isReadOnly()) caixas.push_back(c);
        if (caixas.empty()) break;
        QLineEdit* caixa =
            caixas[static_cast<std::size_t>(Sorteia(static_cast<int>(caixas.size())))];
        caixa->setFocus();
        if (Chance(50)) caixa->clear();
        teste::Digita(
            caixa, QString::fromUtf8(kTextos[static_cast<std::size_t>(Sorteia(kTextos.size()))]));
        break;
      }
      case 1: {
        std::vector<QComboBox*> listas;
        for (QComboBox* l : dialogo.findChildren<QComboBox*>())
          if (Usavel(l) && l->count() > 0) listas.push_back(l);
        if (listas.empty()) break;
        QComboBox* lista =
            listas[static_cast<std::size_t>(Sorteia(static_cast<int>(listas.size())))];
        lista->setFocus();
        teste::Escolhe(lista, lista->itemText(Sorteia(lista->count())));
        break;
      }
      case 2:
        ClicaAlgo(dialogo);
        break;
      default: {
        QWidget* foco = QApplication::focusWidget();
        TeclaEm(foco != nullptr && foco->window() == &dialogo ? foco : &dialogo);
        break;
      }
    }
  }

  // A button of the dialog pressed, or Enter or Esc.
  void Responde(QWidget& dialogo) {
    std::vector<QAbstractButton*> botoes;
    for (QAbstractButton* b : dialogo.findChildren<QAbstractButton*>())
      if (Usavel(b) && qobject_cast<QPushButton*>(b) &&
          b->objectName() != QLatin1String("BtnPastaSaida"))
        botoes.push_back(b);
    if (botoes.empty() || Chance(20)) {
      QTest::keyClick(&dialogo, Chance(50) ? Qt::Key_Return : Qt::Key_Escape);
      return;
    }
    botoes[static_cast<std::size_t>(Sorteia(static_cast<int>(botoes.size())))]->click();
  }

  std::mt19937_64 sorte;
  Dialogos& dialogos;
  std::vector<fs::path> fontes;
  std::unique_ptr<TFrmConversor> janela;
  QTimer vigia;
  QPointer<QWidget> ultimoDialogo;
  int acoesNoDialogo = 0;
  bool pendente = false;
  QMap<QString, int> respostas;
  int fechadosAForca = 0;
};

uint64_t Semente() {
  bool lida = false;
  const qulonglong dada = qEnvironmentVariable("VERSALTO_SEMENTE").toULongLong(&lida);
  return lida ? dada : std::random_device()();
}

int Passos() {
  bool lido = false;
  const int dados = qEnvironmentVariableIntValue("VERSALTO_PASSOS", &lido);
  return lido && dados > 0 ? dados : 2000;
}

void Grava(const fs::path& arquivo, const std::string& bytes) {
  fs::create_directories(arquivo.parent_path());
  std::ofstream(arquivo, std::ios::binary) << bytes;
}

// The sources the walk chooses among: good ones of every kind and broken ones (empty, binary,
// truncated, damaged, an odd Header/Detalhe, a file that is not there).
std::vector<fs::path> PreparaFontes(const teste::AmbienteMaquina& maquina) {
  const fs::path fixtures(VERSALTO_FIXTURES);
  const fs::path exemplos(VERSALTO_EXEMPLOS);
  const fs::path pasta = maquina.raiz / "fontes";
  fs::create_directories(pasta);
  std::vector<fs::path> fontes;
  for (const char* nome :
       {"texto/simples.txt", "texto/header_detalhe.txt", "texto/header_detalhe_impar.txt",
        "texto/separador.csv", "texto/utf8.csv", "texto/binario.png", "saida/simples.txt",
        "saida/separador.csv", "saida/header_detalhe.txt", "saida/planilha.xlsx",
        "saida/planilha.xls", "planilhas/truncado.xlsx", "planilhas/danificado.xlsx",
        "planilhas/lacunas.xlsx", "planilhas/casos.xls", "planilhas/binaria.xlsb",
        "planilhas/opendocument.ods", "xls/criptografada.xls", "xls/sem_planilhas.xls"}) {
    const fs::path destino = pasta / fs::path(nome).filename();
    fs::copy_file(fixtures / nome, destino, fs::copy_options::overwrite_existing);
    fontes.push_back(destino);
  }
  fs::copy_file(exemplos / "embarques_simples.txt", pasta / "embarques_simples.txt");
  fontes.push_back(pasta / "embarques_simples.txt");
  Grava(pasta / "vazio.txt", "");
  fontes.push_back(pasta / "vazio.txt");
  Grava(pasta / "vazio.xlsx", "");
  fontes.push_back(pasta / "vazio.xlsx");
  fontes.push_back(pasta / "nao_existe.txt");

  // Parametrizations of every kind, and one that is no data packet at all.
  const fs::path layouts = maquina.pasta / "Layouts";
  const std::pair<const char*, const char*> parametrizacoes[] = {
      {"saida/Simples.xml", "Simples"},
      {"saida/SimplesNove.xml", "Simples"},
      {"saida/HeaderDetalhe.xml", "Header_Detalhe"},
      {"saida/Planilha.xml", "Planilha_Excel"},
      {"saida/Separador.xml", "Texto_com_separador"}};
  for (const auto& [arquivo, tipo] : parametrizacoes) {
    fs::create_directories(layouts / tipo);
    fs::copy_file(fixtures / arquivo, layouts / tipo / fs::path(arquivo).filename());
  }
  fs::copy_file(exemplos / "Exemplo.xml", layouts / "Simples" / "Exemplo.xml");
  Grava(layouts / "Simples" / "Quebrada.xml", "<DATAPACKET><METADATA>");
  fs::copy_file(exemplos / "template_xml_outros.txt", maquina.pasta / "template_xml_outros.txt");
  return fontes;
}

}  // namespace

class PasseioAleatorioTeste : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // "Abrir pasta" would start a file manager.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "AbreUrl");
  }
  void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  void PasseioPorTudo() {
    const uint64_t semente = Semente();
    const int passos = Passos();
    qInfo("semente %llu (VERSALTO_SEMENTE=%llu repete este passeio), %d passos",
          static_cast<unsigned long long>(semente), static_cast<unsigned long long>(semente),
          passos);
    teste::AmbienteMaquina maquina;
    // The clock runs: two runs in one second wait for the next one to name their files.
    DefineRelogio({});
    DialogosJanela janelas;
    DialogosComLog comLog(janelas);
    DialogosVigiados dialogos(comLog);
    Passeio passeio(semente, dialogos, PreparaFontes(maquina));

    QStringList ultimos;
    for (int i = 0; i < passos && Achados().isEmpty(); ++i) {
      try {
        ultimos << QString::number(i) + QStringLiteral(": ") + passeio.Passo();
      } catch (...) {
        Achados() << QStringLiteral("exceção no passo %1: ").arg(i) +
                         TextoQt(MensagemDaFalhaAtual());
      }
      Passeio::Assenta();
      if (ultimos.size() > 15) ultimos.removeFirst();
    }
    const bool dialogoAberto = QApplication::activeModalWidget() != nullptr;
    passeio.Termina();
    qInfo("diálogos: %s", qPrintable(passeio.Resumo()));

    const QString contexto = QStringLiteral("\nsemente %1; últimos passos:\n  ").arg(semente) +
                             ultimos.join(QStringLiteral("\n  "));
    QVERIFY2(Achados().isEmpty(), qPrintable(Achados().join(QLatin1Char('\n')) + contexto));
    QVERIFY2(!dialogoAberto, qPrintable(QStringLiteral("um diálogo ficou aberto") + contexto));
  }

 public slots:
  void AbreUrl(const QUrl&) {}
};

}  // namespace versalto

int main(int argc, char** argv) {
  return versalto::teste::ExecutaEmCasaLimpa<versalto::PasseioAleatorioTeste,
                                             versalto::AplicacaoVigiada>(argc, argv);
}
#include "PasseioAleatorioTeste.moc"
