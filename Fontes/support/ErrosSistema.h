#pragma once

// The system's own failure codes (errno) said in Portuguese, so that no message shows the
// platform's English texts. Every file message of the system takes its reason from here.

#include <string>

namespace versalto {

// What went wrong, as a short clause to follow ": " ("disco cheio", "acesso negado").
std::string MotivoDoErro(int erro);

}  // namespace versalto
