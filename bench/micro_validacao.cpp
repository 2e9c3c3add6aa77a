// Cost per field of each validator, with and without a format and a condition list, and of a
// whole 51-field record, so that the whole-run benchmark can be explained. Not a test.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogosMudos.h"
#include "model/Catalogo.h"
#include "model/CatalogoInicial.h"
#include "transform/Validador.h"

namespace {

using namespace versalto;

// One change to a catalogue row: the format and condition text for one field. Empty strings leave
// the field without a format or condition.
struct Ajuste {
  IdCampo campo;
  std::string_view formato;
  std::string_view condicao;
};

// Starts from the catalogue table. For each listed field it copies the row, replaces its format
// and condition, and stores it back with Altera. The field's enum value is its row index.
TabelaParametrizacao Tabela(std::initializer_list<Ajuste> ajustes) {
  TabelaParametrizacao t = TabelaCatalogo();
  for (const Ajuste& a : ajustes) {
    auto i = static_cast<std::size_t>(a.campo);
    LinhaParametrizacao l = t[i];
    l.formato = std::string(a.formato);
    l.condicao = std::string(a.condicao);
    t.Altera(i, l);
  }
  return t;
}

// Bundles what one validator is built from. The table, record and dialog object are declared
// before the validator, so they are constructed before it and destroyed after it.
struct Ambiente {
  TabelaParametrizacao tabela;
  EstadoRegistro registro;
  DialogosMudos interacao;
  std::unique_ptr<Validador> validador;

  // tabela is filled in the initializer list, so it already holds the adjusted table when the
  // validator is made from it in the body.
  explicit Ambiente(std::initializer_list<Ajuste> ajustes) : tabela(Tabela(ajustes)) {
    validador =
        std::make_unique<Validador>(tabela, TipoSaida::LayoutPadrao, registro, interacao, 2024);
    // Starts record 1 and sets record-level values that are not produced by validating fields, so
    // checks that consult them find values.
    registro.IniciaRegistro(1);
    registro.numeroDocumento = "123";
    registro.ramoAtual = "21";
    registro.cpfMotoristaAtual = "12345678909";
  }
};

void Campo(benchmark::State& estado, IdCampo campo, std::string_view valor,
           std::string_view formato, std::string_view condicao) {
  // One environment per case, with only the measured field adjusted.
  Ambiente a({{campo, formato, condicao}});
  auto linha = static_cast<std::size_t>(campo);
  for (auto _ : estado) {
    // The same value goes into the same slot every iteration. The record is not restarted, so each
    // pass overwrites the previous result.
    a.validador->Valida(linha, valor);
    benchmark::DoNotOptimize(a.registro.valores[linha].data());
  }
  // Checked once, after timing. Any error marks the case failed, so a rejection path is never
  // reported as a normal timing.
  if (!a.registro.erros.empty()) estado.SkipWithError("o valor deveria ser aceito");
}

using enum IdCampo;

// Each line registers a case named Campo/<name>, passing the field, the value, the format and the
// condition list to Campo.
BENCHMARK_CAPTURE(Campo, Texto, mvtmp_placa, "ABC1234", "", "");
BENCHMARK_CAPTURE(Campo, TextoSimNao, mvtmp_urbano, "N", "", "");
BENCHMARK_CAPTURE(Campo, TextoNaoPorDefault, mvtmp_ocd, "Não", "", "");
BENCHMARK_CAPTURE(Campo, TextoComFormato, mvtmp_obser, " Observação qualquer ", "S", "");
// The condition list is passed exactly as written, with its clauses separated by ';'.
BENCHMARK_CAPTURE(Campo, TextoComCondicao, mvtmp_tipo_doc, "NF", "", "RAMO|32|2;=|NF|3;ELSE||5");
BENCHMARK_CAPTURE(Campo, Inteiro, mvtmp_numero, "000123456", "", "");
BENCHMARK_CAPTURE(Campo, InteiroLongo, mvtmp_codcliente, "12.345.678/0001-90", "", "");
BENCHMARK_CAPTURE(Campo, InteiroComCondicao, mvtmp_numero, "123456", "", "DIREITA|4|");
BENCHMARK_CAPTURE(Campo, Data, mvtmp_data_emissao, "05/03/2024", "", "");
BENCHMARK_CAPTURE(Campo, DataComFormato, mvtmp_data_emissao, "20240305", "AMD|N||4|N", "");
BENCHMARK_CAPTURE(Campo, DataComSeparador, mvtmp_data_emissao, "5.3.24", "DMA|S|.||N", "");
BENCHMARK_CAPTURE(Campo, Hora, mvtmp_hora_embarque, "14:30:00", "", "");
BENCHMARK_CAPTURE(Campo, HoraComFormato, mvtmp_hora_embarque, "1430", "N|HM|N||N", "");
BENCHMARK_CAPTURE(Campo, Decimal, mvtmp_valor_merc, "1234,56", "", "");
BENCHMARK_CAPTURE(Campo, DecimalComFormato, mvtmp_valor_merc, "123456", "N||2|N", "");
BENCHMARK_CAPTURE(Campo, DecimalComSeparador, mvtmp_valor_merc, "1234.5", "S|.||N", "");
// An empty value in a decimal field, timing the empty-input path.
BENCHMARK_CAPTURE(Campo, DecimalVazio, mvtmp_vl_container, "", "", "");

// A typical record: the 51 fields, some empty, no format or condition.
std::vector<std::string> ValoresTipicos() {
  // One slot per catalogue field. Fields not given a value below stay empty.
  std::vector<std::string> valores(kQuantidadeCampos);
  // The enum value of a field is its slot index, as in Tabela.
  auto define = [&](IdCampo c, std::string_view v) { valores[static_cast<int>(c)] = v; };
  define(mvtmp_codcliente, "12345678000190");
  define(mvtmp_serie, "1");
  define(mvtmp_numero, "123456");
  define(mvtmp_ramo, "21");
  define(mvtmp_tipo_doc, "3");
  define(mvtmp_data_emissao, "05/03/2024");
  define(mvtmp_origem, "SP");
  define(mvtmp_destino, "RJ");
  define(mvtmp_valor_merc, "15432,10");
  define(mvtmp_tp_mercadoria, "1");
  define(mvtmp_placa, "ABC1D23");
  define(mvtmp_tipo_transp, "1");
  define(mvtmp_tipo_mov, "1");
  define(mvtmp_data_embarque, "06/03/2024");
  define(mvtmp_hora_embarque, "14:30");
  define(mvtmp_urbano, "N");
  define(mvtmp_frete, "120,50");
  define(mvtmp_cpf_motorista, "12345678909");
  define(mvtmp_rg_motorista, "123456789");
  define(mvtmp_proprio, "S");
  define(mvtmp_taxarcfdc, "S");
  define(mvtmp_ocd, "N");
  define(mvtmp_ic, "N");
  define(mvtmp_ri, "N");
  define(mvtmp_rastreado, "N");
  define(mvtmp_escolta, "N");
  define(mvtmp_veic_mp, "N");
  define(mvtmp_cep_origem, "01310100");
  define(mvtmp_cep_destino, "20040020");
  define(mvtmp_merc_nova, "S");
  define(mvtmp_obser, "Carga geral");
  return valores;
}

void Registro(benchmark::State& estado) {
  Ambiente a({});
  std::vector<std::string> valores = ValoresTipicos();
  for (auto _ : estado) {
    // Restarted each pass so every pass validates all 51 fields into a fresh record.
    a.registro.IniciaRegistro(1);
    for (std::size_t i = 0; i < valores.size(); ++i)
      a.validador->Valida(i, valores[i]);
    benchmark::DoNotOptimize(a.registro.valores.data());
  }
  // Unlike Campo, reports the collected error text itself, since any of the 51 fields may have
  // failed.
  if (!a.registro.erros.empty()) estado.SkipWithError(a.registro.erros.c_str());
  // kIsRate divides the total fields validated by the elapsed time, giving fields per second.
  estado.counters["campos/s"] = benchmark::Counter(
      static_cast<double>(estado.iterations() * valores.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(Registro);

// The peer: the same record with every raw value only copied into its slot, the least any
// conversion does per field. Registro / CopiaRegistro is the cost of validation.
void CopiaRegistro(benchmark::State& estado) {
  // No table or validator here, only the record, so the loop measures just restarting it and
  // copying.
  EstadoRegistro registro;
  std::vector<std::string> valores = ValoresTipicos();
  for (auto _ : estado) {
    registro.IniciaRegistro(1);
    for (std::size_t i = 0; i < valores.size(); ++i)
      registro.valores[i].assign(valores[i]);
    benchmark::DoNotOptimize(registro.valores.data());
  }
  estado.counters["campos/s"] = benchmark::Counter(
      static_cast<double>(estado.iterations() * valores.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(CopiaRegistro);

}  // namespace
