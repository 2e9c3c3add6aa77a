/*
 * Builds the identity of a run from its settings plus the source file's size, modification time
 * and resolved path, and words what a finished run wrote. ConversoesFeitas keeps only the runs
 * that wrote something, so that a later run with an equal identity gets a question naming the
 * latest of them.
 */
#include "source/execucao/ConversoesFeitas.h"

#include <algorithm>

#include "support/Arquivos.h"
#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto {

std::optional<IdentidadeConversao> IdentificaConversao(IdentidadeConversao base) {
  std::error_code erro;
  base.tamanho = std::filesystem::file_size(base.arquivo, erro);
  if (erro) return std::nullopt;
  base.modificacao = std::filesystem::last_write_time(base.arquivo, erro);
  if (erro) return std::nullopt;
  // The same file reached by another path is the same source.
  std::filesystem::path canonico = std::filesystem::weakly_canonical(base.arquivo, erro);
  // When the path cannot be resolved it stays as given, and the identity is still returned.
  if (!erro) base.arquivo = std::move(canonico);
  return base;
}

std::string DescreveGravado(const EstadoExecucao& execucao, TipoSaida saida) {
  if (saida == TipoSaida::XmlOutros) {
    // The count is of valid records. With none, nothing was written, so the text is empty and
    // Registra keeps no entry.
    if (execucao.registrosValidos <= 0) return {};
    if (execucao.registrosValidos == 1) {
      return "1 documento XML gravado (" + execucao.nomeArquivoSaida + ")";
    }
    return FormataMilhar(execucao.registrosValidos) +
           std::string(" documentos XML gravados (o último, "_cp) + execucao.nomeArquivoSaida + ")";
  }
  if (!execucao.arquivoGerado) return {};
  return "gravado o arquivo " + execucao.nomeArquivoSaida;
}

std::optional<std::string> ConversoesFeitas::PerguntaRepeticao(
    const IdentidadeConversao& identidade) const {
  // The search starts from the newest, so of several equal runs the question names the latest.
  auto feita = std::find_if(feitas_.rbegin(), feitas_.rend(),
                            [&](const Feita& f) { return f.identidade == identidade; });
  if (feita == feitas_.rend()) return std::nullopt;
  return "O arquivo " + TextoDoCaminho(identidade.arquivo.filename()) +
         std::string(" já foi convertido às "_cp) + FormataHora(feita->hora) +
         std::string(" com esta parametrização e este destino: "_cp) + feita->gravado +
         ".\r\rConverter novamente?";
}

void ConversoesFeitas::Registra(IdentidadeConversao identidade, const Hora& hora,
                                std::string gravado) {
  // An empty text means nothing was written, so there is nothing a repetition could duplicate.
  if (gravado.empty()) return;
  feitas_.push_back(Feita{std::move(identidade), hora, std::move(gravado)});
}

}  // namespace versalto
