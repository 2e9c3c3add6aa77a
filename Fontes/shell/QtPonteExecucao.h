#pragma once

// Runs a conversion off the window's thread and answers what it asks on the window's thread.
// The engine has stretches with no record to report (the first look through a large text file,
// reading a workbook or a delimited file whole, naming the files at the end) that last far
// longer than a person waits for a repaint; on a thread of its own it never holds the window.
//
// The bridge is the engine's Dialogos and Progresso. Called from the window's thread it passes
// each call straight on; called from the run's thread it hands the call to the window's thread
// and waits for it there, so a question is still answered before the run goes on. A step of the
// run only counts and reads the "Interromper" flag; a timer on the window's thread moves the bar
// about 30 times a second.

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "support/Interacao.h"

namespace versalto {

class PainelProgresso;
class Previa;

class PonteExecucao : public QObject, public Dialogos, public Progresso {
  Q_OBJECT

 public:
  PonteExecucao(Dialogos& dialogos, PainelProgresso& painel, QObject* pai = nullptr);

  // Runs `trabalho` on a thread of its own while the window keeps serving its events; returns
  // when it has ended. A failure it throws is thrown again here, on the window's thread.
  void Executa(const std::function<void()>& trabalho);
  bool EmExecucao() const { return emExecucao; }
  // Whether the last run got as far as its records (its counters are that run's).
  bool ProgressoIniciado() const { return progressoIniciado; }

  // Asks the run to stop after the record it is converting ("Interromper").
  void Interrompe() { interromper.store(true); }

  // Runs `acao` on the window's thread and waits for it.
  void NaJanela(const std::function<void()>& acao);

  void MostraMensagem(const std::string& texto, TipoDialogo tipo) override;
  int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) override;
  // The error log is read on the run's thread; the window shows what was read (LogLido).
  void MostraJanelaErros(const JanelaErros& janela) override;
  // While the error window of a run is being opened: the log's lines; null otherwise.
  const std::shared_ptr<const Previa>& LogLido() const { return logLido; }

  void IniciaProgresso(const std::string& legenda, int64_t maximo, bool interrompivel) override;
  bool AvancaProgresso() override;
  void TerminaProgresso() override;

 private:
  void MostraPassos();

  Dialogos& dialogos;
  PainelProgresso& painel;
  QTimer relogio;
  bool emExecucao = false;
  bool progressoIniciado = false;
  std::shared_ptr<const Previa> logLido;
  std::atomic<int64_t> passos{0};
  std::atomic<bool> interromper{false};
};

}  // namespace versalto
