#pragma once

// What was converted in this session, so that converting the same source again with the same
// parametrization and target (a stray Enter on "&Converter" after a run) is asked for first:
// it would write the same documents a second time.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/TabelaParametrizacao.h"
#include "source/estado/EstadoExecucao.h"
#include "support/Plataforma.h"
#include "support/TiposArquivo.h"

namespace versalto {

// What makes two runs the same: the source as it is on disk (path, size, modification time),
// its kind, the lines chosen, the parametrization (its name and what the table holds) and the
// target. Another range of the same file is other records, not a repetition.
struct IdentidadeConversao {
  std::filesystem::path arquivo;
  uintmax_t tamanho = 0;
  std::filesystem::file_time_type modificacao;
  TipoArquivo tipo = TipoArquivo::Simples;
  std::string linhaInicial;
  std::optional<int64_t> linhaFinal;
  std::string parametrizacao;
  TabelaParametrizacao tabela;
  TipoSaida saida = TipoSaida::LayoutPadrao;

  bool operator==(const IdentidadeConversao&) const = default;
};

// The identity of a run of `arquivo`; nullopt when the file's size or time cannot be read (the
// run then fails on its own).
// `base` holds everything but the file's size and time (and its path as given).
std::optional<IdentidadeConversao> IdentificaConversao(IdentidadeConversao base);

// What a finished run wrote, as the question names it: "3 documentos XML gravados (o último,
// NOME)" or "gravado o arquivo NOME"; empty when it wrote nothing.
std::string DescreveGravado(const EstadoExecucao& execucao, TipoSaida saida);

class ConversoesFeitas {
 public:
  // The question to ask before a run like `identidade`, naming when the last one like it ran
  // and what it wrote; nullopt when none ran in this session.
  std::optional<std::string> PerguntaRepeticao(const IdentidadeConversao& identidade) const;
  // Remembers a run that wrote something (`gravado`, from DescreveGravado); one that wrote
  // nothing is not remembered.
  void Registra(IdentidadeConversao identidade, const Hora& hora, std::string gravado);

 private:
  struct Feita {
    IdentidadeConversao identidade;
    Hora hora;
    std::string gravado;
  };
  std::vector<Feita> feitas_;
};

}  // namespace versalto
