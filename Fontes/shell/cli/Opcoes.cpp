/*
 * Parses arguments as strict "--name value" pairs and hands each value to the rule of the option
 * with that name. Any refusal becomes a message on standard error with exit status 2. Help is
 * looked for across all arguments first, so it wins over otherwise invalid options.
 */
#include "shell/cli/Opcoes.h"

#include <algorithm>
#include <cstdio>

#include "shell/cli/Comandos.h"
#include "shell/cli/Terminal.h"

namespace versalto::cli {

namespace {

bool PedeAjuda(const std::vector<std::string>& argumentos) {
  return std::any_of(argumentos.begin(), argumentos.end(), [](const std::string& a) {
    return a == "--ajuda" || a == "--help" || a == "-h";
  });
}

// The refusal of the arguments, or nothing when every option took its value.
RecusaOpcao AplicaOpcoes(const std::vector<std::string>& argumentos,
                         const std::vector<Opcao>& opcoes) {
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& nome = argumentos[i];
    // A final name with no value is refused; for example, ["--tipo","simples","--arquivo"] stops
    // at the third item. Every second item is taken as a value, so a plain positional argument is
    // never accepted.
    if (i + 1 >= argumentos.size()) return "Opção sem valor ou desconhecida: " + nome + ".";
    const std::string& valor = argumentos[++i];
    auto opcao =
        std::find_if(opcoes.begin(), opcoes.end(), [&](const Opcao& o) { return o.nome == nome; });
    if (opcao == opcoes.end()) return "Opção desconhecida: " + nome + ".";
    // Parsing stops at the first refusal. A repeated option is applied again, so the later value
    // wins.
    if (auto recusa = opcao->aplica(valor)) return recusa;
  }
  return std::nullopt;
}

}  // namespace

int Recusa(std::string_view comando, std::string_view mensagem) {
  // The message may quote what was typed: an option's name or value reaches the terminal escaped.
  std::string texto = EscapaArgumento(mensagem);
  std::fprintf(stderr, "%s (versalto-cli %.*s --ajuda)\n", texto.c_str(),
               static_cast<int>(comando.size()), comando.data());
  return kSaidaFalha;
}

std::optional<int> LeOpcoes(std::string_view comando, const char* ajuda,
                            const std::vector<std::string>& argumentos,
                            const std::vector<Opcao>& opcoes) {
  if (PedeAjuda(argumentos)) {
    std::fputs(ajuda, stdout);
    return 0;
  }
  if (auto recusa = AplicaOpcoes(argumentos, opcoes)) return Recusa(comando, *recusa);
  return std::nullopt;
}

std::optional<int> LeArgumentoUnico(const std::vector<std::string>& argumentos,
                                    std::string_view uso) {
  // Zero, two or more arguments all give status 2, and this path never checks for --help.
  if (argumentos.size() == 1) return std::nullopt;
  std::fprintf(stderr, "Uso: %.*s\n", static_cast<int>(uso.size()), uso.data());
  return kSaidaFalha;
}

}  // namespace versalto::cli
