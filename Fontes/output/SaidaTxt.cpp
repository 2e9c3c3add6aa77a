#include "output/SaidaTxt.h"

#include "support/Logs.h"
#include "support/Plataforma.h"

namespace versalto {

namespace {

std::filesystem::path PastaSaidaCaminho() {
  return PastaPrograma() / ".." / "cnv";
}

}  // namespace

std::string PastaSaidaPadrao() {
  return TextoDoCaminho(PastaPrograma()) + "/../cnv/";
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
    layout_.Clear();
    padrao_.AdicionaDados(layout_, registro, registro.erros, valorIS);
  }
  AplicaResultadoRegistro(execucao, registro.erros, registro.numeroDocumento, [&] {
    if (!linhas_) linhas_ = std::make_unique<ArquivoTemporario>(PastaSaidaCaminho());
    linhas_->Escreve(layout_[0]);
    linhas_->Escreve("\r\n");
    ++quantidadeLinhas_;
    execucao.valorTotalISCentesimos += valorIS;
  });
}

void SaidaTxt::SalvaArquivoTxt(EstadoExecucao& execucao) {
  if (!linhas_) linhas_ = std::make_unique<ArquivoTemporario>(PastaSaidaCaminho());
  std::string parteComputador = ParteComputador();
  std::string nome = linhas_->Nomeia(
      [&](const DataHora& instante) { return NomeArquivoTxt(instante, parteComputador); });
  linhas_.reset();
  quantidadeLinhas_ = 0;
  execucao.pastaSaida = PastaSaidaPadrao();
  execucao.nomeArquivoSaida = nome;
  execucao.caminhoSaida = execucao.pastaSaida + nome;
  execucao.arquivoGerado = true;
}

void SaidaTxt::DescartaLinhas() noexcept {
  linhas_.reset();
  quantidadeLinhas_ = 0;
}

}  // namespace versalto
