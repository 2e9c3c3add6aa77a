#!/usr/bin/env bash
# Opens the desktop program on the sample of exemplos/, ready to look at: the program folder
# build/exemplo/programa with the sample parametrization, and a settings store of its own
# (build/exemplo/config, so the user's own remembered settings stay as they are) that chooses
# the kind "Simples", the parametrization "Exemplo" and the sample file, as if the program had
# been closed with them.
set -euo pipefail
cd "$(dirname "$0")/.."
programa=${1:-build/bin/versalto}
pasta=build/exemplo/programa
mkdir -p "$pasta/Layouts/Simples"
cp exemplos/Exemplo.xml "$pasta/Layouts/Simples/Exemplo.xml"
cp exemplos/template_xml_outros.txt "$pasta/template_xml_outros.txt"

configuracoes=$PWD/build/exemplo/config
mkdir -p "$configuracoes/OV&E"
fonte=$PWD/exemplos/embarques_simples.txt
fonte=${fonte//\\/\\\\}
cat >"$configuracoes/OV&E/Versalto.conf" <<CONF
[General]
TipoArquivo=0
ArquivoX=Exemplo
Separador=
LinhaInicial=0
Arquivo="${fonte//\"/\\\"}"
CONF
XDG_CONFIG_HOME=$configuracoes VERSALTO_PASTA=$PWD/$pasta exec "$programa"
