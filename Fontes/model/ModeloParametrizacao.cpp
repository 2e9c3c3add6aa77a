// The table operations of the parametrization model: build, fill, lay out.

#include "model/ModeloParametrizacao.h"

#include "model/Catalogo.h"
#include "model/CatalogoInicial.h"
#include "model/PacoteDados.h"
#include "support/MostraFalha.h"
#include "support/Plataforma.h"

namespace versalto {

ModeloParametrizacao::ModeloParametrizacao(Dialogos& dialogosUsados, TipoArquivo tipoInicial)
    : dialogos(dialogosUsados), tipo(tipoInicial), grade(LayoutGradeDoTipo(tipoInicial)) {}

std::filesystem::path ModeloParametrizacao::CaminhoTemp() const {
  return CaminhoTempXml();
}

void ModeloParametrizacao::MontaCDS() {
  cdsTemp.Limpa();
  GuardaTabela(std::string());
  // Whatever an earlier run left there, even of another structure, is replaced whole.
  GravaTabelaParametrizacao(CaminhoTemp(), cdsTemp);
}

void ModeloParametrizacao::CarregaCDS() {
  struct Carga {
    bool& flag;
    explicit Carga(bool& f) : flag(f) { flag = true; }
    ~Carga() { flag = false; }
  };
  {
    // The destructor clears the flag when the block ends, even when the loop throws, so the grid
    // never stays refusing insertions.
    Carga carga(carregando);
    auto reconstrucao = cdsTemp.Reconstroi();  // a view hears one reset, not 51 insertions
    for (const CampoCatalogo& c : kCatalogo) {
      // Each row runs on its own: a failure is shown with the CriarCampo prefix, and the next
      // catalogue row is still added.
      ExecutaOperacao(dialogos, Operacao::CriarCampo, [&] {
        IncluiCampo(c.campo, c.descricao, c.tipo, c.ordem, c.mandatorio, c.observacao,
                    c.valorDefault);
      });
    }
  }
  GravaTabelaParametrizacao(CaminhoTemp(), cdsTemp);
  // Taken after the fill, so the full catalogue, not the empty table of MontaCDS, is what
  // Alterada() compares against.
  GuardaTabela(std::string());
  ExecutaOperacao(dialogos, Operacao::FormatarGrid, [&] { FormataGrid(); });
}

void ModeloParametrizacao::IncluiCampo(std::string_view campo, std::string_view descricao,
                                       std::string_view tipoCampo, int32_t ordem,
                                       std::string_view mandatorio, std::string_view observacao,
                                       std::string_view valorDefault) {
  cdsTemp.Inclui(LinhaInicialCatalogo(campo, descricao, tipoCampo, ordem, mandatorio, observacao,
                                      valorDefault));
}

void ModeloParametrizacao::FormataGrid() {
  grade = LayoutGradeDoTipo(tipo);
}

bool ModeloParametrizacao::RecarregaCatalogo() {
  bool montada = ExecutaOperacao(dialogos, Operacao::CriarTabela, [&] { MontaCDS(); });
  // Runs even when MontaCDS failed. The result is true only when both steps succeeded.
  bool carregada = ExecutaOperacao(dialogos, Operacao::CarregarDados, [&] { CarregaCDS(); });
  return montada && carregada;
}

}  // namespace versalto
