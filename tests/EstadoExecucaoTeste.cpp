/*
 * Tests how a record's error text and document number classify it as valid, with error or ignored,
 * and how AplicaResultadoRegistro updates the counters and the error list in EstadoExecucao and
 * calls the writer. It also checks that IniciaExecucao zeroes the run but keeps sequenciaXml.
 */
#include "source/estado/EstadoExecucao.h"

#include <gtest/gtest.h>

#include "support/Erros.h"

namespace versalto {
namespace {

TEST(ResultadoRegistro, ClassificaPelaTextoDeErroEPeloNumero) {
  struct Caso {
    const char* erros;
    const char* numero;
    ResultadoRegistro esperado;
  };
  // No error text means valid. With errors, a number that is empty, not all digits or too large,
  // such as 3000000000, makes the record ignored rather than counted as an error.
  for (auto c : {Caso{"", "", ResultadoRegistro::Valido},
                 Caso{"Linha 1:\rx", "123", ResultadoRegistro::ComErro},
                 Caso{"Linha 1:\rx", "", ResultadoRegistro::Ignorado},
                 Caso{"Linha 1:\rx", "12A", ResultadoRegistro::Ignorado},
                 Caso{"Linha 1:\rx", "3000000000", ResultadoRegistro::Ignorado}}) {
    EXPECT_EQ(ClassificaRegistro(c.erros, c.numero), c.esperado) << c.erros << "|" << c.numero;
  }
}

TEST(ResultadoRegistro, DoisRegistrosComErroDaoTresEntradas) {
  EstadoExecucao e;
  int escritos = 0;
  auto escreve = [&] { ++escritos; };
  // The writer runs once, for the one valid record. The two error records give three list entries,
  // with an empty one between them, and the ignored record counts without an error entry of its
  // own.
  AplicaResultadoRegistro(e, "Linha 1:\ra", "1", escreve);
  AplicaResultadoRegistro(e, "", "2", escreve);
  AplicaResultadoRegistro(e, "Linha 3:\rb", "", escreve);
  AplicaResultadoRegistro(e, "Linha 4:\rc", "4", escreve);
  EXPECT_EQ(e.totalRegistros, 4);
  EXPECT_EQ(e.registrosValidos, 1);
  EXPECT_EQ(e.registrosIgnorados, 1);
  EXPECT_EQ(e.registrosComErro, 2);
  EXPECT_EQ(escritos, 1);
  EXPECT_EQ(e.listaErros, (std::vector<std::string>{"Linha 1:\ra", "", "Linha 4:\rc"}));
}

TEST(ResultadoRegistro, FalhaAoEscreverNaoContaComoValido) {
  EstadoExecucao e;
  // The record is counted in the total before writing, but a writer that throws leaves
  // registrosValidos at zero.
  EXPECT_THROW(AplicaResultadoRegistro(e, "", "1", [] { throw FalhaArquivo("disco cheio"); }),
               FalhaArquivo);
  EXPECT_EQ(e.totalRegistros, 1);
  EXPECT_EQ(e.registrosValidos, 0);
}

TEST(EstadoExecucao, IniciaZeraMenosASequencia) {
  EstadoExecucao e;
  e.totalRegistros = 3;
  e.sequenciaXml = 7;
  e.valorTotalISCentesimos = 10;
  e.listaErros = {"x"};
  e.IniciaExecucao();
  EXPECT_EQ(e.totalRegistros, 0);
  EXPECT_EQ(e.valorTotalISCentesimos, 0);
  EXPECT_TRUE(e.listaErros.empty());
  EXPECT_EQ(e.sequenciaXml, 7);
}

}  // namespace
}  // namespace versalto
