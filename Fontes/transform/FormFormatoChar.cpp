/*
 * Builds the text dialog with just the special-characters box, ticked from the current FORMATO as
 * FormatoTexto reads it; Texto builds the new format from that box alone.
 */
#include "transform/FormFormatoChar.h"

#include <QCheckBox>

namespace versalto {

TFrmFormatoChar::TFrmFormatoChar(Dialogos& dialogos, TabelaParametrizacao& tabela,
                                 std::size_t linha, QWidget* pai)
    : TFrmFormato(dialogos, tabela, linha, pai) {
  setObjectName(QStringLiteral("FrmFormatoChar"));
  ChkCaracteres = AdicionaChkCaracteres();
  ChkCaracteres->setChecked(FormatoTexto::Le(CamposFormato(FormatoAtual())).retiraEspeciais);
}

std::string TFrmFormatoChar::Texto() const {
  return FormatoTexto{ChkCaracteres->isChecked()}.Texto();
}

}  // namespace versalto
