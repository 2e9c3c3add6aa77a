/*
 * Opens a grid row's format and condition editors as modal dialogs. AbreFormato picks the dialog
 * family from the row's TIPO and has CriaDialogoFormato build the matching form. AbreCondicao
 * builds the condition form directly. In both, a std::exception thrown while choosing or building
 * the dialog is shown through MostraFalha with the operation's Operacao and nothing opens.
 * Otherwise exec() runs the dialog modally, and the unique_ptr frees it when the function returns.
 */
#include "transform/QtAbreEditores.h"

#include <exception>
#include <memory>

#include "support/MostraFalha.h"
#include "transform/FormDePara.h"
#include "transform/FormFormatoChar.h"
#include "transform/FormFormatoData.h"
#include "transform/FormFormatoDecimal.h"
#include "transform/FormFormatoHora.h"

namespace versalto {

namespace {

// Null for Nenhum, the family that has no format dialog, so the caller opens nothing.
std::unique_ptr<TFrmFormato> CriaDialogoFormato(DialogoFormato qual, QWidget* pai,
                                                Dialogos& dialogos, TabelaParametrizacao& tabela,
                                                std::size_t linha) {
  switch (qual) {
    case DialogoFormato::Texto:
      return std::make_unique<TFrmFormatoChar>(dialogos, tabela, linha, pai);
    case DialogoFormato::Data:
      return std::make_unique<TFrmFormatoData>(dialogos, tabela, linha, pai);
    case DialogoFormato::Hora:
      return std::make_unique<TFrmFormatoHora>(dialogos, tabela, linha, pai);
    case DialogoFormato::Decimal:
      return std::make_unique<TFrmFormatoDecimal>(dialogos, tabela, linha, pai);
    case DialogoFormato::Nenhum:
      break;
  }
  return nullptr;
}

}  // namespace

DialogoFormato AbreFormato(QWidget* pai, Dialogos& dialogos, TabelaParametrizacao& tabela,
                           std::size_t linha) {
  DialogoFormato qual = DialogoFormato::Nenhum;
  std::unique_ptr<TFrmFormato> dialogo;
  try {
    // at() throws std::out_of_range for a row past the table; the catch below reports it like a
    // dialog that could not be built.
    qual = DialogoFormatoDoTipo(TextoOuVazio(tabela.Linhas().at(linha).tipo));
    dialogo = CriaDialogoFormato(qual, pai, dialogos, tabela, linha);
  } catch (const std::exception& falha) {
    MostraFalha(dialogos, Operacao::AbrirTelaFormato, falha);
    return DialogoFormato::Nenhum;
  }
  // A null dialog here means Nenhum, which is returned without showing anything.
  if (dialogo) dialogo->exec();
  return qual;
}

bool AbreCondicao(QWidget* pai, Dialogos& dialogos, TabelaParametrizacao& tabela, std::size_t linha,
                  const std::string& telefoneSuporte) {
  std::unique_ptr<TFrmDePara> dialogo;
  try {
    dialogo = std::make_unique<TFrmDePara>(dialogos, tabela, linha, telefoneSuporte, pai);
  } catch (const std::exception& falha) {
    MostraFalha(dialogos, Operacao::AbrirTelaCondicao, falha);
    return false;
  }
  dialogo->exec();
  return true;
}

}  // namespace versalto
