#!/usr/bin/env bash
# Makes the Debian package of a build folder (cpack -G DEB) and checks it: its files, its
# dependencies and menu entry, then, unpacked into a temporary root (dpkg -x), the installed
# versalto-cli converting with the program folder it works out for a user (no VERSALTO_PASTA;
# HOME and XDG_DATA_HOME in a temporary folder):
#   - the sample it carries, read from share/versalto/exemplos: standard text (569-character
#     lines) and XML documents (the template copied into P at the first start);
#   - the fixture tests/fixtures/saida/simples.txt, compared byte for byte with its expected file;
# and the installed versalto, started offscreen for a few seconds, writing into the same folders.
# Usage: scripts/verifica-pacote.sh [BUILD]   (default: build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}

falha() {
  echo "verifica-pacote: $*" >&2
  exit 1
}

versao=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
pacote=$build/versalto_${versao}_amd64.deb
rm -f "$pacote"
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || falha "cpack falhou: $(cat "$build/cpack.log")"
[[ -f $pacote ]] || falha "o pacote $pacote não foi gerado"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "-- $pacote"
dependencias=$(dpkg-deb -f "$pacote" Depends)
for biblioteca in libqt6widgets6 libqt6gui6 libqt6core6 libpugixml1v5 libzip4 zlib1g libc6; do
  [[ $dependencias == *"$biblioteca"* ]] || falha "Depends sem $biblioteca: $dependencias"
done
conteudo=$(dpkg-deb -c "$pacote")
for arquivo in usr/bin/versalto usr/bin/versalto-cli usr/share/applications/versalto.desktop \
  usr/share/icons/hicolor/48x48/apps/versalto.png usr/share/icons/hicolor/256x256/apps/versalto.png \
  usr/share/versalto/exemplos/template_xml_outros.txt usr/share/versalto/exemplos/Exemplo.xml \
  usr/share/versalto/exemplos/embarques_simples.txt \
  usr/share/versalto/translations/qtbase_pt_BR.qm; do
  grep -q " \./$arquivo\$" <<<"$conteudo" || falha "o pacote não traz /$arquivo"
done

raiz=$tmp/raiz
dpkg -x "$pacote" "$raiz"
desktop-file-validate "$raiz/usr/share/applications/versalto.desktop"
if ldd "$raiz/usr/bin/versalto" "$raiz/usr/bin/versalto-cli" | grep -q "not found"; then
  falha "biblioteca não encontrada: $(ldd "$raiz/usr/bin/versalto" | grep 'not found')"
fi

cli=$raiz/usr/bin/versalto-cli
exemplos=$raiz/usr/share/versalto/exemplos

# Runs the installed versalto-cli as a user whose data folder is $1 (XDG_DATA_HOME; "" leaves
# it unset, so HOME/.local/share). Exit 1 (records in error) is the sample's normal end.
converte() {
  local xdg=$1
  shift
  local ambiente=(-u VERSALTO_PASTA -u XDG_DATA_HOME HOME="$tmp/casa"
    VERSALTO_RELOGIO=2024-03-25T14:30:05)
  [[ -z $xdg ]] || ambiente+=(XDG_DATA_HOME="$xdg")
  local status=0
  env "${ambiente[@]}" "$cli" converter "$@" >"$tmp/saida.txt" 2>&1 || status=$?
  [[ $status -le 1 ]] || falha "versalto-cli converter $* saiu com $status: $(cat "$tmp/saida.txt")"
}

echo "-- o exemplo, com XDG_DATA_HOME"
usuario=$tmp/dados/OV\&E/Versalto
converte "$tmp/dados" --tipo simples --parametrizacao "$exemplos/Exemplo.xml" \
  --arquivo "$exemplos/embarques_simples.txt"
cmp "$usuario/programa/template_xml_outros.txt" exemplos/template_xml_outros.txt ||
  falha "o modelo XML não foi copiado para P"
for pasta in programa/Log programa/Layouts/Simples Log cnv; do
  [[ -d $usuario/$pasta ]] || falha "a primeira partida não criou $usuario/$pasta"
done
shopt -s nullglob
textos=("$usuario"/cnv/*.txt)
[[ ${#textos[@]} -eq 1 ]] || falha "esperado um arquivo de texto em $usuario/cnv: ${textos[*]}"
if LC_ALL=C awk '{ sub(/\r$/, ""); if (length($0) != 569) exit 1 }' "${textos[0]}" &&
  [[ -s ${textos[0]} ]]; then
  echo "   $(wc -l <"${textos[0]}") linhas de 569 caracteres em ${textos[0]#"$tmp"/}"
else
  falha "${textos[0]} tem linhas fora das 569 posições"
fi
converte "$tmp/dados" --tipo simples --parametrizacao "$exemplos/Exemplo.xml" \
  --arquivo "$exemplos/embarques_simples.txt" --saida xml
documentos=("$usuario"/cnv/*.XML)
[[ ${#documentos[@]} -gt 0 ]] || falha "nenhum documento XML em $usuario/cnv"
echo "   ${#documentos[@]} documentos XML"
for arquivo in embarques_simples.txt Exemplo.xml template_xml_outros.txt; do
  cmp -s "$exemplos/$arquivo" "exemplos/$arquivo" || falha "o exemplo instalado $arquivo mudou"
done

echo "-- a fixture de texto, só com HOME (~/.local/share)"
usuario=$tmp/casa/.local/share/OV\&E/Versalto
mkdir -p "$usuario/programa/Layouts/Simples"
cp tests/fixtures/saida/Simples.xml "$usuario/programa/Layouts/Simples/Teste.xml"
converte "" --tipo simples --parametrizacao Teste --arquivo tests/fixtures/saida/simples.txt
textos=("$usuario"/cnv/*.txt)
[[ ${#textos[@]} -eq 1 ]] || falha "esperado um arquivo de texto em $usuario/cnv: ${textos[*]}"
cmp "${textos[0]}" tests/fixtures/saida/simples_esperado.txt
echo "   igual a tests/fixtures/saida/simples_esperado.txt"
echo "-- o programa de janelas (offscreen, por 5 s) na mesma pasta do usuário"
mkdir -p "$tmp/temporarios"
status=0
env -u VERSALTO_PASTA -u XDG_DATA_HOME HOME="$tmp/casa" XDG_CONFIG_HOME="$tmp/config" \
  TMPDIR="$tmp/temporarios" QT_QPA_PLATFORM=offscreen timeout 5 "$raiz/usr/bin/versalto" \
  >"$tmp/janelas.txt" 2>&1 || status=$?
[[ $status -eq 124 ]] || falha "versalto terminou com $status: $(cat "$tmp/janelas.txt")"
for arquivo in Img/dialog_speaker.bmp programa/Temp.xml; do
  [[ -f $usuario/$arquivo ]] || falha "versalto não gravou $usuario/$arquivo"
done
echo "-- pacote verificado"
