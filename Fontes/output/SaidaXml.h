#pragma once

// The XML writer: per valid record one document made from the template
// P/template_xml_outros.txt, read again for every record, its placeholders replaced by the
// record's values (escaped for XML), saved at once as P/../cnv/Versalto_DDMMYY_HHNNSS_NNN.XML.
// A document never waits for a name: when its second's name is taken, it takes the next
// second's.

#include <filesystem>
#include <string>
#include <string_view>

#include "source/estado/EstadoExecucao.h"
#include "source/estado/EstadoRegistro.h"
#include "support/Plataforma.h"

namespace versalto {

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

// Versalto_DDMMYY_HHNNSS_NNN.XML
std::string NomeDocumentoXml(const DataHora& instante, int sequencia);

// The per-record step with the XML target: applies the record outcome rule; a valid record's
// document is written at once. Any failure (template unreadable, document not writable) makes
// the record one in error with the failure's message, and the run goes on.
void GeraRegistroXml(const EstadoRegistro& registro, EstadoExecucao& execucao);

}  // namespace versalto
