// Writing the data packet: the platform's one-line merged form.

#include <string>

#include "model/PacoteDados.h"
#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// Markup characters and the line breaks, tab and backslash as the platform escapes them; other
// control characters go raw, as it writes them (the reader takes them back).
void AcrescentaEscapado(std::string& destino, std::string_view valor, std::string_view coluna) {
  for (char c : valor) {
    if (std::string_view entidade = EntidadeXml(c); !entidade.empty()) {
      destino += entidade;
      continue;
    }
    switch (c) {
      case '\r':
        destino += "&#013;";
        break;
      case '\n':
        destino += "&#010;";
        break;
      case '\t':
        destino += "&#009;";
        break;
      case '\\':
        destino += "&#092;";
        break;
      case '\0':
        // No XML form keeps it; refusing beats a value cut short on the next load.
        throw Falha("O valor da coluna " + std::string(coluna) +
                    std::string(" tem um caractere nulo e não pode ser gravado."_cp));
      default:
        destino.push_back(c);
    }
  }
}

void AcrescentaCampos(std::string& destino) {
  for (const DefinicaoColuna& def : kColunas) {
    destino += "<FIELD attrname=\"";
    destino += def.nome;
    destino += def.inteiro ? "\" fieldtype=\"i4\"" : "\" fieldtype=\"string\"";
    if (def.obrigatoria) destino += " required=\"true\"";
    if (!def.inteiro) destino += " WIDTH=\"" + std::to_string(def.largura) + "\"";
    destino += "/>";
  }
}

void AcrescentaRegistro(std::string& destino, const LinhaParametrizacao& linha) {
  destino += "<ROW";
  for (int i = 0; i < kQuantidadeColunas; ++i) {
    auto coluna = static_cast<ColunaTabela>(i);
    const DefinicaoColuna& def = Definicao(coluna);
    if (linha.EhNulo(coluna)) continue;
    destino += ' ';
    destino += def.nome;
    destino += "=\"";
    if (def.inteiro) {
      destino += std::to_string(*linha.Inteiro(coluna));
    } else {
      AcrescentaEscapado(destino, *linha.Texto(coluna), def.nome);
    }
    destino += '"';
  }
  destino += "/>";
}

}  // namespace

std::string EscrevePacoteDados(const TabelaParametrizacao& tabela) {
  std::string pacote =
      "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
  AcrescentaCampos(pacote);
  pacote += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
  for (const LinhaParametrizacao& linha : tabela.Linhas())
    AcrescentaRegistro(pacote, linha);
  pacote += "</ROWDATA></DATAPACKET>";
  return pacote;
}

void GravaTabelaParametrizacao(const std::filesystem::path& caminho,
                               const TabelaParametrizacao& tabela) {
  GravaArquivoAtomico(caminho, EscrevePacoteDados(tabela));
}

}  // namespace versalto
