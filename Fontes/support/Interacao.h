#pragma once

// How the core speaks to a person without waiting on one itself: the desktop program answers
// with its dialogs and progress panel, the command line with its options and the terminal, the
// tests with a recording fake. Texts are Windows-1252.

#include <cstdint>
#include <filesystem>
#include <string>

namespace versalto {

// The dialog kind chooses the dialog's picture (0 information and input checks, 2 errors and
// refusals, 11 questions).
using TipoDialogo = uint8_t;
inline constexpr TipoDialogo kDialogoInformacao = 0;
inline constexpr TipoDialogo kDialogoErro = 2;
inline constexpr TipoDialogo kDialogoPergunta = 11;

// Button sets: 0 OK, 1 OK and Cancelar, 2 Sim and Não.
using BotoesDialogo = uint8_t;
inline constexpr BotoesDialogo kBotoesOk = 0;
inline constexpr BotoesDialogo kBotoesOkCancelar = 1;
inline constexpr BotoesDialogo kBotoesSimNao = 2;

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

class Interacao {
 public:
  virtual ~Interacao() = default;

  // Shows a text with the OK button alone; returns once it is closed.
  virtual void MostraMensagem(const std::string& texto, TipoDialogo tipo) = 0;
  // Shows a text with a set of buttons; returns the modal result of the button pressed.
  virtual int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) = 0;

  // Progress of a long load or run: the caption of the panel, the number of steps, whether the
  // "Interromper" button is offered.
  virtual void IniciaProgresso(const std::string& legenda, int64_t maximo, bool interrompivel) = 0;
  virtual void AvancaProgresso() = 0;
  virtual void TerminaProgresso() = 0;
  // Asked between records: was "Interromper" pressed?
  virtual bool InterrupcaoPedida() = 0;

  // Shows the error window; returns once it is closed. Implementations without a window of
  // their own show where the error log is as an error message, so nothing is lost.
  virtual void MostraJanelaErros(const JanelaErros& janela) {
    MostraMensagem(janela.titulo + "\rArquivo de log salvo em : " + janela.caminhoLog,
                   kDialogoErro);
  }
};

}  // namespace versalto
