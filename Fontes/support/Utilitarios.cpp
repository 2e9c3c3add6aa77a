/*
 * Text, date and folder helpers in two families. The general functions return their result or
 * throw. The layout functions run their work inside NoLayout, which sends any exception to
 * RegistraErro and lets the function return what it built before the failure. The string-returning
 * and appending overloads share private appenders, so both forms give the same text.
 */
#include "support/Utilitarios.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/ErrosSistema.h"
#include "support/Logs.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// The layout family's guard: the failure goes to the error log, the caller keeps its partial
// result.
template <class F>
void NoLayout(F&& passo) noexcept {
  // noexcept holds because both standard and non-standard exceptions are caught here. Whatever the
  // lambda already wrote into its captured result stays there.
  try {
    passo();
  } catch (const std::exception& e) {
    RegistraErro(e.what());
  } catch (...) {
    RegistraErro("Falha desconhecida");
  }
}

void AcrescentaRepetido(std::string& destino, std::string_view texto, int quantidade) {
  if (quantidade <= 0 || texto.empty()) return;
  // One reserve covers the whole result: "ab" three times reserves 6 more bytes.
  destino.reserve(destino.size() + texto.size() * static_cast<std::size_t>(quantidade));
  for (int i = 0; i < quantidade; ++i)
    destino.append(texto);
}

// `texto` followed by the fill once per missing character, cut to `largura`.
void AcrescentaPreenchidoDireita(std::string& destino, std::string_view texto, int largura,
                                 std::string_view preenchimento) {
  if (largura <= 0) return;
  auto alvo = static_cast<std::size_t>(largura);
  if (texto.size() >= alvo) {
    destino.append(texto.substr(0, alvo));
    return;
  }
  destino.append(texto);
  // Example: texto "ab", largura 5, fill "xy" gives falta 3. The loop appends "xy" and then "x",
  // giving "abxyx". An empty fill appends nothing, leaving the text shorter than largura.
  std::size_t falta = alvo - texto.size();
  if (preenchimento.size() == 1) {
    destino.append(falta, preenchimento[0]);
    return;
  }
  // A longer fill still comes once per missing character; the cut keeps `falta` bytes of it.
  for (std::size_t feito = 0; feito < falta && !preenchimento.empty();) {
    std::size_t parte = std::min(preenchimento.size(), falta - feito);
    destino.append(preenchimento.substr(0, parte));
    feito += parte;
  }
}

}  // namespace

std::string RepeteTexto(std::string_view texto, int quantidade) {
  std::string r;
  AcrescentaRepetido(r, texto, quantidade);
  return r;
}

std::string ZerosEsquerda(int64_t valor, int largura) {
  std::string numero = std::to_string(valor);
  // The sign counts toward the width and the zeros go in front of it: -5 at width 4 gives "00-5".
  if (largura <= 0 || numero.size() >= static_cast<std::size_t>(largura)) return numero;
  return std::string(static_cast<std::size_t>(largura) - numero.size(), '0') + numero;
}

std::string PreencheEsquerda(std::string_view texto, int largura, std::string_view preenchimento) {
  if (largura <= 0) return {};
  auto alvo = static_cast<std::size_t>(largura);
  if (texto.size() >= alvo) return std::string(texto.substr(0, alvo));
  std::size_t falta = alvo - texto.size();
  std::string r;
  r.reserve(alvo);
  if (preenchimento.size() == 1) {
    r.append(falta, preenchimento[0]);
  } else {
    for (std::size_t i = 0; i < falta && r.size() < alvo && !preenchimento.empty(); ++i)
      r.append(preenchimento);
  }
  r.append(texto);
  if (r.size() > alvo) r.resize(alvo);
  return r;
}

std::string PastaPai() {
  // absolute, then "..", then lexically_normal work out the parent without touching the file
  // system. The trailing "/" is stripped afterwards, so the root comes back empty.
  auto pai = (std::filesystem::absolute(PastaPrograma()) / "..").lexically_normal().string();
  while (!pai.empty() && pai.back() == '/')
    pai.pop_back();
  return pai;
}

void CriaPastas(const std::filesystem::path& pasta) {
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  // The is_directory check covers a name that exists but is not a folder. The message uses the
  // system's reason when erro is set, and the fixed text otherwise.
  if (erro || !std::filesystem::is_directory(pasta, erro)) {
    std::string motivo = erro ? MotivoDoErro(erro.value()) : "existe um arquivo com esse nome";
    throw FalhaArquivo(std::string("Não foi possível criar a pasta "_cp) + TextoDoCaminho(pasta) +
                       " (" + motivo + ")");
  }
}

int DiaDe(const Data& data) {
  return data.dia;
}
int MesDe(const Data& data) {
  return data.mes;
}
int AnoDe(const Data& data) {
  return data.ano;
}

std::string NomeMaquina() {
  std::string nome;
  NoLayout([&] {
    nome = NomeComputador();
    if (nome.empty()) throw Falha(std::string("O sistema não informou o nome do computador"_cp));
  });
  // An empty name, whether returned or left unassigned by a throw, becomes "#Error#" after
  // NoLayout has logged the failure.
  return nome.empty() ? "#Error#" : nome;
}

std::string RepeteString(std::string_view texto, int quantidade) {
  std::string r;
  // On a failure r keeps whatever repetitions were already appended.
  NoLayout([&] { AcrescentaRepetido(r, texto, quantidade); });
  return r;
}

std::string CompletaZeros(std::string_view texto, int largura) {
  std::string r;
  CompletaZeros(r, texto, largura);
  return r;
}

void CompletaZeros(std::string& destino, std::string_view texto, int largura) {
  NoLayout([&] {
    std::string_view limpo = TrimView(texto);
    // Trimming comes first, so surrounding blanks do not count: " 42 " at width 5 gives "00042". A
    // longer text is appended whole and is not cut.
    if (largura > 0 && limpo.size() < static_cast<std::size_t>(largura)) {
      destino.append(static_cast<std::size_t>(largura) - limpo.size(), '0');
    }
    destino.append(limpo);
  });
}

std::string PreencheDireita(std::string_view texto, int largura, std::string_view preenchimento) {
  std::string r;
  PreencheDireita(r, texto, largura, preenchimento);
  return r;
}

void PreencheDireita(std::string& destino, std::string_view texto, int largura,
                     std::string_view preenchimento) {
  NoLayout([&] { AcrescentaPreenchidoDireita(destino, texto, largura, preenchimento); });
}

std::filesystem::path DiretorioPrograma() {
  std::filesystem::path r;
  // On a failure r stays a default, empty path.
  NoLayout([&] { r = PastaPrograma(); });
  return r;
}

}  // namespace versalto
