#!/usr/bin/env python3
"""Draws the message dialog's artwork with nothing beyond Python itself: the 19 pictures
dialog_*.bmp (128 x 128, 24-bit, on the dialog's gray) and the two button glyphs (PNG with
transparency). Every shape is a signed distance field, so edges are smooth at any size.

Also the program's icon, versalto-<n>.png at the sizes of the icon theme (n x n, transparent).

Usage: scripts/desenha_imagens.py [FOLDER]   (default: Fontes/support/Img beside this script)
       scripts/desenha_imagens.py --icone [FOLDER]   (default: pacote/icones)"""

import math
import struct
import sys
import zlib
from pathlib import Path

CINZA_DIALOGO = (128, 128, 128)  # the dialog's built-in background, clGray


# ---- Canvas ------------------------------------------------------------------------------------


class Tela:
    """RGBA floats (0..1), painted in order with the "over" rule."""

    def __init__(self, largura, altura, fundo=None):
        self.largura, self.altura = largura, altura
        cor = (0.0, 0.0, 0.0, 0.0) if fundo is None else tuple(c / 255 for c in fundo) + (1.0,)
        self.px = [list(cor) for _ in range(largura * altura)]

    def pinta(self, distancia, cor, caixa=None, opacidade=1.0):
        """Fills the shape whose signed distance (pixels, negative inside) is `distancia`.
        `cor` is an (r, g, b) tuple or a function of (x, y) giving one."""
        x0, y0, x1, y1 = caixa or (0, 0, self.largura, self.altura)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.largura, int(math.ceil(x1))), min(self.altura, int(math.ceil(y1)))
        for y in range(y0, y1):
            for x in range(x0, x1):
                cx, cy = x + 0.5, y + 0.5
                a = min(1.0, max(0.0, 0.5 - distancia(cx, cy))) * opacidade
                if a > 0:
                    self._sobre(x, y, cor(cx, cy) if callable(cor) else cor, a)

    def sombra(self, distancia, caixa, dx=3, dy=4, desfoque=5.0, opacidade=0.35):
        """A soft shadow of the shape, moved by (dx, dy)."""
        x0, y0, x1, y1 = caixa
        caixa = (x0 + dx - desfoque, y0 + dy - desfoque, x1 + dx + desfoque, y1 + dy + desfoque)
        for y in range(max(0, int(caixa[1])), min(self.altura, int(math.ceil(caixa[3])))):
            for x in range(max(0, int(caixa[0])), min(self.largura, int(math.ceil(caixa[2])))):
                d = distancia(x + 0.5 - dx, y + 0.5 - dy)
                a = min(1.0, max(0.0, (desfoque - d) / (2 * desfoque))) * opacidade
                if a > 0:
                    self._sobre(x, y, (0, 0, 0), a)

    def _sobre(self, x, y, cor, a):
        p = self.px[y * self.largura + x]
        fora = a + p[3] * (1 - a)
        for i in range(3):
            p[i] = (cor[i] / 255 * a + p[i] * p[3] * (1 - a)) / fora
        p[3] = fora

    def bytes_rgba(self, y):
        linha = bytearray()
        for p in self.px[y * self.largura:(y + 1) * self.largura]:
            linha += bytes(round(max(0.0, min(1.0, c)) * 255) for c in p)
        return linha


def grava_bmp(tela, caminho):
    """24-bit BMP, rows bottom-up, each padded to 4 bytes."""
    passo = (tela.largura * 3 + 3) & ~3
    dados = bytearray()
    for y in reversed(range(tela.altura)):
        rgba = tela.bytes_rgba(y)
        linha = bytearray()
        for i in range(0, len(rgba), 4):
            linha += bytes((rgba[i + 2], rgba[i + 1], rgba[i]))
        dados += linha + bytes(passo - len(linha))
    cabecalho = struct.pack("<2sIHHI", b"BM", 54 + len(dados), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, tela.largura, tela.altura, 1, 24, 0, len(dados),
                       3780, 3780, 0, 0)
    Path(caminho).write_bytes(cabecalho + info + dados)


def grava_png(tela, caminho):
    def bloco(tipo, dados):
        return (struct.pack(">I", len(dados)) + tipo + dados +
                struct.pack(">I", zlib.crc32(tipo + dados) & 0xFFFFFFFF))

    cru = b"".join(b"\0" + bytes(tela.bytes_rgba(y)) for y in range(tela.altura))
    ihdr = struct.pack(">IIBBBBB", tela.largura, tela.altura, 8, 6, 0, 0, 0)
    Path(caminho).write_bytes(b"\x89PNG\r\n\x1a\n" + bloco(b"IHDR", ihdr) +
                              bloco(b"IDAT", zlib.compress(cru, 9)) + bloco(b"IEND", b""))


# ---- Shapes (signed distances) -----------------------------------------------------------------


def circulo(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def elipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def anel(cx, cy, r, espessura):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - espessura / 2


def caixa(cx, cy, meia_largura, meia_altura, raio=0.0, angulo=0.0):
    """A rectangle with rounded corners, turned by `angulo` degrees around its centre."""
    c, s = math.cos(math.radians(angulo)), math.sin(math.radians(angulo))

    def d(x, y):
        x, y = x - cx, y - cy
        x, y = c * x + s * y, -s * x + c * y
        qx = abs(x) - meia_largura + raio
        qy = abs(y) - meia_altura + raio
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - raio

    return d


def traco(pontos, espessura):
    """A stroke with round ends through the points."""
    segmentos = list(zip(pontos, pontos[1:]))

    def d(x, y):
        melhor = float("inf")
        for (ax, ay), (bx, by) in segmentos:
            px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
            h = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            melhor = min(melhor, math.hypot(px - vx * h, py - vy * h))
        return melhor - espessura / 2

    return d


def poligono(pontos, arredonda=0.0):
    """Any simple polygon (even-odd sign), its corners rounded by `arredonda`."""

    def d(x, y):
        melhor = float("inf")
        dentro = False
        for i, (ax, ay) in enumerate(pontos):
            bx, by = pontos[i - 1]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            h = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            melhor = min(melhor, math.hypot(px - vx * h, py - vy * h))
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                dentro = not dentro
        return (-melhor if dentro else melhor) - arredonda

    return d


def arco(cx, cy, r, de, ate, espessura):
    """A stroke along the circle from angle `de` to `ate` (degrees, clockwise on screen)."""
    pontas = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
              for a in (de, ate)]

    def d(x, y):
        a = math.degrees(math.atan2(y - cy, x - cx))
        while a < de:
            a += 360
        if a <= ate:
            return abs(math.hypot(x - cx, y - cy) - r) - espessura / 2
        return min(math.hypot(x - px, y - py) for px, py in pontas) - espessura / 2

    return d


def uniao(*formas):
    return lambda x, y: min(f(x, y) for f in formas)


def menos(forma, buraco):
    return lambda x, y: max(forma(x, y), -buraco(x, y))


def intersecao(*formas):
    return lambda x, y: max(f(x, y) for f in formas)


def movida(forma, dx, dy):
    return lambda x, y: forma(x - dx, y - dy)


def degrade(cima, baixo, y0, y1):
    """Colour going from `cima` at y0 to `baixo` at y1."""

    def cor(_x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(a + (b - a) * t for a, b in zip(cima, baixo))

    return cor


def hexa(texto):
    return tuple(int(texto[i:i + 2], 16) for i in (1, 3, 5))


BRANCO = (255, 255, 255)
ESCURO = (40, 40, 46)
TODA = (0, 0, 128, 128)


def disco(t, cor_cima, cor_baixo, r=50):
    forma = circulo(64, 64, r)
    t.sombra(forma, (64 - r, 64 - r, 64 + r, 64 + r))
    t.pinta(anel(64, 64, r - 1, 2.5), (60, 60, 66), TODA, 0.55)
    t.pinta(forma, degrade(hexa(cor_cima), hexa(cor_baixo), 14, 114), TODA)
    # A soft light on the upper half.
    t.pinta(elipse(64, 44, r * 0.72, r * 0.42), BRANCO, TODA, 0.18)


# ---- The pictures ------------------------------------------------------------------------------


def informacao(t):  # dialog_speaker: information and validation messages
    disco(t, "#5b9bf0", "#1f5cb8")
    t.pinta(circulo(64, 37, 8.5), BRANCO, TODA)
    t.pinta(caixa(64, 76, 7.5, 23, 3), BRANCO, TODA)


def confirma(t):
    disco(t, "#66c766", "#2a8a2a")
    t.pinta(traco([(40, 65), (57, 82), (89, 46)], 13), BRANCO, TODA)


def erro(t):
    disco(t, "#ee5a52", "#b01e18")
    t.pinta(traco([(45, 45), (83, 83)], 14), BRANCO, TODA)
    t.pinta(traco([(83, 45), (45, 83)], 14), BRANCO, TODA)


def lista_verificacao(t):
    prancheta = caixa(64, 68, 38, 52, 6)
    t.sombra(prancheta, (26, 16, 102, 120))
    t.pinta(prancheta, degrade(hexa("#b8834a"), hexa("#8a5a28"), 16, 120), TODA)
    t.pinta(caixa(64, 72, 30, 42, 2), (250, 250, 246), TODA)
    t.pinta(caixa(64, 21, 17, 8, 3), (70, 70, 78), TODA)
    t.pinta(caixa(64, 21, 14, 5.5, 2), (190, 192, 198), TODA)
    for y in (48, 72, 96):
        t.pinta(traco([(36, y), (40, y + 4), (47, y - 5)], 3.6), (40, 150, 40), TODA)
        t.pinta(traco([(54, y), (86, y)], 3.2), (150, 150, 160), TODA)


def nota(t):
    folha = poligono([(22, 20), (106, 20), (106, 84), (84, 108), (22, 108)], 1)
    t.sombra(folha, (22, 20, 106, 108))
    t.pinta(folha, degrade(hexa("#fff07a"), hexa("#f2d23c"), 20, 108), TODA)
    t.pinta(poligono([(106, 84), (84, 84), (84, 108)], 0.5), (214, 178, 44), TODA)
    for y, fim in ((40, 92), (55, 92), (70, 92), (85, 74)):
        t.pinta(traco([(34, y), (fim, y)], 3), (120, 110, 60), TODA)


def impressora(t):
    t.pinta(caixa(64, 40, 28, 22, 2), (252, 252, 252), TODA)
    corpo = caixa(64, 72, 48, 21, 7)
    t.sombra(corpo, (16, 51, 112, 93))
    t.pinta(corpo, degrade(hexa("#7a7a88"), hexa("#44444e"), 51, 93), TODA)
    t.pinta(caixa(64, 86, 36, 3.5, 1.5), (24, 24, 28), TODA)
    t.pinta(caixa(64, 100, 28, 14, 1.5), (252, 252, 252), TODA)
    for y in (96, 104):
        t.pinta(traco([(44, y), (84, y)], 2.4), (150, 150, 160), TODA)
    t.pinta(circulo(100, 64, 4), (90, 220, 90), TODA)


def configuracao(t):
    dentes = [caixa(64, 64, 9, 47, 3, a) for a in range(0, 180, 45)]
    engrenagem = menos(uniao(circulo(64, 64, 36), *dentes), circulo(64, 64, 14))
    t.sombra(engrenagem, (17, 17, 111, 111))
    t.pinta(engrenagem, degrade(hexa("#c8ccd4"), hexa("#6a6e78"), 17, 111), TODA)
    t.pinta(anel(64, 64, 24, 3), (90, 94, 104), TODA, 0.6)


def importante(t):
    triangulo = poligono([(64, 20), (110, 102), (18, 102)], 6)
    t.sombra(triangulo, (12, 14, 116, 108))
    t.pinta(triangulo, degrade(hexa("#ffd84a"), hexa("#e8a400"), 14, 108), TODA)
    t.pinta(traco([(64, 46), (64, 74)], 12), ESCURO, TODA)
    t.pinta(circulo(64, 90, 7), ESCURO, TODA)


def ajuda(t):  # a life buoy
    t.sombra(anel(64, 64, 38, 28), (22, 22, 106, 106))
    t.pinta(anel(64, 64, 38, 29), (70, 70, 78), TODA)

    def gomos(x, y):
        a = math.degrees(math.atan2(y - 64, x - 64)) % 90
        return (220, 40, 36) if 22.5 <= a < 67.5 else (250, 250, 250)

    t.pinta(anel(64, 64, 38, 25), gomos, TODA)


def cadeado(t):
    t.pinta(uniao(arco(64, 52, 22, 180, 360, 10), traco([(42, 52), (42, 64)], 10),
                  traco([(86, 52), (86, 64)], 10)), (150, 154, 164), TODA)
    corpo = caixa(64, 86, 36, 27, 6)
    t.sombra(corpo, (28, 59, 100, 113))
    t.pinta(corpo, degrade(hexa("#f2c040"), hexa("#b8801a"), 59, 113), TODA)
    t.pinta(uniao(circulo(64, 81, 7), caixa(64, 92, 3, 9, 1.5)), ESCURO, TODA)


def lembrete(t):  # a bell
    sino = uniao(circulo(64, 50, 26), poligono([(38, 50), (90, 50), (102, 92), (26, 92)]),
                 caixa(64, 93, 42, 6, 4))
    t.sombra(sino, (22, 16, 106, 112))
    t.pinta(circulo(64, 102, 9), (150, 110, 30), TODA)
    t.pinta(sino, degrade(hexa("#ffd860"), hexa("#c88a10"), 20, 100), TODA)
    t.pinta(circulo(64, 21, 6), (200, 150, 30), TODA)
    t.pinta(elipse(52, 52, 7, 16), BRANCO, TODA, 0.25)


def pergunta(t):
    disco(t, "#8a7cf0", "#4a3cb0")
    t.pinta(uniao(arco(64, 46, 17, 180, 405, 13), traco([(76, 58), (64, 69), (64, 74)], 13)),
            BRANCO, TODA)
    t.pinta(circulo(64, 92, 8), BRANCO, TODA)


def rosto(t, cor_cima, cor_baixo):
    disco(t, cor_cima, cor_baixo)
    t.pinta(elipse(48, 50, 6, 8), ESCURO, TODA)
    t.pinta(elipse(80, 50, 6, 8), ESCURO, TODA)


def tudo_bom(t):
    rosto(t, "#ffe066", "#f0a000")
    t.pinta(arco(64, 62, 25, 25, 155, 7), ESCURO, TODA)


def tempo_bom(t):  # the sun
    for k in range(8):
        a = math.radians(k * 45)
        t.pinta(traco([(64 + 38 * math.cos(a), 64 + 38 * math.sin(a)),
                       (64 + 54 * math.cos(a), 64 + 54 * math.sin(a))], 8), (246, 170, 20), TODA)
    sol = circulo(64, 64, 27)
    t.sombra(sol, (37, 37, 91, 91), 2, 3, 4, 0.25)
    t.pinta(sol, degrade(hexa("#ffe24a"), hexa("#f59a00"), 37, 91), TODA)


def pacote(t):
    contorno = poligono([(64, 20), (110, 41), (110, 91), (64, 112), (18, 91), (18, 41)])
    t.sombra(contorno, (18, 20, 110, 112))
    t.pinta(poligono([(64, 20), (110, 41), (64, 62), (18, 41)]), (222, 176, 112), TODA)
    t.pinta(poligono([(18, 41), (64, 62), (64, 112), (18, 91)]), (186, 134, 70), TODA)
    t.pinta(poligono([(64, 62), (110, 41), (110, 91), (64, 112)]), (158, 110, 52), TODA)
    fita = (236, 214, 160)
    t.pinta(poligono([(37, 33.5), (45, 29.5), (91, 50.5), (83, 54.5)]), fita, TODA)
    t.pinta(poligono([(83, 54.5), (91, 50.5), (91, 99), (83, 103)]), (214, 192, 140), TODA)


def desculpe(t):
    rosto(t, "#a8bce0", "#5a74a8")
    t.pinta(arco(64, 100, 24, 220, 320, 7), ESCURO, TODA)
    t.pinta(uniao(circulo(84, 72, 4.5), poligono([(80, 71), (88, 71), (84, 62)])),
            (120, 190, 255), TODA)


def quebrado(t):  # a plate broken in two
    prato = circulo(64, 64, 46)
    ziguezague = [(66, -2), (58, 30), (72, 52), (54, 76), (70, 98), (60, 130)]
    esquerda = intersecao(prato, poligono([(-2, -2)] + ziguezague + [(-2, 130)]))
    direita = intersecao(prato, poligono([(130, -2)] + ziguezague + [(130, 130)]))
    for metade, dx, dy in ((esquerda, -6, 0), (direita, 6, 4)):
        forma = movida(metade, dx, dy)
        t.sombra(forma, (10, 10, 118, 118))
        t.pinta(forma, degrade(hexa("#f4f4f8"), hexa("#b4bccc"), 18, 114), TODA)
        t.pinta(intersecao(movida(anel(64, 64, 34, 4), dx, dy), forma), (70, 110, 200), TODA)


def depuracao(t):  # a magnifying glass
    t.pinta(traco([(78, 78), (104, 104)], 15), (90, 60, 30), TODA)
    lente = circulo(54, 54, 30)
    t.sombra(lente, (24, 24, 84, 84))
    t.pinta(circulo(54, 54, 25), (200, 228, 255), TODA, 0.9)
    t.pinta(anel(54, 54, 27.5, 8), degrade(hexa("#9098a8"), hexa("#4a5060"), 24, 84), TODA)
    t.pinta(arco(54, 54, 17, 200, 250, 4), BRANCO, TODA, 0.8)


def inseto(t):
    verde = (34, 110, 40)
    for lado in (-1, 1):
        for y, dy in ((58, -10), (74, 0), (90, 10)):
            t.pinta(traco([(64 + lado * 20, y), (64 + lado * 38, y + dy - 4),
                           (64 + lado * 44, y + dy + 6)], 4), ESCURO, TODA)
        t.pinta(traco([(64 + lado * 5, 30), (64 + lado * 14, 18), (64 + lado * 22, 14)], 3),
                ESCURO, TODA)
    corpo = elipse(64, 76, 26, 33)
    t.sombra(corpo, (38, 43, 90, 109))
    t.pinta(corpo, degrade(hexa("#4fb04f"), verde, 43, 109), TODA)
    t.pinta(circulo(64, 38, 12), ESCURO, TODA)
    t.pinta(traco([(64, 50), (64, 106)], 2.5), (20, 60, 24), TODA)
    for x, y in ((52, 66), (76, 66), (54, 88), (74, 88)):
        t.pinta(circulo(x, y, 4.5), (20, 60, 24), TODA)


DIALOGOS = {
    "speaker": informacao, "confirma": confirma, "error": erro, "checklist": lista_verificacao,
    "note": nota, "printer": impressora, "setup": configuracao, "important": importante,
    "help": ajuda, "locked": cadeado, "lembrete": lembrete, "question": pergunta,
    "tudibom": tudo_bom, "tempobom": tempo_bom, "package": pacote, "sorry": desculpe,
    "broken": quebrado, "debug": depuracao, "bug": inseto,
}


# ---- The button glyphs (40 x 40, shown at 20 x 20 logical pixels) ------------------------------


def glifo_ok(t):
    t.pinta(traco([(8, 21), (16, 29), (32, 11)], 6.5), (30, 150, 40))


def glifo_cancelar(t):
    t.pinta(traco([(11, 11), (29, 29)], 6.5), (210, 44, 40))
    t.pinta(traco([(29, 11), (11, 29)], 6.5), (210, 44, 40))


# ---- The program's icon -----------------------------------------------------------------------


class TelaEscalada(Tela):
    """A canvas of any size painted with the 128 x 128 coordinates of the pictures above."""

    def __init__(self, tamanho):
        super().__init__(tamanho, tamanho)
        self.k = tamanho / 128

    def _escala(self, distancia, cor, caixa):
        k = self.k
        d = lambda x, y: distancia(x / k, y / k) * k
        c = (lambda x, y: cor(x / k, y / k)) if callable(cor) else cor
        return d, c, caixa and tuple(v * k for v in caixa)

    def pinta(self, distancia, cor, caixa=None, opacidade=1.0):
        d, c, cx = self._escala(distancia, cor, caixa)
        super().pinta(d, c, cx, opacidade)

    def sombra(self, distancia, caixa, dx=3, dy=4, desfoque=5.0, opacidade=0.35):
        d, _, cx = self._escala(distancia, None, caixa)
        k = self.k
        super().sombra(d, cx, dx * k, dy * k, max(1.0, desfoque * k), opacidade)


def icone(t):
    """A declaration sheet of records, and the blue disc with an arrow: a file converted."""
    folha = poligono([(22, 10), (74, 10), (94, 30), (94, 112), (22, 112)], 3)
    t.sombra(folha, (19, 7, 97, 115))
    t.pinta(folha, degrade((252, 252, 250), (222, 226, 234), 10, 112), TODA)
    t.pinta(poligono([(74, 10), (94, 30), (74, 30)], 1), (188, 196, 212), TODA)
    for y, fim in ((44, 78), (58, 70), (72, 78), (86, 62)):
        t.pinta(traco([(34, y), (fim, y)], 6), (120, 132, 156), TODA)
    selo = circulo(90, 90, 32)
    t.sombra(selo, (58, 58, 122, 122))
    t.pinta(selo, degrade(hexa("#5b9bf0"), hexa("#1f5cb8"), 58, 122), TODA)
    t.pinta(traco([(74, 90), (104, 90)], 9), BRANCO, TODA)
    t.pinta(traco([(92, 76), (106, 90), (92, 104)], 9), BRANCO, TODA)


TAMANHOS_ICONE = (16, 24, 32, 48, 64, 128, 256)


def desenha_icone(pasta):
    pasta.mkdir(parents=True, exist_ok=True)
    for tamanho in TAMANHOS_ICONE:
        tela = TelaEscalada(tamanho)
        icone(tela)
        grava_png(tela, pasta / f"versalto-{tamanho}.png")


def main():
    raiz = Path(__file__).resolve().parent.parent
    if len(sys.argv) > 1 and sys.argv[1] == "--icone":
        desenha_icone(Path(sys.argv[2]) if len(sys.argv) > 2 else raiz / "pacote" / "icones")
        return
    pasta = Path(sys.argv[1]) if len(sys.argv) > 1 else raiz / "Fontes" / "support" / "Img"
    pasta.mkdir(parents=True, exist_ok=True)
    for nome, desenha in DIALOGOS.items():
        tela = Tela(128, 128, CINZA_DIALOGO)
        desenha(tela)
        grava_bmp(tela, pasta / f"dialog_{nome}.bmp")
    for nome, desenha in (("glifo_ok", glifo_ok), ("glifo_cancelar", glifo_cancelar)):
        tela = Tela(40, 40)
        desenha(tela)
        grava_png(tela, pasta / f"{nome}.png")


if __name__ == "__main__":
    main()
