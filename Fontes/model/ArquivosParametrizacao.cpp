// The parametrization files of the model: listing, choosing, reconciling, saving.

#include <algorithm>

#include "model/CatalogoInicial.h"
#include "model/ModeloParametrizacao.h"
#include "model/PacoteDados.h"
#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/MostraFalha.h"
#include "support/Plataforma.h"
#include "support/Texto.h"
#include "support/Utilitarios.h"

namespace versalto {

namespace {

// The user's mapping columns, taken from a saved file when it brings them; every other column
// comes from the current catalogue.
constexpr std::array kColunasMapeamento = {
    ColunaTabela::Registro, ColunaTabela::Coluna,   ColunaTabela::Tamanho, ColunaTabela::Padrao,
    ColunaTabela::Formato,  ColunaTabela::Condicao, ColunaTabela::PosIni};

void CopiaColuna(LinhaParametrizacao& destino, const LinhaParametrizacao& origem, ColunaTabela c) {
  if (Definicao(c).inteiro) {
    destino.Inteiro(c) = origem.Inteiro(c);
  } else {
    destino.Texto(c) = origem.Texto(c);
  }
}

bool TerminaEmXml(std::string_view nome) {
  return nome.size() >= 4 && IguaisSemCaixa(nome.substr(nome.size() - 4), ".xml");
}

bool MenorSemCaixa(const std::string& a, const std::string& b) {
  std::string ma = Maiusculas(a), mb = Maiusculas(b);
  return ma != mb ? ma < mb : a < b;
}

}  // namespace

bool NomeParametrizacaoSeguro(std::string_view nome) {
  return nome.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         nome != "." && nome.find("..") == std::string_view::npos;
}

void ModeloParametrizacao::CriaPastaTipo() const {
  CriaPastas(PastaLayouts());
  CriaPastas(PastaTipo());
}

std::filesystem::path ModeloParametrizacao::CaminhoArquivo(std::string_view nome) const {
  return PastaTipo() / CaminhoDoTexto(std::string(nome) + ".xml");
}

void ModeloParametrizacao::EscolheTipo(TipoArquivo novo) {
  tipo = novo;
  // The names of the kind before go, also when the new kind's folder cannot be made.
  arquivos.assign(1, std::string());
  arquivoEscolhido.clear();
  RecarregaCatalogo();
  CriaPastaTipo();
  ExecutaOperacao(dialogos, Operacao::ListarArquivos, [&] { ListaParametrizacoes(); });
}

void ModeloParametrizacao::ListaParametrizacoes() {
  arquivos.assign(1, std::string());
  arquivoEscolhido.clear();
  for (const std::filesystem::path& pasta : {PastaLayouts(), PastaTipo()}) {
    std::error_code erro;
    if (!std::filesystem::is_directory(pasta, erro)) {
      dialogos.MostraMensagem(
          std::string("Não foi encontrada a pasta '"_cp) + TextoDoCaminho(pasta) + "'.",
          TipoDialogo::Erro);
      return;
    }
  }
  std::vector<std::string> nomes;
  for (const std::filesystem::directory_entry& entrada : ListaPasta(PastaTipo())) {
    std::string nome = TextoDoCaminho(entrada.path().filename());
    std::error_code erro;
    // Ordinary files only: hidden ones (and the temporary files of a rewrite) are skipped.
    if (nome.starts_with('.') || !entrada.is_regular_file(erro) || !TerminaEmXml(nome)) continue;
    nomes.push_back(SubstituiTodos(nome, ".xml", ""));
  }
  std::sort(nomes.begin(), nomes.end(), MenorSemCaixa);
  arquivos.insert(arquivos.end(), nomes.begin(), nomes.end());
}

void ModeloParametrizacao::GuardaTabela(std::string nome) {
  nomeTabela = std::move(nome);
  tabelaGuardada = cdsTemp;
}

void ModeloParametrizacao::CarregaArquivo(const std::filesystem::path& caminho) {
  cdsTemp = LeTabelaParametrizacao(caminho);
  ExecutaOperacao(dialogos, Operacao::FormatarGrid, [&] { FormataGrid(); });
}

ResultadoEscolha ModeloParametrizacao::EscolheParametrizacao(std::string_view texto) {
  arquivoEscolhido = std::string(texto);
  // A name that would leave the kind folder (from a remembered setting) is never opened, so
  // that no file elsewhere can be rewritten by the reconciliation.
  if (NomeParametrizacaoSeguro(texto) && ArquivoExiste(CaminhoArquivo(texto))) {
    try {
      ValidaXML(CaminhoArquivo(texto));
      CarregaArquivo(CaminhoArquivo(texto));
    } catch (...) {
      // The table held stays, and so does its name.
      arquivoEscolhido = nomeTabela;
      throw;
    }
    GuardaTabela(arquivoEscolhido);
    return ResultadoEscolha::Carregada;
  }
  if (!TrimView(texto).empty()) {
    arquivoEscolhido = nomeTabela;
    dialogos.MostraMensagem(std::string("Arquivo não encontrado."_cp), TipoDialogo::Erro);
    return ResultadoEscolha::NaoEncontrada;
  }
  RecarregaCatalogo();
  ExecutaOperacao(dialogos, Operacao::FormatarGrid, [&] { FormataGrid(); });
  GuardaTabela(std::string());
  return ResultadoEscolha::Catalogo;
}

void ModeloParametrizacao::ValidaXML(const std::filesystem::path& caminho) {
  PacoteDados arquivo = LeArquivoPacote(caminho);
  // Rows are matched to the catalogue by CAMPO: a packet without it is some other table, and
  // rewriting it as the bare catalogue would lose it.
  if (!arquivo.TemColuna(ColunaTabela::Campo)) {
    throw FalhaFormato("O arquivo '" + TextoDoCaminho(caminho) +
                       std::string("' não é uma parametrização: falta a coluna CAMPO."_cp));
  }
  TabelaParametrizacao padrao = TabelaCatalogo();
  for (const LinhaParametrizacao& linha : arquivo.linhas) {
    if (!linha.campo) continue;
    std::optional<std::size_t> indice = padrao.Localiza(*linha.campo);
    if (!indice) continue;  // a field the catalogue no longer has
    LinhaParametrizacao atual = padrao[*indice];
    for (ColunaTabela c : kColunasMapeamento) {
      // A file written before a column existed keeps the catalogue's value for it.
      if (arquivo.TemColuna(c)) CopiaColuna(atual, linha, c);
    }
    padrao.Altera(*indice, std::move(atual));
  }
  GravaTabelaParametrizacao(caminho, padrao);
}

ResultadoSalvar ModeloParametrizacao::SalvaParametrizacao(std::string_view txtNome) {
  CriaPastaTipo();
  if (TrimView(txtNome).empty() || !NomeParametrizacaoSeguro(txtNome)) {
    dialogos.MostraMensagem(std::string("Digite um nome válido."_cp), TipoDialogo::Informacao);
    return ResultadoSalvar::NomeInvalido;
  }
  std::filesystem::path caminho = CaminhoArquivo(txtNome);
  if (ArquivoExiste(caminho) &&
      dialogos.Pergunta(std::string("O nome informado já existe.\r\rDeseja sobrepor?"_cp),
                        TipoDialogo::Pergunta, BotoesDialogo::SimNao) != mrYes) {
    return ResultadoSalvar::NaoSobrepor;
  }
  GravaTabelaParametrizacao(caminho, cdsTemp);
  ExecutaOperacao(dialogos, Operacao::ListarArquivos, [&] { ListaParametrizacoes(); });
  // Names that differ only in letter case are one file where the program began, and two files
  // here: the one just written wins over the others.
  auto escolhido = std::find(arquivos.begin(), arquivos.end(), txtNome);
  if (escolhido == arquivos.end()) {
    escolhido = std::find_if(arquivos.begin(), arquivos.end(),
                             [&](const std::string& a) { return IguaisSemCaixa(a, txtNome); });
  }
  arquivoEscolhido = escolhido != arquivos.end() ? *escolhido : std::string();
  CarregaArquivo(caminho);
  GuardaTabela(escolhido != arquivos.end() ? *escolhido : std::string(txtNome));
  return ResultadoSalvar::Salvo;
}

bool ModeloParametrizacao::ResolveAlteracoes(const std::function<bool()>& salvaComNome) {
  if (!Alterada()) return true;
  constexpr std::string_view kInicio = "A parametrização"_cp;
  constexpr std::string_view kFim =
      " foi alterada e não foi salva.\r\rDeseja salvá-la?\r\r(Esc volta sem salvar nem "
      "descartar.)"_cp;
  std::string pergunta(kInicio);
  if (!nomeTabela.empty()) pergunta += " " + nomeTabela;
  pergunta += kFim;
  switch (dialogos.Pergunta(pergunta, TipoDialogo::Pergunta, BotoesDialogo::SimNaoCancelar)) {
    case mrYes:
      break;
    case mrNo:
      return true;
    default:
      return false;
  }
  if (nomeTabela.empty() || !NomeParametrizacaoSeguro(nomeTabela)) {
    return salvaComNome && salvaComNome();
  }
  // The file of the table's own name: saved over without the question of an existing name.
  CriaPastaTipo();
  GravaTabelaParametrizacao(CaminhoArquivo(nomeTabela), cdsTemp);
  GuardaTabela(nomeTabela);
  return true;
}

}  // namespace versalto
