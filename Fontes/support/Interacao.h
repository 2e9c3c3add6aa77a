#pragma once

// How the core speaks to a person without waiting on one itself: through the dialogs (messages,
// questions, the error window) and through the progress of a long load or run. The desktop
// program answers with its dialogs and progress panel, the command line with its options and the
// terminal, the tests with a recording fake. A caller with no progress panel gives the plain
// Progresso, which shows nothing and never stops. Texts are Windows-1252.

#include <cstdint>
#include <filesystem>
#include <string>

namespace versalto {

// The dialog kind chooses the dialog's picture. The values are the ones the dialog logs.
enum class TipoDialogo : uint8_t {
  Informacao = 0,  // information and input checks
  Erro = 2,        // errors and refusals
  Pergunta = 11,   // questions
};

// The buttons a dialog offers.
enum class BotoesDialogo : uint8_t {
  Ok = 0,
  OkCancelar = 1,
  SimNao = 2,
  // Sim and Não, with Esc for neither: the question is withdrawn (mrCancel) and the caller
  // leaves things as they were.
  SimNaoCancelar = 3,
};

// Modal results of the buttons.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

// What the error window shows: its title and the error log whose lines are the window's lines
// (written before the window opens; a list of a million errors is read from it, never held).
struct JanelaErros {
  std::string titulo;
  std::string caminhoLog;     // as the window shows it
  std::filesystem::path log;  // the same file, to read the lines from
};

class Dialogos {
 public:
  virtual ~Dialogos() = default;

  // Shows a text with the OK button alone; returns once it is closed.
  virtual void MostraMensagem(const std::string& texto, TipoDialogo tipo) = 0;
  // Shows a text with a set of buttons; returns the modal result of the button pressed.
  virtual int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) = 0;

  // Shows the error window; returns once it is closed. Implementations without a window of
  // their own show where the error log is as an error message, so nothing is lost.
  virtual void MostraJanelaErros(const JanelaErros& janela) {
    MostraMensagem(janela.titulo + "\rArquivo de log salvo em : " + janela.caminhoLog,
                   TipoDialogo::Erro);
  }
};

class Progresso {
 public:
  virtual ~Progresso() = default;

  // The panel's caption, the number of steps, whether the "Interromper" button is offered.
  virtual void IniciaProgresso(const std::string& /*legenda*/, int64_t /*maximo*/,
                               bool /*interrompivel*/) {}
  // One step done; false when the person asked to stop ("Interromper"), so that the loop ends
  // after the step it has just made. A loop that cannot be stopped goes on regardless.
  virtual bool AvancaProgresso() { return true; }
  virtual void TerminaProgresso() {}
};

}  // namespace versalto
