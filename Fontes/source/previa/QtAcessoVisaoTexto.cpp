/*
 * Gives Qt's accessibility layer a read-only text interface for the text preview view, and tells
 * screen readers when the selection or the visible lines change. Only the lines in sight are
 * exposed. LinhasEmVista rebuilds them on each call from the view's visible range, and maps
 * between file line and column and offsets in the joined text. AcompanhaLeitorTela installs the
 * factory and drops an interface made without text. It then connects the view's selection signal
 * and both scroll bars to AvisosVisaoTexto, which is owned by the view.
 */
#include "source/previa/QtAcessoVisaoTexto.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "source/previa/Previa.h"
#include "source/previa/QtVisaoTexto.h"
#include "support/QtAcesso.h"
#include "support/QtTexto.h"

namespace versalto {

namespace {

// A whole line as the view draws it: a control character takes one blank cell.
QString LinhaQt(std::string_view linha) {
  QString texto = TextoQt(linha);
  for (QChar& c : texto) {
    // C0 controls, DEL and C1 controls become spaces one for one, so the length and the columns
    // are unchanged.
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) c = QLatin1Char(' ');
  }
  return texto;
}

// The lines in sight, whole: the text a screen reader is given, offsets counted in it.
struct LinhasEmVista {
  int64_t primeira = 0;
  QStringList linhas;
  std::vector<int> inicios;  // offset of each line in the text

  LinhasEmVista(const VisaoTexto& visao) {
    const VisaoTexto::TextoVisivel visivel = visao.Visivel();
    primeira = visivel.primeiraLinha;
    const auto& previa = visao.PreviaMostrada();
    int inicio = 0;
    // No lines are gathered when no preview is shown. The line count comes from the visible range
    // and the text from the preview.
    for (qsizetype k = 0; previa && k < visivel.linhas.size(); ++k) {
      linhas << LinhaQt(previa->LinhaTexto(static_cast<std::size_t>(primeira + k)));
      inicios.push_back(inicio);
      // The +1 counts the '\n' the join puts between lines: "AB" and "CDE" give starts 0 and 3 and
      // the text "AB\nCDE".
      inicio += static_cast<int>(linhas.back().size()) + 1;
    }
  }

  QString Texto() const { return linhas.join(QLatin1Char('\n')); }

  // The offset of a place of the file; -1 when its line is out of sight.
  int Deslocamento(int64_t linha, int64_t coluna) const {
    const int64_t k = linha - primeira;
    if (k < 0 || k >= linhas.size()) return -1;
    const auto i = static_cast<std::size_t>(k);
    // The column is clamped to the line's length: in the example above, column 9 of the second
    // line gives offset 3 + 3 = 6.
    return inicios[i] + static_cast<int>(std::clamp<int64_t>(coluna, 0, linhas[k].size()));
  }

  // The place (line of the file, column) of an offset of the text.
  std::pair<int64_t, int64_t> Posicao(int deslocamento) const {
    if (inicios.empty()) return {primeira, 0};
    const auto depois = std::upper_bound(inicios.begin(), inicios.end(), deslocamento);
    const auto k = static_cast<std::size_t>(
        std::max<std::ptrdiff_t>(0, std::distance(inicios.begin(), depois) - 1));
    return {primeira + static_cast<int64_t>(k), std::max(0, deslocamento - inicios[k])};
  }
};

// Exposes the view with the editable-text role but a read-only state, so readers offer caret and
// selection navigation.
class AcessoVisaoTexto : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AcessoVisaoTexto(VisaoTexto* visao)
      : QAccessibleWidget(visao, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType tipo) override {
    if (tipo == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(tipo);
  }

  QAccessible::State state() const override {
    QAccessible::State estado = QAccessibleWidget::state();
    estado.readOnly = true;
    estado.multiLine = true;
    estado.selectableText = true;
    return estado;
  }

  // The value is the current line, the one that holds the caret.
  QString text(QAccessible::Text tipo) const override {
    if (tipo != QAccessible::Value) return QAccessibleWidget::text(tipo);
    const auto& previa = Visao().PreviaMostrada();
    // The caret's line is 0-based; a caret outside the preview's lines gives an empty value.
    const int64_t linha = Visao().PosicaoCursor().first;
    if (!previa || linha < 0 || linha >= static_cast<int64_t>(previa->QuantidadeLinhasTexto()))
      return {};
    return LinhaQt(previa->LinhaTexto(static_cast<std::size_t>(linha)));
  }

  // The selection is the one the read-out describes: within one line.
  int selectionCount() const override { return Visao().Selecao() ? 1 : 0; }

  void selection(int indice, int* inicio, int* fim) const override {
    *inicio = *fim = 0;
    const auto leitura = Visao().Selecao();
    if (indice != 0 || !leitura) return;
    const LinhasEmVista vista(Visao());
    // The read-out is 1-based and the offsets 0-based, hence the -1. A selection out of sight is
    // reported as 0 to 0.
    const int de = vista.Deslocamento(leitura->linha - 1, leitura->coluna - 1);
    if (de < 0) return;
    *inicio = de;
    *fim = vista.Deslocamento(leitura->linha - 1, leitura->coluna - 1 + leitura->tamanho);
  }

  // The view is read-only and chooses its selection from the mouse and the keyboard only.
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  void setCursorPosition(int) override {}

  int cursorPosition() const override {
    const auto [linha, coluna] = Visao().PosicaoCursor();
    // Gives -1 when the caret's line is scrolled out of sight.
    return LinhasEmVista(Visao()).Deslocamento(linha, coluna);
  }

  QString text(int inicio, int fim) const override {
    const QString texto = LinhasEmVista(Visao()).Texto();
    // An end past the text is fine: mid stops at the end.
    if (inicio < 0 || fim < inicio || inicio > texto.size()) return {};
    return texto.mid(inicio, fim - inicio);
  }

  int characterCount() const override {
    return static_cast<int>(LinhasEmVista(Visao()).Texto().size());
  }

  QRect characterRect(int deslocamento) const override {
    const auto [linha, coluna] = LinhasEmVista(Visao()).Posicao(deslocamento);
    const QPoint centro = Visao().PontoDoCaractere(linha, coluna);
    // Width and height come from the next character down and to the right, at least 1 pixel. The
    // box is raised half a line, taking the point as the line's vertical middle.
    const QPoint proximo = Visao().PontoDoCaractere(linha + 1, coluna + 1);
    const QSize tamanho(std::max(1, proximo.x() - centro.x()),
                        std::max(1, proximo.y() - centro.y()));
    const QPoint canto = centro - QPoint(0, tamanho.height() / 2);
    return {Visao().viewport()->mapToGlobal(canto), tamanho};
  }

  int offsetAtPoint(const QPoint& ponto) const override {
    const LinhasEmVista vista(Visao());
    if (vista.linhas.isEmpty()) return -1;
    const QPoint local = Visao().viewport()->mapFromGlobal(ponto);
    const QPoint origem = Visao().PontoDoCaractere(vista.primeira, 0);
    const QPoint passo = Visao().PontoDoCaractere(vista.primeira + 1, 1) - origem;
    // Adding half a line step rounds to the nearest line: with a step of 16, origin y 8 and point
    // y 30, (30 - 8 + 8) / 16 = 1, the second visible line.
    const int64_t linha =
        vista.primeira + (local.y() - origem.y() + passo.y() / 2) / std::max(1, passo.y());
    const int64_t coluna =
        (local.x() - origem.x()) / std::max(1, passo.x()) + Visao().horizontalScrollBar()->value();
    return vista.Deslocamento(linha, coluna);
  }

  void scrollToSubstring(int inicio, int) override {
    const int64_t linha = LinhasEmVista(Visao()).Posicao(inicio).first;
    // The vertical scroll value is set to the file line, so the line becomes the first in sight.
    Visao().verticalScrollBar()->setValue(static_cast<int>(linha));
  }

  QString attributes(int deslocamento, int* inicio, int* fim) const override {
    *inicio = *fim = deslocamento;
    // No text attributes: an empty range at the offset.
    return {};
  }

 private:
  // The cast holds because Fabrica builds this interface only for a VisaoTexto.
  VisaoTexto& Visao() const { return *static_cast<VisaoTexto*>(widget()); }
};

QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto) {
  // The name is matched with its namespace, as Qt's meta-object gives it.
  if (classe == QLatin1String("versalto::VisaoTexto")) {
    if (auto* visao = qobject_cast<VisaoTexto*>(objeto)) return new AcessoVisaoTexto(visao);
  }
  return nullptr;
}

// Tells the screen readers what moved in a view.
class AvisosVisaoTexto : public QObject {
 public:
  explicit AvisosVisaoTexto(VisaoTexto* visaoAvisada)
      : QObject(visaoAvisada), visao(visaoAvisada) {}

  void SelecaoMudou() {
    int inicio = 0;
    int fim = 0;
    // Without an interface, only a 0 to 0 selection event is sent, with no cursor event.
    if (QAccessibleInterface* acesso = QAccessible::queryAccessibleInterface(visao)) {
      if (QAccessibleTextInterface* texto = acesso->textInterface()) {
        texto->selection(0, &inicio, &fim);
        QAccessibleTextCursorEvent cursor(visao, texto->cursorPosition());
        AvisaLeitorTela(cursor);
      }
    }
    QAccessibleTextSelectionEvent selecao(visao, inicio, fim);
    AvisaLeitorTela(selecao);
  }

  void LinhasMudaram() {
    QAccessibleEvent visiveis(visao, QAccessible::VisibleDataChanged);
    AvisaLeitorTela(visiveis);
  }

 private:
  VisaoTexto* visao;
};

}  // namespace

void AcompanhaLeitorTela(VisaoTexto* visao) {
  QAccessible::installFactory(Fabrica);
  // An interface made while the view's base was built would have no text.
  QAccessibleInterface* atual = QAccessible::queryAccessibleInterface(visao);
  // Deleting the old interface by its id makes the next query go through Fabrica.
  if (atual != nullptr && atual->textInterface() == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(atual));
  // The view is the parent, so the notifier is deleted with it.
  auto* avisos = new AvisosVisaoTexto(visao);
  QObject::connect(visao, &VisaoTexto::SelecaoAlterada, avisos, &AvisosVisaoTexto::SelecaoMudou);
  // Any scroll changes the lines in sight, so readers are told to refetch the text.
  for (QScrollBar* barra : {visao->verticalScrollBar(), visao->horizontalScrollBar()})
    QObject::connect(barra, &QScrollBar::valueChanged, avisos, &AvisosVisaoTexto::LinhasMudaram);
}

}  // namespace versalto
