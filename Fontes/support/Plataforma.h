#pragma once

// What the system asks of the machine: its own folder, the computer's name, whether a network
// is present, and the local clock. Tests replace the clock and the folder.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/Regional.h"

namespace versalto {

struct DataHora {
  Data data;
  Hora hora;
  auto operator<=>(const DataHora&) const = default;
};

// The program folder P: set by DefinePastaPrograma (the CLI's --pasta-programa), else the
// environment variable VERSALTO_PASTA, else PastaProgramaPadrao (support/PastasPrograma.h): the
// executable's folder for a portable copy, the per-user folder for an installed program.
std::filesystem::path PastaPrograma();
void DefinePastaPrograma(const std::filesystem::path& pasta);
// The folder of the running executable (the current folder when the system cannot tell).
std::filesystem::path PastaExecutavel();

// The host name, at most 15 characters; "" when the system cannot tell it.
std::string NomeComputador();
// A non-loopback network interface is up.
bool RedePresente();
// Replace what the machine reports (tests); nullopt restores the machine's answer.
void DefineNomeComputador(std::optional<std::string> nome);
void DefineRedePresente(std::optional<bool> presente);

// A write past the file-size limit (ulimit -f) fails with EFBIG, said as any other write
// failure, instead of ending the program at once with SIGXFSZ and leaving its temporaries.
void GravacaoAlemDoLimiteFalha();

// How many files the process may hold open at once.
std::size_t LimiteDescritores();

// The local date and time now, to the second.
DataHora Agora();
// Replaces the clock (tests); an empty function restores the machine's clock.
void DefineRelogio(std::function<DataHora()> relogio);
// Waits until Agora() shows a later second than `instante` (for file names that carry the
// second and must not replace an earlier file).
void AguardaSegundoSeguinte(const DataHora& instante);
// One second after `instante`, on the calendar (23:59:59 of 31/12 is followed by 00:00:00 of
// 01/01 of the next year).
DataHora SegundoSeguinte(const DataHora& instante);

}  // namespace versalto
