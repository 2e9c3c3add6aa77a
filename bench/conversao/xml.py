#!/usr/bin/env python3
"""An XML run, side by side with its floor: versalto-cli converter --saida xml on the benchmark's
"Simples" source (every valid record becomes one document made from a template holding the 40
placeholders), and bench/medida/piso_documentos.c, which reads the same source and writes as many
documents of the same size the cheapest way versalto's guarantees allow (each written in one call
under a hidden name; per batch of 1,000 one flush of the file system, the renames, the folder
flushed). With --antes BINARY, an older versalto-cli runs in the same rounds, for a before/after.

Usage: xml.py [--registros N] [--repeticoes R] [--antes CLI] [--build build-bench]"""

import shutil
import sys
from pathlib import Path

AQUI = Path(__file__).resolve().parent
sys.path.insert(0, str(AQUI.parent / "medida"))
import medicao  # noqa: E402
from medicao import Ferramenta, milhar  # noqa: E402
from compara import fonte  # noqa: E402

MARCADORES = ("TpDoc Serie Numero DtEmiss tpTRansp cdMunIni UfIni cdMunFim UfFim Obs MercEsp "
              "PlacaVeic TranpProprio RgMotorista CpfMotorista CodMotorista txRCFDC MercNova dtEmb "
              "Escolta Rastreado OCD IC RI MeiosProprios Ramo PercCompl UFFONTEIRA ValorContainer "
              "ValorAcessorio ValorAvarias ValorDespesas Impostos Frete Filial CnpjEmis PaisRem "
              "PaisDest valorCarga RespSeg").split()


def modelo():
    linhas = ['<?xml version="1.0" encoding="windows-1252"?>', "<declaracao>"]
    linhas += [f"  <{m}>[{m}]</{m}>" for m in MARCADORES]
    linhas.append("</declaracao>")
    return "\n".join(linhas) + "\n"


def execucao_xml(nome, cli, raiz, caminho, parametrizacao):
    pasta = raiz / "prog"

    def prepara():
        shutil.rmtree(raiz, ignore_errors=True)
        (pasta / "Layouts" / "Simples").mkdir(parents=True)
        shutil.copy(parametrizacao, pasta / "Layouts" / "Simples" / "Bench.xml")
        (pasta / "template_xml_outros.txt").write_text(modelo(), encoding="cp1252")

    comando = [cli, "converter", "--tipo", "simples", "--parametrizacao", "Bench", "--arquivo",
               caminho, "--saida", "xml", "--pasta-programa", pasta]
    return Ferramenta(nome, comando, antes=prepara, aceitos=(0, 1))


def main():
    a, build, dados = medicao.argumentos_conversao(20_000)
    cli, mede, piso = (build / "bin" / p for p in ("versalto-cli", "mede", "piso_documentos"))
    caminho, parametrizacao = fonte(cli, dados, a.registros)

    versalto = execucao_xml("versalto-cli --saida xml", cli, dados / "xml", caminho,
                            parametrizacao)
    versalto.antes()
    aquecimento = medicao.mede(mede, versalto.comando)
    if aquecimento.status not in versalto.aceitos:
        sys.exit(f"versalto-cli terminou com {aquecimento.status}")
    documentos = list((dados / "xml" / "cnv").glob("*.XML"))
    if not documentos:
        sys.exit("versalto-cli não escreveu documentos")
    tamanho = round(sum(d.stat().st_size for d in documentos) / len(documentos))

    pastaPiso = dados / "xml-piso"

    def preparaPiso():
        shutil.rmtree(pastaPiso, ignore_errors=True)
        pastaPiso.mkdir(parents=True)

    chao = Ferramenta("piso (C, um documento por chamada)",
                      [piso, caminho, pastaPiso, len(documentos), tamanho], antes=preparaPiso)
    ferramentas = [versalto, chao]
    if a.antes:
        ferramentas.append(execucao_xml("versalto-cli anterior", a.antes, dados / "xml-antes",
                                        caminho, parametrizacao))
    medicao.rodadas(mede, ferramentas, a.repeticoes)
    for pasta in ("xml", "xml-antes", "xml-piso"):
        shutil.rmtree(dados / pasta, ignore_errors=True)

    print(f"Arquivo Simples: {milhar(a.registros)} registros; {milhar(len(documentos))} documentos "
          f"XML de {milhar(tamanho)} bytes; {a.repeticoes} rodadas alternadas\n")
    print(medicao.tabela(ferramentas, ("documentos", len(documentos))))
    print()
    for outra in ferramentas[1:]:
        print(medicao.linha_razoes(versalto, outra, f"versalto / {outra.nome}"))


if __name__ == "__main__":
    main()
