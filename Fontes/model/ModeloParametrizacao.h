#pragma once

// The parametrization model the main window holds outside its controls: the table (CdsTemp),
// the current source kind, the loading flag, the list of saved names (CmbArquivos) and the
// grid's column layout. Its operations throw their failures; the caller shows them with the
// operation's prefix (support/MostraFalha.h). Where one operation runs others whose failures
// stop at them (the reload of the catalogue, the listing after a save, the grid's layout after a
// load), it shows those through the same helper and goes on.
//
// Files: P/Temp.xml holds the freshly built catalogue; a parametrization is
// P/Layouts/<kind folder>/<name>.xml. Every rewrite is atomic.

#include <cstdint>
#include <filesystem>
#include <functional>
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

// What choosing an entry of the list of names did.
enum class ResultadoEscolha {
  Carregada,      // the parametrization of that name, brought up to date
  NaoEncontrada,  // no file of that name: "Arquivo não encontrado." shown, the table unchanged
  Catalogo,       // the empty entry: the catalogue reloaded
};

class ModeloParametrizacao {
 public:
  explicit ModeloParametrizacao(Dialogos& dialogos, TipoArquivo tipo = TipoArquivo::Simples);

  const TabelaParametrizacao& CdsTemp() const { return cdsTemp; }
  TabelaParametrizacao& CdsTemp() { return cdsTemp; }
  // Set while CarregaCDS adds the catalogue rows; the grid cancels any other insertion.
  bool Carregando() const { return carregando; }

  // The kind selected in the kind list. DefineTipo changes only that; EscolheTipo (below) is the
  // whole set-up of a kind.
  TipoArquivo Tipo() const { return tipo; }
  void DefineTipo(TipoArquivo novo) { tipo = novo; }

  // CmbArquivos: its entries (the empty one first, sorted without regard to case) and its text.
  const std::vector<std::string>& Arquivos() const { return arquivos; }
  const std::string& ArquivoEscolhido() const { return arquivoEscolhido; }

  const LayoutGrade& Grade() const { return grade; }

  // The name of the parametrization the table holds (empty for the catalogue), and whether the
  // table differs from it: from what was last loaded, saved or rebuilt from the catalogue.
  const std::string& NomeTabela() const { return nomeTabela; }
  bool Alterada() const { return !(cdsTemp == tabelaGuardada); }

  // In parentheses: the Operacao whose prefix a caller shows a failure of the method with.

  // Rebuilds the table empty and writes it to P/Temp.xml (CriarTabela).
  void MontaCDS();
  // Fills the table with the catalogue, writes P/Temp.xml and lays out the grid (CarregarDados).
  // A row that cannot be added is shown (CriarCampo) and the next row follows. Only ever called
  // right after MontaCDS.
  void CarregaCDS();
  // Appends and stores one catalogue row (CriarCampo).
  void IncluiCampo(std::string_view campo, std::string_view descricao, std::string_view tipoCampo,
                   int32_t ordem, std::string_view mandatorio, std::string_view observacao,
                   std::string_view valorDefault);
  // Lays out the grid's columns for the current kind (FormatarGrid).
  void FormataGrid();
  // MontaCDS then CarregaCDS, as the window runs them at start-up, on a change of kind and for
  // the empty entry: each failure is shown with its own prefix and the next step runs. False
  // when a step failed.
  bool RecarregaCatalogo();

  // A change of the selected kind: the table rebuilt from the catalogue (RecarregaCatalogo), the
  // kind's folders made where missing (a failure there is thrown: CarregarTipoArquivo), its
  // saved names listed (a failure there is shown: ListarArquivos).
  void EscolheTipo(TipoArquivo novo);

  // Lists the saved names of the current kind and selects the empty entry (ListarArquivos). A
  // missing folder is shown as such and leaves the list with the empty entry alone, as a failure
  // does.
  void ListaParametrizacoes();
  // Chooses an entry of the list: loads that parametrization after bringing it up to date, or
  // reloads the catalogue (RecarregaCatalogo, then the grid's layout) for the empty entry. A
  // failure to bring up to date or to load is thrown (CarregarArquivo). When the file cannot be
  // loaded the chosen name goes back to the table's own, so that a save cannot put the table
  // held over the file that failed.
  ResultadoEscolha EscolheParametrizacao(std::string_view texto);
  // Rewrites the file so that it matches the current catalogue, keeping the file's mapping
  // columns. Throws with the failure's message; the file is left as it was on failure.
  void ValidaXML(const std::filesystem::path& caminho);
  // Saves the table under the name typed in the save dialog. Refusals and the overwrite question
  // go through the dialogs; a failure creating the folders or writing the file is thrown (the
  // dialog shows it in the standard error box and stays open).
  ResultadoSalvar SalvaParametrizacao(std::string_view txtNome);
  // Before the table is replaced (another kind, another parametrization) or the window closes:
  // when the table has changes not saved, asks whether to save them (Sim, Não; Esc withdraws
  // the question). "&Sim" saves over the file of the table's name, or through `salvaComNome`
  // (the save dialog; true when it saved) when the table has none; "&Não" lets the changes go.
  // True when the caller may go on; false keeps everything as it was. A failure writing the
  // file is thrown.
  bool ResolveAlteracoes(const std::function<bool()>& salvaComNome);

 private:
  std::filesystem::path PastaTipo() const { return PastaDoTipo(tipo); }
  // P/Layouts and the current kind's folder, where missing.
  void CriaPastaTipo() const;
  // The file of a name in the current kind's folder (the name as given, blanks kept).
  std::filesystem::path CaminhoArquivo(std::string_view nome) const;
  std::filesystem::path CaminhoTemp() const;
  void CarregaArquivo(const std::filesystem::path& caminho);
  // The table as it now is becomes the one held under `nome`: nothing changed since.
  void GuardaTabela(std::string nome);

  Dialogos& dialogos;
  TabelaParametrizacao cdsTemp;
  TipoArquivo tipo;
  bool carregando = false;
  std::vector<std::string> arquivos{std::string()};
  std::string arquivoEscolhido;
  std::string nomeTabela;
  TabelaParametrizacao tabelaGuardada;
  LayoutGrade grade;
};

}  // namespace versalto
