// TFrmConversor: the parametrization area. The saved names and choosing one, saving, the
// grid's layout, and marking a field in the preview for the current row.

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <exception>

#include "model/FormSalvar.h"
#include "model/GravacaoGrade.h"
#include "model/QtGradeParametrizacao.h"
#include "model/QtModeloTabela.h"
#include "shell/FormConversor.h"
#include "shell/QtEditorGrade.h"
#include "source/previa/QtGradePrevia.h"
#include "source/previa/QtVisaoTexto.h"
#include "support/MostraFalha.h"
#include "support/QtTexto.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// The width the column's longest text takes in the grid's font, with the cell's margins.
int LarguraDoTexto(const QTableView& grade, int coluna) {
  const QFontMetrics medidas(grade.font());
  int maior = 0;
  for (int linha = 0; linha < grade.model()->rowCount(); ++linha) {
    maior = std::max(
        maior, medidas.horizontalAdvance(grade.model()->index(linha, coluna).data().toString()));
  }
  return maior + 2 * grade.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grade) + 8;
}

}  // namespace

void TFrmConversor::MontaComboArquivos() {
  ExecutaOperacao(*this, Operacao::ListarArquivos,
                  [&] { conversor->Modelo().ListaParametrizacoes(); });
  CopiaListaArquivos();
}

void TFrmConversor::CopiaListaArquivos() {
  CmbArquivos->clear();
  for (const std::string& nome : conversor->Modelo().Arquivos())
    CmbArquivos->addItem(TextoQt(nome));
  MostraNomeTabela();
}

void TFrmConversor::MostraNomeTabela() {
  const QString escolhido = TextoQt(conversor->Modelo().ArquivoEscolhido());
  const int indice = CmbArquivos->findText(escolhido, Qt::MatchExactly | Qt::MatchCaseSensitive);
  CmbArquivos->setCurrentIndex(indice);
  if (indice < 0) CmbArquivos->setEditText(escolhido);
}

void TFrmConversor::CmbArquivosClick() {
  const std::string escolhido = TextoCp1252(CmbArquivos->currentText());
  // Another parametrization replaces the table: its changes are asked about first.
  if (ConfirmaAlteracoes()) {
    try {
      conversor->Modelo().EscolheParametrizacao(escolhido);
    } catch (const std::exception& falha) {
      MostraFalha(*this, Operacao::CarregarArquivo, falha);
    }
  }
  MostraNomeTabela();
  FormataGrid();
  MostraAlteracao();
}

void TFrmConversor::CmdSalvarClick() {
  try {
    SalvaComDialogo(CmbArquivos->currentText().trimmed());
  } catch (const std::exception& falha) {
    MostraFalha(*this, Operacao::AbrirTelaSalvar, falha);
  }
  MostraAlteracao();
}

bool TFrmConversor::SalvaComDialogo(const QString& nome) {
  TFrmSalvar dialogo(conversor->Modelo(), this);
  dialogo.DefineNome(nome);
  if (dialogo.exec() != QDialog::Accepted) return false;
  CopiaListaArquivos();
  FormataGrid();
  return true;
}

bool TFrmConversor::ConfirmaAlteracoes() {
  bool seguir = false;
  try {
    seguir = conversor->Modelo().ResolveAlteracoes(
        [this] { return SalvaComDialogo(TextoQt(conversor->Modelo().NomeTabela())); });
  } catch (const std::exception& falha) {
    // Nothing was let go: the window stays as it was.
    MostraFalha(*this, falha);
  }
  MostraAlteracao();
  return seguir;
}

void TFrmConversor::MostraAlteracao() {
  if (lblAlterada != nullptr) lblAlterada->setVisible(conversor->Modelo().Alterada());
}

void TFrmConversor::FormataGrid() {
  const LayoutGrade& layout = conversor->Modelo().Grade();
  modeloTabela->DefineLayout(layout);
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const int coluna = static_cast<int>(i);
    GrdTemp->setColumnHidden(coluna, !layout[i].visivel);
    if (!layout[i].visivel) continue;
    int largura = layout[i].largura;
    // The catalogue's names and types are read whole, whatever font stands in for Tahoma.
    if (layout[i].coluna == ColunaTabela::Descricao || layout[i].coluna == ColunaTabela::Tipo)
      largura = std::max(largura, LarguraDoTexto(*GrdTemp, coluna));
    GrdTemp->setColumnWidth(coluna, largura);
  }
}

void TFrmConversor::TXTArqTextoSelectionChange(const std::optional<LeituraSelecao>& leitura) {
  if (!leitura) {
    trechoMarcado.reset();
    MostraTrechoMarcado(QString());
    return;
  }
  trechoMarcado = TrechoMarcado{leitura->coluna, 0, leitura->tamanho};
  registroMarcado = std::string(leitura->registro);
  QString texto;
  if (TipoSelecionado() == TipoArquivo::HeaderDetalhe)
    texto = QStringLiteral("Registro: ") + TextoQt(leitura->registro) + QStringLiteral("    ");
  texto += QStringLiteral("Linha: %1    Coluna: %2    Tamanho: %3")
               .arg(leitura->linha)
               .arg(leitura->coluna)
               .arg(leitura->tamanho);
  MostraTrechoMarcado(texto);
}

void TFrmConversor::StgXlsCelulaAtual() {
  const QModelIndex celula = StgXls->currentIndex();
  if (!celula.isValid() || !StgXls->isVisible()) {
    trechoMarcado.reset();
    MostraTrechoMarcado(QString());
    return;
  }
  // A whole cell: its column (a sheet column, or a field of a delimited line).
  trechoMarcado = TrechoMarcado{celula.column() + 1, 0, 0};
  registroMarcado.clear();
  MostraTrechoMarcado(
      QStringLiteral("Linha: %1    Coluna: %2").arg(celula.row() + 1).arg(celula.column() + 1));
}

void TFrmConversor::MostraTrechoMarcado(const QString& leitura) {
  // With nothing marked, the place says what it is for.
  QPalette paleta = lblSelecao->palette();
  paleta.setColor(
      QPalette::WindowText,
      palette().color(leitura.isEmpty() ? QPalette::PlaceholderText : QPalette::WindowText));
  lblSelecao->setPalette(paleta);
  lblSelecao->setText(leitura.isEmpty() ? QStringLiteral("Selecione um trecho na prévia para ler "
                                                         "sua linha, coluna e tamanho.")
                                        : leitura);
  // A run keeps it locked: the table stays as the run reads it.
  BtnMarcarCampo->setEnabled(trechoMarcado.has_value() && controlesTravados.empty());
}

void TFrmConversor::BtnMarcarCampoClick() {
  const QModelIndex atual = GrdTemp->currentIndex();
  if (!trechoMarcado) return;
  if (!atual.isValid()) {
    MostraMensagem(std::string("Selecione um ítem válido."_cp), TipoDialogo::Informacao);
    return;
  }
  try {
    TabelaParametrizacao& tabela = conversor->Modelo().CdsTemp();
    const auto linha = static_cast<std::size_t>(atual.row());
    MarcaTrecho(tabela, linha, TipoSelecionado(), *trechoMarcado);
    // A Header/Detalhe field also says which of the pair holds it.
    if (TipoSelecionado() == TipoArquivo::HeaderDetalhe && !registroMarcado.empty())
      AlteraCelula(tabela, linha, ColunaTabela::Registro, registroMarcado);
  } catch (const std::exception& falha) {
    MostraFalha(*this, falha);
  }
}

void TFrmConversor::AtualizaAmostra() {
  if (editorGrade == nullptr) return;
  bool numero = false;
  const qlonglong primeira = CmbLinha->currentText().trimmed().toLongLong(&numero);
  editorGrade->DefineFonte(TipoSelecionado(), previa.previa, SeparadorCampos,
                           numero && primeira > 0 ? primeira : 1);
}

}  // namespace versalto
