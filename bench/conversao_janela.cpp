// A conversion through the whole main window, offscreen, for bench/conversao_janela.sh: the
// "Simples" file chosen, the parametrization chosen, then "&Converter" pressed and timed until
// the run has ended (error window closed as it opens, question A answered Sim). While it runs, a
// timer of the window's thread ticks every millisecond; the longest time between two ticks is
// the longest the window went without serving its events (a repaint, a click on "Interromper").
//   conversao_janela FONTE PARAMETRIZACAO.xml
// Prints "janela SEGUNDOS s intervalo MS ms-maior PULSOS pulsos REGISTROS registros".
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "DialogosMudos.h"
#include "JanelaExposta.h"
#include "output/FormErros.h"
#include "shell/FormConversor.h"

namespace {

namespace fs = std::filesystem;

int Executa(int argc, char** argv) {
  QTemporaryDir pasta;
  const fs::path programa = fs::path(pasta.path().toStdString()) / "programa";
  fs::create_directories(programa / "Layouts" / "Simples");
  fs::copy_file(argv[2], programa / "Layouts" / "Simples" / "Bench.xml");
  qputenv("XDG_CONFIG_HOME", pasta.path().toLocal8Bit());
  qputenv("VERSALTO_PASTA", QByteArray::fromStdString(programa.string()));
  QApplication aplicacao(argc, argv);
  versalto::DialogosMudos dialogos;
  versalto::TFrmConversor janela(dialogos);
  janela.resize(1280, 800);
  janela.show();
  versalto::EsperaExposta(janela);
  janela.SelecionaArquivo(QString::fromLocal8Bit(argv[1]));
  auto* lista = janela.findChild<QComboBox*>(QStringLiteral("CmbArquivos"));
  const int indice = lista->findText(QStringLiteral("Bench"));
  if (indice < 0) throw std::runtime_error("a parametrização Bench não está na lista");
  lista->setCurrentIndex(indice);
  emit lista->activated(indice);
  QApplication::processEvents();

  QElapsedTimer relogio;
  qint64 ultimoPulso = 0;
  qint64 maiorIntervalo = 0;
  qint64 fimDoMaior = 0;
  qint64 janelaErros = -1;
  int64_t pulsos = 0;
  QTimer pulso;
  pulso.setTimerType(Qt::PreciseTimer);
  QObject::connect(&pulso, &QTimer::timeout, [&] {
    const qint64 agora = relogio.nsecsElapsed();
    if (agora - ultimoPulso > maiorIntervalo) {
      maiorIntervalo = agora - ultimoPulso;
      fimDoMaior = agora;
    }
    ultimoPulso = agora;
    // The window repainted about 30 times a second, as a person would see it.
    if (++pulsos % 33 == 0) janela.update();
    if (auto* erros = qobject_cast<versalto::TFrmErros*>(QApplication::activeModalWidget())) {
      janelaErros = agora;
      erros->done(QDialog::Rejected);
    }
  });
  pulso.start(1);
  relogio.start();
  janela.findChild<QPushButton*>(QStringLiteral("CmdProcessar"))->click();
  const double segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
  pulso.stop();
  std::printf(
      "janela %.3f s intervalo %.1f ms-maior %.3f s-fim-do-maior %.3f s-janela-erros %lld pulsos "
      "%lld registros\n",
      segundos, static_cast<double>(maiorIntervalo) / 1e6, static_cast<double>(fimDoMaior) / 1e9,
      static_cast<double>(janelaErros) / 1e9, static_cast<long long>(pulsos),
      static_cast<long long>(janela.Motor().Execucao().totalRegistros));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("uso: conversao_janela FONTE PARAMETRIZACAO.xml\n", stderr);
    return 2;
  }
  try {
    return Executa(argc, argv);
  } catch (const std::exception& falha) {
    std::fprintf(stderr, "conversao_janela: %s\n", falha.what());
    return 2;
  }
}
