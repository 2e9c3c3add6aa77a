#include "source/execucao/AmostraCampo.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "model/Catalogo.h"
#include "source/estado/EstadoRegistro.h"
#include "source/execucao/Extracao.h"
#include "support/Interacao.h"
#include "support/MostraFalha.h"
#include "transform/Validador.h"

namespace versalto {

namespace {

// The dialogs of a sample: what a validator would show is kept, never shown.
class DialogosGuardados : public Dialogos {
 public:
  void MostraMensagem(const std::string& texto, TipoDialogo) override { Guarda(texto); }
  int Pergunta(const std::string& texto, TipoDialogo, BotoesDialogo) override {
    Guarda(texto);
    return mrNo;
  }
  void Guarda(std::string_view texto) {
    if (!mensagens.empty()) mensagens.push_back('\r');
    mensagens.append(texto);
  }
  std::string mensagens;
};

// Hands each value to a function: the sample looks at one row's value as the run validates all.
template <typename Funcao>
class DestinoFuncao : public DestinoValores {
 public:
  explicit DestinoFuncao(Funcao f) : funcao(std::move(f)) {}
  void Valida(std::size_t linha, std::string_view valor) override { funcao(linha, valor); }

 private:
  Funcao funcao;
};

// The problem lines a validator appended to the record's error text, without the record's
// "Linha N:" header.
std::string_view LinhasAcrescentadas(std::string_view erros, std::size_t antes) {
  std::string_view novas = erros.substr(antes);
  if (antes == 0) {
    const std::size_t fimCabecalho = novas.find('\r');
    novas =
        fimCabecalho == std::string_view::npos ? std::string_view() : novas.substr(fimCabecalho);
  }
  if (!novas.empty() && novas.front() == '\r') novas.remove_prefix(1);
  return novas;
}

// Runs the extraction of the kind on the record; false when the source has no such record.
bool ExtraiRegistro(Extracao& extracao, const FonteAmostra& fonte, int64_t registro) {
  const Previa& previa = *fonte.previa;
  const auto linhas = static_cast<int64_t>(previa.QuantidadeLinhasTexto());
  switch (fonte.tipo) {
    case TipoArquivo::Simples:
      if (registro > linhas) return false;
      extracao.GeraValores(previa.LinhaTexto(static_cast<std::size_t>(registro - 1)), registro);
      return true;
    case TipoArquivo::HeaderDetalhe:
      if (registro >= linhas) return false;  // the detail line is registro + 1
      extracao.GeraValoresHeaderDetalhe(previa.LinhaTexto(static_cast<std::size_t>(registro - 1)),
                                        registro,
                                        previa.LinhaTexto(static_cast<std::size_t>(registro)));
      return true;
    case TipoArquivo::TextoSeparador:
      // No separator yet: nothing to split the line by, so nothing to show.
      if (registro > linhas || fonte.separador.empty()) return false;
      extracao.GeraValoresCSV(previa.LinhaTexto(static_cast<std::size_t>(registro - 1)), registro,
                              fonte.separador);
      return true;
    case TipoArquivo::PlanilhaExcel: {
      const Planilha* planilha = previa.PlanilhaLida();
      if (planilha == nullptr || registro > planilha->QuantidadeLinhas()) return false;
      extracao.GeraValoresPlanilha(*planilha, registro);
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<AmostraCampo> AmostraDoCampo(const TabelaParametrizacao& tabela, std::size_t linha,
                                           const FonteAmostra& fonte) {
  if (fonte.previa == nullptr || linha >= tabela.Quantidade()) return std::nullopt;
  int64_t registro = std::max<int64_t>(1, fonte.registro);
  if (fonte.tipo == TipoArquivo::HeaderDetalhe && registro % 2 == 0) ++registro;

  EstadoRegistro estado;
  DialogosGuardados dialogos;
  Validador validador(tabela, TipoSaida::LayoutPadrao, estado, dialogos, fonte.anoAtual);
  const int slot = IndiceCampo(TextoOuVazio(tabela[linha].campo));
  std::optional<AmostraCampo> amostra;
  DestinoFuncao destino([&](std::size_t i, std::string_view valor) {
    const std::size_t errosAntes = estado.erros.size();
    dialogos.mensagens.clear();
    std::string falha;
    try {
      validador.Valida(i, valor);
    } catch (const std::exception& f) {
      // The run would stop the record here; the sample says why and goes on to its row.
      falha = MensagemDaFalha(f);
    }
    if (i != linha) return;
    amostra.emplace();
    amostra->registro = registro;
    amostra->lido = valor;
    if (slot >= 0) amostra->resultado = estado.valores[static_cast<std::size_t>(slot)];
    std::string& problemas = amostra->problemas;
    for (std::string_view parte :
         {std::string_view(dialogos.mensagens), LinhasAcrescentadas(estado.erros, errosAntes),
          std::string_view(falha)}) {
      if (parte.empty()) continue;
      if (!problemas.empty()) problemas.push_back('\r');
      problemas.append(parte);
    }
  });
  Extracao extracao(tabela, estado, destino);
  if (!ExtraiRegistro(extracao, fonte, registro)) return std::nullopt;
  return amostra;
}

}  // namespace versalto
