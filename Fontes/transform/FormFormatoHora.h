#pragma once

// The time dialog TFrmFormatoHora: whether the source time has seconds, the order of its parts,
// its separator, and the removal of special characters. The choices follow FormatoHora: without
// seconds the second box takes the unit left at once and stays disabled; ticking or clearing
// the seconds keeps the choices still offered.

#include "transform/FormFormato.h"

namespace versalto {

class TFrmFormatoHora : public TFrmFormato {
  Q_OBJECT

 public:
  TFrmFormatoHora(Dialogos& dialogos, TabelaParametrizacao& tabela, std::size_t linha,
                  QWidget* pai = nullptr);

 protected:
  std::optional<RecusaFormato> Verifica() const override { return modelo.Verifica(); }
  QWidget* ControleDe(CampoFormato campo) override;
  std::string Texto() const override { return modelo.Texto(); }
  QWidget* FocoInicial() override;

 private:
  void Mostra();
  void ChkSeparadorClick();

  FormatoHora modelo;
  bool mostrando = false;
  QCheckBox* ChkSegundos = nullptr;
  QComboBox* CmbOrdem1 = nullptr;
  QComboBox* CmbOrdem2 = nullptr;
  QLineEdit* cmbOrdem3 = nullptr;
  QCheckBox* ChkSeparador = nullptr;
  QLineEdit* TxtSeparador = nullptr;
  QCheckBox* ChkCaracteres = nullptr;
};

}  // namespace versalto
