#pragma once

// The error window TFrmErros: the errors of a run (or the problems of a parametrization) and
// where their error log was saved. Its lines are the log's: the log is written before the window
// opens and shown through the text view that paints only the lines in sight, so a run with
// millions of errors opens it as fast as the file is read. A double click on a record's lines
// names the record ("Linha N:" starts its text), for the main window to show it in its preview;
// the button in the log's box opens the log's folder.

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "support/Interacao.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace versalto {

class Previa;
class VisaoTexto;

// The record number of the error text that holds line `linha` (0-based) of the log: the "Linha
// N:" that opens its block, looked for upwards to the empty line that separates two records.
std::optional<int64_t> RegistroDaLinha(const Previa& log, int64_t linha);

class TFrmErros : public QDialog {
  Q_OBJECT

 public:
  // Client area at 96 dpi.
  static constexpr int kLargura = 1004;
  static constexpr int kAltura = 622;

  // The lines of an error log, read whole; a log that cannot be read throws FalhaArquivo. A run
  // reads them on its own thread, so the window opens at once however long the list.
  static std::shared_ptr<const Previa> LeLog(const std::filesystem::path& log);

  // Shows `linhas`, the lines of janela.log (read here when null).
  explicit TFrmErros(const JanelaErros& janela, std::shared_ptr<const Previa> linhas = nullptr,
                     QWidget* dono = nullptr);
  ~TFrmErros() override;

  VisaoTexto& Erros() const { return *TxtErros; }

 signals:
  // A double click on the error text of record `numero`.
  void RegistroEscolhido(int64_t numero);

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  // Every event of the window runs guarded.
  bool event(QEvent* evento) override;

 private:
  void AbrePastaDoLog();

  QGroupBox* GroupBox1 = nullptr;
  QLabel* lblTitulo = nullptr;
  VisaoTexto* TxtErros = nullptr;
  QLabel* lblLog = nullptr;
  QLineEdit* txtLog = nullptr;
  QAction* abrePasta = nullptr;
  QPushButton* CmdSair = nullptr;
  std::shared_ptr<const Previa> linhas;
  JanelaErros janela;
  bool mostrado = false;
};

}  // namespace versalto
