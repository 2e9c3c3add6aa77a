#pragma once

// The main window TFrmConversor: the source area (kind, file, line lists, preview), the
// parametrization area (saved names, Salvar, the grid) and the conversion controls. It owns the
// engine Conversor, speaks to the operator through the message dialogs it is given and shows
// the progress of loads and runs in its panel PnlProgresso. Handlers stay thin: they read the
// controls, call the core and show what it reports.
//
// Its work is spread over files by job:
//   FormConversor.cpp               creation (FormCreate), closing, keys, dialogs
//   FormConversorControles.cpp      the controls and their places
//   FormConversorConfiguracoes.cpp  the initial load and the remembered settings
//   FormConversorArquivo.cpp        kinds, choosing and loading a source, status, previews
//   FormConversorParametrizacao.cpp saved parametrizations, the grid's layout, marking a field
//   FormConversorConversao.cpp      "&Converter": the run, its locked controls, the errors,
//                                   the files it wrote

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/GravacaoGrade.h"
#include "source/execucao/Conversor.h"
#include "source/previa/CarregaArquivo.h"
#include "source/previa/LeituraSelecao.h"
#include "support/Interacao.h"
#include "support/TiposArquivo.h"

class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSessionManager;
class QSplitter;

namespace versalto {

class EditorGrade;
class GradeParametrizacao;
class GradePrevia;
class ModeloLinhas;
class ModeloTabela;
class PainelProgresso;
class PonteExecucao;
class RotuloElidido;
class TFrmSeparador;
class VisaoTexto;

class TFrmConversor : public QMainWindow, private Dialogos {
  Q_OBJECT

 public:
  // Creates the window and runs FormCreate: the folders, the day's general log, the caption
  // with the version, the initial load and the replay of the remembered settings. Messages and
  // questions go to `dialogos` (the message dialog, traced in the general log).
  explicit TFrmConversor(Dialogos& dialogos, QWidget* pai = nullptr);
  ~TFrmConversor() override;
  TFrmConversor(const TFrmConversor&) = delete;
  TFrmConversor& operator=(const TFrmConversor&) = delete;

  // Shows the window with the size and place it had when it last closed; maximised the first
  // time.
  void Mostra();

  // The engine the window drives (the run, the parametrization model).
  Conversor& Motor() { return *conversor; }
  PainelProgresso& Progresso() { return *PnlProgresso; }
  // True while a conversion runs.
  bool EmConversao() const;

  // The choices the controls hold, copied into the engine's configuration for a run.
  void PreparaConfiguracao();

  // Loads the named source file when it exists; otherwise keeps the loaded file while it is
  // there, or asks for a file. ("Procurar" and the replay of the settings come here.)
  void SelecionaArquivo(const QString& nome);

  // Writes the remembered settings: at closing, and at the start of every run.
  void SalvaConfiguracoes();
  // Shows the status text over the preview, or hides it; a status locks "&Converter" and the
  // two line lists, none unlocks them.
  void AtualizaStatus(std::string_view mensagem);

 protected:
  // FormCloseQuery: changes to the table not saved are asked about (Esc keeps the window open),
  // the settings are written, then the window closes.
  void closeEvent(QCloseEvent* evento) override;
  // Enter presses "&Salvar Parametrização", Esc "Sai&r", when no control takes the key.
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  bool event(QEvent* evento) override;

 private:
  // The dialogs given, with the arrow cursor while one is up (a load shows the hourglass).
  void MostraMensagem(const std::string& texto, TipoDialogo tipo) override;
  int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) override;
  void MostraJanelaErros(const JanelaErros& janela) override;

  // FormConversorControles.cpp
  void CriaControles();
  QWidget* CriaAreaArquivo();
  // A fresh DlgArquivo in the folder of the one before: no file name of another kind stays in it.
  void CriaDlgArquivo();
  QWidget* CriaAreaPrevia();
  QWidget* CriaAreaParametrizacao();
  void ConectaControles();
  // The previews, the status panel and the progress panel share the preview area.
  void PosicionaAreaPrevia();

  // FormConversorConversao.cpp
  void CriaControlesConversao();
  void ConectaConversao();
  void CmdProcessarClick();
  // The controls a run must not let change (kind, file, lines, target, parametrization, grid)
  // locked with the hourglass, and given back as they were.
  void TravaConversao();
  void DestravaConversao();
  // closeEvent during a run: asks to interrupt it; the window closes once it has ended.
  void PedeFechamentoDuranteConversao();
  // Shows in the preview the record `numero` of the file the run converted.
  void MostraRegistroNaPrevia(int64_t numero);
  // The status line after a run: the files written and the button that opens their folder.
  void MostraArquivosGerados(bool executou);
  void AbrePastaSaida();

  // FormConversor.cpp
  void FormCreate();
  void CmdSairClick();
  // The system ending the session: the changes not saved are asked about, as at closing.
  void FimDeSessao(QSessionManager& sessao);

  // FormConversorConfiguracoes.cpp
  void InicializaTela();
  void CarregaConfiguracoes();

  // FormConversorArquivo.cpp
  TipoArquivo TipoSelecionado() const;
  void CmbTipoArquivoClick();
  void MostraTipoDaTabela();
  void BtnArquivoClick();
  // The name chosen in the open dialog; empty when it was cancelled.
  QString EscolheNoDialogo();
  void CarregaArquivo();
  void MostraEstadoPrevia(EstadoPrevia estado);
  void EscondePrevias();
  // Lets go of the loaded file's lines (before another file is read, or when it is gone).
  void LiberaPrevia();
  void TxtArquivoChange();
  void MostraInformacaoArquivo();
  // Repaints what changed; clicks and keys wait.
  static void ProcessaMensagens();

  // FormConversorParametrizacao.cpp
  void MontaComboArquivos();
  // Copies the model's list of names into CmbArquivos, with the model's choice as its text.
  void CopiaListaArquivos();
  void CmbArquivosClick();
  void CmdSalvarClick();
  // The save dialog offering `nome`; true when it saved.
  bool SalvaComDialogo(const QString& nome);
  // Before the table is replaced or the window closes: the question about its changes not
  // saved (ModeloParametrizacao::ResolveAlteracoes); false keeps everything as it was.
  bool ConfirmaAlteracoes();
  // The mark beside the name box while the table has changes not saved.
  void MostraAlteracao();
  // The name box shows the name chosen in the model: the table's own after a failed load.
  void MostraNomeTabela();
  void FormataGrid();
  void TXTArqTextoSelectionChange(const std::optional<LeituraSelecao>& leitura);
  void StgXlsCelulaAtual();
  void MostraTrechoMarcado(const QString& leitura);
  void BtnMarcarCampoClick();
  // The live sample reads the first record chosen of the file shown.
  void AtualizaAmostra();

  Dialogos& dialogos;

  // The source area.
  QComboBox* CmbTipoArquivo = nullptr;
  QLabel* lblArquivo = nullptr;
  QLineEdit* TxtArquivo = nullptr;
  QPushButton* BtnArquivo = nullptr;
  QLabel* lblQtde = nullptr;
  QComboBox* CmbLinha = nullptr;
  QComboBox* cmbLinhaFinal = nullptr;
  QRadioButton* rbtLayoutPadrao = nullptr;
  QRadioButton* rbtXmlOutros = nullptr;
  QPushButton* CmdProcessar = nullptr;
  QPushButton* CmdSair = nullptr;
  QFileDialog* DlgArquivo = nullptr;

  // The preview area.
  QWidget* areaPrevia = nullptr;
  GradePrevia* StgXls = nullptr;
  VisaoTexto* TXTArqTexto = nullptr;
  QLabel* PnlStatus = nullptr;
  PainelProgresso* PnlProgresso = nullptr;
  QLabel* lblSelecao = nullptr;
  QPushButton* BtnMarcarCampo = nullptr;
  RotuloElidido* lblInformacaoArquivo = nullptr;
  RotuloElidido* lblArquivosGerados = nullptr;
  QPushButton* BtnPastaSaida = nullptr;

  // The parametrization area.
  QSplitter* divisor = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QComboBox* CmbArquivos = nullptr;
  QLabel* lblAlterada = nullptr;
  QPushButton* CmdSalvar = nullptr;
  GradeParametrizacao* GrdTemp = nullptr;
  QPushButton* BtnEditCondicao = nullptr;
  QPushButton* BtnEditFormat = nullptr;
  QLineEdit* edtObservacao = nullptr;
  QLabel* lblAmostra = nullptr;
  // The Editar buttons, the note and the live sample around the grid.
  EditorGrade* editorGrade = nullptr;

  TFrmSeparador* FrmSeparador = nullptr;
  ModeloLinhas* modeloLinhas = nullptr;

  // Runs the engine off the window's thread; its Dialogos and Progresso (owned by the window).
  PonteExecucao* ponte = nullptr;
  std::unique_ptr<Conversor> conversor;
  // Declared after the engine, so it stops following the table before the table goes.
  std::unique_ptr<ModeloTabela> modeloTabela;

  int UltimoTipo = -1;
  std::string LinhaInicialSalva = "0";
  std::string SeparadorCampos;
  EstadoPrevia previa;
  QStringList filtroDialogo;
  // The stretch last marked in a preview, for "Marcar na linha atual"; nullopt when none.
  std::optional<TrechoMarcado> trechoMarcado;
  std::string registroMarcado;  // "Header" or "Detalhe" for a Header/Detalhe file

  // The run: the controls it locked with their state before it, the file it converts, the error
  // log it showed last, and a close asked for while it ran.
  std::vector<std::pair<QWidget*, bool>> controlesTravados;
  std::filesystem::path arquivoConvertido;
  QString ultimoLogErros;
  bool fecharAoTerminar = false;
};

}  // namespace versalto
