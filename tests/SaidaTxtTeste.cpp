/*
 * Checks the standard fixed-width text layout and the SaidaTxt output built on it.
 * LayoutPadrao::DefineLayout prepares a layout from a parameter table, and AdicionaDados either
 * appends one line per record or returns problem lines. When it appends a line, it also returns
 * the record's IS value in hundredths. SaidaTxt feeds each processed record through that layout,
 * keeps the accepted lines and updates EstadoExecucao's counters and IS total. SalvaArquivoTxt
 * then writes the lines, each ended by CR LF, under a clock-based name in cnv. The free tests
 * compare whole lines or single columns against LinhaEsperada, the reference line of
 * RegistroCompleto().
 */
#include "output/SaidaTxt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "apoio/NomesNaPasta.h"
#include "apoio/RegistroSaida.h"
#include "output/LayoutPadrao.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;
using teste::RegistroCompleto;
using teste::TabelaDoCatalogo;

// B and Z give runs of n blanks or zeros, so the expected lines can be written by field width.
std::string B(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}
std::string Z(int n) {
  return std::string(static_cast<std::size_t>(n), '0');
}

// The line of RegistroCompleto(), worked out column by column from the standard layout.
std::string LinhaEsperada() {
  // The line starts with the constant "033", which a record with nothing set also gets. The whole
  // line must come to 569 characters.
  return "033"
         "1  " +
         B(8) + "004521" + B(35) + "SP" + B(35) +
         "RJ"
         "N"
         "1" +
         B(7) + "000000001523450" + B(7) + "ABC1D23" + B(32) +
         "LIB998877      "
         "12345678909"
         "012345678000190"
         "NNNS" +
         B(79) +
         "250324"
         "211" +
         B(4) +
         "N"
         "0" +
         B(2) + B(2) +
         "MG1234567  "
         "54"
         "001  "
         "SN"
         "CARGA FRAGIL" +
         B(68) + Z(14) +
         "00000000150000"
         "N"
         "260324" +
         Z(14) + Z(14) + Z(14) + Z(14) +
         "A1   "
         "0830"
         "01310100"
         "20040002"
         "98765432000155 "
         "S"
         " " +
         Z(14) +
         "3550308"
         "3304557"
         "S";
}

// The line of one record, or the problem lines when the layout refuses it.
struct Resultado {
  // True when AdicionaDados took the record; when it is false, only erros is checked by the tests.
  bool aceito;
  std::string linha;
  // The "Linha n:" header and one problem line per refused field, separated by "\r".
  std::string erros;
  // The IS value in hundredths; for RegistroCompleto() it is 1523450.
  int64_t valorIS;
};

Resultado Monta(const EstadoRegistro& registro, const TabelaParametrizacao& tabela) {
  TLayoutStringList layout;
  LayoutPadrao padrao;
  // Each call uses a fresh layout, defined from the table before the one record is added, so the
  // record's line is at index 0.
  padrao.DefineLayout(layout, tabela);
  Resultado r{};
  r.aceito = padrao.AdicionaDados(layout, registro, r.erros, r.valorIS);
  r.linha = layout[0];
  return r;
}

// formatoNumero picks the catalogue variant. With "9-Digitos", 42 becomes "000000042" followed by
// 32 blanks instead of "000042" and 35. Either way "SP" stays at column 56 (15+6+35 = 15+9+32).
Resultado Monta(const EstadoRegistro& registro, const std::string& formatoNumero = "") {
  return Monta(registro, TabelaDoCatalogo(formatoNumero));
}

// The catalogue's table with the DESCRICAO of mvtmp_ramo changed.
TabelaParametrizacao ComDescricaoDoRamo(const std::string& descricao) {
  TabelaParametrizacao tabela = TabelaDoCatalogo();
  // The row is copied, changed and written back with Altera; the rest of the table stays as in the
  // catalogue.
  LinhaParametrizacao ramo = tabela[*tabela.Localiza("mvtmp_ramo")];
  ramo.descricao = descricao;
  tabela.Altera(*tabela.Localiza("mvtmp_ramo"), ramo);
  return tabela;
}

TEST(LayoutPadrao, DefinicaoTemCinquentaESeteCamposEmQuinhentasESessentaENoveColunas) {
  // The field widths must add up to the line width, so no field can be resized without changing
  // another.
  int total = 0;
  for (const CampoPadrao& c : kLayoutPadrao)
    total += c.tamanho;
  EXPECT_EQ(total, kLarguraLinhaPadrao);
  EXPECT_EQ(kLayoutPadrao.size(), 57u);
}

TEST(LayoutPadrao, RegistroCompletoDaALinhaDoLayout) {
  Resultado r = Monta(RegistroCompleto());
  ASSERT_TRUE(r.aceito) << r.erros;
  EXPECT_EQ(r.linha.size(), 569u);
  EXPECT_EQ(r.linha, LinhaEsperada());
  EXPECT_EQ(r.valorIS, 1523450);
  EXPECT_EQ(r.erros, "");
}

TEST(LayoutPadrao, RegistroVazioAindaTemQuinhentasESessentaENoveColunasCom033) {
  EstadoRegistro vazio;
  vazio.IniciaRegistro(1);
  // A number and zeros in these seven fields are enough for a record to be accepted.
  vazio.Valor(IdCampo::mvtmp_numero) = "1";
  for (IdCampo id : {IdCampo::mvtmp_tp_mercadoria, IdCampo::mvtmp_tipo_doc,
                     IdCampo::mvtmp_tipo_transp, IdCampo::mvtmp_tipo_mov, IdCampo::mvtmp_ramo,
                     IdCampo::mvtmp_valor_merc, IdCampo::mvtmp_codcliente}) {
    vazio.Valor(id) = "0";
  }
  Resultado r = Monta(vazio);
  ASSERT_TRUE(r.aceito) << r.erros;
  EXPECT_EQ(r.linha.size(), 569u);
  EXPECT_EQ(r.linha.substr(0, 3), "033");
  // substr takes a zero-based index, so column 180 is index 179: an empty CPF becomes eleven
  // zeros.
  EXPECT_EQ(r.linha.substr(179, 11), Z(11));  // empty CPF
  EXPECT_EQ(r.linha.substr(302, 1), "0");     // empty complementary transport
}

TEST(LayoutPadrao, CamposCortadosPreenchidosOuConvertidos) {
  struct Caso {
    IdCampo campo;
    std::string valor;
    std::string formatoNumero;
    int coluna;  // from 1
    std::string esperado;
  };
  // 79 A's, then a B at position 80, then 20 C's: the 80-column field must end at the B.
  const std::string obser100 = std::string(79, 'A') + "B" + std::string(20, 'C');
  // Left-aligned text is padded with blanks and numbers with leading zeros. Decimals are written
  // in hundredths and rounded half up: "12,999" gives 1300, "99,995" gives 10000 and "0,005" gives
  // 1. Here "x" and "1 0" give zeros, while CPF and CEP drop their fraction ("12345678901,7" keeps
  // 12345678901). " 42 " loses its blanks.
  const Caso casos[] = {
      {IdCampo::mvtmp_obser, obser100, "", 328, std::string(79, 'A') + "B"},
      {IdCampo::mvtmp_serie, "A", "", 4, "A  "},
      {IdCampo::mvtmp_numero, "42", "", 15, "000042" + B(35) + "SP"},
      {IdCampo::mvtmp_numero, "42", "9-Digitos", 15, "000000042" + B(32) + "SP"},
      {IdCampo::mvtmp_numero, "123456789", "9-Digitos", 15, "123456789"},
      {IdCampo::mvtmp_ramo, "5", "", 319, "05"},
      {IdCampo::mvtmp_pc_tipo_transp, "", "", 303, "0"},
      {IdCampo::mvtmp_pc_tipo_transp, "3", "", 303, "3"},
      {IdCampo::mvtmp_cpf_motorista, "", "", 180, Z(11)},
      {IdCampo::mvtmp_cpf_motorista, "1,23456789012346E16", "", 180, Z(11)},
      {IdCampo::mvtmp_vl_container, "12,5", "", 408, "00000000001250"},
      {IdCampo::mvtmp_vl_container, "x", "", 408, Z(14)},
      {IdCampo::mvtmp_vl_container, "1 0", "", 408, Z(14)},
      {IdCampo::mvtmp_cep_destino, "00012", "", 516, "00000012"},
      {IdCampo::mvtmp_vl_container, "1234,5", "", 408, "00000000123450"},
      {IdCampo::mvtmp_vl_container, "0,07", "", 408, "00000000000007"},
      {IdCampo::mvtmp_vl_container, "12,999", "", 408, "00000000001300"},
      {IdCampo::mvtmp_vl_container, "99,995", "", 408, "00000000010000"},
      {IdCampo::mvtmp_vl_container, ",5", "", 408, "00000000000050"},
      {IdCampo::mvtmp_vl_container, "12,", "", 408, "00000000001200"},
      {IdCampo::mvtmp_vl_container, "0", "", 408, Z(14)},
      {IdCampo::mvtmp_vl_container, "000000000000012,34", "", 408, "00000000001234"},
      {IdCampo::mvtmp_cpf_motorista, "12345678901,7", "", 180, "12345678901"},
      {IdCampo::mvtmp_cep_origem, "12345678,999", "", 508, "12345678"},
      {IdCampo::mvtmp_ramo, "007", "", 319, "07"},
      {IdCampo::mvtmp_tipo_doc, "0", "", 295, "0"},
      {IdCampo::mvtmp_numero, "0000000000123", "", 15, "000123"},
      {IdCampo::mvtmp_valor_merc, "9999999999999,99", "", 104, "999999999999999"},
      {IdCampo::mvtmp_valor_merc, "0,005", "", 104, "000000000000001"},
      {IdCampo::mvtmp_codcliente, " 42 ", "", 191, "000000000000042"},
  };
  for (const Caso& c : casos) {
    EstadoRegistro r = RegistroCompleto();
    r.Valor(c.campo) = c.valor;
    Resultado res = Monta(r, c.formatoNumero);
    ASSERT_TRUE(res.aceito) << c.valor << ": " << res.erros;
    EXPECT_EQ(res.linha.size(), 569u);
    // coluna counts from 1, so one is taken off to get the index.
    EXPECT_EQ(res.linha.substr(static_cast<std::size_t>(c.coluna - 1), c.esperado.size()),
              c.esperado)
        << NomeCampo(c.campo) << " " << c.valor;
  }
}

TEST(LayoutPadrao, ValorQueOCampoNaoComportaFazORegistroComErro) {
  struct Caso {
    IdCampo campo;
    std::string valor;
    std::string formatoNumero;
    std::string linhaProblema;
  };
  const std::string fora = " - Valor fora da faixa aceita. (";
  const std::string tipo = " - Tipo de dado incorreto. (";
  // "1234567" is too long for six digits and "1234567890" for nine. "10000000000000,00" passes
  // fifteen digits of hundredths, while "9999999999999,995" overflows only once rounded. Negative
  // values are out of range, and thousands dots or exponents are wrong types. A value's CR LF is
  // written as \x0D\x0A in the problem line.
  const Caso casos[] = {
      {IdCampo::mvtmp_ramo, "A", "", "Documento 4521 - Ramo" + tipo + "A) / (A)."},
      {IdCampo::mvtmp_tipo_doc, "", "", "Documento 4521 - Tipo do Documento" + tipo + ") / ()."},
      {IdCampo::mvtmp_numero, "1234567", "",
       std::string("Documento 4521 - Número do Documento"_cp) + fora + "1234567) / (1234567)."},
      {IdCampo::mvtmp_numero, "1234567890", "9-Digitos",
       std::string("Documento 4521 - Número do Documento"_cp) + fora +
           "1234567890) / (1234567890)."},
      {IdCampo::mvtmp_ramo, "-5", "", "Documento 4521 - Ramo" + fora + "-5) / (-5)."},
      {IdCampo::mvtmp_valor_merc, "10000000000000,00", "",
       "Documento 4521 - Valor da Mercadoria" + fora + "10000000000000,00) / (10000000000000,00)."},
      {IdCampo::mvtmp_valor_merc, "9999999999999,995", "",
       "Documento 4521 - Valor da Mercadoria" + fora + "9999999999999,995) / (9999999999999,995)."},
      {IdCampo::mvtmp_valor_merc, "-1,00", "",
       "Documento 4521 - Valor da Mercadoria" + fora + "-1,00) / (-1,00)."},
      {IdCampo::mvtmp_valor_merc, "1.234,56", "",
       "Documento 4521 - Valor da Mercadoria" + tipo + "1.234,56) / (1.234,56)."},
      // The general form of a number of 16 digits or more has an exponent, and a number is
      // sign, digits, comma, digits: whatever its spelling, it is no number here.
      {IdCampo::mvtmp_codcliente, "1,23456789012346E16", "",
       "Documento 4521 - CNPJ do Segurado" + tipo +
           "1,23456789012346E16) / (1,23456789012346E16)."},
      {IdCampo::mvtmp_codcliente, "1,2345E13", "",
       "Documento 4521 - CNPJ do Segurado" + tipo + "1,2345E13) / (1,2345E13)."},
      {IdCampo::mvtmp_valor_merc, "1e5", "",
       "Documento 4521 - Valor da Mercadoria" + tipo + "1e5) / (1e5)."},
      {IdCampo::mvtmp_vl_container, "-0,50", "",
       "Documento 4521 - Valor de Container" + fora + "-0,50) / (-0,50)."},
      {IdCampo::mvtmp_cep_origem, "123456789", "",
       "Documento 4521 - CEP de Origem" + fora + "123456789) / (123456789)."},
      // A value's line breaks cannot start a line of the error list.
      {IdCampo::mvtmp_ramo, "A\r\nTotal de Erros: 0", "",
       "Documento 4521 - Ramo" + tipo +
           "A\\x0D\\x0ATotal de Erros: 0) / (A\\x0D\\x0ATotal de Erros: 0)."},
  };
  for (const Caso& c : casos) {
    EstadoRegistro r = RegistroCompleto(12);
    r.Valor(c.campo) = c.valor;
    Resultado res = Monta(r, c.formatoNumero);
    EXPECT_FALSE(res.aceito) << c.valor;
    // RegistroCompleto(12) puts "Linha 12:" in the header; the number 4521 comes from the record
    // itself.
    EXPECT_EQ(res.erros, "Linha 12:\r" + c.linhaProblema);
  }
}

TEST(LayoutPadrao, DescricaoDoProblemaEADaTabela) {
  EstadoRegistro r = RegistroCompleto(3);
  r.Valor(IdCampo::mvtmp_ramo) = "X";
  r.Valor(IdCampo::mvtmp_tipo_doc) = "Y";
  Resultado res = Monta(r, ComDescricaoDoRamo("Ramo do seguro"));
  EXPECT_FALSE(res.aceito);
  // The problems follow the layout's column order: Tipo do Documento (column 295) comes before
  // Ramo (column 319), even though Ramo was set first. The field name comes from the table's
  // description.
  EXPECT_EQ(res.erros,
            "Linha 3:\r"
            "Documento 4521 - Tipo do Documento - Tipo de dado incorreto. (Y) / (Y).\r"
            "Documento 4521 - Ramo do seguro - Tipo de dado incorreto. (X) / (X).");
}

// The layout's problem line names the field as the validators' lines of the same record do: by
// the row's DESCRICAO as written, blanks included.
TEST(LayoutPadrao, DescricaoDoProblemaComoOsValidadoresAEscrevem) {
  EstadoRegistro r = RegistroCompleto(3);
  r.Valor(IdCampo::mvtmp_ramo) = "X";
  Resultado res = Monta(r, ComDescricaoDoRamo(" Ramo"));
  EXPECT_FALSE(res.aceito);
  EXPECT_EQ(res.erros, "Linha 3:\rDocumento 4521 -  Ramo - Tipo de dado incorreto. (X) / (X).");
}

class SaidaTxtTeste : public ::testing::Test {
 protected:
  SaidaTxtTeste() {
    std::filesystem::create_directories(maquina.raiz / "cnv");
    saida.IniciaExecucao(TabelaDoCatalogo());
  }

  // The record is taken by value, so each call works on its own copy.
  void Processa(EstadoRegistro r) { saida.ProcessaRegistroTxt(r, execucao); }

  std::vector<std::string> ArquivosEmCnv() const {
    return teste::NomesNaPasta(maquina.raiz / "cnv");
  }

  AmbienteMaquina maquina;
  TLayoutStringList layout;
  SaidaTxt saida{layout};
  EstadoExecucao execucao;
};

TEST_F(SaidaTxtTeste, RegistrosValidosViramLinhasDoArquivoComCrLf) {
  EstadoRegistro segundo = RegistroCompleto(9);
  // "0,50" is 50 hundredths, so the IS total is 1523450 + 50 = 1523500.
  segundo.Valor(IdCampo::mvtmp_valor_merc) = "0,50";
  Processa(RegistroCompleto());
  Processa(segundo);
  EXPECT_EQ(saida.QuantidadeLinhas(), 2);
  EXPECT_EQ(execucao.registrosValidos, 2);
  EXPECT_EQ(execucao.valorTotalISCentesimos, 1523500);

  saida.SalvaArquivoTxt(execucao);
  EXPECT_TRUE(execucao.arquivoGerado);
  EXPECT_EQ(execucao.nomeArquivoSaida, "Versalto_110425_102030_PC01.txt");
  // The output folder is given relative to the machine folder, as its sibling cnv.
  EXPECT_EQ(execucao.pastaSaida, maquina.pasta.string() + "/../cnv/");
  EXPECT_EQ(execucao.caminhoSaida, execucao.pastaSaida + execucao.nomeArquivoSaida);
  std::string segundaLinha = LinhaEsperada();
  // The second line differs only in the 15-character goods value at column 104.
  segundaLinha.replace(103, 15, "000000000000050");
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / execucao.nomeArquivoSaida),
            LinhaEsperada() + "\r\n" + segundaLinha + "\r\n");
  EXPECT_EQ(ArquivosEmCnv(), std::vector<std::string>{execucao.nomeArquivoSaida});
}

// A line break or a tab in a text value (a PADRAO typed over two lines, a source field with a
// tab, a workbook cell with a line break) is laid out as a blank: each record is one line.
TEST_F(SaidaTxtTeste, CaracteresDeControleDosValoresViramBrancos) {
  struct Caso {
    IdCampo campo;
    std::string valor;
    int coluna;  // from 1
    std::string esperado;
  };
  // CR, LF, tab and NUL each become one blank ("\r\n" gives two). Bytes 0x01 and 0x1F also become
  // blanks, but 0x7F is kept. The last case covers column 569, the final one.
  const Caso casos[] = {
      {IdCampo::mvtmp_obser, "CARGA\r\nFRAGIL", 328, "CARGA  FRAGIL"},
      {IdCampo::mvtmp_obser, "um\ndois\rtres", 328, "um dois tres"},
      {IdCampo::mvtmp_placa, "ABC\t123", 126, "ABC 123"},
      {IdCampo::mvtmp_serie, std::string("A\0B", 3), 4, "A B"},
      {IdCampo::mvtmp_cod_liber_mot, "\x01\x1F\x7F", 165, "  \x7F" + B(12)},
      {IdCampo::mvtmp_taxarcfdc, "\n", 569, " "},
  };
  std::string esperado;
  for (const Caso& c : casos) {
    EstadoRegistro r = RegistroCompleto();
    r.Valor(c.campo) = c.valor;
    Processa(r);
    std::string linha = LinhaEsperada();
    linha.replace(static_cast<std::size_t>(c.coluna - 1), c.esperado.size(), c.esperado);
    esperado += linha + "\r\n";
  }
  EXPECT_EQ(execucao.registrosValidos, static_cast<int64_t>(std::size(casos)));
  saida.SalvaArquivoTxt(execucao);
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / execucao.nomeArquivoSaida), esperado);
}

TEST_F(SaidaTxtTeste, RegistroRecusadoPeloLayoutEContadoComErroENaoSomaAIS) {
  EstadoRegistro r = RegistroCompleto(5);
  // A number too long for the layout makes the record an error; the layout's problem line goes to
  // the list under its own number.
  r.Valor(IdCampo::mvtmp_numero) = "1234567";
  r.numeroDocumento = "1234567";
  Processa(r);
  EstadoRegistro semNumero = RegistroCompleto(6);
  // With no document number the record is only counted as ignored: its problem adds nothing to
  // listaErros.
  semNumero.Valor(IdCampo::mvtmp_ramo) = "AB";
  semNumero.numeroDocumento = "";
  Processa(semNumero);
  EXPECT_EQ(execucao.totalRegistros, 2);
  EXPECT_EQ(execucao.registrosValidos, 0);
  EXPECT_EQ(execucao.registrosComErro, 1);
  EXPECT_EQ(execucao.registrosIgnorados, 1);
  EXPECT_EQ(execucao.valorTotalISCentesimos, 0);
  EXPECT_EQ(saida.QuantidadeLinhas(), 0);
  ASSERT_EQ(execucao.listaErros.size(), 1u);
  EXPECT_EQ(execucao.listaErros[0],
            "Linha 5:\rDocumento 1234567 - Número do Documento - Valor fora da faixa aceita. "
            "(1234567) / (1234567)."_cp);
}

TEST_F(SaidaTxtTeste, RegistroComErroDaValidacaoNaoEMontado) {
  EstadoRegistro r = RegistroCompleto(4);
  r.erros = "Linha 4:\rDocumento 4521 - Placa do Veículo - Campo vazio."_cp;
  // Errors already set mean the layout is skipped: the list gets the validator's text unchanged
  // and no line is kept.
  r.Valor(IdCampo::mvtmp_ramo) = "A";  // would be refused too, but is never laid out
  Processa(r);
  EXPECT_EQ(execucao.listaErros, std::vector<std::string>{r.erros});
  EXPECT_EQ(saida.QuantidadeLinhas(), 0);
}

TEST_F(SaidaTxtTeste, NomeJaUsadoEsperaOSegundoSeguinte) {
  // A clock that moves one second at each reading.
  DefineRelogio([this] {
    DataHora agora = maquina.instante;
    ++maquina.instante.hora.segundo;
    return agora;
  });
  // Without the network, the name has no machine part ("Versalto_110425_102030.txt"), so it
  // clashes with the file made next.
  DefineRedePresente(false);
  std::ofstream(maquina.raiz / "cnv" / "Versalto_110425_102030.txt") << "anterior";
  Processa(RegistroCompleto());
  saida.SalvaArquivoTxt(execucao);
  // The taken name is left as it was, and the new file takes a later second of the same minute.
  EXPECT_GT(execucao.nomeArquivoSaida, "Versalto_110425_102030.txt");
  EXPECT_EQ(execucao.nomeArquivoSaida.substr(0, 20), "Versalto_110425_1020");
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / "Versalto_110425_102030.txt"),
            "anterior");
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "cnv" / execucao.nomeArquivoSaida),
            LinhaEsperada() + "\r\n");
  EXPECT_EQ(ArquivosEmCnv().size(), 2u);
}

TEST_F(SaidaTxtTeste, LinhasDescartadasNaoDeixamArquivo) {
  Processa(RegistroCompleto());
  EXPECT_EQ(ArquivosEmCnv().size(), 1u);  // the temporary file of the lines
  // Discarding removes the temporary file and empties the line count, leaving cnv as it was before
  // the run.
  saida.DescartaLinhas();
  EXPECT_TRUE(ArquivosEmCnv().empty());
  EXPECT_EQ(saida.QuantidadeLinhas(), 0);
}

TEST_F(SaidaTxtTeste, PastaDeSaidaAusenteEFalhaDeArquivo) {
  std::filesystem::remove_all(maquina.raiz / "cnv");
  // Lines go to a file in cnv as records arrive, so the first record already fails without the
  // folder and is not counted as valid.
  EXPECT_THROW(Processa(RegistroCompleto()), FalhaArquivo);
  EXPECT_EQ(execucao.registrosValidos, 0);
}

}  // namespace
}  // namespace versalto
