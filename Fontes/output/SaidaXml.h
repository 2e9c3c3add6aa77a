#pragma once

// The XML writer: per valid record one document made from the template
// P/template_xml_outros.txt, as it is when the record is written (ModeloXml), its placeholders
// replaced by the record's values (escaped for XML), saved at once and named, with the documents
// written with it, as P/../cnv/Versalto_DDMMYY_HHNNSS_NNN.XML. A document never waits for a name:
// when its second's names are taken, it takes the next second's.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "output/ArquivoNovo.h"
#include "output/ModeloXml.h"
#include "source/estado/EstadoExecucao.h"
#include "source/estado/EstadoRegistro.h"
#include "support/Erros.h"
#include "support/Plataforma.h"

namespace versalto {

// The placeholders of the template, in the order they are replaced.
inline constexpr std::array<std::string_view, 40> kMarcadoresXml = {
    "[TpDoc]",
    "[Serie]",
    "[Numero]",
    "[DtEmiss]",
    "[tpTRansp]",
    "[cdMunIni]",
    "[UfIni]",
    "[cdMunFim]",
    "[UfFim]",
    "[Obs]",
    "[MercEsp]",
    "[PlacaVeic]",
    "[TranpProprio]",
    "[RgMotorista]",
    "[CpfMotorista]",
    "[CodMotorista]",
    "[txRCFDC]",
    "[MercNova]",
    "[dtEmb]",
    "[Escolta]",
    "[Rastreado]",
    "[OCD]",
    "[IC]",
    "[RI]",
    "[MeiosProprios]",
    "[Ramo]",
    "[PercCompl]",
    "[UFFONTEIRA]",
    "[ValorContainer]",
    "[ValorAcessorio]",
    "[ValorAvarias]",
    "[ValorDespesas]",
    "[Impostos]",
    "[Frete]",
    "[Filial]",
    "[CnpjEmis]",
    "[PaisRem]",
    "[PaisDest]",
    "[valorCarga]",
    "[RespSeg]",
};

// Document type code of mvtmp_tipo_doc: "99" for "2", "97" for "4", "95" otherwise.
std::string TipoDocXml(std::string_view valor);
// Line-of-business code of mvtmp_ramo; empty for a ramo without one.
std::string RamoXml(std::string_view valor);
// The plate with its "-": ABC1234 gives ABC-1234.
std::string PlacaXml(std::string_view valor);
// A tax number of 14 digits: 15 characters lose the first, others get zeros in front (and are
// cut to 14).
std::string CnpjXml(std::string_view valor);
// & < > " ' as entity references; control characters XML cannot hold and the five bytes
// Windows-1252 leaves undefined become blanks.
std::string EscapaXml(std::string_view valor);

// The template's text with the 40 placeholders replaced in their order (each value escaped),
// as lines ended by CR LF.
std::string PreencheModeloXml(std::string_view modelo, const EstadoRegistro& registro);
// The same document from the run's template as its last Texto() read it, in one pass over its
// pieces when the template and the values allow it (ModeloXml::Pecas).
std::string PreencheModeloXml(const ModeloXml& modelo, const EstadoRegistro& registro);

// Versalto_DDMMYY_HHNNSS_NNN.XML
std::string NomeDocumentoXml(const DataHora& instante, int sequencia);

// The series the documents' names belong to, kept in the run state from run to run: the names
// never wait, and sort in the order the documents were written (after 998 the sequence's 1 goes
// to the next second). A batch of the documents is LoteArquivosNovos(PastaSaida(), this).
SerieNomes SerieDocumentosXml(EstadoExecucao& execucao);

// A document that could not be written or named (a full disk, a folder gone or read-only): the
// run stops there, since every document after it would fail the same way. The message says why
// and names the document as it would have been named.
class FalhaDocumentoXml : public FalhaArquivo {
 public:
  using FalhaArquivo::FalhaArquivo;
};

// The per-record step with the XML target: applies the record outcome rule; a valid record's
// document is written at once, and named with its batch (LoteArquivosNovos). A template that
// cannot be read makes the record one in error with the failure's message, and the run goes on;
// a document that cannot be written throws FalhaDocumentoXml.
void GeraRegistroXml(const EstadoRegistro& registro, EstadoExecucao& execucao,
                     LoteArquivosNovos& documentos, ModeloXml& modelo);
// The same for one record alone: its document is named at once.
void GeraRegistroXml(const EstadoRegistro& registro, EstadoExecucao& execucao);
// The end of an XML run (also an interrupted or failed one): the documents not yet named get
// their names.
void ConcluiDocumentosXml(LoteArquivosNovos& documentos, EstadoExecucao& execucao);

// What a run that stopped has published, for the operator to go on from there without
// duplicates: how many documents, the first and the last name, and the record of the last
// one (or that none was).
std::string TextoDocumentosGravados(const ArquivosNomeados& nomeados);

}  // namespace versalto
