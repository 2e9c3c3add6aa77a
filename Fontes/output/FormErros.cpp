/*
 * Builds the error window from a JanelaErros and the log's lines, held as a shared Previa that is
 * read here when the caller passes none. The lines are painted by VisaoTexto. A double click
 * passes the clicked line to RegistroDaLinha, which walks up to the block's "Linha N:" and emits
 * RegistroEscolhido with N. resizeEvent places each control from its designed position at kLargura
 * x kAltura, shifted by what the window grew, and showEvent fits the window on screen once.
 */
#include "output/FormErros.h"

#include <QAction>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <algorithm>
#include <charconv>
#include <string_view>

#include "source/previa/Previa.h"
#include "source/previa/QtVisaoTexto.h"
#include "source/texto/ArquivoTexto.h"
#include "support/QtAcesso.h"
#include "support/QtControles.h"
#include "support/QtGuarda.h"
#include "support/QtTela.h"
#include "support/QtTexto.h"

namespace versalto {

namespace {

// The record number of a line that opens an error text ("Linha 12: ..."); nullopt otherwise.
std::optional<int64_t> NumeroDoRegistro(std::string_view linha) {
  constexpr std::string_view kInicio = "Linha ";
  if (!linha.starts_with(kInicio)) return std::nullopt;
  linha.remove_prefix(kInicio.size());
  int64_t numero = 0;
  // "Linha 12: ..." becomes "12: ..." and gives 12. "Linha 12" (no colon) and "Linha :" (no
  // digits) give nullopt. fim is compared with the end before *fim is read, so the text is never
  // read past its end.
  const auto [fim, erro] = std::from_chars(linha.data(), linha.data() + linha.size(), numero);
  if (erro != std::errc() || fim == linha.data() || fim == linha.data() + linha.size() ||
      *fim != ':') {
    return std::nullopt;
  }
  return numero;
}

}  // namespace

std::optional<int64_t> RegistroDaLinha(const Previa& log, int64_t linha) {
  const auto total = static_cast<int64_t>(log.QuantidadeLinhasTexto());
  // The search starts at the clicked line, clamped to the last one. In an empty log total - 1 is
  // -1, so the loop never runs and the result is nullopt.
  for (int64_t i = std::min(linha, total - 1); i >= 0; --i) {
    const std::string_view texto = log.LinhaTexto(static_cast<std::size_t>(i));
    // An empty line separates two records. Stopping there keeps a click on a line without a
    // header, or on the blank line itself, from taking the previous record's number.
    if (texto.empty()) break;
    if (auto numero = NumeroDoRegistro(texto)) return numero;
  }
  return std::nullopt;
}

std::shared_ptr<const Previa> TFrmErros::LeLog(const std::filesystem::path& log) {
  return std::make_shared<const Previa>(Previa::DeTexto(ArquivoTexto::Le(log)));
}

TFrmErros::TFrmErros(const JanelaErros& janelaErros, std::shared_ptr<const Previa> linhasLidas,
                     QWidget* dono)
    : QDialog(dono),
      linhas(linhasLidas ? std::move(linhasLidas) : LeLog(janelaErros.log)),
      janela(janelaErros) {
  setObjectName(QStringLiteral("FrmErros"));
  setWindowTitle(QStringLiteral("Erros:"));
  setFont(FonteTahoma());
  setSizeGripEnabled(true);
  resize(kLargura, kAltura);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  lblTitulo = new QLabel(TextoQt(janela.titulo), GroupBox1);
  lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
  lblTitulo->move(7, 13);
  lblTitulo->adjustSize();

  TxtErros = new VisaoTexto(GroupBox1);
  TxtErros->setObjectName(QStringLiteral("TxtErros"));
  TxtErros->setAccessibleName(QStringLiteral("Erros"));
  QFont fonte(QStringLiteral("Courier New"));
  fonte.setStyleHint(QFont::TypeWriter);
  fonte.setFixedPitch(true);
  fonte.setPixelSize(11);
  TxtErros->setFont(fonte);
  // A tab stop: its caret and page keys scroll the list.
  TxtErros->setFocusPolicy(Qt::StrongFocus);
  TxtErros->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TxtErros->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TxtErros->setToolTip(
      QStringLiteral("Clique duas vezes num erro para ver o registro na prévia do arquivo."));
  TxtErros->MostraPrevia(linhas, TipoArquivo::Simples);
  connect(TxtErros, &VisaoTexto::LinhaDuploClicada, this, Guardado([this](int64_t linha) {
            if (const auto numero = RegistroDaLinha(*linhas, linha))
              emit RegistroEscolhido(*numero);
          }));

  lblLog = new QLabel(QStringLiteral("Arquivo de log salvo em : "), GroupBox1);
  lblLog->setObjectName(QStringLiteral("lblLog"));
  lblLog->move(7, 585);
  lblLog->adjustSize();
  txtLog = new QLineEdit(TextoQt(janela.caminhoLog), GroupBox1);
  txtLog->setObjectName(QStringLiteral("txtLog"));
  LigaRotulo(lblLog, txtLog);
  // The title says what the list is: screen readers read it as the list's label.
  lblTitulo->setBuddy(TxtErros);
  txtLog->setReadOnly(true);
  // txtlogEnter: the path is read from its start.
  txtLog->setCursorPosition(0);
  abrePasta =
      txtLog->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
  abrePasta->setObjectName(QStringLiteral("AbrePastaLog"));
  abrePasta->setText(QStringLiteral("Abrir a pasta do log"));
  abrePasta->setToolTip(QStringLiteral("Abrir a pasta do log"));
  connect(abrePasta, &QAction::triggered, this, Guardado([this] { AbrePastaDoLog(); }));

  CmdSair = CriaBotao(GroupBox1, "CmdSair", QStringLiteral("Sai&r"), Glifo::Cancelar);
  connect(CmdSair, &QPushButton::clicked, this, &QDialog::reject);
  CmdSair->setDefault(true);
  CmdSair->setFocus();
}

TFrmErros::~TFrmErros() = default;

void TFrmErros::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  // The designed places at 1004 x 622; the text takes what the window grows by, the bottom row
  // follows the bottom edge and the log's box the right one.
  const int dx = width() - kLargura;
  const int dy = height() - kAltura;
  GroupBox1->setGeometry(0, 0, width(), height());
  // Example: a window of 1104 x 700 gives dx = 100 and dy = 78. The text view becomes 1076 x 616
  // at (7, 32), and the button moves to (987, 654).
  TxtErros->setGeometry(7, 32, 976 + dx, 538 + dy);
  lblLog->move(7, 585 + dy);
  // The box starts at 133, or after its label where the face standing in for Tahoma is wider.
  const int inicioLog = std::max(133, lblLog->x() + lblLog->width() + 4);
  txtLog->setGeometry(inicioLog, 581 + dy, 881 + dx - inicioLog, 21);
  CmdSair->setGeometry(887 + dx, 576 + dy, 96, 30);
}

void TFrmErros::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The mostrado flag limits this fitting to the first show, so a window shown again keeps the
  // place and size it had.
  if (!mostrado) CabeNaTela(this);
  mostrado = true;
}

void TFrmErros::AbrePastaDoLog() {
  // The folder is the log's parent, opened as a local file URL by the desktop's default handler.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QtDoCaminho(janela.log.parent_path())));
}

bool TFrmErros::event(QEvent* evento) {
  return DespachaGuardado([&] { return QDialog::event(evento); });
}

}  // namespace versalto
