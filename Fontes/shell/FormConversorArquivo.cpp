// TFrmConversor: the source area. Changing the kind, choosing and loading a file, the status
// over the preview, the two previews and what the status line tells of the file.

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "model/ListasGrade.h"
#include "model/QtModeloTabela.h"
#include "shell/FormConversor.h"
#include "shell/QtFiltroDialogo.h"
#include "shell/QtPainelProgresso.h"
#include "source/previa/QtGradePrevia.h"
#include "source/previa/QtModeloLinhas.h"
#include "source/previa/QtVisaoTexto.h"
#include "source/texto/FormSeparador.h"
#include "support/Arquivos.h"
#include "support/MostraFalha.h"
#include "support/QtRotuloElidido.h"
#include "support/QtTexto.h"
#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// The hourglass while a file loads; the cursor before it comes back on every way out.
class CursorDeEspera {
 public:
  CursorDeEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorDeEspera() { QApplication::restoreOverrideCursor(); }
  CursorDeEspera(const CursorDeEspera&) = delete;
  CursorDeEspera& operator=(const CursorDeEspera&) = delete;
};

// "12,3 KB (12.593 bytes)": the size a person reads, and the exact one.
QString TamanhoLegivel(uintmax_t bytes) {
  const QString exato = TextoQt(FormataMilhar(static_cast<int64_t>(bytes))) +
                        (bytes == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));
  if (bytes < 1024) return exato;
  const char* unidades[] = {"KB", "MB", "GB", "TB"};
  auto valor = static_cast<double>(bytes) / 1024.0;
  std::size_t unidade = 0;
  while (valor >= 1024.0 && unidade + 1 < std::size(unidades)) {
    valor /= 1024.0;
    ++unidade;
  }
  return QString::number(valor, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) +
         QLatin1Char(' ') + QLatin1String(unidades[unidade]) + QStringLiteral(" (") + exato +
         QLatin1Char(')');
}

}  // namespace

TipoArquivo TFrmConversor::TipoSelecionado() const {
  return static_cast<TipoArquivo>(std::max(0, CmbTipoArquivo->currentIndex()));
}

void TFrmConversor::ProcessaMensagens() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFrmConversor::CmbTipoArquivoClick() {
  const int indice = CmbTipoArquivo->currentIndex();
  if (indice == UltimoTipo) return;
  // Another kind rebuilds the table: its changes are asked about first; kept, so is the kind.
  if (!ConfirmaAlteracoes()) {
    CmbTipoArquivo->setCurrentIndex(static_cast<int>(conversor->Modelo().Tipo()));
    return;
  }
  ExecutaOperacao(*this, Operacao::CarregarTipoArquivo, [&] {
    // The file of the kind before goes first: nothing reads it as the new kind.
    LiberaPrevia();
    modeloLinhas->DefineLinhas({});
    CmbLinha->setEditText(QString());
    TxtArquivo->clear();
    lblQtde->clear();
    filtroDialogo = FiltrosDialogo(Descricao(TipoSelecionado()).filtro);
    CriaDlgArquivo();
    AtualizaStatus(kStatusSelecioneArquivo);
    EscondePrevias();
    ProcessaMensagens();
    // The table rebuilt from the catalogue, the kind's folders, its saved names.
    conversor->Modelo().EscolheTipo(TipoSelecionado());
  });
  MostraTipoDaTabela();
}

void TFrmConversor::MostraTipoDaTabela() {
  // Whatever step failed, the window shows the kind the table was built for, with that kind's
  // grid and saved names: it never stays half-changed.
  const auto tipo = static_cast<int>(conversor->Modelo().Tipo());
  if (CmbTipoArquivo->currentIndex() != tipo) {
    CmbTipoArquivo->setCurrentIndex(tipo);
    filtroDialogo.clear();
  }
  BtnEditCondicao->hide();
  BtnEditFormat->hide();
  CopiaListaArquivos();
  UltimoTipo = tipo;
  FormataGrid();
  MostraAlteracao();
}

void TFrmConversor::BtnArquivoClick() {
  ExecutaOperacao(*this, Operacao::AbrirArquivo, [&] {
    QString nome = EscolheNoDialogo();
    if (TipoSelecionado() == TipoArquivo::TextoSeparador && !nome.trimmed().isEmpty()) {
      SeparadorCampos.clear();
      SeparadorCampos = FrmSeparador->PedeSeparador();
      if (TrimView(SeparadorCampos).empty()) nome.clear();
    }
    SelecionaArquivo(nome);
  });
}

QString TFrmConversor::EscolheNoDialogo() {
  if (filtroDialogo.isEmpty()) filtroDialogo = FiltrosDialogo(Descricao(TipoSelecionado()).filtro);
  DlgArquivo->setNameFilters(filtroDialogo);
  if (DlgArquivo->exec() != QDialog::Accepted) return {};
  const QStringList escolhidos = DlgArquivo->selectedFiles();
  return escolhidos.isEmpty() ? QString() : escolhidos.front();
}

void TFrmConversor::SelecionaArquivo(const QString& nome) {
  if (!nome.isEmpty() && ArquivoExiste(CaminhoDeQt(nome))) {
    TxtArquivo->setText(nome);
    CarregaArquivo();
    return;
  }
  // The file loaded before stays while it is there.
  if (!TxtArquivo->text().isEmpty() && ArquivoExiste(CaminhoDeQt(TxtArquivo->text()))) return;
  AtualizaStatus(kStatusSelecioneArquivo);
  EscondePrevias();
  LiberaPrevia();
  ProcessaMensagens();
}

void TFrmConversor::CarregaArquivo() {
  lblQtde->clear();
  CursorDeEspera espera;
  AtualizaStatus(kStatusAbrindoArquivo);
  StgXls->show();
  TXTArqTexto->hide();
  // The lines of the file shown before go before the new one is read.
  LiberaPrevia();
  ProcessaMensagens();
  const PedidoCarga pedido{CaminhoDeQt(TxtArquivo->text()), TipoSelecionado(), SeparadorCampos,
                           LinhaInicialSalva};
  MostraEstadoPrevia(versalto::CarregaArquivo(pedido, *this, *PnlProgresso));
}

void TFrmConversor::MostraEstadoPrevia(EstadoPrevia estado) {
  previa = std::move(estado);
  TxtArquivo->setText(previa.arquivo.empty() ? QString() : QtDoCaminho(previa.arquivo));
  lblQtde->setText(TextoQt(previa.qtde));

  modeloLinhas->DefineLinhas(previa.linhas);
  if (previa.itemLinhaInicial) {
    CmbLinha->setCurrentIndex(static_cast<int>(*previa.itemLinhaInicial));
  } else {
    CmbLinha->setCurrentIndex(-1);
    CmbLinha->setEditText(TextoQt(previa.textoLinhaInicial));
  }
  cmbLinhaFinal->setCurrentIndex(previa.itemLinhaFinal ? static_cast<int>(*previa.itemLinhaFinal)
                                                       : -1);
  if (previa.ultimaColunaLista) {
    modeloTabela->DefineListaColunas(ListaColunas(*previa.ultimaColunaLista));
  }

  const bool texto = previa.visivel == PreviaVisivel::Texto;
  const bool grade = previa.visivel == PreviaVisivel::Grade;
  TXTArqTexto->MostraPrevia(texto ? previa.previa : nullptr, TipoSelecionado());
  StgXls->MostraPrevia(grade ? previa.previa : nullptr, previa.larguraColunaNumeros);
  AtualizaStatus(previa.status);
  TXTArqTexto->setVisible(texto);
  StgXls->setVisible(grade);
  MostraInformacaoArquivo();
  AtualizaAmostra();
  ProcessaMensagens();
}

void TFrmConversor::EscondePrevias() {
  StgXls->hide();
  TXTArqTexto->hide();
}

void TFrmConversor::LiberaPrevia() {
  previa.previa.reset();
  TXTArqTexto->MostraPrevia(nullptr, TipoSelecionado());
  StgXls->MostraPrevia(nullptr, previa.larguraColunaNumeros);
  trechoMarcado.reset();
  MostraTrechoMarcado(QString());
  lblInformacaoArquivo->clear();
  AtualizaAmostra();
}

void TFrmConversor::AtualizaStatus(std::string_view mensagem) {
  ExecutaOperacao(*this, Operacao::AtualizarStatus, [&] {
    const bool mostra = !TrimView(mensagem).empty();
    PnlStatus->setText(TextoQt(mensagem));
    PnlStatus->setVisible(mostra);
    if (mostra) PnlStatus->raise();
    for (QWidget* controle : std::initializer_list<QWidget*>{CmdProcessar, CmbLinha, cmbLinhaFinal})
      controle->setEnabled(!mostra);
  });
}

void TFrmConversor::TxtArquivoChange() {
  lblArquivo->setText(QLatin1Char(' ') + TxtArquivo->text());
}

void TFrmConversor::MostraInformacaoArquivo() {
  if (previa.arquivo.empty() || !previa.previa) {
    lblInformacaoArquivo->clear();
    return;
  }
  QString texto;
  if (previa.codificacao) {
    const std::string_view nome = ArquivoTexto::NomeCodificacao(*previa.codificacao);
    texto = QStringLiteral("Codificação: ") +
            QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size())) +
            QStringLiteral("    ");
  }
  lblInformacaoArquivo->setText(texto + QStringLiteral("Tamanho: ") +
                                TamanhoLegivel(previa.tamanhoArquivo));
}

}  // namespace versalto
