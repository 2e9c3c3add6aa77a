#pragma once

// The text dialog TFrmFormatoChar: whether special characters are removed. Ticked, Salvar
// writes "S"; not ticked, it empties the row's FORMATO.

#include "transform/FormFormato.h"

namespace versalto {

class TFrmFormatoChar : public TFrmFormato {
  Q_OBJECT

 public:
  TFrmFormatoChar(Dialogos& dialogos, TabelaParametrizacao& tabela, std::size_t linha,
                  QWidget* pai = nullptr);

 protected:
  std::string Texto() const override;

 private:
  QCheckBox* ChkCaracteres = nullptr;
};

}  // namespace versalto
