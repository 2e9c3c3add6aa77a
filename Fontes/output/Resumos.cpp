#include "output/Resumos.h"

#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto {

namespace {

constexpr std::string_view kExplicacaoIgnorados =
    "Registros são ignorados por não ser possível identificar o campo Número do Documento."_cp;

std::string N(int64_t valor) {
  return FormataMilhar(valor);
}

// The IGNORADOS line and the explanation of the run summaries, when records were ignored.
std::string Ignorados(const EstadoExecucao& e) {
  if (e.registrosIgnorados <= 0) return "";
  return "\rQtdade de registros IGNORADOS: " + N(e.registrosIgnorados) + "." + "\r\r" +
         std::string(kExplicacaoIgnorados) + "\r";
}

// The opening of a summary: an interrupted run converted only the records read before the
// interruption, and must not read as a finished one.
std::string Abertura(const EstadoExecucao& e, std::string_view concluida,
                     std::string_view interrompida) {
  if (!e.processamentoInterrompido) return std::string(concluida);
  return std::string("Conversão INTERROMPIDA pelo usuário.\r"_cp) + std::string(interrompida);
}

}  // namespace

std::string ResumoA(const EstadoExecucao& e) {
  return "Total de registros : " + N(e.totalRegistros) + ".\r" +
         std::string("Registros Válidos  : "_cp) + N(e.registrosValidos) + ".\r" +
         "Registros IGNORADOS: " + N(e.registrosIgnorados) + ".\r" +
         "Registros com ERRO : " + N(e.registrosComErro) + ".\r" + "\r" + "\r" +
         std::string(kExplicacaoIgnorados) + "\r" + "\r" +
         std::string("Deseja gerar conversor para os registros válidos?"_cp);
}

std::string ResumoB(const EstadoExecucao& e) {
  return "Total de registros : " + N(e.totalRegistros) + ".\r" +
         "Registros IGNORADOS: " + N(e.registrosIgnorados) + ".\r" + "\r" + "\r" +
         std::string(kExplicacaoIgnorados) + "\r" + "\r" +
         std::string("Conversão não foi realizada para este arquivo."_cp);
}

std::string ResumoXml(const EstadoExecucao& e) {
  // Assigned, not initialized: clang 14 crashes on a _cp literal in a local's initializer.
  std::string r;
  r = Abertura(e, "Conversão Finalizada."_cp,
               "Somente os registros lidos antes da interrupção foram convertidos."_cp) +
      "\r\rTotal de registros...........: " + N(e.totalRegistros) + "." + "\r" +
      "Qtdade de doctos gerados.....: " + N(e.registrosValidos) + ".";
  if (e.registrosComErro > 0) {
    r += "\rQtdade de registros com ERRO.: " + N(e.registrosComErro) + ".";
  }
  return r + Ignorados(e);
}

std::string ResumoPadrao(const EstadoExecucao& e) {
  return Abertura(e, "Conversão realizada com SUCESSO."_cp,
                  "O arquivo gerado contém somente os registros lidos antes da interrupção."_cp) +
         "\r\rValor total da IS............: " + FormataMilharDuasCasas(e.ValorTotalIS()) + "." +
         "\r" + "Qtdade de doctos gerados.....: " + N(e.registrosValidos) + "." + Ignorados(e) +
         "\r" + "Gerado o arquivo:" + "\r" + e.pastaSaida + "\r" + e.nomeArquivoSaida;
}

}  // namespace versalto
