// Random format rules, condition lists and values through the format, the condition
// evaluation and the validator of a random catalogue field. Failures must be Falha with a
// message; anything else (a crash, another exception) is a finding.
//
// Input: one byte choosing the field and the output kind, then FORMATO, CONDICAO, the ramo and
// the value separated by "\n".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Catalogo.h"
#include "support/Erros.h"
#include "transform/DuasCasas.h"
#include "transform/Validacao.h"

namespace {

using namespace versalto;

class DialogosMudos : public Dialogos {
 public:
  void MostraMensagem(const std::string& texto, TipoDialogo) override {
    if (texto.empty()) __builtin_trap();
  }
  int Pergunta(const std::string&, TipoDialogo, BotoesDialogo) override { return mrYes; }
};

std::string_view Proximo(std::string_view& resto) {
  std::size_t p = resto.find('\n');
  std::string_view parte = resto.substr(0, p);
  resto = p == std::string_view::npos ? std::string_view() : resto.substr(p + 1);
  return parte;
}

void ExigeMensagem(const Falha& f) {
  if (std::string_view(f.what()).empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  if (tamanho < 1) return 0;
  const CampoCatalogo& campo = kCatalogo[dados[0] % kQuantidadeCampos];
  TipoSaida saida = dados[0] & 0x80 ? TipoSaida::XmlOutros : TipoSaida::LayoutPadrao;
  std::string_view resto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  std::string_view formato = Proximo(resto);
  std::string_view condicao = Proximo(resto);
  std::string_view ramo = Proximo(resto);
  std::string_view valor = resto;

  // The short way of writing decimals agrees with the general one wherever it answers.
  std::string rapido;
  if (EscreveDuasCasasRapido(valor, rapido) && rapido != FormataDuasCasas(*LeDecimal(valor))) {
    __builtin_trap();
  }

  DialogosMudos interacao;
  std::string formatado(valor);
  AplicaFormato(formatado, formato, campo.tipo, interacao);

  try {
    AplicaCondicao(valor, condicao, ramo);
  } catch (const Falha& f) {
    ExigeMensagem(f);
  }

  LinhaParametrizacao linha;
  linha.campo = std::string(campo.campo);
  linha.descricao = std::string(campo.descricao);
  linha.tipo = std::string(campo.tipo);
  linha.mandatorio = std::string(campo.mandatorio);
  linha.formato = std::string(formato);
  linha.condicao = std::string(condicao);
  LinhaValidacao preparada = LinhaValidacao::Prepara(linha);

  EstadoRegistro registro;
  registro.IniciaRegistro(1);
  registro.ramoAtual = ramo;
  ContextoValidacao contexto(registro, saida, interacao, 2024);
  try {
    ValidaPelaFamilia(preparada, valor, contexto);
  } catch (const Falha& f) {
    ExigeMensagem(f);
  }
  return 0;
}
