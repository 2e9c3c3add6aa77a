#!/usr/bin/env bash
# Converts the sample of exemplos/ with the given versalto-cli, in a program folder of its own
# under build/exemplo (P = build/exemplo/programa; output in build/exemplo/cnv, logs in
# build/exemplo/Log and P/Log). The run has records in error on purpose: exit status 1 is its
# normal end.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/bin/versalto-cli}
pasta=build/exemplo/programa
mkdir -p "$pasta/Layouts/Simples"
cp exemplos/Exemplo.xml "$pasta/Layouts/Simples/Exemplo.xml"
cp exemplos/template_xml_outros.txt "$pasta/template_xml_outros.txt"
status=0
"$cli" converter --tipo simples --parametrizacao Exemplo --arquivo exemplos/embarques_simples.txt \
  --pasta-programa "$pasta" || status=$?
if [[ $status -gt 1 ]]; then exit "$status"; fi
echo
echo "Arquivos gerados em build/exemplo/cnv:"
ls -1 build/exemplo/cnv
