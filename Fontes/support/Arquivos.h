#pragma once

// Whole-file reading and writing for the files the system keeps. A rewrite goes to a temporary
// file beside the target and is renamed over it, so a failure at any point leaves the old file
// whole. Failures are FalhaArquivo with a Portuguese message naming the file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace versalto {

// Every byte of the file.
std::string LeArquivo(const std::filesystem::path& caminho);

// Replaces (or creates) the file with exactly these bytes.
void GravaArquivoAtomico(const std::filesystem::path& caminho, std::string_view bytes);

// A file, as the platform's file test sees it: a folder of that name is none.
bool ArquivoExiste(const std::filesystem::path& caminho);

// The entries of a folder, in no particular order.
std::vector<std::filesystem::directory_entry> ListaPasta(const std::filesystem::path& pasta);

// A path as Windows-1252 text, for messages (names on disk are UTF-8).
std::string TextoDoCaminho(const std::filesystem::path& caminho);
// The path of a Windows-1252 name.
std::filesystem::path CaminhoDoTexto(std::string_view cp1252);

}  // namespace versalto
