/*
 * Tests the format editors FormatoTexto, FormatoData, FormatoHora and FormatoDecimal, which turn
 * dialog choices into a '|'-separated FORMATO text and read it back. Choices made through
 * EscolheOrdem1/2, DefineSeparador and DefineSegundos reset the fields that depend on them.
 * Verifica returns the first refusal together with the field to focus, and Texto writes the text.
 * Le reads it from CamposFormato and throws Falha when a required field is missing. Round trips
 * are checked over every valid combination, and the key filters of the separator and
 * decimal-places boxes come last.
 */
#include "transform/EdicaoFormato.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

CamposFormato F(std::string_view texto) {
  return CamposFormato(texto);
}

// Every choice a dialog can save, written and read back: the same choices, the same text.
template <typename Formato>
void ConfereIdaEVolta(const std::vector<Formato>& escolhas) {
  for (const Formato& escolha : escolhas) {
    // ASSERT here returns from the helper, so the first invalid choice ends the whole check for
    // that type.
    ASSERT_FALSE(escolha.Verifica().has_value());
    std::string texto = escolha.Texto();
    Formato lido = Formato::Le(F(texto));
    EXPECT_EQ(lido, escolha) << texto;
    // Both the parsed struct and the text it writes again must match, which catches a reader that
    // loses a field as well as a writer that changes one.
    EXPECT_EQ(lido.Texto(), texto);
  }
}

TEST(EdicaoFormato, DataIdaEVolta) {
  std::vector<FormatoData> escolhas;
  for (std::string ordem : {"DMA", "DAM", "MDA", "MAD", "ADM", "AMD"}) {
    for (bool retira : {false, true}) {
      FormatoData d;
      // The third letter is never set; it is whichever of D, M and A is left.
      d.EscolheOrdem1(ordem[0]);
      d.EscolheOrdem2(ordem[1]);
      d.retiraEspeciais = retira;
      // Separator and year digits exclude each other. Because d is reused, each push copies the
      // state left by the DefineSeparador call and the assignment that follows it.
      for (std::string sep : {"/", ".", "-", "A"}) {
        d.DefineSeparador(true);
        d.separador = sep;
        escolhas.push_back(d);
      }
      for (std::string digitos : {"2", "4"}) {
        d.DefineSeparador(false);
        d.digitosAno = digitos;
        escolhas.push_back(d);
      }
    }
  }
  // 6 orders × 2 retira values × (4 separators + 2 digit counts) = 72.
  EXPECT_EQ(escolhas.size(), 6u * 2u * 6u);
  ConfereIdaEVolta(escolhas);
}

TEST(EdicaoFormato, HoraIdaEVolta) {
  std::vector<FormatoHora> escolhas;
  for (bool segundos : {false, true}) {
    FormatoHora h;
    h.DefineSegundos(segundos);
    // The offered letters are asked for after each choice, because they depend on DefineSegundos
    // and on the first letter.
    for (char primeira : h.OpcoesOrdem1()) {
      h.EscolheOrdem1(primeira);
      for (char segunda : h.OpcoesOrdem2()) {
        h.EscolheOrdem2(segunda);
        for (bool retira : {false, true}) {
          h.retiraEspeciais = retira;
          h.DefineSeparador(false);
          escolhas.push_back(h);
          for (std::string sep : {":", ".", "H"}) {
            h.DefineSeparador(true);
            h.separador = sep;
            escolhas.push_back(h);
          }
        }
      }
    }
  }
  // 2 orders without seconds plus 6 with them, × 2 retira values, × (1 without separator + 3
  // separators) = 64.
  EXPECT_EQ(escolhas.size(), (2u + 6u) * 2u * 4u);
  ConfereIdaEVolta(escolhas);
}

TEST(EdicaoFormato, DecimalIdaEVolta) {
  std::vector<FormatoDecimal> escolhas;
  for (bool retira : {false, true}) {
    FormatoDecimal d;
    d.retiraEspeciais = retira;
    for (std::string sep : {",", ".", "V"}) {
      d.DefineSeparador(true);
      d.separador = sep;
      escolhas.push_back(d);
    }
    for (std::string casas : {"0", "2", "9"}) {
      d.DefineSeparador(false);
      d.casasDecimais = casas;
      escolhas.push_back(d);
    }
  }
  ConfereIdaEVolta(escolhas);
}

// Field order per type: Data is ordem|has separator|separador|year digits|retira; Hora is
// seconds|ordem|has separator|separador|retira; Decimal is has separator|separador|places|retira;
// Texto is just "S" or empty.
TEST(EdicaoFormato, TextosDaGramaticaVoltamIguais) {
  struct Caso {
    std::string_view tipo;
    std::string_view texto;
  };
  for (const Caso& c : {
           Caso{"Texto", "S"},
           Caso{"Texto", ""},
           Caso{"Data", "DMA|S|/||N"},
           Caso{"Data", "AMD|N||4|N"},
           Caso{"Data", "DMA|N||2|S"},
           Caso{"Data", "MDA|N||4|N"},
           Caso{"Hora", "S|HMS|S|:|N"},
           Caso{"Hora", "N|HM|N||N"},
           Caso{"Hora", "N|MH|S|.|N"},
           Caso{"Hora", "S|SHM|N||S"},
           Caso{"Decimal", "S|,||N"},
           Caso{"Decimal", "N||2|S"},
       }) {
    std::string escrito;
    if (c.tipo == "Texto") escrito = FormatoTexto::Le(F(c.texto)).Texto();
    if (c.tipo == "Data") escrito = FormatoData::Le(F(c.texto)).Texto();
    if (c.tipo == "Hora") escrito = FormatoHora::Le(F(c.texto)).Texto();
    if (c.tipo == "Decimal") escrito = FormatoDecimal::Le(F(c.texto)).Texto();
    EXPECT_EQ(escrito, c.texto) << c.tipo;
  }
}

TEST(EdicaoFormato, TextoMarcadoSoComS) {
  // Only an exact "S" after trimming sets retiraEspeciais. A lowercase s or a second field gives
  // false, and false writes the empty text.
  EXPECT_TRUE(FormatoTexto::Le(F("  S ")).retiraEspeciais);
  EXPECT_FALSE(FormatoTexto::Le(F("s")).retiraEspeciais);
  EXPECT_FALSE(FormatoTexto::Le(F("S|")).retiraEspeciais);
  EXPECT_EQ(FormatoTexto{false}.Texto(), "");
}

TEST(EdicaoFormato, DataLidaComoODialogoMostra) {
  struct Caso {
    const char* nome;
    std::string_view texto;
    FormatoData esperado;
  };
  for (const Caso& c : {
           // The S/N flag decides which of separator and year digits survives, and the other is
           // emptied. A digit count other than 2 or 4 becomes empty, and a missing retira field
           // reads as false. A letter that is not valid in its place clears itself and the letters
           // after it.
           Caso{"Vazio", "  ", {}},
           Caso{"SeparadorApagaODigitoDoAno", "DMA|S|/|4|N", {'D', 'M', true, "/", "", false}},
           Caso{"SemSeparadorApagaOSeparador", "DMA|N|/|4|N", {'D', 'M', false, "", "4", false}},
           Caso{"DigitosQueNaoSaoDoisNemQuatro", "AMD|N||3|N", {'A', 'M', false, "", "", false}},
           Caso{"SegundaLetraRepetida", "DDA|N||4|N", {'D', 0, false, "", "4", false}},
           Caso{"PrimeiraLetraDesconhecida", "XMA|S|/||N", {0, 0, true, "/", "", false}},
           Caso{"SemCampoDeRetirar", "DMA|S|/|", {'D', 'M', true, "/", "", false}},
           Caso{"CamposAparados", "DMA| S | . | | S ", {'D', 'M', true, ".", "", true}},
       }) {
    EXPECT_EQ(FormatoData::Le(F(c.texto)), c.esperado) << c.nome;
  }
}

TEST(EdicaoFormato, HoraLidaComoODialogoMostra) {
  struct Caso {
    const char* nome;
    std::string_view texto;
    FormatoHora esperado;
  };
  for (const Caso& c : {
           // A missing third letter with seconds on is still read, and Texto then writes it as S
           // (HMS below). An S first while seconds are off clears the whole order.
           Caso{"Vazio", "", {}},
           Caso{"SemSegundosASegundaVemSozinha", "N|HH|N||N", {false, 'H', 'M', false, "", false}},
           Caso{"SegundosSemATerceiraLetra", "S|HM|S|:|N", {true, 'H', 'M', true, ":", false}},
           Caso{"SegundoPrimeiroSemSegundos", "N|SH|S|:|N", {false, 0, 0, true, ":", false}},
           Caso{"SemSeparadorApagaOSeparador", "N|HM|N|:|S", {false, 'H', 'M', false, "", true}},
       }) {
    FormatoHora lida = FormatoHora::Le(F(c.texto));
    EXPECT_EQ(lida, c.esperado) << c.nome;
  }
  EXPECT_EQ(FormatoHora::Le(F("S|HM|S|:|N")).Texto(), "S|HMS|S|:|N");
}

TEST(EdicaoFormato, DecimalLidoComoODialogoMostra) {
  // As with dates, the flag decides whether separator or places survives, and the retira field may
  // be absent.
  EXPECT_EQ(FormatoDecimal::Le(F("S|,|2|S")), (FormatoDecimal{true, ",", "", true}));
  EXPECT_EQ(FormatoDecimal::Le(F("N|,|2")), (FormatoDecimal{false, "", "2", false}));
}

TEST(EdicaoFormato, CamposQueODialogoLeFaltam) {
  // Returns Falha's message, or empty when nothing was thrown, so a missing throw shows up as a
  // mismatch.
  auto falha = [](auto le) -> std::string {
    try {
      le();
    } catch (const Falha& f) {
      return f.what();
    }
    return "";
  };
  EXPECT_EQ(falha([] { FormatoDecimal::Le(F("S")); }),
            "Formato \"S\": falta o campo \"separador\".");
  EXPECT_EQ(falha([] { FormatoData::Le(F("DMA|S|/")); }),
            "Formato \"DMA|S|/\": falta o campo \"dígitos do ano\"."_cp);
  EXPECT_EQ(falha([] { FormatoHora::Le(F("N|HM|N")); }),
            "Formato \"N|HM|N\": falta o campo \"separador\".");
}

TEST(EdicaoFormato, RecusasDoSalvar) {
  const std::string selecione(std::string("Selecione um ítem válido."_cp));
  const std::string separador(std::string("Digite um separador válido."_cp));
  // possuiSeparador is set directly rather than through DefineSeparador, so separator and digits
  // are checked as given, without the clearing the dialog does.
  auto data = [](char o1, char o2, bool comSep, std::string sep, std::string digitos) {
    FormatoData d;
    d.EscolheOrdem1(o1);
    d.EscolheOrdem2(o2);
    d.possuiSeparador = comSep;
    d.separador = std::move(sep);
    d.digitosAno = std::move(digitos);
    return d.Verifica();
  };
  using C = CampoFormato;
  // Refusals come in dialog order: first letter, second letter, separator, then year digits. A
  // blank separator is refused like "|" and a double quote.
  EXPECT_EQ(data(0, 0, true, "/", ""), (RecusaFormato{selecione, C::Ordem1}));
  EXPECT_EQ(data('D', 0, true, "/", ""), (RecusaFormato{selecione, C::Ordem2}));
  EXPECT_EQ(data('D', 'M', true, " ", ""), (RecusaFormato{separador, C::Separador}));
  // "|" and a double quote would break the FORMATO's own fields.
  EXPECT_EQ(data('D', 'M', true, "|", ""), (RecusaFormato{separador, C::Separador}));
  EXPECT_EQ(data('D', 'M', true, "\"", ""), (RecusaFormato{separador, C::Separador}));
  EXPECT_EQ(data('D', 'M', false, "", ""),
            (RecusaFormato{std::string("Selecione uma quantidade válida."_cp), C::DigitosAno}));
  EXPECT_EQ(data('D', 'M', false, "", "4"), std::nullopt);

  FormatoHora h;
  // A fresh FormatoHora has no first letter, so the first refusal is Ordem1.
  EXPECT_EQ(h.Verifica(), (RecusaFormato{selecione, C::Ordem1}));
  h.DefineSegundos(true);
  h.EscolheOrdem1('H');
  EXPECT_EQ(h.Verifica(), (RecusaFormato{selecione, C::Ordem2}));
  h.EscolheOrdem2('M');
  h.DefineSeparador(true);
  h.separador = "|";
  EXPECT_EQ(h.Verifica(), (RecusaFormato{separador, C::Separador}));
  // With the separator turned off, the bad "|" no longer blocks the format.
  h.DefineSeparador(false);
  EXPECT_EQ(h.Verifica(), std::nullopt);

  FormatoDecimal d;
  // A fresh FormatoDecimal is refused on casasDecimais, and a blank is refused too. Once the
  // separator is on, the focus moves to the separator until it holds a valid one such as ",".
  EXPECT_EQ(d.Verifica(),
            (RecusaFormato{std::string("Digite uma quantidade válida."_cp), C::CasasDecimais}));
  d.casasDecimais = " ";
  EXPECT_EQ(d.Verifica()->foco, C::CasasDecimais);
  d.DefineSeparador(true);
  EXPECT_EQ(d.Verifica(), (RecusaFormato{separador, C::Separador}));
  d.separador = "|";
  EXPECT_EQ(d.Verifica(), (RecusaFormato{separador, C::Separador}));
  d.separador = ",";
  EXPECT_EQ(d.Verifica(), std::nullopt);
}

TEST(EdicaoFormato, OrdemDaData) {
  FormatoData d;
  // No second letter is offered until a first is chosen; after that, the first one chosen is not
  // offered again.
  EXPECT_EQ(d.OpcoesOrdem2(), "");
  d.EscolheOrdem1('A');
  EXPECT_EQ(d.OpcoesOrdem2(), "DM");
  d.EscolheOrdem2('M');
  EXPECT_EQ(d.Ordem3(), 'D');
  d.EscolheOrdem1('A');  // the same choice keeps the second
  EXPECT_EQ(d.ordem2, 'M');
  d.EscolheOrdem1('M');  // another empties it
  EXPECT_EQ(d.ordem2, 0);
  EXPECT_EQ(d.Ordem3(), 0);
  d.EscolheOrdem2('M');  // not offered
  EXPECT_EQ(d.ordem2, 0);
  d.EscolheOrdem2('A');
  d.DefineSeparador(false);
  d.digitosAno = "4";
  EXPECT_EQ(d.Texto(), "MAD|N||4|N");
  // Ticking the separator empties the year digits, clearing it empties the separator.
  d.DefineSeparador(true);
  EXPECT_EQ(d.digitosAno, "");
  d.separador = "/";
  d.DefineSeparador(false);
  EXPECT_EQ(d.separador, "");
}

TEST(EdicaoFormato, OrdemDaHoraESegundos) {
  FormatoHora h;
  // Without seconds only H and M can come first, and choosing one fills the other in as the
  // second.
  EXPECT_EQ(h.OpcoesOrdem1(), "HM");
  h.EscolheOrdem1('M');  // without seconds the second comes at once
  EXPECT_EQ(h.ordem2, 'H');
  h.DefineSeparador(true);
  h.separador = ":";
  EXPECT_EQ(h.Texto(), "N|MH|S|:|N");

  h = FormatoHora{};
  h.EscolheOrdem1('H');
  h.DefineSegundos(true);  // keeps Hora and Minuto, Segundo third
  EXPECT_EQ(h.ordem1, 'H');
  EXPECT_EQ(h.ordem2, 'M');
  EXPECT_EQ(h.Ordem3(), 'S');
  h.DefineSegundos(false);
  EXPECT_EQ(h.ordem1, 'H');
  EXPECT_EQ(h.ordem2, 'M');
  EXPECT_EQ(h.Ordem3(), 0);

  h.DefineSegundos(true);
  // With seconds, S may come first; turning seconds off then clears both letters.
  h.EscolheOrdem1('S');
  h.EscolheOrdem2('H');
  EXPECT_EQ(h.Ordem3(), 'M');
  h.DefineSegundos(false);  // Segundo is no longer offered: no first choice
  EXPECT_EQ(h.ordem1, 0);
  EXPECT_EQ(h.ordem2, 0);
}

TEST(EdicaoFormato, FiltrosDeTeclas) {
  // Separator keys: a digit is refused, a letter is upper-cased and punctuation is kept. The
  // decimal-places box takes digits and backspace but not a letter or a comma.
  EXPECT_EQ(CaractereDoSeparador('5'), std::nullopt);
  EXPECT_EQ(CaractereDoSeparador('a'), 'A');
  EXPECT_EQ(CaractereDoSeparador('/'), '/');
  EXPECT_TRUE(AceitaNasCasasDecimais('7'));
  EXPECT_TRUE(AceitaNasCasasDecimais('\b'));
  EXPECT_FALSE(AceitaNasCasasDecimais('a'));
  EXPECT_FALSE(AceitaNasCasasDecimais(','));
}

}  // namespace
}  // namespace versalto
