#pragma once

// The date dialog TFrmFormatoData: the order of day, month and year in the source, its
// separator or the year's digits, and the removal of special characters. The choices follow
// FormatoData: a new first unit empties the second, the third is the one left, the separator and
// the year's digits exclude each other.

#include "transform/FormFormato.h"

namespace versalto {

class TFrmFormatoData : public TFrmFormato {
  Q_OBJECT

 public:
  TFrmFormatoData(Dialogos& dialogos, TabelaParametrizacao& tabela, std::size_t linha,
                  QWidget* pai = nullptr);

 protected:
  std::optional<RecusaFormato> Verifica() const override { return modelo.Verifica(); }
  QWidget* ControleDe(CampoFormato campo) override;
  std::string Texto() const override { return modelo.Texto(); }
  QWidget* FocoInicial() override;

 private:
  // The controls as the choices stand.
  void Mostra();
  void ChkSeparadorClick();

  FormatoData modelo;
  bool mostrando = false;
  QComboBox* CmbOrdem1 = nullptr;
  QComboBox* CmbOrdem2 = nullptr;
  QLineEdit* cmbOrdem3 = nullptr;
  QCheckBox* ChkSeparador = nullptr;
  QLineEdit* TxtSeparador = nullptr;
  QComboBox* txtQtdAno = nullptr;
  QCheckBox* ChkCaracteres = nullptr;
};

}  // namespace versalto
