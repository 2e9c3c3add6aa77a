#pragma once

// The parametrization model the main window holds outside its controls: the table (CdsTemp),
// the current source kind, the loading flag, the list of saved names (CmbArquivos) and the
// grid's column layout. Its operations keep the window's names; each catches its own failures
// and shows its fixed prefix through Interacao, except ValidaXML (passes them on) and
// BtnSalvarClick (see there).
//
// Files: P/Temp.xml holds the freshly built catalogue; a parametrization is
// P/Layouts/<kind folder>/<name>.xml. Every rewrite is atomic.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/LayoutGrade.h"
#include "model/TabelaParametrizacao.h"
#include "support/Interacao.h"
#include "support/PastasPrograma.h"
#include "support/TiposArquivo.h"

namespace versalto {

// A parametrization name that stays inside its kind folder: no "/", "\" or ".." (nor "." alone).
bool NomeParametrizacaoSeguro(std::string_view nome);

// What became of a save; the dialog closes only on Salvo.
enum class ResultadoSalvar { Salvo, NomeInvalido, NaoSobrepor };

class ModeloParametrizacao {
 public:
  explicit ModeloParametrizacao(Interacao& interacao, TipoArquivo tipo = TipoArquivo::Simples);

  const TabelaParametrizacao& CdsTemp() const { return cdsTemp; }
  TabelaParametrizacao& CdsTemp() { return cdsTemp; }
  // Set while CarregaCDS adds the catalogue rows; the grid cancels any other insertion.
  bool Carregando() const { return carregando; }

  // The kind selected in the kind list. Changing it has no effect of its own: the kind's set-up
  // rebuilds the table and relists the names.
  TipoArquivo Tipo() const { return tipo; }
  void DefineTipo(TipoArquivo novo) { tipo = novo; }
  std::filesystem::path PastaTipo() const { return PastaDoTipo(tipo); }
  // P/Layouts and the current kind's folder, where missing.
  void CriaPastaTipo() const;
  // The file of a name in the current kind's folder (the name as given, blanks kept).
  std::filesystem::path CaminhoArquivo(std::string_view nome) const;

  // CmbArquivos: its entries (the empty one first, sorted without regard to case) and its text.
  const std::vector<std::string>& Arquivos() const { return arquivos; }
  const std::string& ArquivoEscolhido() const { return arquivoEscolhido; }

  const LayoutGrade& Grade() const { return grade; }

  // Rebuilds the table empty and writes it to P/Temp.xml ("Erro ao criar tabela: ").
  bool MontaCDS();
  // Fills the table with the catalogue, writes P/Temp.xml and lays out the grid
  // ("Erro ao carregar dados: "). Only ever called right after MontaCDS.
  bool CarregaCDS();
  // Appends and stores one catalogue row ("Erro ao criar campo: ").
  bool IncluiCampo(std::string_view campo, std::string_view descricao, std::string_view tipoCampo,
                   int32_t ordem, std::string_view mandatorio, std::string_view observacao,
                   std::string_view valorDefault);
  // Lays out the grid's columns for the current kind ("Erro ao formatar grid: ").
  void FormataGrid();

  // Lists the saved names of the current kind and selects the empty entry.
  void MontaComboArquivos();
  // Chooses an entry: loads that parametrization after bringing it up to date, or reloads the
  // catalogue for the empty entry.
  void CmbArquivosClick(std::string_view texto);
  // Rewrites the file so that it matches the current catalogue, keeping the file's mapping
  // columns. Throws with the failure's message; the file is left as it was on failure.
  void ValidaXML(const std::filesystem::path& caminho);
  // The save dialog's "Salvar" with the text of its name box. Refusals and the overwrite
  // question go through Interacao; a failure creating the folders or writing the file is thrown
  // (the dialog shows it in the standard error box and stays open).
  ResultadoSalvar BtnSalvarClick(std::string_view txtNome);

 private:
  void MostraErro(std::string_view prefixo, const std::exception& falha);
  std::filesystem::path CaminhoTemp() const;
  void CarregaArquivo(const std::filesystem::path& caminho);

  Interacao& interacao;
  TabelaParametrizacao cdsTemp;
  TipoArquivo tipo;
  bool carregando = false;
  std::vector<std::string> arquivos{std::string()};
  std::string arquivoEscolhido;
  LayoutGrade grade;
};

}  // namespace versalto
