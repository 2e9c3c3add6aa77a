/*
 * Builds the controls the small dialogs share: a fixed font, buttons with a glyph whose accessible
 * name drops the mnemonic "&", a label tied to its control, and a key filter that lets a rule drop
 * or replace each typed character. FiltroCaracteres has the box as its QObject parent, so it is
 * deleted along with the box.
 */
#include "support/QtControles.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "support/QtAcesso.h"
#include "support/QtTexto.h"

namespace versalto {

namespace {

class FiltroCaracteres : public QObject {
 public:
  FiltroCaracteres(QLineEdit* caixa, RegraCaractere regra)
      : QObject(caixa), caixa_(caixa), regra_(std::move(regra)) {}

 protected:
  // Only key presses on the box itself reach the rule. Returning true swallows the key, and false
  // lets the box handle it as usual.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != caixa_ || evento->type() != QEvent::KeyPress) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    switch (tecla->key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
        return false;
      default:
        break;
    }
    // A key with no text (arrows, function keys) gives an empty string and passes through. A
    // character outside Windows-1252 reaches the rule as '?'.
    const std::string texto = TextoCp1252(tecla->text());
    if (texto.size() != 1) return false;
    std::optional<char> resultado = regra_(texto[0]);
    if (!resultado) return true;
    // If the rule keeps the character, Qt types it normally. If it returns another character, that
    // one is inserted instead and the key is swallowed: a rule mapping 'a' to 'A' types 'A' for
    // 'a'.
    if (*resultado == texto[0]) return false;
    caixa_->insert(TextoQt(std::string(1, *resultado)));
    return true;
  }

 private:
  QLineEdit* caixa_;
  RegraCaractere regra_;
};

QIcon IconeDoGlifo(Glifo glifo) {
  if (glifo == Glifo::Nenhum) return {};
  // Drawn at twice the size it is shown, so it stays sharp on dense screens.
  QPixmap imagem(glifo == Glifo::Ok ? QStringLiteral(":/Img/glifo_ok.png")
                                    : QStringLiteral(":/Img/glifo_cancelar.png"));
  imagem.setDevicePixelRatio(2);
  return QIcon(imagem);
}

}  // namespace

QFont FonteTahoma() {
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setStyleHint(QFont::SansSerif);
  fonte.setPixelSize(11);
  return fonte;
}

QPushButton* CriaBotao(QWidget* pai, const char* nome, const QString& legenda, Glifo glifo) {
  auto* botao = new QPushButton(legenda, pai);
  botao->setObjectName(QString::fromLatin1(nome));
  // The caption is copied first, because remove() changes the string it is called on and legenda
  // is const.
  botao->setAccessibleName(QString(legenda).remove(QLatin1Char('&')));
  botao->setIcon(IconeDoGlifo(glifo));
  return botao;
}

QLabel* CriaRotulo(QWidget* pai, const QString& legenda, QWidget* controle) {
  auto* rotulo = new QLabel(legenda, pai);
  LigaRotulo(rotulo, controle);
  return rotulo;
}

void FiltraCaracteres(QLineEdit* caixa, RegraCaractere regra) {
  // Calling this twice on the same box stacks two filters, and the one installed later sees each
  // key first.
  caixa->installEventFilter(new FiltroCaracteres(caixa, std::move(regra)));
}

}  // namespace versalto
