/*
 * Sets up the parametrization table view and routes its input through the grid's rules. Each key
 * press is classified into a TeclaGrade and passed, with the focused cell's editing mode, to
 * TeclaNaGrade. The response swallows the key, opens a pick list, asks for the Editar button, or
 * lets QTableView handle it. Clicks, double clicks and moves of the current cell emit
 * ObservacaoPedida, and the column layout is reapplied whenever the model's horizontal headers
 * change.
 */
#include "model/QtGradeParametrizacao.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimer>
#include <string>

#include "model/QtAcessoGrade.h"
#include "model/QtDelegadoGrade.h"
#include "support/QtControles.h"
#include "support/QtGuarda.h"
#include "support/QtTexto.h"

namespace versalto {

namespace {

// The row indicator: a mark beside the focused row, no numbers.
class IndicadorLinha : public QHeaderView {
 public:
  explicit IndicadorLinha(QTableView* grade) : QHeaderView(Qt::Vertical, grade), grade_(grade) {}

 protected:
  void paintSection(QPainter* pintor, const QRect& lugar, int linha) const override {
    QHeaderView::paintSection(pintor, lugar, linha);
    // Only the current row gets the mark; currentChanged repaints the header so the mark follows
    // the row.
    if (linha != grade_->currentIndex().row()) return;
    const QPoint centro = lugar.center();
    // A small right-pointing triangle centred in the section, 4 px wide and 8 px tall.
    const QPolygon marca({centro + QPoint(-2, -4), centro + QPoint(2, 0), centro + QPoint(-2, 4)});
    pintor->save();
    pintor->setClipRect(lugar);  // the style leaves a narrower clip behind
    pintor->setRenderHint(QPainter::Antialiasing);
    pintor->setPen(Qt::NoPen);
    pintor->setBrush(palette().windowText());
    pintor->drawPolygon(marca);
    pintor->restore();
  }

 private:
  QTableView* grade_;
};

TeclaGrade ClasseDaTecla(const QKeyEvent& evento, char& caractere) {
  // Only Shift, Ctrl, Alt and Meta count, so bits such as the keypad's are masked off and keypad
  // Enter still matches NoModifier.
  const Qt::KeyboardModifiers mod = evento.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                          Qt::AltModifier | Qt::MetaModifier);
  switch (evento.key()) {
    case Qt::Key_Delete:
      // A bare Delete and Ctrl+Delete are told apart; Delete with any other modifier is Outra.
      if (mod == Qt::ControlModifier) return TeclaGrade::CtrlDelete;
      return mod == Qt::NoModifier ? TeclaGrade::Delete : TeclaGrade::Outra;
    case Qt::Key_Insert:
      return TeclaGrade::Insert;
    case Qt::Key_Up:
      return TeclaGrade::SetaAcima;
    case Qt::Key_Down:
      // Alt+Down opens a pick list; it moves nowhere.
      return mod & Qt::AltModifier ? TeclaGrade::AbreLista : TeclaGrade::SetaAbaixo;
    case Qt::Key_F4:
      return mod == Qt::NoModifier ? TeclaGrade::AbreLista : TeclaGrade::Outra;
    case Qt::Key_F2:
      return mod == Qt::NoModifier ? TeclaGrade::F2 : TeclaGrade::Outra;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return mod == Qt::NoModifier ? TeclaGrade::Enter : TeclaGrade::Outra;
    case Qt::Key_Backspace:
      // Backspace reaches the rules as the character '\b', whatever the modifiers.
      caractere = '\b';
      return TeclaGrade::Caractere;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    // Tab, Backtab and Escape are left to the view and the editor.
    case Qt::Key_Escape:
      return TeclaGrade::Outra;
    default:
      break;
  }
  const std::string texto = TextoCp1252(evento.text());
  // Any other key is a character only when its converted text is one byte, not a control code
  // below 32, and pressed with nothing but Shift. Shift+A gives Caractere 'A', while Ctrl+A gives
  // Outra.
  if (texto.size() != 1 || static_cast<unsigned char>(texto[0]) < 32 || (mod & ~Qt::ShiftModifier))
    return TeclaGrade::Outra;
  caractere = texto[0];
  return TeclaGrade::Caractere;
}

}  // namespace

GradeParametrizacao::GradeParametrizacao(QWidget* pai) : QTableView(pai) {
  setObjectName(QStringLiteral("GrdTemp"));
  setAccessibleName(QStringLiteral("Parametrização"));
  // Registers the view for the accessible table that reports only the columns shown.
  AcompanhaColunasVisiveis(this);
  setItemDelegate(new DelegadoGrade(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  setWordWrap(false);
  // Tab and Shift+Tab go on to the window's next control; the arrows move between cells.
  setTabKeyNavigation(false);
  QFont titulos = FonteTahoma();
  titulos.setBold(true);
  horizontalHeader()->setFont(titulos);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setHighlightSections(false);
  // The row indicator replaces the numbered header: 12 px wide, with row height fixed at the font
  // height plus 6.
  setVerticalHeader(new IndicadorLinha(this));
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setFixedWidth(12);  // the row indicator, without numbers
}

void GradeParametrizacao::DefineModelo(ModeloTabela* novo) {
  modelo = novo;
  setModel(novo);
  if (novo != nullptr) {
    // Layout changes reach the grid as horizontal headerDataChanged signals, so hidden columns and
    // widths are reapplied each time.
    connect(novo, &QAbstractItemModel::headerDataChanged, this, &GradeParametrizacao::FormataGrid);
    FormataGrid();
  }
}

void GradeParametrizacao::FormataGrid() {
  if (modelo != nullptr) AplicaLayout(*this, *modelo);
}

EdicaoCelula GradeParametrizacao::EdicaoAtual() const {
  return modelo != nullptr ? modelo->Edicao(currentIndex()) : EdicaoCelula{};
}

void GradeParametrizacao::keyPressEvent(QKeyEvent* evento) {
  char caractere = 0;
  const TeclaGrade tecla = ClasseDaTecla(*evento, caractere);
  const EdicaoCelula celula = EdicaoAtual();
  const bool ultimaLinha =
      currentIndex().isValid() && currentIndex().row() == model()->rowCount() - 1;
  const RespostaTecla resposta = TeclaNaGrade(celula, tecla, caractere, ultimaLinha);
  // The note is asked for before the key is handled, whatever its effect.
  if (resposta.renovaObservacao) emit ObservacaoPedida();
  switch (resposta.efeito) {
    case EfeitoTecla::Descartada:
      // Handled keys stop here, so QTableView neither moves nor starts an edit.
      evento->accept();
      return;
    case EfeitoTecla::AbreLista:
      evento->accept();
      AbreLista(currentIndex());
      return;
    case EfeitoTecla::BotaoEditar:
      evento->accept();
      // True asks for CONDICAO's button, false for FORMATO's.
      emit EditarPedido(celula.modo == ModoEdicao::BotaoCondicao);
      return;
    case EfeitoTecla::Normal:
      break;
  }
  QTableView::keyPressEvent(evento);
}

void GradeParametrizacao::mousePressEvent(QMouseEvent* evento) {
  // The cell is found from the press position; after the base handler has acted, a left click on
  // it refreshes the note and opens a list cell's drop-down.
  const QModelIndex celula = indexAt(evento->position().toPoint());
  QTableView::mousePressEvent(evento);
  if (!celula.isValid() || evento->button() != Qt::LeftButton) return;
  emit ObservacaoPedida();
  AbreLista(celula);
}

void GradeParametrizacao::mouseDoubleClickEvent(QMouseEvent* evento) {
  QTableView::mouseDoubleClickEvent(evento);
  emit ObservacaoPedida();
}

void GradeParametrizacao::currentChanged(const QModelIndex& atual, const QModelIndex& anterior) {
  QTableView::currentChanged(atual, anterior);
  // Repaints the row indicator so the mark moves with the current row.
  verticalHeader()->viewport()->update();
  // The note follows the focused row however it moved, by the arrows too.
  if (atual.isValid() && atual.row() != anterior.row()) emit ObservacaoPedida();
  // A move to another column also asks for the note, when both the old and the new cells are
  // valid.
  if (atual.isValid() && anterior.isValid() && atual.column() != anterior.column())
    emit ObservacaoPedida();
}

void GradeParametrizacao::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) {
  // Tab in an open cell stores it and leaves the grid, as Tab does from a closed one.
  const bool sai = dica == QAbstractItemDelegate::EditNextItem ||
                   dica == QAbstractItemDelegate::EditPreviousItem;
  // Next and previous hints become NoHint so the view opens no neighbouring cell; focus then moves
  // to the window's next or previous control.
  QTableView::closeEditor(editor, sai ? QAbstractItemDelegate::NoHint : dica);
  if (sai) focusNextPrevChild(dica == QAbstractItemDelegate::EditNextItem);
}

void GradeParametrizacao::AbreLista(const QModelIndex& celula) {
  if (modelo == nullptr || modelo->Edicao(celula).modo != ModoEdicao::Lista) return;
  // Opens the editor unless one is already open; indexWidget then gives that cell's open editor.
  if (state() != QAbstractItemView::EditingState) edit(celula);
  // The cell's editor once it is open; its list drops down next.
  if (auto* lista = qobject_cast<QComboBox*>(indexWidget(celula))) {
    // Deferred with a zero timer until the current event is done; tied to the combo box, so the
    // timer is dropped if the editor goes first.
    QTimer::singleShot(0, lista, &QComboBox::showPopup);
  }
}

bool GradeParametrizacao::event(QEvent* evento) {
  // The base handler runs inside DespachaGuardado, as viewportEvent does for the viewport's
  // events.
  return DespachaGuardado([&] { return QTableView::event(evento); });
}

bool GradeParametrizacao::viewportEvent(QEvent* evento) {
  return DespachaGuardado([&] { return QTableView::viewportEvent(evento); });
}

}  // namespace versalto
