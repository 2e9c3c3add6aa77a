/*
 * Turns each valid record into an XML document from the template. ValoresXml derives 40 values in
 * placeholder order, and ValorNoModelo escapes each one and converts it to the template's
 * encoding. PreencheModeloXml fills the template either in one pass over the ModeloXml pieces or
 * by replacing placeholders one after another. GeraDocumento writes the result through a writer
 * the caller gives, and keeps the run's sequence number and output file. A template that cannot be
 * read marks the record in error; a write failure becomes FalhaDocumentoXml, which stops the run.
 */
#include "output/SaidaXml.h"

#include <array>
#include <cstdio>
#include <utility>

#include "output/ArquivoNovo.h"
#include "output/SaidaTxt.h"
#include "support/Arquivos.h"
#include "support/Erros.h"
#include "support/Logs.h"
#include "support/MostraFalha.h"
#include "support/PastasPrograma.h"
#include "support/Regional.h"
#include "support/Texto.h"
#include "support/Utilitarios.h"

namespace versalto {

namespace {

// A value of blanks alone counts as empty.
bool EmBranco(std::string_view v) {
  return TrimView(v).empty();
}

// Each comma becomes a point: "12,50" gives "12.50".
std::string VirgulaParaPonto(std::string_view v) {
  std::string r(v);
  for (char& c : r) {
    if (c == ',') c = '.';
  }
  return r;
}

// Only a value that trims to "N" is emptied; any other value is kept untrimmed.
std::string VazioSeN(std::string_view v) {
  return TrimView(v) == "N" ? std::string() : std::string(v);
}

// Without a boarding date the emission date is used. With date D and hour H the result is "DTH";
// without an hour it is D alone.
std::string MomentoEmbarque(const EstadoRegistro& r) {
  const std::string& data = r.Valor(IdCampo::mvtmp_data_embarque);
  if (EmBranco(data)) return r.Valor(IdCampo::mvtmp_data_emissao);
  const std::string& hora = r.Valor(IdCampo::mvtmp_hora_embarque);
  return EmBranco(hora) ? data : data + "T" + hora;
}

std::string PercursoComplementar(const EstadoRegistro& r) {
  const std::string& tipo = r.Valor(IdCampo::mvtmp_pc_tipo_transp);
  const std::string& origem = r.Valor(IdCampo::mvtmp_pc_origem);
  const std::string& destino = r.Valor(IdCampo::mvtmp_pc_destino);
  // The three parts go together or not at all: any blank one gives an empty value.
  if (EmBranco(tipo) || EmBranco(origem) || EmBranco(destino)) return "";
  return tipo + ";" + origem + ";" + destino;
}

// The values of the 40 placeholders, in the order of kMarcadoresXml.
std::array<std::string, 40> ValoresXml(const EstadoRegistro& r) {
  // Index i here fills placeholder i of kMarcadoresXml. [TranpProprio] gets the raw value, while
  // [MeiosProprios] gets "N" when it is blank.
  auto v = [&](IdCampo id) { return r.Valor(id); };
  const std::string& proprio = v(IdCampo::mvtmp_proprio);
  return {
      TipoDocXml(v(IdCampo::mvtmp_tipo_doc)),
      v(IdCampo::mvtmp_serie),
      v(IdCampo::mvtmp_numero),
      v(IdCampo::mvtmp_data_emissao),
      v(IdCampo::mvtmp_tipo_transp),
      v(IdCampo::mvtmp_cd_mun_ini),
      v(IdCampo::mvtmp_origem),
      v(IdCampo::mvtmp_cd_mun_fim),
      v(IdCampo::mvtmp_destino),
      v(IdCampo::mvtmp_obser),
      v(IdCampo::mvtmp_tp_mercadoria),
      PlacaXml(v(IdCampo::mvtmp_placa)),
      proprio,
      v(IdCampo::mvtmp_rg_motorista),
      v(IdCampo::mvtmp_cpf_motorista),
      v(IdCampo::mvtmp_cod_liber_mot),
      v(IdCampo::mvtmp_taxarcfdc),
      v(IdCampo::mvtmp_merc_nova),
      MomentoEmbarque(r),
      v(IdCampo::mvtmp_escolta),
      v(IdCampo::mvtmp_rastreado),
      VazioSeN(v(IdCampo::mvtmp_ocd)),
      VazioSeN(v(IdCampo::mvtmp_ic)),
      VazioSeN(v(IdCampo::mvtmp_ri)),
      EmBranco(proprio) ? std::string("N") : proprio,
      RamoXml(v(IdCampo::mvtmp_ramo)),
      PercursoComplementar(r),
      v(IdCampo::mvtmp_uf_front),
      VirgulaParaPonto(v(IdCampo::mvtmp_vl_container)),
      VirgulaParaPonto(v(IdCampo::mvtmp_vl_acessorios)),
      VirgulaParaPonto(v(IdCampo::mvtmp_avarias)),
      VirgulaParaPonto(v(IdCampo::mvtmp_despesas)),
      VirgulaParaPonto(v(IdCampo::mvtmp_impostos)),
      VirgulaParaPonto(v(IdCampo::mvtmp_frete)),
      v(IdCampo::mvtmp_filial),
      CnpjXml(v(IdCampo::mvtmp_codcliente)),
      v(IdCampo::mvtmp_cd_pais_rem),
      v(IdCampo::mvtmp_cd_pais_dest),
      VirgulaParaPonto(v(IdCampo::mvtmp_valor_merc)),
      CnpjXml(v(IdCampo::mvtmp_cnpj_cli_ddr)),
  };
}

// Control characters other than tab and line breaks have no form at all in XML 1.0, not even a
// character reference, and the five bytes Windows-1252 leaves undefined are no character of the
// encoding the template declares: one such byte would make the whole document unreadable.
bool ProibidoEmXml(char c) {
  auto u = static_cast<unsigned char>(c);
  return (u < 0x20 && c != '\t' && c != '\n' && c != '\r') || !DefinidoEmCp1252(c);
}

// A value escaped and in the encoding the template declares: the values are Windows-1252 bytes.
std::string ValorNoModelo(std::string_view valor, CodificacaoModelo codificacao) {
  // Escaping comes first, so the entity references are ASCII. Conversion happens only for a UTF-8
  // template and a value with non-ASCII bytes, since an ASCII value is the same in both encodings.
  std::string escapado = EscapaXml(valor);
  return codificacao == CodificacaoModelo::Utf8 && !SoAscii(escapado) ? Cp1252ParaUtf8(escapado)
                                                                      : escapado;
}

// The last document named is the run's output file.
void RegistraDocumentosNomeados(const std::string& ultimo, EstadoExecucao& execucao) {
  // An empty name means the document waits for its batch, so the output file recorded earlier
  // stays.
  if (ultimo.empty()) return;
  execucao.pastaSaida = PastaSaidaPadrao();
  execucao.nomeArquivoSaida = ultimo;
  execucao.caminhoSaida = execucao.pastaSaida + ultimo;
}

// The per-record step; `grava(nomeador, sequencia, documento)` writes a document and returns
// the last name given ("" when the document waits for its batch).
template <typename Grava>
void GeraDocumento(const EstadoRegistro& registro, EstadoExecucao& execucao, ModeloXml& modeloXml,
                   Grava&& grava) {
  // Kept so the handler below can tell whether the record was already counted before the failure.
  int64_t totalAntes = execucao.totalRegistros;
  try {
    // The template is read before the outcome rule, so a read failure reaches the general handler
    // with the record not yet counted.
    modeloXml.Texto();
    AplicaResultadoRegistro(execucao, registro.erros, registro.numeroDocumento, [&] {
      std::string documento = PreencheModeloXml(modeloXml, registro);
      // The sequence runs from 1 to 998: 997 gives 998, and 998 gives 1, since 999 >= 999.
      execucao.sequenciaXml = execucao.sequenciaXml + 1 >= 999 ? 1 : execucao.sequenciaXml + 1;
      int sequencia = execucao.sequenciaXml;
      NomeadorArquivo nomeador = [sequencia](const DataHora& instante) {
        return NomeDocumentoXml(instante, sequencia);
      };
      std::string nomeado;
      // On a write failure the step above is undone: 5 goes back to 4, and 1 goes back to 998.
      try {
        nomeado = grava(nomeador, sequencia, documento);
      } catch (const FalhaArquivo& falha) {
        // The number goes to the next document written, a run resumed included.
        execucao.sequenciaXml = sequencia == 1 ? 998 : sequencia - 1;
        throw FalhaDocumentoXml(falha.what());
      }
      RegistraDocumentosNomeados(nomeado, execucao);
    });
  } catch (const FalhaDocumentoXml&) {
    // Caught first, so a write failure leaves the step and stops the run instead of becoming a
    // record in error.
    throw;
  } catch (const std::exception& e) {
    // The template was read before the record was counted: count it here.
    if (execucao.totalRegistros == totalAntes) ++execucao.totalRegistros;
    // The record is listed with the failure's message, and the run goes on with the next one.
    ListaRegistroComErro(execucao, MensagemDaFalha(e));
  }
}

}  // namespace

std::string TipoDocXml(std::string_view valor) {
  if (valor == "2") return "99";
  if (valor == "4") return "97";
  return "95";
}

std::string RamoXml(std::string_view valor) {
  if (valor == "56") return "RCAC";
  if (valor == "52") return "RCTAC";
  if (valor == "54") return "RCTRC";
  if (valor == "95") return "RCTAMB";
  if (valor == "96") return "TRAMB";
  return "";
}

// "ABC1234" gives "ABC-1234" and "ABC12345" gives "ABC-1234", since at most four characters follow
// the dash. "AB" gives "AB-". A value that already has a dash is kept as it is.
std::string PlacaXml(std::string_view valor) {
  if (ContemTexto(valor, "-")) return std::string(valor);
  std::string r(valor.substr(0, 3));
  r += '-';
  if (valor.size() > 3) r += valor.substr(3, 4);
  return r;
}

std::string CnpjXml(std::string_view valor) {
  // 15 characters lose the first. Shorter values get zeros in front: 12 digits get two.
  if (valor.size() == 15) return std::string(valor.substr(1));
  return PreencheEsquerda(valor, 14, "0");
}

std::string EscapaXml(std::string_view valor) {
  std::string r;
  r.reserve(valor.size());
  for (char c : valor) {
    // The entity check comes first, so & < > " ' become references rather than being tested as
    // forbidden; any other forbidden byte becomes one blank.
    std::string_view entidade = EntidadeXml(c);
    if (!entidade.empty()) {
      r += entidade;
    } else {
      r += ProibidoEmXml(c) ? ' ' : c;
    }
  }
  return r;
}

std::string PreencheModeloXml(std::string_view modelo, const EstadoRegistro& registro) {
  // Lines are normalized before the search, so placeholders are found in the CR LF text. Each
  // replacement works on the text the earlier ones left.
  std::string texto = LinhasComCrLf(modelo);
  std::array<std::string, 40> valores = ValoresXml(registro);
  const CodificacaoModelo codificacao = CodificacaoDoModelo(modelo);
  for (std::size_t i = 0; i < kMarcadoresXml.size(); ++i) {
    // An absent placeholder is skipped without escaping its value.
    if (texto.find(kMarcadoresXml[i]) == std::string::npos) continue;
    texto = SubstituiTodos(texto, kMarcadoresXml[i], ValorNoModelo(valores[i], codificacao));
  }
  // A value holding a line break makes lines of its own, each ended by CR LF.
  return LinhasComCrLf(texto);
}

std::string PreencheModeloXml(const ModeloXml& modelo, const EstadoRegistro& registro) {
  const std::string& texto = modelo.Lido();
  // Without pieces (nested brackets in the template), the one-after-the-other way is used.
  if (!modelo.Pecas()) return PreencheModeloXml(texto, registro);
  std::array<std::string, 40> valores = ValoresXml(registro);
  std::size_t tamanho = 0;
  for (std::string& v : valores) {
    // Each value is converted in place, so the pieces can append it directly.
    v = ValorNoModelo(v, modelo.Codificacao());
    // A bracket could make a placeholder with the text around it, a line break new lines: the
    // one-after-the-other way takes care of both.
    if (v.find_first_of("[]\r\n") != std::string::npos) return PreencheModeloXml(texto, registro);
    tamanho += v.size();
  }
  std::string documento;
  // Only a size hint: the literals come from the CR LF lines, which can be longer than the text
  // read.
  documento.reserve(texto.size() + tamanho);
  for (const ModeloXml::Peca& peca : *modelo.Pecas()) {
    documento.append(peca.literal);
    // The last piece has index -1 and adds only its literal.
    if (peca.marcador >= 0) documento.append(valores[static_cast<std::size_t>(peca.marcador)]);
  }
  return documento;
}

std::string NomeDocumentoXml(const DataHora& instante, int sequencia) {
  char numero[8];
  // Three digits with zeros in front: 7 gives "007", so the name ends in "_007.XML".
  std::snprintf(numero, sizeof numero, "%03d", sequencia % 1000);
  std::string nome(NomeBase);
  nome += '_';
  nome += DataDDMMAA(instante);
  nome += '_';
  nome += HoraHHNNSS(instante);
  nome += '_';
  nome += numero;
  nome += ".XML";
  return nome;
}

SerieNomes SerieDocumentosXml(EstadoExecucao& execucao) {
  // The instant and sequence of the last document live in the run state, so a later run continues
  // the same series.
  return SerieNomes{execucao.instanteUltimoXml, execucao.sequenciaUltimoXml};
}

void GeraRegistroXml(const EstadoRegistro& registro, EstadoExecucao& execucao,
                     LoteArquivosNovos& documentos, ModeloXml& modelo) {
  GeraDocumento(registro, execucao, modelo,
                [&](const NomeadorArquivo& nomeador, int sequencia, std::string_view texto) {
                  // The batch may return "" when the document waits to be named with the others.
                  return documentos.Grava(nomeador, sequencia, texto, registro.numero);
                });
}

void GeraRegistroXml(const EstadoRegistro& registro, EstadoExecucao& execucao) {
  // A new template object for each call, so the template is read again for this one record.
  ModeloXml modelo(CaminhoModeloXml(), kMarcadoresXml);
  GeraDocumento(registro, execucao, modelo,
                [&](const NomeadorArquivo& nomeador, int sequencia, std::string_view texto) {
                  return GravaArquivoNovoSemEsperar(PastaSaida(), SerieDocumentosXml(execucao),
                                                    sequencia, nomeador, texto);
                });
}

void ConcluiDocumentosXml(LoteArquivosNovos& documentos, EstadoExecucao& execucao) {
  // Nomeia names the waiting documents and returns the last name, which becomes the run's output
  // file unless it is empty.
  RegistraDocumentosNomeados(documentos.Nomeia(), execucao);
}

std::string TextoDocumentosGravados(const ArquivosNomeados& nomeados) {
  std::string texto;
  // With no documents, only the message that none was written.
  if (nomeados.quantidade == 0) {
    texto = "Nenhum documento XML foi gravado nesta conversão."_cp;
    return texto;
  }
  texto = std::string("Documentos XML gravados nesta conversão: "_cp) +
          FormataMilhar(nomeados.quantidade) + ", ";
  // One document gives its name alone. More give the range, "de" first "a" last. Either way the
  // line number of the last document's record follows, so the operator can resume from the next
  // record.
  if (nomeados.quantidade == 1) {
    texto += nomeados.primeiro + " (do registro da linha ";
  } else {
    texto += "de " + nomeados.primeiro + " a " + nomeados.ultimo;
    texto += " (o último, do registro da linha "_cp;
  }
  texto += std::to_string(nomeados.origemUltimo) + ").\r";
  texto += "Para continuar sem duplicar documentos, converta a partir do registro seguinte.";
  return texto;
}

}  // namespace versalto
