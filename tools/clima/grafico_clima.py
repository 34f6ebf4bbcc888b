#!/usr/bin/env python3
"""Draws one year of a packed weather file as a PNG: hourly dry-bulb temperature above,
hourly global and direct normal irradiance below. Standard library only.

    python3 grafico_clima.py <file.bin> <picture.png>

It also prints the year's wind and humidity statistics: the share of calm hours, the 99th
percentile of the hourly wind speed over its mean, and the share of hours at saturation.
"""
import math
import struct
import sys
import zlib

BYTES_REGISTRO = 6208
DIAS_MES = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
W_POR_BTU = 1055.05585262 / 334.450944
NUDO = 0.51444              # m/s
PA_POR_INHG = 3386.38815789


def leer(ruta):
    datos = open(ruta, "rb").read()
    if len(datos) < 24 * BYTES_REGISTRO:
        raise SystemExit("fichero corto: %s" % ruta)
    nombre = datos[4:24].split(b"\0")[0].decode("latin-1")
    seca, glob, directa, viento, relativa = [], [], [], [], []
    for m in range(12):
        for d in range(DIAS_MES[m]):
            reg = 2 * m + d // 16
            for h in range(24):
                pos = reg * BYTES_REGISTRO + 60 + 4 * (96 * (d % 16) + 4 * h)
                w1, w2, w3, w4 = struct.unpack_from("<4i", datos, pos)
                seca.append(((w1 % 256) - 99 - 32) * 5 / 9)
                glob.append((w2 // 1048576) * W_POR_BTU)
                directa.append(((w2 % 1048576) // 1024) * W_POR_BTU)
                viento.append((w4 % 128) * NUDO)
                presion = ((w1 // 65536) * 0.1 + 15.0) * PA_POR_INHG
                humedad = (w3 // 128) * 0.0001
                vapor = humedad * presion / (0.621945 + humedad)
                relativa.append(vapor / presion_saturacion(seca[-1]))
    return nombre, seca, glob, directa, viento, relativa


def presion_saturacion(t):
    """Magnus forms (WMO) over water and over ice, Pa."""
    if t >= 0:
        return 611.2 * math.exp(17.62 * t / (243.12 + t))
    return 611.2 * math.exp(22.46 * t / (272.62 + t))


def estadisticas(viento, relativa):
    """Calm share, 99th percentile over mean of the wind speed, share of hours at saturation."""
    ordenado = sorted(viento)
    media = sum(viento) / len(viento)
    p99 = ordenado[int(0.99 * (len(ordenado) - 1))]
    calma = sum(1 for v in viento if v < 0.5) / len(viento)
    saturadas = sum(1 for r in relativa if r >= 0.995) / len(relativa)
    return calma, p99 / media, saturadas, max(relativa)


class Lienzo:
    def __init__(self, ancho, alto):
        self.ancho, self.alto = ancho, alto
        self.px = bytearray(b"\xff" * (ancho * alto * 3))

    def punto(self, x, y, color):
        if 0 <= x < self.ancho and 0 <= y < self.alto:
            i = 3 * (y * self.ancho + x)
            self.px[i:i + 3] = bytes(color)

    def linea_v(self, x, y0, y1, color):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.punto(x, y, color)

    def linea_h(self, x0, x1, y, color):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.punto(x, y, color)

    def png(self, ruta):
        filas = b"".join(b"\0" + bytes(self.px[3 * y * self.ancho:3 * (y + 1) * self.ancho])
                         for y in range(self.alto))

        def trozo(tipo, datos):
            c = tipo + datos
            return struct.pack(">I", len(datos)) + c + struct.pack(">I", zlib.crc32(c) & 0xffffffff)

        cab = struct.pack(">IIBBBBB", self.ancho, self.alto, 8, 2, 0, 0, 0)
        with open(ruta, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", cab) + trozo(b"IDAT", zlib.compress(filas, 9))
                    + trozo(b"IEND", b""))


def panel(lienzo, serie, y0, alto, vmin, vmax, color, paso_rejilla, desde=0, horas=8760, x0=40, ancho=None):
    ancho = ancho or lienzo.ancho - 50
    serie = serie[desde:desde + horas]
    gris = (210, 210, 210)
    v = vmin
    while v <= vmax + 1e-9:   # horizontal grid
        y = y0 + alto - int((v - vmin) / (vmax - vmin) * alto)
        lienzo.linea_h(x0, x0 + ancho, y, (120, 120, 120) if abs(v) < 1e-9 else gris)
        v += paso_rejilla
    if horas == 8760:
        dia = 0
        for m in range(13):   # month lines
            x = x0 + int(dia * 24 / 8760 * ancho)
            lienzo.linea_v(x, y0, y0 + alto, gris)
            if m < 12:
                dia += DIAS_MES[m]
    else:
        for d in range(horas // 24 + 1):   # day lines
            lienzo.linea_v(x0 + int(d * 24 / horas * ancho), y0, y0 + alto, gris)
    for x in range(ancho):   # values of the hours under each pixel column, joined
        a, b = int(x * horas / ancho), int((x + 1) * horas / ancho)
        trozo = serie[max(a - 1, 0):max(b, a + 1)]
        ya = y0 + alto - int((min(trozo) - vmin) / (vmax - vmin) * alto)
        yb = y0 + alto - int((max(trozo) - vmin) / (vmax - vmin) * alto)
        lienzo.linea_v(x0 + x, ya, yb, color)
    lienzo.linea_h(x0, x0 + ancho, y0, (0, 0, 0))
    lienzo.linea_h(x0, x0 + ancho, y0 + alto, (0, 0, 0))
    lienzo.linea_v(x0, y0, y0 + alto, (0, 0, 0))
    lienzo.linea_v(x0 + ancho, y0, y0 + alto, (0, 0, 0))


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    nombre, seca, glob, directa, viento, relativa = leer(sys.argv[1])
    lienzo = Lienzo(1500, 960)
    # The year. Temperature: -10 to 45 degC, grid every 5 K.
    panel(lienzo, seca, 20, 280, -10, 45, (200, 40, 40), 5)
    # Irradiance: 0 to 1100 W/m2, grid every 100; direct normal drawn first, global over it.
    panel(lienzo, directa, 340, 280, 0, 1100, (250, 190, 90), 100)
    panel(lienzo, glob, 340, 280, 0, 1100, (40, 80, 200), 100)
    # Two weeks of January (left) and of July (right), hour by hour.
    for desde, x0 in ((0, 40), (4344, 775)):
        panel(lienzo, seca, 660, 130, -10, 45, (200, 40, 40), 5, desde, 336, x0, 685)
        panel(lienzo, directa, 810, 130, 0, 1100, (250, 190, 90), 100, desde, 336, x0, 685)
        panel(lienzo, glob, 810, 130, 0, 1100, (40, 80, 200), 100, desde, 336, x0, 685)
    lienzo.png(sys.argv[2])
    print("%s: %d horas, media %.1f C, global %.0f kWh/m2" % (nombre, len(seca), sum(seca) / len(seca),
                                                             sum(glob) / 1000))
    calma, rafagas, saturadas, maxima = estadisticas(viento, relativa)
    print("viento: media %.2f m/s, calmas %.1f %%, percentil 99 / media %.2f; humedad: saturada %.2f %% "
          "de las horas, maxima %.1f %%" % (sum(viento) / len(viento), 100 * calma, rafagas, 100 * saturadas,
                                           100 * maxima))


if __name__ == "__main__":
    main()
