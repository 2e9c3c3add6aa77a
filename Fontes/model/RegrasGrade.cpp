/*
 * Decides, from a row and a layout column, how a grid cell is edited, and from that decision what
 * each key does in the focused cell. EdicaoDaCelula picks the mode, and the helpers Lista, Livre,
 * SoLeitura and Formato build the result. TeclaNaGrade reads only that EdicaoCelula, so the key
 * rules never look at the row again. Nothing here keeps state between calls.
 */
#include "model/RegrasGrade.h"

#include "model/ListasGrade.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// Copies the views, not the texts: the result is valid only while the entries it points into live.
EdicaoCelula Lista(std::span<const std::string_view> entradas) {
  EdicaoCelula e;
  e.modo = ModoEdicao::Lista;
  e.lista.assign(entradas.begin(), entradas.end());
  return e;
}

// Kind and width come from the table's column definition: DEFAULT gives a text of at most 30
// characters, COLUNA an integer with width 0.
EdicaoCelula Livre(ColunaTabela coluna) {
  EdicaoCelula e;
  e.modo = ModoEdicao::Livre;
  e.inteiro = Definicao(coluna).inteiro;
  e.largura = Definicao(coluna).largura;
  return e;
}

EdicaoCelula SoLeitura() {
  return {};
}

// The dialog follows TIPO first. A row with no dialog gets the number list only when its CAMPO is
// exactly mvtmp_numero, and is read-only otherwise.
EdicaoCelula Formato(const LinhaParametrizacao& linha) {
  DialogoFormato dialogo = DialogoFormatoDoTipo(TextoOuVazio(linha.tipo));
  if (dialogo != DialogoFormato::Nenhum) {
    EdicaoCelula e;
    e.modo = ModoEdicao::BotaoFormato;
    e.dialogo = dialogo;
    return e;
  }
  // A format dialog writing another row never takes this list away.
  if (linha.campo == "mvtmp_numero") return Lista(ListaFormatoNumero());
  return SoLeitura();
}

bool PorBotao(const EdicaoCelula& celula) {
  return celula.modo == ModoEdicao::BotaoFormato || celula.modo == ModoEdicao::BotaoCondicao;
}

// What an integer cell accepts as typed: digits, a sign and Backspace.
bool AceitaNoInteiro(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '\b';
}

// Button cells turn any character into a press of Editar. In an integer cell '7' or '-' goes
// through and 'a' is discarded, while a text cell takes every character. Pick-list and read-only
// cells take none.
EfeitoTecla EfeitoDoCaractere(const EdicaoCelula& celula, char caractere) {
  switch (celula.modo) {
    case ModoEdicao::BotaoFormato:
    case ModoEdicao::BotaoCondicao:
      return EfeitoTecla::BotaoEditar;
    case ModoEdicao::Livre:
      return !celula.inteiro || AceitaNoInteiro(caractere) ? EfeitoTecla::Normal
                                                           : EfeitoTecla::Descartada;
    case ModoEdicao::Lista:  // values come from the list only
    case ModoEdicao::SomenteLeitura:
      break;
  }
  return EfeitoTecla::Descartada;
}

}  // namespace

// The order of the tests decides mixed names: a TIPO of DataHora holds both Data and Hora and gets
// the Data dialog, since Data is tested first.
DialogoFormato DialogoFormatoDoTipo(std::string_view tipo) {
  if (ContemTexto(tipo, "Decimal")) return DialogoFormato::Decimal;
  if (ContemTexto(tipo, "Data")) return DialogoFormato::Data;
  if (ContemTexto(tipo, "Hora")) return DialogoFormato::Hora;
  if (ContemTexto(tipo, "Texto")) return DialogoFormato::Texto;
  return DialogoFormato::Nenhum;
}

EdicaoCelula EdicaoDaCelula(const LinhaParametrizacao& linha, const ColunaGrade& coluna,
                            std::span<const std::string> listaColunas) {
  // Hidden columns are read-only before any other rule is applied, CONDICAO included.
  if (!coluna.visivel) return SoLeitura();
  switch (coluna.coluna) {
    case ColunaTabela::Condicao:
      // Fields in declaration order: mode, empty list, no format dialog, not integer, width 0.
      // CONDICAO is a button even when its layout column is marked read-only.
      return {ModoEdicao::BotaoCondicao, {}, DialogoFormato::Nenhum, false, 0};
    case ColunaTabela::Formato:
      return Formato(linha);
    // PADRAO returns before the layout's pick list and read-only flag are looked at, so with no
    // list for its CAMPO it is typed freely.
    case ColunaTabela::Padrao: {
      std::span<const std::string_view> lista = ListaPadrao(TextoOuVazio(linha.campo));
      return lista.empty() ? Livre(coluna.coluna) : Lista(lista);
    }
    case ColunaTabela::Coluna:
      // The loaded COLUNA list takes the place of the layout's. With none, COLUNA falls to the
      // layout rules below.
      if (!listaColunas.empty()) {
        EdicaoCelula e = Lista({});
        e.lista.assign(listaColunas.begin(), listaColunas.end());
        return e;
      }
      break;
    default:
      break;
  }
  if (!coluna.listaEscolha.empty()) return Lista(coluna.listaEscolha);
  return coluna.somenteLeitura ? SoLeitura() : Livre(coluna.coluna);
}

RespostaTecla TeclaNaGrade(const EdicaoCelula& celula, TeclaGrade tecla, char caractere,
                           bool ultimaLinha) {
  // Every answer asks for the note under the grid to be refreshed.
  switch (tecla) {
    case TeclaGrade::Caractere:
      return {EfeitoDoCaractere(celula, caractere), true};
    case TeclaGrade::Delete:
      // A pick-list cell keeps a value of its list.
      return {celula.modo == ModoEdicao::Lista ? EfeitoTecla::Descartada : EfeitoTecla::Normal,
              true};
    case TeclaGrade::CtrlDelete:  // would delete the row
    case TeclaGrade::Insert:      // would add one
      return {EfeitoTecla::Descartada, true};
    case TeclaGrade::SetaAbaixo:  // past the last row, a new one
      return {ultimaLinha ? EfeitoTecla::Descartada : EfeitoTecla::Normal, true};
    case TeclaGrade::Enter:
    case TeclaGrade::F2:
      return {PorBotao(celula) ? EfeitoTecla::BotaoEditar : EfeitoTecla::Normal, true};
    case TeclaGrade::AbreLista:  // never a move to the next row
      return {celula.modo == ModoEdicao::Lista ? EfeitoTecla::AbreLista : EfeitoTecla::Descartada,
              true};
    case TeclaGrade::SetaAcima:
    case TeclaGrade::Outra:
      break;
  }
  return {EfeitoTecla::Normal, true};
}

// The view points into the row's OBSERVACAO and lasts only while the row holds that text
// unchanged.
std::string_view ObservacaoDaLinha(const LinhaParametrizacao& linha) {
  return linha.observacao ? std::string_view(*linha.observacao) : std::string_view();
}

bool LinhaMandatoria(const LinhaParametrizacao& linha) {
  // The comparison is exact: a lowercase s or a null MANDATORIO is not mandatory.
  return linha.mandatorio == "S";
}

}  // namespace versalto
