// TFrmConversor: the initial load and the remembered settings.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <exception>

#include "model/ModeloParametrizacao.h"
#include "shell/FormConversor.h"
#include "shell/QtConfiguracoes.h"
#include "support/Arquivos.h"
#include "support/QtTexto.h"
#include "support/Texto.h"

namespace versalto {

// Selects Simples in both the combo and the model before MontaComboArquivos, so the saved names
// listed are that kind's, then reloads the catalogue and lays out the grid for it before the
// remembered settings are replayed.
void TFrmConversor::InicializaTela() {
  ModeloParametrizacao& modelo = conversor->Modelo();
  CmbTipoArquivo->setCurrentIndex(static_cast<int>(TipoArquivo::Simples));
  modelo.DefineTipo(TipoArquivo::Simples);
  MontaComboArquivos();
  AtualizaStatus(kStatusSelecioneArquivo);
  EscondePrevias();
  ProcessaMensagens();
  modelo.RecarregaCatalogo();
  FormataGrid();
  BtnEditCondicao->hide();
  BtnEditFormat->hide();
  // With -1, the CmbTipoArquivoClick of the replay never returns early, even for Simples: index 0
  // compared with -1 goes on to rebuild.
  UltimoTipo = -1;
  // CarregaArquivo passes this in its PedidoCarga; the replay below may replace it.
  LinhaInicialSalva = std::string(1, '0');
  CarregaConfiguracoes();
}

void TFrmConversor::CarregaConfiguracoes() {
  // Whatever fails here is passed over in silence; the steps before it keep their effect. The
  // operations it runs show their own messages.
  try {
    const ConfiguracoesLembradas lembradas = LeConfiguracoes();
    if (lembradas.tipoArquivo) {
      // The program never writes a kind outside the list; one written by hand is the first.
      const int tipo = *lembradas.tipoArquivo;
      // A stored 9 with, say, 5 kinds in the list selects index 0.
      CmbTipoArquivo->setCurrentIndex(tipo >= 0 && tipo < CmbTipoArquivo->count() ? tipo : 0);
      // Called directly: setCurrentIndex does not emit activated, which is the only signal
      // connected to this handler.
      CmbTipoArquivoClick();
    }
    if (lembradas.arquivoX && !lembradas.arquivoX->trimmed().isEmpty()) {
      const QString nome = lembradas.arquivoX->trimmed();
      const std::string nomeCp = TextoCp1252(nome);
      std::string arquivo = nomeCp;
      arquivo.append(".xml");
      // The .xml is looked for in the folder of the kind selected now, which is the table's kind
      // again if the change above was refused.
      if (NomeParametrizacaoSeguro(nomeCp) &&
          ArquivoExiste(PastaDoTipo(TipoSelecionado()) / CaminhoDoTexto(arquivo))) {
        CmbArquivos->setEditText(nome);
        // setEditText emits no activated either, so the load is started by hand.
        CmbArquivosClick();
      }
    }
    if (lembradas.separador) SeparadorCampos = TextoCp1252(*lembradas.separador);
    if (lembradas.linhaInicial) {
      LinhaInicialSalva = lembradas.linhaInicial->isEmpty() ? std::string("0")
                                                            : TextoCp1252(*lembradas.linhaInicial);
    }
    if (lembradas.arquivo && !lembradas.arquivo->isEmpty()) {
      // Set before the load: a missing file loads nothing and leaves TxtArquivo unchanged, yet the
      // label keeps the name, so the next save writes it back.
      lblArquivo->setText(*lembradas.arquivo);
      SelecionaArquivo(*lembradas.arquivo);
    }
  } catch (const std::exception&) {
  }
}

void TFrmConversor::SalvaConfiguracoes() {
  try {
    const QString linhaInicial = CmbLinha->currentText();
    // The trim drops the blank that TxtArquivoChange puts before the path; an empty initial line
    // is stored as "0".
    GravaConfiguracoes(CmbTipoArquivo->currentIndex(), CmbArquivos->currentText().trimmed(),
                       TextoQt(Trim(SeparadorCampos)),
                       linhaInicial.isEmpty() ? QStringLiteral("0") : linhaInicial,
                       lblArquivo->text().trimmed());
  } catch (const std::exception&) {
  }
}

}  // namespace versalto
