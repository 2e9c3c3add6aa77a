/*
 * Writes the standard text output. Each valid record becomes one fixed-width line appended to a
 * temporary file in the output folder. IniciaExecucao comes first: it defines the layout and
 * clears any earlier lines. ProcessaRegistroTxt then runs once per record. At the end,
 * SalvaArquivoTxt gives the file its name, or DescartaLinhas drops it.
 */
#include "output/SaidaTxt.h"

#include "support/Logs.h"
#include "support/PastasPrograma.h"
#include "support/Plataforma.h"

namespace versalto {

std::string PastaSaidaPadrao() {
  return TextoDoCaminho(PastaSaida()) + "/";
}

std::string NomeArquivoTxt(const DataHora& instante, std::string_view parteComputador) {
  std::string nome(NomeBase);
  nome += '_';
  nome += DataDDMMAA(instante);
  nome += '_';
  nome += HoraHHNNSS(instante);
  nome += parteComputador;
  nome += ".txt";
  return nome;
}

// A file never named is dropped with the object.
SaidaTxt::~SaidaTxt() {
  DescartaLinhas();
}

void SaidaTxt::IniciaExecucao(const TabelaParametrizacao& tabela) {
  DescartaLinhas();
  padrao_.DefineLayout(layout_, tabela);
}

void SaidaTxt::ProcessaRegistroTxt(EstadoRegistro& registro, EstadoExecucao& execucao) {
  int64_t valorIS = 0;
  if (registro.erros.empty()) {
    // The line is laid out where it is written, after the lines before it; a record the layout
    // refuses takes its columns back.
    constexpr std::size_t kComFimDeLinha = kLarguraLinhaPadrao + 2;
    // The temporary file is created at the first record without errors.
    if (!linhas_) CriaLinhas();
    // Blanks for the line width plus two columns for CR LF. MontaLinha fills the first
    // kLarguraLinhaPadrao of them, and a refused record hands all of them back, so no partial line
    // stays in the file.
    char* linha = linhas_->AcrescentaBrancos(kComFimDeLinha);
    if (padrao_.MontaLinha(linha, registro, registro.erros, valorIS)) {
      linha[kLarguraLinhaPadrao] = '\r';
      linha[kLarguraLinhaPadrao + 1] = '\n';
    } else {
      linhas_->Devolve(kComFimDeLinha);
    }
  }
  // The counting step is handed to AplicaResultadoRegistro, so the line count and the insured
  // total grow only when it runs that step.
  AplicaResultadoRegistro(execucao, registro.erros, registro.numeroDocumento, [&] {
    ++quantidadeLinhas_;
    execucao.valorTotalISCentesimos += valorIS;
  });
}

void SaidaTxt::SalvaArquivoTxt(EstadoExecucao& execucao) {
  // If no line was written, an empty file is created so that a name can still be given.
  if (!linhas_) CriaLinhas();
  std::string nome = linhas_->Nomeia();
  linhas_.reset();
  quantidadeLinhas_ = 0;
  execucao.pastaSaida = PastaSaidaPadrao();
  execucao.nomeArquivoSaida = nome;
  // pastaSaida ends with "/", so the path is simply folder plus name.
  execucao.caminhoSaida = execucao.pastaSaida + nome;
  execucao.arquivoGerado = true;
}

void SaidaTxt::CriaLinhas() {
  linhas_ = std::make_unique<ArquivoTemporario>(PastaSaida(), [](const DataHora& instante) {
    return NomeArquivoTxt(instante, ParteComputador());
  });
}

void SaidaTxt::DescartaLinhas() noexcept {
  linhas_.reset();
  quantidadeLinhas_ = 0;
}

}  // namespace versalto
