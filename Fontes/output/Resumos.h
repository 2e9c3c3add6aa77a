#pragma once

// The texts that close a run: the two questions and notices of the end of a text run, and the
// summaries of a finished conversion. Counts use the pattern ",0", the insured value ",0.00".

#include <string>

#include "source/estado/EstadoExecucao.h"

namespace versalto {

// Asked when there were errors and some valid records: write the valid ones?
std::string ResumoA(const EstadoExecucao& execucao);
// Shown when every record was ignored (or there was none).
std::string ResumoB(const EstadoExecucao& execucao);
// Summary of an XML run.
std::string ResumoXml(const EstadoExecucao& execucao);
// Summary of a text run that wrote its file.
std::string ResumoPadrao(const EstadoExecucao& execucao);

}  // namespace versalto
