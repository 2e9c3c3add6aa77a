#pragma once

// Writing Windows-1252 core texts to the terminal, in UTF-8, with CRs as line breaks. A text
// never reaches the terminal with a byte it would obey (ComandaTerminal): such bytes come from
// source files and names, and are written as \xNN.

#include <cstdio>
#include <string>
#include <string_view>

namespace versalto::cli {

// The text in UTF-8; each CR, LF or CR LF becomes one line break; a line break at the end; other
// control characters escaped. False when the write failed.
bool EscreveTexto(std::FILE* destino, std::string_view cp1252);
// The text in UTF-8, unchanged otherwise (no line break added): the caller has escaped it. False
// when the write failed.
bool EscreveBruto(std::FILE* destino, std::string_view cp1252);
// Bytes already in UTF-8, as they are. False when the write failed.
bool EscreveUtf8(std::FILE* destino, std::string_view utf8);
// An argument of the command line (UTF-8) to be quoted in a message: the bytes a terminal would
// obey (control characters, DEL, C1 controls, bytes that are no UTF-8) written as \xNN.
std::string EscapaArgumento(std::string_view utf8);
// Writes what the stream holds. False when the write failed.
bool Descarrega(std::FILE* destino);
// The system's reason (errno) for the last failed write to standard output; 0 when none failed.
int ErroNaSaidaPadrao();

}  // namespace versalto::cli
