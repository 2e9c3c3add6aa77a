#pragma once

// The skin reader: colours and button pictures of the message dialog, looked up in the lines of
// a SKIN.CFG text ("# comment", "key = value"; keys without regard to case). A colour or picture
// value may name an entry "map.color.<name>" or "map.ico.<name>" that gives the real value.
// Nothing fills the settings but CarregaSkin (the desktop program reads P/SKIN.CFG at start-up):
// without them every lookup fails and the dialog keeps its built-in look.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace versalto {

// A colour as the platform keeps it: 0x00BBGGRR.
using Cor = int32_t;

// The skin settings of the process (empty until DefineSkin).
const std::vector<std::string>& LinhasSkin();
void DefineSkin(std::vector<std::string> linhas);
// The lines of the file (CR LF, LF or CR) become the skin settings; false, leaving the settings
// as they were, when the file is missing or cannot be read.
bool CarregaSkin(const std::filesystem::path& arquivo);

// The trimmed value of the first "key = value" line whose key matches; "" when none does.
std::string SkinValor(const std::vector<std::string>& linhas, std::string_view chave);

// The colour of the key, through "map.color."; Falha when the key is missing or empty, or the
// value is no colour.
Cor SkinCor(std::string_view chave);

// PastaPai + "/Img/" + the value of the key, through "map.ico."; Falha when it is missing.
std::string SkinImagem(std::string_view chave);

// "#RRGGBB", a whole number other than -1 (decimal, or hexadecimal after "$"), or one of the
// 22 colour names; anything else fails with "Cor invalida: " and the upper-cased text.
Cor StrToCor(std::string_view texto);

// Glyphs of a button picture laid side by side: width div height when wider than high (at
// least 1), else `glyphsAtuais` unchanged.
int AjustaGlyphs(int largura, int altura, int glyphsAtuais);

}  // namespace versalto
