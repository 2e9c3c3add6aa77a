// The table operations of the parametrization model: build, fill, lay out.

#include "model/ModeloParametrizacao.h"

#include "model/Catalogo.h"
#include "model/CatalogoInicial.h"
#include "model/PacoteDados.h"
#include "support/Plataforma.h"

namespace versalto {

ModeloParametrizacao::ModeloParametrizacao(Interacao& interacaoUsada, TipoArquivo tipoInicial)
    : interacao(interacaoUsada), tipo(tipoInicial), grade(LayoutGradeDoTipo(tipoInicial)) {}

void ModeloParametrizacao::MostraErro(std::string_view prefixo, const std::exception& falha) {
  interacao.MostraMensagem(std::string(prefixo) + "\r\r" + falha.what(), kDialogoErro);
}

std::filesystem::path ModeloParametrizacao::CaminhoTemp() const {
  return PastaPrograma() / "Temp.xml";
}

bool ModeloParametrizacao::MontaCDS() {
  try {
    cdsTemp.Limpa();
    // Whatever an earlier run left there, even of another structure, is replaced whole.
    GravaTabelaParametrizacao(CaminhoTemp(), cdsTemp);
    return true;
  } catch (const std::exception& falha) {
    MostraErro("Erro ao criar tabela: ", falha);
    return false;
  }
}

bool ModeloParametrizacao::CarregaCDS() {
  try {
    struct Carga {
      bool& flag;
      explicit Carga(bool& f) : flag(f) { flag = true; }
      ~Carga() { flag = false; }
    };
    {
      Carga carga(carregando);
      auto reconstrucao = cdsTemp.Reconstroi();  // a view hears one reset, not 51 insertions
      for (const CampoCatalogo& c : kCatalogo) {
        IncluiCampo(c.campo, c.descricao, c.tipo, c.ordem, c.mandatorio, c.observacao,
                    c.valorDefault);
      }
    }
    GravaTabelaParametrizacao(CaminhoTemp(), cdsTemp);
    FormataGrid();
    return true;
  } catch (const std::exception& falha) {
    MostraErro("Erro ao carregar dados: ", falha);
    return false;
  }
}

bool ModeloParametrizacao::IncluiCampo(std::string_view campo, std::string_view descricao,
                                       std::string_view tipoCampo, int32_t ordem,
                                       std::string_view mandatorio, std::string_view observacao,
                                       std::string_view valorDefault) {
  try {
    cdsTemp.Inclui(LinhaInicialCatalogo(campo, descricao, tipoCampo, ordem, mandatorio, observacao,
                                        valorDefault));
    return true;
  } catch (const std::exception& falha) {
    MostraErro("Erro ao criar campo: ", falha);
    return false;
  }
}

void ModeloParametrizacao::FormataGrid() {
  try {
    grade = LayoutGradeDoTipo(tipo);
  } catch (const std::exception& falha) {
    MostraErro("Erro ao formatar grid: ", falha);
  }
}

}  // namespace versalto
