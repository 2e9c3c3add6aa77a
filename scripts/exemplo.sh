#!/usr/bin/env bash
# Converts the sample of exemplos/ with the given versalto-cli, in a program folder of its own
# under build/exemplo (output in build/exemplo/cnv, logs in build/exemplo/Log).
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/bin/versalto-cli}
pasta=build/exemplo/programa
mkdir -p "$pasta"
exec "$cli" --help
