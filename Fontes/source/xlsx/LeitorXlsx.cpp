/*
 * Reads an .xlsx package into a Planilha by following its relationship parts. The package's own
 * relationships name the workbook part, and the workbook's relationships name the shared strings,
 * the styles and the worksheets, while the workbook part lists the sheets in order.
 * LeitorPasta::Le runs these steps on one PacoteXlsx, gathering the shared texts and the style
 * classes before it hands the first worksheet to LeFolhaXlsx. The public entry points wrap each
 * read, so any FalhaFormato comes out with the file's name in front of its reason.
 */
#include "source/xlsx/LeitorXlsx.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <vector>

#include "source/planilha/TextoCelula.h"
#include "source/xlsx/EscanerXml.h"
#include "source/xlsx/FolhaXlsx.h"
#include "source/xlsx/TextoXml.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// tipo is tested only by its suffix, so any namespace before "/worksheet" or "/styles" is
// accepted. id is matched against the sheet entries of the workbook part.
struct Relacao {
  std::string id;
  std::string tipo;
  std::string alvo;  // the part it names, resolved
};

// An attribute's value with its references resolved (UTF-8); empty when it is missing.
std::string Valor(const EscanerXml& xml, std::string_view nome) {
  std::string r;
  if (auto v = xml.Atributo(nome)) AcrescentaSemReferencias(*v, r);
  return r;
}

// The .rels part sits in a "_rels" folder beside its part: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels", and "a.xml" gives "_rels/a.xml.rels".
std::string PastaRelacoes(std::string_view parte) {
  std::size_t barra = parte.rfind('/');
  std::string_view pasta = barra == std::string_view::npos ? "" : parte.substr(0, barra + 1);
  std::string_view nome = barra == std::string_view::npos ? parte : parte.substr(barra + 1);
  return std::string(pasta) + "_rels/" + std::string(nome) + ".rels";
}

class LeitorPasta {
 public:
  LeitorPasta(PacoteXlsx& pacote) : pacote_(pacote) {}

  // The order matters. PrimeiraFolha sets data1904_ before LeFolhaXlsx reads it. The shared texts
  // are stored through GuardaTexto on the same planilha that the sheet then fills. When the root
  // relationships name no officeDocument, "xl/workbook.xml" is tried.
  Planilha Le() {
    std::string pasta = "xl/workbook.xml";
    for (const Relacao& r : Relacoes("")) {
      if (r.tipo.ends_with("/officeDocument")) {
        pasta = r.alvo;
        break;
      }
    }
    RecusaOutrosFormatos(pasta);
    std::vector<Relacao> relacoes = Relacoes(pasta);
    std::string folha = PrimeiraFolha(pasta, relacoes);
    Planilha planilha;
    if (folha.empty()) return planilha;  // a workbook without worksheets: an empty sheet
    std::vector<Planilha::TextoGuardado> textos;
    std::vector<ClasseFormato> formatos;
    // Each shared-strings relationship appends to the one vector, and a later styles relationship
    // replaces an earlier one. With neither, the sheet gets empty tables.
    for (const Relacao& r : relacoes) {
      if (r.tipo.ends_with("/sharedStrings")) LeTextosCompartilhados(r.alvo, planilha, textos);
      if (r.tipo.ends_with("/styles")) formatos = LeEstilos(r.alvo);
    }
    auto parte = pacote_.Abre(folha);
    if (!parte) Falta(folha);
    EscanerXml xml(*parte, folha);
    LeFolhaXlsx(xml, ContextoFolha{&textos, &formatos, data1904_, parte->MaximoDescomprimido()},
                planilha);
    return planilha;
  }

 private:
  [[noreturn]] static void Falta(const std::string& parte) {
    throw FalhaFormato("falta a parte " + Utf8ParaCp1252(parte) + " no pacote");
  }

  // Zip packages of other workbook formats, told apart so that the message names the format
  // the file really has: the binary workbook (.xlsb) keeps its workbook in a .bin part, an
  // OpenDocument file says what it is in its first entry, "mimetype".
  void RecusaOutrosFormatos(const std::string& pasta) {
    bool binaria = pasta.size() >= 4 &&
                   IguaisSemCaixa(std::string_view(pasta).substr(pasta.size() - 4), ".bin");
    // The .xlsb test comes first, so a binary workbook is named as one even when its .bin part
    // exists. The mimetype entry is read, at most 64 bytes of it, only when the workbook part is
    // missing. If neither test matches, nothing is thrown here and PrimeiraFolha reports the
    // missing workbook.
    if (binaria || (!pacote_.Tem(pasta) && pacote_.Tem("xl/workbook.bin"))) {
      NaoLida("o arquivo é uma pasta de trabalho binária do Excel (.xlsb)"_cp);
    }
    if (pacote_.Tem(pasta)) return;
    if (auto tipo = pacote_.Abre("mimetype")) {
      char b[64];
      std::string_view conteudo(b, tipo->Le(b, sizeof b));
      if (conteudo.starts_with("application/vnd.oasis.opendocument.spreadsheet")) {
        NaoLida("o arquivo é uma planilha OpenDocument (.ods)"_cp);
      }
    }
  }

  [[noreturn]] static void NaoLida(std::string_view formato) {
    throw FalhaFormato(
        std::string(formato) +
        std::string(", que não é lida: salve-a como Pasta de Trabalho do Excel (.xlsx)"_cp));
  }

  // The relationships of a part ("" for the package's own); none when it has no such part.
  std::vector<Relacao> Relacoes(const std::string& origem) {
    std::vector<Relacao> r;
    // For the package's own relationships, origem is "", so targets resolve from the package root.
    // External targets are links, not parts, and are dropped.
    std::string nome = origem.empty() ? "_rels/.rels" : PastaRelacoes(origem);
    auto parte = pacote_.Abre(nome);
    if (!parte) return r;
    EscanerXml xml(*parte, nome);
    for (auto e = xml.Proximo(); e != EscanerXml::Evento::Fim; e = xml.Proximo()) {
      if (e != EscanerXml::Evento::Abertura || xml.Nome() != "Relationship") continue;
      if (Valor(xml, "TargetMode") == "External") continue;
      r.push_back(
          {Valor(xml, "Id"), Valor(xml, "Type"), ResolveAlvo(origem, Valor(xml, "Target"))});
    }
    return r;
  }

  // The part of the first worksheet in workbook order ("" when there is none); notes the date
  // system on the way.
  std::string PrimeiraFolha(const std::string& nomePasta, const std::vector<Relacao>& relacoes) {
    auto parte = pacote_.Abre(nomePasta);
    if (!parte) {
      throw FalhaFormato(std::string("o pacote não contém uma pasta de trabalho do Excel"_cp));
    }
    EscanerXml xml(*parte, nomePasta);
    std::vector<std::string> folhas;
    // Sheets are kept in the order their elements appear. date1904 counts only as "1" or "true",
    // and a later workbookPr overrides an earlier one.
    for (auto e = xml.Proximo(); e != EscanerXml::Evento::Fim; e = xml.Proximo()) {
      if (e != EscanerXml::Evento::Abertura) continue;
      if (xml.Nome() == "workbookPr") {
        std::string d = Valor(xml, "date1904");
        data1904_ = d == "1" || d == "true";
      } else if (xml.Nome() == "sheet") {
        folhas.push_back(Valor(xml, "id"));
      }
    }
    // Chart and dialog sheets have no cells: the first sheet with cells is read.
    for (const std::string& id : folhas) {
      // The first listed sheet whose id matches a worksheet relationship wins. A sheet whose id
      // matches a relationship of another type, or none at all, is skipped.
      for (const Relacao& r : relacoes) {
        if (r.id == id && r.tipo.ends_with("/worksheet")) return r.alvo;
      }
    }
    return "";
  }

  void LeTextosCompartilhados(const std::string& nome, Planilha& planilha,
                              std::vector<Planilha::TextoGuardado>& textos) {
    auto parte = pacote_.Abre(nome);
    if (!parte) Falta(nome);
    EscanerXml xml(*parte, nome);
    std::string bruto, texto;
    bool emItem = false, emTexto = false;
    int foneticos = 0;
    // Each si element gives one entry, so an entry's index in textos equals the si's position in
    // the part. The text of every t inside it is joined, so <r><t>ab</t></r><r><t>c</t></r> gives
    // "abc". Text inside rPh is left out at any nesting depth, which foneticos counts.
    for (auto e = xml.Proximo(); e != EscanerXml::Evento::Fim; e = xml.Proximo()) {
      std::string_view n = xml.Nome();
      if (e == EscanerXml::Evento::Texto) {
        if (emTexto && foneticos == 0) xml.AcrescentaTexto(bruto);
      } else if (e == EscanerXml::Evento::Abertura) {
        if (n == "si") {
          emItem = true;
          bruto.clear();
        } else if (n == "t" && emItem) {
          emTexto = true;
        } else if (n == "rPh") {
          ++foneticos;  // phonetic guides are not part of the text
        }
      } else if (e == EscanerXml::Evento::Fechamento) {
        if (n == "t") {
          emTexto = false;
        } else if (n == "rPh" && foneticos > 0) {
          --foneticos;
        } else if (n == "si" && emItem) {
          emItem = false;
          texto.clear();
          AcrescentaTextoPlanilha(bruto, texto);
          textos.push_back(planilha.GuardaTexto(texto));
        }
      }
    }
  }

  // The kind of each cell format (cellXfs), by its number format.
  std::vector<ClasseFormato> LeEstilos(const std::string& nome) {
    auto parte = pacote_.Abre(nome);
    if (!parte) return {};
    EscanerXml xml(*parte, nome);
    ClassesDosEstilos estilos;
    bool emCellXfs = false;
    // numFmt declarations are taken wherever they appear. xf elements count only inside cellXfs,
    // since cellStyleXfs also holds xf elements. Each xf's position there is its index in the
    // result. A missing numFmtId reads as 0 through atol.
    for (auto e = xml.Proximo(); e != EscanerXml::Evento::Fim; e = xml.Proximo()) {
      std::string_view n = xml.Nome();
      if (e == EscanerXml::Evento::Fechamento) {
        if (n == "cellXfs") emCellXfs = false;
        continue;
      }
      if (e != EscanerXml::Evento::Abertura) continue;
      if (n == "cellXfs") {
        emCellXfs = true;
      } else if (n == "numFmt") {
        estilos.DeclaraFormato(std::atol(Valor(xml, "numFmtId").c_str()), Valor(xml, "formatCode"));
      } else if (n == "xf" && emCellXfs) {
        estilos.AcrescentaEstilo(std::atol(Valor(xml, "numFmtId").c_str()));
      }
    }
    return estilos.Resolve();
  }

  PacoteXlsx& pacote_;
  bool data1904_ = false;
};

// Every failure of the format names the file: "Não foi possível ler a planilha "x.xlsx": ...".
std::string MensagemDeFalha(const std::string& nomeArquivo, const char* motivo) {
  // "Não foi possível", in Windows-1252 bytes: written as _cp here, this literal crashes
  // clang 14's front end (the fuzz build).
  std::string m = "N\xE3o foi poss\xEDvel ler a planilha";
  // An empty name, as LerXlsxDaMemoria passes, drops the quoted part, giving "... ler a planilha:
  // motivo.".
  if (!nomeArquivo.empty()) m += " \"" + nomeArquivo + "\"";
  return m + ": " + motivo + ".";
}

template <typename Leitura>
Planilha ComMensagem(const std::string& nomeArquivo, Leitura&& leitura) {
  // Only FalhaFormato is caught and rethrown with the file named.
  try {
    return leitura();
  } catch (const FalhaFormato& f) {
    throw FalhaFormato(MensagemDeFalha(nomeArquivo, f.what()));
  }
}

}  // namespace

// An absolute target drops its leading '/' and ignores origem; any other target gets origem's
// folder in front. Empty and "." segments are dropped, and ".." pops the previous segment, doing
// nothing at the root. With origem "xl/workbook.xml" and alvo "../customXml/item1.xml", the path
// "xl/../customXml/item1.xml" gives "customXml/item1.xml".
std::string ResolveAlvo(std::string_view origem, std::string_view alvo) {
  std::string caminho;
  if (alvo.starts_with("/")) {
    alvo.remove_prefix(1);
  } else {
    std::size_t barra = origem.rfind('/');
    if (barra != std::string_view::npos) caminho = std::string(origem.substr(0, barra + 1));
  }
  caminho += alvo;
  std::vector<std::string> segmentos;
  std::size_t inicio = 0;
  // The <= test takes the segment after the last '/' as well.
  while (inicio <= caminho.size()) {
    std::size_t fim = caminho.find('/', inicio);
    if (fim == std::string::npos) fim = caminho.size();
    std::string s = caminho.substr(inicio, fim - inicio);
    if (s == "..") {
      if (!segmentos.empty()) segmentos.pop_back();
    } else if (!s.empty() && s != ".") {
      segmentos.push_back(s);
    }
    inicio = fim + 1;
  }
  std::string r;
  for (const std::string& s : segmentos) {
    if (!r.empty()) r += '/';
    for (std::size_t i = 0; i < s.size(); ++i) {
      auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
      // Escapes are decoded per segment after splitting, so "sheet%201.xml" becomes "sheet 1.xml".
      // A '%' not followed by two hex digits is copied as it is.
      if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) && hex(s[i + 2])) {
        r += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        r += s[i];
      }
    }
  }
  return r;
}

Planilha LerXlsx(const std::filesystem::path& arquivo) {
  return LerXlsx(arquivo, LimitesXlsx{});
}

Planilha LerXlsx(const std::filesystem::path& arquivo, const LimitesXlsx& limites) {
  return ComMensagem(Utf8ParaCp1252(arquivo.filename().string()), [&] {
    PacoteXlsx pacote(arquivo, limites);
    return LeitorPasta(pacote).Le();
  });
}

Planilha LerXlsxDaMemoria(std::string_view bytes, const LimitesXlsx& limites) {
  return ComMensagem("", [&] {
    PacoteXlsx pacote(bytes, limites);
    return LeitorPasta(pacote).Le();
  });
}

}  // namespace versalto
