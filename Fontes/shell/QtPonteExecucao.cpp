/*
 * The run's thread and the window's thread share only passos and interromper, which are atomics.
 * Every other member is touched on the window's thread, either directly or through NaJanela.
 * Executa starts the worker and spins a local event loop, in which the window keeps serving
 * events, the timer copies passos onto the panel and blocking calls from the run are answered.
 * IniciaProgresso and TerminaProgresso start and stop that timer, and a run's failure crosses back
 * as an exception_ptr.
 */
#include "shell/QtPonteExecucao.h"

#include <QEventLoop>
#include <QThread>
#include <exception>
#include <memory>

#include "output/FormErros.h"
#include "shell/QtPainelProgresso.h"
#include "source/previa/Previa.h"
#include "support/QtGuarda.h"

namespace versalto {

namespace {

// True on the thread that runs a conversion: the one place calls must cross to the window.
thread_local bool naExecucao = false;

}  // namespace

PonteExecucao::PonteExecucao(Dialogos& dialogosJanela, PainelProgresso& painelJanela, QObject* pai)
    : QObject(pai), dialogos(dialogosJanela), painel(painelJanela) {
  // Ticks at the panel's own interval, so the bar moves at the same pace whether the panel or the
  // bridge drives it.
  relogio.setInterval(PainelProgresso::kIntervaloMs);
  connect(&relogio, &QTimer::timeout, this,
          Guardado(dialogos, std::nullopt, [this] { MostraPassos(); }));
  connect(&painel, &PainelProgresso::Interrompido, this,
          Guardado(dialogos, std::nullopt, [this] { Interrompe(); }));
}

void PonteExecucao::Executa(const std::function<void()>& trabalho) {
  passos.store(0);
  interromper.store(false);
  progressoIniciado = false;
  emExecucao = true;
  std::exception_ptr falha;
  // Captures trabalho and falha by reference; both outlive the thread because Executa waits for
  // it.
  std::unique_ptr<QThread> linha(QThread::create([&] {
    naExecucao = true;
    try {
      trabalho();
    } catch (...) {
      falha = std::current_exception();
    }
  }));
  QEventLoop espera;
  // Queued to this thread: the loop ends even when the run ends before it starts.
  connect(linha.get(), &QThread::finished, &espera, &QEventLoop::quit, Qt::QueuedConnection);
  linha->start();
  // While the run goes, window events, timer ticks and NaJanela calls are served here.
  espera.exec();
  // The thread has fully returned before falha is read and the QThread is destroyed.
  linha->wait();
  relogio.stop();
  emExecucao = false;
  if (falha) std::rethrow_exception(falha);
}

void PonteExecucao::NaJanela(const std::function<void()>& acao) {
  // On the window's own thread the action runs directly; a blocking queued call to the same thread
  // would never return.
  if (!naExecucao) {
    acao();
    return;
  }
  // A failure of the window's side goes back to the run, never into the window's event loop.
  std::exception_ptr falha;
  QMetaObject::invokeMethod(
      this,
      [&] {
        try {
          acao();
        } catch (...) {
          falha = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (falha) std::rethrow_exception(falha);
}

void PonteExecucao::MostraMensagem(const std::string& texto, TipoDialogo tipo) {
  NaJanela([&] { dialogos.MostraMensagem(texto, tipo); });
}

int PonteExecucao::Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) {
  // Overwritten when the question returns; when it throws, the failure is rethrown instead.
  int resposta = mrNo;
  NaJanela([&] { resposta = dialogos.Pergunta(texto, tipo, botoes); });
  return resposta;
}

void PonteExecucao::MostraJanelaErros(const JanelaErros& janela) {
  std::shared_ptr<const Previa> lido;
  // The log is read only on the run's thread; called from the window's thread, lido stays null.
  if (naExecucao) lido = TFrmErros::LeLog(janela.log);
  NaJanela([&] {
    logLido = std::move(lido);
    try {
      dialogos.MostraJanelaErros(janela);
    } catch (...) {
      // Cleared on both paths, so LogLido is non-null only while the dialog is open.
      logLido.reset();
      throw;
    }
    logLido.reset();
  });
}

void PonteExecucao::IniciaProgresso(const std::string& legenda, int64_t maximo,
                                    bool interrompivel) {
  // Reset before crossing, so the timer's first tick shows 0.
  passos.store(0);
  NaJanela([&] {
    progressoIniciado = true;
    painel.IniciaProgresso(legenda, maximo, interrompivel);
    // The timer runs only inside Executa; outside a run, the panel serves itself from
    // AvancaProgresso.
    if (emExecucao) relogio.start();
  });
}

bool PonteExecucao::AvancaProgresso() {
  if (!naExecucao) return painel.AvancaProgresso();
  passos.fetch_add(1, std::memory_order_relaxed);
  // Relaxed order suffices: the count and the flag guard no other data.
  return !interromper.load(std::memory_order_relaxed);
}

void PonteExecucao::TerminaProgresso() {
  NaJanela([&] {
    relogio.stop();
    // The last count reaches the bar before the panel fills and hides it.
    MostraPassos();
    painel.TerminaProgresso();
  });
}

void PonteExecucao::MostraPassos() {
  if (emExecucao) painel.MostraPassos(passos.load(std::memory_order_relaxed));
}

}  // namespace versalto
