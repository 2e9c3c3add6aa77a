#pragma once

// The end of a run: the error window (its lines saved first to a new error log
// P/Log/Versalto_Log_Erros_DDMMYYHHNNSS[_<computer>].Log), the question whether the valid
// records are written, and the writing of the text file.

#include <string>
#include <string_view>
#include <vector>

#include "output/SaidaTxt.h"
#include "source/EstadoExecucao.h"
#include "support/Interacao.h"
#include "support/Plataforma.h"

namespace versalto {

inline constexpr std::string_view kTituloErrosProcesso =
    "Foram encontrados os seguintes erros durante o processo:";

// Versalto_Log_Erros_DDMMYYHHNNSS<parteComputador>.Log
std::string NomeLogErros(const DataHora& instante, std::string_view parteComputador);

// The lines of the window for a list whose entries may hold line breaks (CR, LF or CR LF): each
// entry gives its lines; an empty entry, or one made of a single break, gives one empty line.
std::vector<std::string> LinhasDaJanela(const std::vector<std::string>& lista);

// Opens the error window with `titulo` and the lines of `lista`: saves them to a new error log,
// then shows them. A log that cannot be written throws FalhaArquivo and nothing is shown.
void AbreJanelaErros(std::string_view titulo, const std::vector<std::string>& lista,
                     Interacao& interacao);

// The end of an XML run: the error window when errors were listed.
void MostraErros(EstadoExecucao& execucao, Interacao& interacao);

// The end of a text run: the error window, question A or notice B, then the text file written
// or its lines dropped.
void FinalizaConversaoTxt(EstadoExecucao& execucao, SaidaTxt& saida, Interacao& interacao);

}  // namespace versalto
