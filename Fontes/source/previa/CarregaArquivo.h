#pragma once

// Loading a source file for the preview: what the upper half of the main window shows once a
// file of a kind has been read (which preview, the line lists, the record total, the column pick
// list, the status text), without any widget. The desktop window copies it into its controls;
// versalto-cli prints it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "source/previa/Previa.h"
#include "support/Interacao.h"
#include "support/Texto.h"
#include "support/TiposArquivo.h"

namespace versalto {

// Status texts of the preview area; an empty status hides the panel and enables conversion.
inline constexpr std::string_view kStatusSelecioneArquivo = "Selecione um arquivo.";
inline constexpr std::string_view kStatusAbrindoArquivo = "Abrindo o arquivo.";
inline constexpr std::string_view kLegendaCarregandoArquivo = " Carregando o arquivo: ";
inline constexpr std::string_view kMensagemNaoHeaderDetalhe =
    "O arquivo selecionado não se trata de um arquivo do tipo Header/Detalhe."_cp;

// Items of both line lists: primeiro, primeiro + passo, ... (quantidade of them), as texts.
struct ListaLinhas {
  int64_t quantidade = 0;
  int64_t primeiro = 1;
  int64_t passo = 1;

  int64_t Numero(int64_t item) const { return primeiro + item * passo; }
  std::string Texto(int64_t item) const { return std::to_string(Numero(item)); }
};

enum class PreviaVisivel { Nenhuma, Texto, Grade };

struct EstadoPrevia {
  std::filesystem::path arquivo;  // TxtArquivo; empty when none is loaded
  std::string status{kStatusSelecioneArquivo};
  PreviaVisivel visivel = PreviaVisivel::Nenhuma;
  std::string qtde;  // lblQtde
  ListaLinhas linhas;
  // First-line box: its text, and the item picked when one is.
  std::string textoLinhaInicial;
  std::optional<int64_t> itemLinhaInicial;
  std::optional<int64_t> itemLinhaFinal;
  // Column pick list: the numbers 0 to this value; nullopt leaves the list as it was.
  std::optional<int32_t> ultimaColunaLista;
  int larguraColunaNumeros = 50;         // grid column 0, in pixels
  std::shared_ptr<const Previa> previa;  // null when nothing is shown
  // What the status line tells of the file: its size, and how a text file's bytes were taken
  // (nullopt for a workbook).
  uintmax_t tamanhoArquivo = 0;
  std::optional<ArquivoTexto::Codificacao> codificacao;
};

struct PedidoCarga {
  std::filesystem::path arquivo;
  TipoArquivo tipo = TipoArquivo::Simples;
  std::string separador;  // SeparadorCampos, for delimited text
  std::string linhaInicialSalva = "0";
};

// Loads the file, with the progress panel up (no "Interromper": loading cannot be stopped);
// throws Falha with the message to show when it cannot.
EstadoPrevia CarregaPrevia(const PedidoCarga& pedido, Progresso& progresso);

// CarregaPrevia with the failure path: the failure's message is shown alone (error dialog) and
// the preview is left with nothing loaded.
EstadoPrevia CarregaArquivo(const PedidoCarga& pedido, Dialogos& dialogos, Progresso& progresso);

// Loads `pedido.arquivo` when it names an existing file; otherwise keeps `atual` when its file
// still exists, or hides the preview asking for a file.
EstadoPrevia SelecionaArquivo(const PedidoCarga& pedido, const EstadoPrevia& atual,
                              Dialogos& dialogos, Progresso& progresso);

}  // namespace versalto
