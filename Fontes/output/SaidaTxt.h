#pragma once

// The standard text writer: per valid record one line of the standard layout, streamed to a
// temporary file in the output folder; at the end of the run the file gets its name
// (Versalto_DDMMYY_HHNNSS[_<computer>].txt) or is removed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "model/TabelaParametrizacao.h"
#include "output/ArquivoNovo.h"
#include "output/LayoutPadrao.h"
#include "output/LayoutStringList.h"
#include "source/estado/EstadoExecucao.h"
#include "source/estado/EstadoRegistro.h"

namespace versalto {

// P/../cnv/, as the system shows it.
std::string PastaSaidaPadrao();
// Versalto_DDMMYY_HHNNSS<parteComputador>.txt
std::string NomeArquivoTxt(const DataHora& instante, std::string_view parteComputador);

class SaidaTxt {
 public:
  explicit SaidaTxt(TLayoutStringList& layout) : layout_(layout) {}
  ~SaidaTxt();

  // At the start of a run: the standard layout defined once (its lines are the same as when
  // it is defined for every record) and no lines yet.
  void IniciaExecucao(const TabelaParametrizacao& tabela);

  // The per-record step: a record whose error text is empty is laid out; a value the layout
  // cannot take adds its problem line to the record's error text; then the record outcome rule.
  void ProcessaRegistroTxt(EstadoRegistro& registro, EstadoExecucao& execucao);

  // LinhasSaida: the lines laid out in this run.
  int64_t QuantidadeLinhas() const { return quantidadeLinhas_; }

  // Names the file of the lines (the moment of naming in its name) and records where it went.
  void SalvaArquivoTxt(EstadoExecucao& execucao);
  // Drops the lines of this run.
  void DescartaLinhas() noexcept;

 private:
  void CriaLinhas();

  TLayoutStringList& layout_;
  LayoutPadrao padrao_;
  std::unique_ptr<ArquivoTemporario> linhas_;
  int64_t quantidadeLinhas_ = 0;
};

}  // namespace versalto
