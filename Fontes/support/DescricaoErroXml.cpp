/*
 * Maps each pugixml parse status to a Portuguese reason for the operator. Literals with _cp get
 * the project's conversion. The four without it are plain ASCII, which reads the same either way.
 */
#include "support/DescricaoErroXml.h"

#include "support/Texto.h"

namespace versalto {

std::string_view DescricaoErroXml(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_no_document_element:
      return "o arquivo está vazio ou não tem nenhum elemento"_cp;
    case pugi::status_bad_pi:
      return "declaração ou instrução de processamento malformada"_cp;
    case pugi::status_bad_comment:
      return "comentário malformado"_cp;
    case pugi::status_bad_cdata:
      return "seção CDATA malformada"_cp;
    case pugi::status_bad_doctype:
      return "declaração de tipo de documento malformada"_cp;
    case pugi::status_bad_pcdata:
      return "texto malformado";
    case pugi::status_bad_start_element:
      return "marca de abertura malformada";
    case pugi::status_bad_attribute:
      return "atributo malformado";
    case pugi::status_bad_end_element:
      return "marca de fechamento malformada";
    case pugi::status_end_element_mismatch:
      return "marca de fechamento diferente da marca aberta"_cp;
    case pugi::status_out_of_memory:
      return "memória insuficiente"_cp;
    // Any status not named above, status_ok included, gets this generic text.
    default:
      return "marcação não reconhecida"_cp;
  }
}

}  // namespace versalto
