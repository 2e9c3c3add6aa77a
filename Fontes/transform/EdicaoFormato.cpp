/*
 * Holds the state of the text, date, time and decimal format dialogs apart from their windows, and
 * turns it to and from the FORMATO text. The date, time and decimal readers start from defaults
 * and return them for an empty FORMATO. Otherwise they check the field count, read the trimmed
 * fields, and replay the dialog's own click rules (EscolheOrdem1, EscolheOrdem2, DefineSegundos,
 * DefineSeparador), so a text that breaks those rules comes out as the dialog would show it.
 * Verifica returns the first failed Salvar check with the control to focus. Texto writes the
 * fields back through CamposFormato, and Ordem builds the order field with the third unit supplied
 * by Ordem3.
 */
#include "transform/EdicaoFormato.h"

#include <initializer_list>

#include "support/Erros.h"

namespace versalto {

namespace {

// kSelecioneItem serves the date and time order boxes; kDigiteSeparador serves the separator box
// of the date, time and decimal dialogs.
constexpr std::string_view kSelecioneItem = "Selecione um ítem válido."_cp;
constexpr std::string_view kDigiteSeparador = "Digite um separador válido."_cp;

// Flags are written as "S" or "N"; the readers below treat a field as true only when it is exactly
// "S" after trimming.
std::string_view SimNao(bool sim) {
  return sim ? "S" : "N";
}

// The order field: the chosen letters, in order.
std::string Ordem(std::initializer_list<char> letras) {
  std::string ordem;
  for (char c : letras) {
    // A 0 letter is a box with nothing chosen and is skipped: Ordem({'D','M',0}) gives "DM", and
    // Ordem({0,0,0}) gives the empty field.
    if (c != 0) ordem.push_back(c);
  }
  return ordem;
}

// What a dialog reads from field i: the field trimmed.
std::string_view Lido(const CamposFormato& f, std::size_t i) {
  return TrimView(f.Campo(i));
}

// The first letter of `texto` when it is one of `letras`; 0 otherwise.
char LetraEm(std::string_view texto, std::size_t i, std::string_view letras) {
  // An index past the end, or a character not in `letras`, gives 0. With `letras` empty every call
  // gives 0, which is how a second box with nothing offered refuses any letter. Example:
  // LetraEm("MD", 1, "DMA") is 'D'.
  if (i >= texto.size() || letras.find(texto[i]) == std::string_view::npos) return 0;
  return texto[i];
}

// `unidades` without `escolhida`, in their order; empty when nothing is chosen.
std::string Restantes(std::string_view unidades, char escolhida) {
  std::string r;
  // Nothing chosen in the first box offers nothing in the second: Restantes("DMA", 0) is empty,
  // and Restantes("DMA", 'M') is "DA".
  if (escolhida == 0) return r;
  for (char c : unidades) {
    if (c != escolhida) r.push_back(c);
  }
  return r;
}

// The unit of `unidades` in neither choice, once both are made.
char Terceira(std::string_view unidades, char primeira, char segunda) {
  // Example: Terceira("HMS", 'S', 'H') walks H (taken), then M (free), and returns 'M'.
  if (primeira == 0 || segunda == 0) return 0;
  for (char c : unidades) {
    if (c != primeira && c != segunda) return c;
  }
  return 0;
}

void ExigeCampos(const CamposFormato& f, FamiliaTipo familia, std::size_t lidos) {
  // The message comes from CamposFormato, given the family and the number of fields actually
  // present.
  if (f.Quantidade() < lidos) throw Falha(f.MensagemFaltaCampo(familia, f.Quantidade()));
}

// The separator box holds one visible character that would not break the FORMATO's
// fields: "|" would add a field, and a double quote would make the reading of the fields run
// to the end of the text.
bool SeparadorValido(std::string_view separador) {
  // Blanks around the character do not count: " " alone is refused and " / " passes.
  std::string_view s = TrimView(separador);
  return !s.empty() && s.find_first_of("|\"") == std::string_view::npos;
}

std::optional<RecusaFormato> Recusa(std::string_view mensagem, CampoFormato foco) {
  return RecusaFormato{std::string(mensagem), foco};
}

}  // namespace

std::optional<char> CaractereDoSeparador(char tecla) {
  // Digits are dropped, lower-case ASCII letters become capitals ('a' gives 'A'), and every other
  // key, punctuation included, passes as typed.
  if (tecla >= '0' && tecla <= '9') return std::nullopt;
  if (tecla >= 'a' && tecla <= 'z') return static_cast<char>(tecla - 'a' + 'A');
  return tecla;
}

bool AceitaNasCasasDecimais(char tecla) {
  // '\b' lets Backspace through so a digit can still be erased.
  return (tecla >= '0' && tecla <= '9') || tecla == '\b';
}

// ---- Text ----

FormatoTexto FormatoTexto::Le(const CamposFormato& formato) {
  // The whole text is compared, untrimmed: only a FORMATO that is exactly "S" ticks the box.
  return FormatoTexto{formato.Texto() == "S"};
}

std::string FormatoTexto::Texto() const {
  return retiraEspeciais ? "S" : "";
}

// ---- Date ----

FormatoData FormatoData::Le(const CamposFormato& formato) {
  FormatoData d;
  // An empty FORMATO opens the dialog with nothing chosen and skips the field count check.
  if (formato.Vazia()) return d;
  ExigeCampos(formato, FamiliaTipo::Data, 4);
  std::string_view ordem = Lido(formato, 0);
  // The letters go through EscolheOrdem1 and then EscolheOrdem2, so the second letter is kept only
  // if the first left it. "DMA" gives 'D','M' and "DDA" gives 'D',0. The third letter of the field
  // is never read, because Ordem3 derives it.
  d.EscolheOrdem1(LetraEm(ordem, 0, "DMA"));
  d.EscolheOrdem2(LetraEm(ordem, 1, "DMA"));
  d.possuiSeparador = Lido(formato, 1) == "S";
  d.separador = Lido(formato, 2);
  std::string_view digitos = Lido(formato, 3);
  // Any count other than "2" or "4" stays empty, which Verifica refuses when there is no
  // separator.
  if (digitos == "2" || digitos == "4") d.digitosAno = digitos;
  d.retiraEspeciais = Lido(formato, 4) == "S";
  // Applied last so the two fields that exclude each other can't both survive. "DMA|S|/|4|N" reads
  // with digitosAno empty, and "DMA|N|/|4|N" reads with separador empty.
  d.DefineSeparador(d.possuiSeparador);
  return d;
}

std::string FormatoData::OpcoesOrdem2() const {
  return Restantes("DMA", ordem1);
}

char FormatoData::Ordem3() const {
  return Terceira("DMA", ordem1, ordem2);
}

void FormatoData::EscolheOrdem1(char letra) {
  // Choosing the letter already chosen keeps the second box. Any other choice empties it, even an
  // invalid one that leaves ordem1 at 0.
  if (letra == ordem1) return;
  ordem1 = LetraEm(std::string_view(&letra, 1), 0, "DMA");
  ordem2 = 0;
}

void FormatoData::EscolheOrdem2(char letra) {
  // Gives 0 for a letter equal to ordem1, a letter outside D, M, A, or any letter while ordem1 is
  // 0.
  ordem2 = LetraEm(std::string_view(&letra, 1), 0, OpcoesOrdem2());
}

void FormatoData::DefineSeparador(bool possui) {
  possuiSeparador = possui;
  (possui ? digitosAno : separador).clear();
}

std::optional<RecusaFormato> FormatoData::Verifica() const {
  // Checks run in the dialog's order and the first failure wins: with both boxes empty, only
  // Ordem1 is reported.
  if (ordem1 == 0) return Recusa(kSelecioneItem, CampoFormato::Ordem1);
  if (ordem2 == 0) return Recusa(kSelecioneItem, CampoFormato::Ordem2);
  if (possuiSeparador && !SeparadorValido(separador))
    return Recusa(kDigiteSeparador, CampoFormato::Separador);
  if (!possuiSeparador && digitosAno.empty())
    return Recusa("Selecione uma quantidade válida."_cp, CampoFormato::DigitosAno);
  return std::nullopt;
}

std::string FormatoData::Texto() const {
  // The third letter is never stored; Ordem3 derives it here, so the choices 'A','M' write "AMD".
  return CamposFormato({Ordem({ordem1, ordem2, Ordem3()}), std::string(SimNao(possuiSeparador)),
                        separador, digitosAno, std::string(SimNao(retiraEspeciais))})
      .Texto();
}

// ---- Time ----

FormatoHora FormatoHora::Le(const CamposFormato& formato) {
  FormatoHora h;
  if (formato.Vazia()) return h;
  ExigeCampos(formato, FamiliaTipo::Hora, 4);
  // Seconds are set before the order is read because they decide which letters are allowed.
  // Without seconds, the order "HSM" takes 'H', the 'M' is placed at once, and the 'S' read for
  // the second box is refused.
  h.DefineSegundos(Lido(formato, 0) == "S");
  std::string_view ordem = Lido(formato, 1);
  h.EscolheOrdem1(LetraEm(ordem, 0, h.OpcoesOrdem1()));
  h.EscolheOrdem2(LetraEm(ordem, 1, h.OpcoesOrdem2()));
  h.possuiSeparador = Lido(formato, 2) == "S";
  h.separador = Lido(formato, 3);
  h.retiraEspeciais = Lido(formato, 4) == "S";
  // The dialog runs its click rules once more at the end: without seconds the second box
  // holds the unit left whatever the text said.
  h.DefineSegundos(h.possuiSegundos);
  h.DefineSeparador(h.possuiSeparador);
  return h;
}

std::string FormatoHora::OpcoesOrdem1() const {
  return possuiSegundos ? "HMS" : "HM";
}

std::string FormatoHora::OpcoesOrdem2() const {
  return Restantes(OpcoesOrdem1(), ordem1);
}

char FormatoHora::Ordem3() const {
  return possuiSegundos ? Terceira("HMS", ordem1, ordem2) : 0;
}

void FormatoHora::EscolheOrdem1(char letra) {
  if (letra == ordem1) return;
  ordem1 = LetraEm(std::string_view(&letra, 1), 0, OpcoesOrdem1());
  ordem2 = 0;
  // The single unit left is picked at once: ordem1 'M' without seconds sets ordem2 to 'H'. front()
  // is reached only with ordem1 set, when OpcoesOrdem2 holds exactly one letter.
  if (!possuiSegundos && ordem1 != 0) ordem2 = OpcoesOrdem2().front();
}

void FormatoHora::EscolheOrdem2(char letra) {
  // Without seconds the second box offers one unit, already chosen.
  if (!possuiSegundos && ordem1 != 0) return;
  ordem2 = LetraEm(std::string_view(&letra, 1), 0, OpcoesOrdem2());
}

void FormatoHora::DefineSegundos(bool possui) {
  // The old choices are saved and both boxes zeroed first, so EscolheOrdem1 can't take its early
  // return and re-checks the first letter against the new options. With seconds turned off,
  // 'S','H' becomes 0,0 and 'H','S' becomes 'H' plus the automatic 'M'.
  const char primeira = ordem1;
  const char segunda = ordem2;
  possuiSegundos = possui;
  ordem1 = ordem2 = 0;
  EscolheOrdem1(primeira);
  // Without seconds EscolheOrdem1 has already filled the second box, so the saved letter is
  // replayed only with seconds.
  if (possuiSegundos) EscolheOrdem2(segunda);
}

void FormatoHora::DefineSeparador(bool possui) {
  possuiSeparador = possui;
  // Unlike the date and decimal dialogs, ticking the box empties nothing here.
  if (!possui) separador.clear();
}

std::optional<RecusaFormato> FormatoHora::Verifica() const {
  // No count is checked here, since the time dialog has no digits box.
  if (ordem1 == 0) return Recusa(kSelecioneItem, CampoFormato::Ordem1);
  if (ordem2 == 0) return Recusa(kSelecioneItem, CampoFormato::Ordem2);
  if (possuiSeparador && !SeparadorValido(separador))
    return Recusa(kDigiteSeparador, CampoFormato::Separador);
  return std::nullopt;
}

std::string FormatoHora::Texto() const {
  // Without seconds Ordem3 is 0 and Ordem drops it, so 'H','M' writes "HM".
  return CamposFormato({std::string(SimNao(possuiSegundos)), Ordem({ordem1, ordem2, Ordem3()}),
                        std::string(SimNao(possuiSeparador)), separador,
                        std::string(SimNao(retiraEspeciais))})
      .Texto();
}

// ---- Decimal ----

FormatoDecimal FormatoDecimal::Le(const CamposFormato& formato) {
  FormatoDecimal d;
  if (formato.Vazia()) return d;
  ExigeCampos(formato, FamiliaTipo::Decimal, 3);
  d.possuiSeparador = Lido(formato, 0) == "S";
  d.separador = Lido(formato, 1);
  // Any text is kept as the places; Verifica only refuses it when blank.
  d.casasDecimais = Lido(formato, 2);
  d.retiraEspeciais = Lido(formato, 3) == "S";
  // As in the date dialog, the separator wins: "S|,|2|N" reads with no decimal places.
  d.DefineSeparador(d.possuiSeparador);
  return d;
}

void FormatoDecimal::DefineSeparador(bool possui) {
  possuiSeparador = possui;
  (possui ? casasDecimais : separador).clear();
}

std::optional<RecusaFormato> FormatoDecimal::Verifica() const {
  if (possuiSeparador && !SeparadorValido(separador))
    return Recusa(kDigiteSeparador, CampoFormato::Separador);
  // Blanks alone count as empty here.
  if (!possuiSeparador && TrimView(casasDecimais).empty())
    return Recusa("Digite uma quantidade válida."_cp, CampoFormato::CasasDecimais);
  return std::nullopt;
}

std::string FormatoDecimal::Texto() const {
  // Fields: S/N separator, separator, places, S/N special characters. "N||2|S" means no separator,
  // two places, and special characters removed.
  return CamposFormato({std::string(SimNao(possuiSeparador)), separador, casasDecimais,
                        std::string(SimNao(retiraEspeciais))})
      .Texto();
}

}  // namespace versalto
