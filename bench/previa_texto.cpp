// The text preview against the core's read of the same "Simples" file, one process per run so
// that each peak memory is its own (bench/previa_texto.sh runs them side by side).
//   previa_texto nucleo ARQUIVO   the core's read of the file (ArquivoTexto::Le, the same read
//                                 the preview's loading makes)
//   previa_texto janela ARQUIVO   from choosing the file to the first painted screen of the text
//                                 preview (CarregaPrevia, VisaoTexto::MostraPrevia, one paint)
//   previa_texto programa ARQUIVO the same through the whole main window (TFrmConversor's
//                                 SelecionaArquivo: status, line lists, preview, status line),
//                                 on a program folder and settings store of its own
// Each prints "MODO SEGUNDOS s LINHAS linhas PICO MB-pico BASE MB-base": wall time, lines, the
// peak resident memory of the process, and its resident memory before the file was chosen.
// "janela" then prints "rolagem MS ms-por-tela": the mean time to scroll to a place spread over
// the file and paint the screen there, over 500 places.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>

#include "DialogosMudos.h"
#include "JanelaExposta.h"
#include "shell/FormConversor.h"
#include "source/previa/CarregaArquivo.h"
#include "source/previa/QtVisaoTexto.h"
#include "source/texto/ArquivoTexto.h"

namespace {

using Relogio = std::chrono::steady_clock;

double MbPico() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

double MbAtual() {
  long paginas = 0;
  long residentes = 0;
  std::ifstream("/proc/self/statm") >> paginas >> residentes;
  return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

double Segundos(Relogio::time_point desde) {
  return std::chrono::duration<double>(Relogio::now() - desde).count();
}

void Relata(const char* modo, double segundos, std::size_t linhas, double base) {
  std::printf("%s %.3f s %zu linhas %.1f MB-pico %.1f MB-base\n", modo, segundos, linhas, MbPico(),
              base);
}

int Nucleo(const char* arquivo) {
  const double base = MbAtual();
  const auto inicio = Relogio::now();
  versalto::ArquivoTexto texto = versalto::ArquivoTexto::Le(arquivo);
  Relata("nucleo", Segundos(inicio), texto.QuantidadeLinhas(), base);
  return 0;
}

int Janela(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  versalto::VisaoTexto visao;
  visao.resize(1280, 800);
  visao.show();
  while (!visao.windowHandle() || !visao.windowHandle()->isExposed())
    QApplication::processEvents();
  QApplication::processEvents();

  const double base = MbAtual();
  const auto inicio = Relogio::now();
  versalto::Progresso semPainel;
  versalto::EstadoPrevia previa =
      versalto::CarregaPrevia({argv[2], versalto::TipoArquivo::Simples, "", "0"}, semPainel);
  visao.MostraPrevia(previa.previa, versalto::TipoArquivo::Simples);
  visao.viewport()->repaint();
  Relata("janela", Segundos(inicio), previa.previa->QuantidadeLinhasTexto(), base);

  constexpr int kTelas = 500;
  QScrollBar* barra = visao.verticalScrollBar();
  const auto inicioRolagem = Relogio::now();
  for (int i = 0; i < kTelas; ++i) {
    barra->setValue(
        static_cast<int>((static_cast<int64_t>(i) * 7919 % kTelas) * barra->maximum() / kTelas));
    visao.viewport()->repaint();
  }
  std::printf("rolagem %.3f ms-por-tela\n", Segundos(inicioRolagem) * 1000.0 / kTelas);
  return 0;
}

int Programa(int argc, char** argv) {
  // The program's folders and remembered settings go to a folder of the run's own.
  QTemporaryDir pasta;
  qputenv("XDG_CONFIG_HOME", pasta.path().toLocal8Bit());
  qputenv("VERSALTO_PASTA", (pasta.path() + QStringLiteral("/programa")).toLocal8Bit());
  QApplication aplicacao(argc, argv);
  versalto::DialogosMudos dialogos;
  versalto::TFrmConversor janela(dialogos);
  janela.resize(1280, 800);
  janela.show();
  versalto::EsperaExposta(janela);

  const double base = MbAtual();
  const auto inicio = Relogio::now();
  janela.SelecionaArquivo(QString::fromLocal8Bit(argv[2]));
  auto* visao = janela.findChild<versalto::VisaoTexto*>(QStringLiteral("TXTArqTexto"));
  visao->viewport()->repaint();
  Relata("programa", Segundos(inicio), visao->PreviaMostrada()->QuantidadeLinhasTexto(), base);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool nucleo = argc == 3 && std::strcmp(argv[1], "nucleo") == 0;
  const bool janela = argc == 3 && std::strcmp(argv[1], "janela") == 0;
  const bool programa = argc == 3 && std::strcmp(argv[1], "programa") == 0;
  if (!nucleo && !janela && !programa) {
    std::fputs("uso: previa_texto nucleo|janela|programa ARQUIVO\n", stderr);
    return 2;
  }
  try {
    if (programa) return Programa(argc, argv);
    return nucleo ? Nucleo(argv[2]) : Janela(argc, argv);
  } catch (const std::exception& falha) {
    std::fprintf(stderr, "previa_texto: %s\n", falha.what());
    return 2;
  }
}
