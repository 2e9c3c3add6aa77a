#include "source/xls/GlobaisBiff.h"

#include <string>

#include "source/xls/RegistrosBiff.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

namespace {

class LeitorGlobais {
 public:
  LeitorGlobais(std::span<const uint8_t> fluxo, Planilha& planilha)
      : leitor_(fluxo, 0), planilha_(planilha) {}

  GlobaisBiff Le() {
    LeInicio();
    RegistroBiff r;
    while (leitor_.Proximo(r)) {
      if (r.tipo == biff::kEof) break;
      Trata(r);
    }
    g_.classeDoXf = estilos_.Resolve();
    return std::move(g_);
  }

 private:
  void LeInicio() {
    RegistroBiff r;
    if (!leitor_.Proximo(r) || r.tipo != biff::kBof || r.dados.size() < 4) {
      throw FalhaFormato(
          std::string("a pasta de trabalho não está no formato do Excel 5.0 a 2003."_cp));
    }
    uint16_t versao = static_cast<uint16_t>(r.dados[0] | (r.dados[1] << 8));
    g_.biff8 = versao != 0x0500;
  }

  void Trata(const RegistroBiff& r) {
    CursorBiff c(r.dados);
    switch (r.tipo) {
      case biff::kSenha:
        throw FalhaFormato(std::string("a pasta de trabalho está protegida por senha."_cp));
      case biff::kPaginaCodigo:
        g_.pagina = ConversorPaginaCodigo(c.Le16());
        break;
      case biff::kDataMode:
        g_.sistema1904 = c.Le16() == 1;
        break;
      case biff::kFormat:
        LeFormato(c);
        break;
      case biff::kXf:
        c.Le16();  // font
        estilos_.AcrescentaEstilo(c.Le16());
        break;
      case biff::kPlanilha:
        g_.inicioDasPlanilhas.push_back(c.Le32());
        break;
      case biff::kSst:
        c.JuntaContinuacoes(leitor_);
        LeTextosCompartilhados(c);
        break;
      default:
        break;
    }
  }

  // A number format only chooses how its cells' numbers are shown: one that cannot be read (a
  // string longer than its record, as some writers leave it) is skipped, and its cells take the
  // general form, rather than the whole workbook being refused.
  void LeFormato(CursorBiff& c) {
    uint16_t id = 0;
    std::string codigo;
    try {
      id = c.Le16();
      if (g_.biff8) {
        c.LeTextoUnicode(codigo);
      } else {
        c.LeTexto8Bits(codigo, true, g_.pagina);
      }
    } catch (const FalhaFormato&) {
      return;
    }
    estilos_.DeclaraFormato(id, codigo);
  }

  void LeTextosCompartilhados(CursorBiff& c) {
    c.Le32();  // how many times strings are used
    uint32_t quantidade = c.Le32();
    std::string texto;
    // The count is the file's word: strings are read while the records hold them.
    for (uint32_t i = 0; i < quantidade && !c.NoFim(); ++i) {
      texto.clear();
      c.LeTextoUnicodeRico(texto);
      g_.textosCompartilhados.push_back(planilha_.GuardaTexto(texto));
    }
  }

  LeitorRegistros leitor_;
  Planilha& planilha_;
  GlobaisBiff g_;
  ClassesDosEstilos estilos_;
};

}  // namespace

GlobaisBiff LeGlobais(std::span<const uint8_t> fluxo, Planilha& planilha) {
  return LeitorGlobais(fluxo, planilha).Le();
}

}  // namespace versalto
