/*
 * Builds the preview state for a chosen source file by sending it to one of three loaders:
 * fixed-width text, delimited text or a workbook. Each loader reads the file and fills in the line
 * list, the start and end items, the record total and the shared Previa. CarregaPrevia then adds
 * the path, clears the status and records the file size. CarregaArquivo turns any std::exception
 * into an error dialog and returns an empty state. SelecionaArquivo decides whether to load, keep
 * the current state or ask for a file. PainelProgresso keeps the progress panel shown around the
 * slow reads.
 */
#include "source/previa/CarregaArquivo.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <vector>

#include "source/previa/LeituraPlanilha.h"
#include "source/texto/Split.h"
#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/MostraFalha.h"
#include "support/Regional.h"

namespace versalto {

namespace {

std::string TotalDeRegistros(int64_t total) {
  return "Total de Registros: " + FormataMilhar(total);
}

// Keeps the progress panel up while it lives; hides it on the way out, also on failure.
class PainelProgresso {
 public:
  PainelProgresso(Progresso& progresso, int64_t maximo) : progresso_(progresso) {
    progresso_.IniciaProgresso(std::string(kLegendaCarregandoArquivo), maximo, false);
  }
  // The destructor also runs during stack unwinding, so the panel is hidden even when a read
  // throws.
  ~PainelProgresso() { progresso_.TerminaProgresso(); }
  PainelProgresso(const PainelProgresso&) = delete;
  PainelProgresso& operator=(const PainelProgresso&) = delete;

 private:
  Progresso& progresso_;
};

// The remembered start line goes into the box when it is a whole number above 0; otherwise the
// first item is picked, or nothing when `primeiroItem` is false. Not a whole number: a failure.
void EscolheLinhaInicial(EstadoPrevia& e, const std::string& linhaInicialSalva, bool primeiroItem) {
  // A saved "0" (the request's default) or a negative value falls to the first-item branch. A
  // saved "12" goes into the box with no item picked, so itemLinhaInicial stays nullopt.
  if (StrToInt(linhaInicialSalva) > 0) {
    e.textoLinhaInicial = linhaInicialSalva;
  } else if (primeiroItem && e.linhas.quantidade > 0) {
    e.itemLinhaInicial = 0;
    e.textoLinhaInicial = e.linhas.Texto(0);
  }
}

// A file, as the platform's file test sees it: a folder of that name is none.
void EscolheUltimaLinha(EstadoPrevia& e) {
  // On an empty list itemLinhaFinal stays nullopt; with 5 items it is item 4.
  if (e.linhas.quantidade > 0) e.itemLinhaFinal = e.linhas.quantidade - 1;
}

EstadoPrevia CarregaTextoFixo(const PedidoCarga& pedido) {
  ArquivoTexto arquivo = ArquivoTexto::Le(pedido.arquivo);
  const auto n = static_cast<int64_t>(arquivo.QuantidadeLinhas());
  const bool headerDetalhe = pedido.tipo == TipoArquivo::HeaderDetalhe;
  // Header/Detalhe lines pair up, so an odd count throws before any state is built. With 6 lines,
  // ListaLinhas{3, 1, 2} gives items numbered 1, 3 and 5.
  if (headerDetalhe && n % 2 != 0) throw FalhaFormato(std::string(kMensagemNaoHeaderDetalhe));

  EstadoPrevia e;
  e.codificacao = arquivo.CodificacaoOriginal();
  e.linhas = headerDetalhe ? ListaLinhas{n / 2, 1, 2} : ListaLinhas{n, 1, 1};
  EscolheLinhaInicial(e, pedido.linhaInicialSalva, true);
  EscolheUltimaLinha(e);
  // The total counts list items, so a six-line Header/Detalhe file shows 3 records.
  e.qtde = TotalDeRegistros(e.linhas.quantidade);
  e.visivel = PreviaVisivel::Texto;
  e.previa = std::make_shared<Previa>(Previa::DeTexto(std::move(arquivo)));
  return e;
}

EstadoPrevia CarregaSeparador(const PedidoCarga& pedido, Progresso& progresso) {
  // An empty separator is rejected before the file is read.
  if (pedido.separador.empty()) throw Falha("Separador de campos vazio.");
  ArquivoTexto arquivo = ArquivoTexto::Le(pedido.arquivo);
  const auto n = static_cast<int64_t>(arquivo.QuantidadeLinhas());

  std::size_t colunas = 0;
  {
    // The panel's scope closes before the state is built, so it is hidden once the scan ends.
    PainelProgresso painel(progresso, n);
    CamposDaLinha campos;
    for (std::size_t i = 0; i < arquivo.QuantidadeLinhas(); ++i) {
      campos.Divide(pedido.separador, arquivo.Linha(i));
      // The grid width is the widest line: lines with 3 and 5 fields give 5.
      colunas = std::max(colunas, campos.Quantidade());
      progresso.AvancaProgresso();  // loading goes on to the end
    }
  }

  EstadoPrevia e;
  e.codificacao = arquivo.CodificacaoOriginal();
  e.linhas = ListaLinhas{n, 1, 1};
  e.ultimaColunaLista = static_cast<int32_t>(colunas);
  EscolheLinhaInicial(e, pedido.linhaInicialSalva, true);
  EscolheUltimaLinha(e);
  e.qtde = TotalDeRegistros(n);
  e.visivel = PreviaVisivel::Grade;
  e.previa = std::make_shared<Previa>(
      Previa::DeSeparador(std::move(arquivo), pedido.separador, static_cast<int32_t>(colunas)));
  return e;
}

EstadoPrevia CarregaPlanilha(const PedidoCarga& pedido, Progresso& progresso) {
  // The reader the file's contents call for decides what the preview shows around the grid.
  const FormatoPlanilha formato = FormatoDaPlanilha(pedido.arquivo);
  const bool xlsx = formato == FormatoPlanilha::Xlsx;
  Planilha planilha;
  {
    // A maximum of 0 is given because nothing advances the bar during the read.
    PainelProgresso painel(progresso, 0);
    planilha = LePlanilha(pedido.arquivo, formato);
  }

  EstadoPrevia e;
  e.linhas = ListaLinhas{planilha.QuantidadeLinhas(), 1, 1};
  EscolheUltimaLinha(e);
  if (xlsx) {
    // The .xlsx reading shows no total, keeps the column pick list and ignores the remembered
    // start line.
    if (e.linhas.quantidade > 0) {
      e.itemLinhaInicial = 0;
      e.textoLinhaInicial = e.linhas.Texto(0);
    }
    // Narrower than the default of 50.
    e.larguraColunaNumeros = 30;
  } else {
    // With false, no remembered start line leaves the box empty rather than picking the first
    // item.
    EscolheLinhaInicial(e, pedido.linhaInicialSalva, false);
    e.qtde = TotalDeRegistros(planilha.QuantidadeLinhas());
    e.ultimaColunaLista = planilha.QuantidadeColunas();
  }
  e.visivel = PreviaVisivel::Grade;
  e.previa = std::make_shared<Previa>(Previa::DePlanilha(std::move(planilha)));
  return e;
}

}  // namespace

EstadoPrevia CarregaPrevia(const PedidoCarga& pedido, Progresso& progresso) {
  EstadoPrevia e;
  // Any other kind leaves e default-constructed, and only the path, status and size below are set.
  switch (pedido.tipo) {
    case TipoArquivo::Simples:
    case TipoArquivo::HeaderDetalhe:
      e = CarregaTextoFixo(pedido);
      break;
    case TipoArquivo::PlanilhaExcel:
      e = CarregaPlanilha(pedido, progresso);
      break;
    case TipoArquivo::TextoSeparador:
      e = CarregaSeparador(pedido, progresso);
      break;
  }
  e.arquivo = pedido.arquivo;
  // Clearing the status marks the load as finished.
  e.status.clear();
  std::error_code erro;
  // The error_code overload does not throw; a size that cannot be read is shown as 0.
  const uintmax_t tamanho = std::filesystem::file_size(pedido.arquivo, erro);
  e.tamanhoArquivo = erro ? 0 : tamanho;
  return e;
}

EstadoPrevia CarregaArquivo(const PedidoCarga& pedido, Dialogos& dialogos, Progresso& progresso) {
  try {
    return CarregaPrevia(pedido, progresso);
  } catch (const std::exception& falha) {
    MostraFalha(dialogos, falha);
  }
  // The default state has the "Selecione um arquivo." status, nothing visible and no preview.
  return EstadoPrevia{};
}

EstadoPrevia SelecionaArquivo(const PedidoCarga& pedido, const EstadoPrevia& atual,
                              Dialogos& dialogos, Progresso& progresso) {
  if (!pedido.arquivo.empty() && ArquivoExiste(pedido.arquivo)) {
    return CarregaArquivo(pedido, dialogos, progresso);
  }
  // atual is returned unchanged, status included.
  if (!atual.arquivo.empty() && ArquivoExiste(atual.arquivo)) return atual;
  // Every other field of atual, the preview included, is kept; only status and visibility change.
  EstadoPrevia e = atual;
  e.status = std::string(kStatusSelecioneArquivo);
  e.visivel = PreviaVisivel::Nenhuma;
  return e;
}

}  // namespace versalto
