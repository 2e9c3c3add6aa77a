#pragma once

// The decimal dialog TFrmFormatoDecimal: the decimal separator of the source number, or its
// fixed decimal places, and the removal of special characters; the separator and the places
// exclude each other (FormatoDecimal).

#include "transform/FormFormato.h"

namespace versalto {

class TFrmFormatoDecimal : public TFrmFormato {
  Q_OBJECT

 public:
  TFrmFormatoDecimal(Dialogos& dialogos, TabelaParametrizacao& tabela, std::size_t linha,
                     QWidget* pai = nullptr);

 protected:
  std::optional<RecusaFormato> Verifica() const override { return modelo.Verifica(); }
  QWidget* ControleDe(CampoFormato campo) override;
  std::string Texto() const override { return modelo.Texto(); }
  QWidget* FocoInicial() override;

 private:
  void Mostra();
  void ChkSeparadorClick();

  FormatoDecimal modelo;
  bool mostrando = false;
  QCheckBox* ChkSeparador = nullptr;
  QLineEdit* TxtSeparador = nullptr;
  QLineEdit* txtQtdDecimais = nullptr;
  QCheckBox* ChkCaracteres = nullptr;
};

}  // namespace versalto
