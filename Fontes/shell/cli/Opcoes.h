#pragma once

// Reading a command's arguments, the same way for every command: "--nome VALOR" options read
// in order, each through its own rule; help asked for anywhere; refusals on standard error with
// exit status 2.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace versalto::cli {

// What an option's rule says of a value: nothing when it is taken, or the message that
// refuses it (UTF-8).
using RecusaOpcao = std::optional<std::string>;

// An option of a command and the rule that takes its value.
struct Opcao {
  std::string_view nome;  // "--tipo"
  std::function<RecusaOpcao(const std::string& valor)> aplica;
};

// The rule of an option whose value is kept as typed.
inline std::function<RecusaOpcao(const std::string&)> Guarda(std::string& destino) {
  return [&destino](const std::string& valor) {
    destino = valor;
    return RecusaOpcao();
  };
}

// Reads the arguments of `comando` (its name, as typed) with its options. Returns the exit
// status when the command is done already: 0 after showing `ajuda` on standard output
// (--ajuda, --help or -h anywhere), 2 after refusing an option that is unknown, has no value or
// whose value its rule refuses. Nothing when every option was taken.
std::optional<int> LeOpcoes(std::string_view comando, const char* ajuda,
                            const std::vector<std::string>& argumentos,
                            const std::vector<Opcao>& opcoes);

// Refuses the command: "<mensagem> (versalto-cli <comando> --ajuda)" on standard error; returns
// exit status 2.
int Recusa(std::string_view comando, std::string_view mensagem);

// For a command that takes one argument and no option: refuses any other number of arguments
// with "Uso: <uso>" on standard error. Returns the exit status when refused.
std::optional<int> LeArgumentoUnico(const std::vector<std::string>& argumentos,
                                    std::string_view uso);

}  // namespace versalto::cli
