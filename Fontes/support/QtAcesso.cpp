#include "support/QtAcesso.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

namespace versalto {

namespace {

std::function<void(QAccessibleEvent&)>& Ouvinte() {
  static std::function<void(QAccessibleEvent&)> ouvinte;
  return ouvinte;
}

// A combo box named by its accessible name (its label's caption) with its current text as its
// value, as it is on Windows; Qt on Linux gives the value as the name too, so a screen reader
// read "Simples" where the label says "Tipo".
class ComboAcessivel : public QAccessibleWidget {
 public:
  explicit ComboAcessivel(QComboBox* lista) : QAccessibleWidget(lista, QAccessible::ComboBox) {}

  int childCount() const override { return Lista()->isEditable() ? 2 : 1; }

  QAccessibleInterface* child(int indice) const override {
    if (indice == 0) return QAccessible::queryAccessibleInterface(Lista()->view());
    if (indice == 1 && Lista()->isEditable())
      return QAccessible::queryAccessibleInterface(Lista()->lineEdit());
    return nullptr;
  }

  int indexOfChild(const QAccessibleInterface* filho) const override {
    if (filho == nullptr) return -1;
    if (filho->object() == Lista()->view()) return 0;
    if (Lista()->isEditable() && filho->object() == Lista()->lineEdit()) return 1;
    return -1;
  }

  QString text(QAccessible::Text tipo) const override {
    const QString valor =
        Lista()->isEditable() ? Lista()->lineEdit()->text() : Lista()->currentText();
    if (tipo == QAccessible::Value) return valor;
    const QString texto = QAccessibleWidget::text(tipo);
    return tipo == QAccessible::Name && texto.isEmpty() ? valor : texto;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

  void doAction(const QString& acao) override {
    if (acao != showMenuAction() && acao != pressAction()) return;
    if (Lista()->view()->isVisible()) {
      Lista()->hidePopup();
    } else {
      Lista()->showPopup();
    }
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QComboBox* Lista() const { return static_cast<QComboBox*>(widget()); }
};

// The dynamic properties that make a window an alert and a label a display.
constexpr const char* kAlerta = "versalto_alerta";
constexpr const char* kMostrador = "versalto_mostrador";

// A display is named by what it shows, nothing when it shows nothing (Qt would name an empty
// label by its group's caption).
class MostradorAcessivel : public QAccessibleWidget {
 public:
  explicit MostradorAcessivel(QLabel* mostrador)
      : QAccessibleWidget(mostrador, QAccessible::StaticText) {}

  QString text(QAccessible::Text tipo) const override {
    if (tipo != QAccessible::Name) return QAccessibleWidget::text(tipo);
    const auto* mostrador = static_cast<const QLabel*>(widget());
    const bool rico =
        mostrador->textFormat() == Qt::RichText ||
        (mostrador->textFormat() == Qt::AutoText && Qt::mightBeRichText(mostrador->text()));
    if (!rico) return mostrador->text();
    QTextDocument documento;
    documento.setHtml(mostrador->text());
    return documento.toPlainText();
  }
};

QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto) {
  if (objeto->isWidgetType() && objeto->property(kAlerta).toBool())
    return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::AlertMessage);
  if (auto* mostrador = qobject_cast<QLabel*>(objeto);
      mostrador != nullptr && mostrador->property(kMostrador).toBool()) {
    return new MostradorAcessivel(mostrador);
  }
  if (classe == QLatin1String("QComboBox")) {
    if (auto* lista = qobject_cast<QComboBox*>(objeto)) return new ComboAcessivel(lista);
  }
  return nullptr;
}

// An interface made before (while the widget was built) would keep Qt's role and names.
void RefazInterface(QWidget* controle) {
  if (QAccessibleInterface* atual = QAccessible::queryAccessibleInterface(controle))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(atual));
}

}  // namespace

void InstalaAcessibilidade() {
  QAccessible::installFactory(Fabrica);
}

QString NomeDoRotulo(const QString& legenda) {
  QString nome = legenda;
  nome.remove(QLatin1Char('&')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  nome = nome.trimmed();
  if (nome.endsWith(QLatin1Char(':'))) nome.chop(1);
  return nome.trimmed();
}

void LigaRotulo(QLabel* rotulo, QWidget* controle) {
  rotulo->setBuddy(controle);
  controle->setAccessibleName(NomeDoRotulo(rotulo->text()));
}

void DescreveMostrador(QLabel* mostrador, const QString& descricao) {
  InstalaAcessibilidade();
  mostrador->setProperty(kMostrador, true);
  mostrador->setAccessibleName({});
  mostrador->setAccessibleDescription(descricao);
  RefazInterface(mostrador);
}

void MarcaAlerta(QWidget* janela) {
  InstalaAcessibilidade();
  janela->setProperty(kAlerta, true);
  RefazInterface(janela);
}

void AvisaAlerta(QWidget* janela) {
  QAccessibleEvent alerta(janela, QAccessible::Alert);
  AvisaLeitorTela(alerta);
}

void AvisaLeitorTela(QAccessibleEvent& evento) {
  QAccessible::updateAccessibility(&evento);
  if (Ouvinte()) Ouvinte()(evento);
}

void DefineOuvinteLeitorTela(std::function<void(QAccessibleEvent&)> ouvinte) {
  Ouvinte() = std::move(ouvinte);
}

}  // namespace versalto
