#!/usr/bin/env python3
"""Writes the regulation limit tables of the LIB folder from the figures below.

Tablas(VELM).dat: the twelve Spanish climatic zones (CTE DB-HE1, 2006: Table 2.1
maxima, Table 2.2 minimum surface factors, section 2.3 window permeability and the
limit values of Appendix D). Tablas(Chile1).dat and Tablas(Chile2).dat: the seven
Chilean thermal zones (OGUC art. 4.1.10). Each zone gets one ZONA record and four
ORIENTACION records carrying the keys of both readers (engine and generator).

Usage: tablas_limite.py <output folder>
"""
import os
import sys

SIN_LIMITE = 1.0   # a modified solar factor of 1 limits nothing

# Zone letter: mean limits of Appendix D (walls, floors, roofs) and Table 2.1 maxima
# (party walls, walls, floors, roofs, windows), window permeability (section 2.3),
# fRsi,min for hygrometry classes 3, 4 and 5 (Table 2.2).
LETRA = {
    "A": dict(um=0.94, us=0.53, uc=0.50, max_med=1.22, max_mur=1.22, max_sue=0.69,
              max_cub=0.65, max_hue=5.70, perm=50.0, frsi=(0.50, 0.66, 0.80)),
    "B": dict(um=0.82, us=0.52, uc=0.45, max_med=1.07, max_mur=1.07, max_sue=0.68,
              max_cub=0.59, max_hue=5.70, perm=50.0, frsi=(0.52, 0.66, 0.80)),
    "C": dict(um=0.73, us=0.50, uc=0.41, max_med=1.00, max_mur=0.95, max_sue=0.65,
              max_cub=0.53, max_hue=4.40, perm=27.0, frsi=(0.56, 0.69, 0.80)),
    "D": dict(um=0.66, us=0.49, uc=0.38, max_med=1.00, max_mur=0.86, max_sue=0.64,
              max_cub=0.49, max_hue=3.50, perm=27.0, frsi=(0.61, 0.75, 0.90)),
    "E": dict(um=0.57, us=0.48, uc=0.35, max_med=1.00, max_mur=0.74, max_sue=0.62,
              max_cub=0.46, max_hue=3.10, perm=27.0, frsi=(0.64, 0.78, 0.90)),
}

# Window transmittance limits U_Hlim by window-share band (0-10, 11-20, 21-30, 31-40,
# 41-50, 51-60 %), per zone letter, for N, E/O, S, SE/SO.
U_HUECOS = {
    "A": [(5.7, 5.7, 5.7, 5.7), (4.7, 5.7, 5.7, 5.7), (4.1, 5.5, 5.7, 5.7),
          (3.8, 5.2, 5.7, 5.7), (3.6, 5.0, 5.7, 5.7), (3.5, 4.8, 5.7, 5.7)],
    "B": [(5.7, 5.7, 5.7, 5.7), (4.2, 5.7, 5.7, 5.7), (3.5, 4.7, 5.7, 5.7),
          (3.1, 4.1, 5.5, 5.5), (2.9, 3.8, 5.2, 5.2), (2.8, 3.6, 4.9, 4.9)],
    "C": [(4.4, 4.4, 4.4, 4.4), (3.4, 3.9, 4.4, 4.4), (2.9, 3.3, 4.3, 4.3),
          (2.6, 3.0, 4.0, 4.0), (2.4, 2.8, 3.7, 3.7), (2.2, 2.7, 3.6, 3.6)],
    "D": [(3.5, 3.5, 3.5, 3.5), (3.0, 3.5, 3.5, 3.5), (2.5, 2.9, 3.5, 3.5),
          (2.2, 2.6, 3.4, 3.4), (2.1, 2.5, 3.2, 3.2), (1.9, 2.3, 3.0, 3.0)],
    "E": [(3.1, 3.1, 3.1, 3.1), (3.1, 3.1, 3.1, 3.1), (2.6, 3.0, 3.1, 3.1),
          (2.2, 2.7, 3.1, 3.1), (2.0, 2.4, 2.9, 2.9), (1.9, 2.3, 2.8, 2.8)],
}

# Modified solar factor limits F_Hlim by band, per summer severity, for E/O, S, SE/SO;
# None where the code sets no limit. Low internal load first, then high.
_ = None
F_HUECOS = {
    1: ([(_, _, _)] * 6,
        [(_, _, _), (_, _, _), (_, _, _), (0.56, _, 0.60), (0.47, _, 0.52), (0.42, _, 0.46)]),
    2: ([(_, _, _), (_, _, _), (_, _, _), (_, _, _), (0.58, _, 0.61), (0.46, _, 0.49)],
        [(_, _, _), (_, _, _), (0.58, _, 0.61), (0.46, _, 0.49), (0.38, 0.54, 0.41),
         (0.33, 0.46, 0.35)]),
    3: ([(_, _, _), (_, _, _), (0.58, _, 0.61), (0.46, _, 0.49), (0.38, 0.54, 0.41),
         (0.33, 0.46, 0.35)],
        [(_, _, _), (0.54, _, 0.58), (0.42, 0.61, 0.46), (0.35, 0.49, 0.38),
         (0.30, 0.41, 0.33), (0.26, 0.35, 0.28)]),
    4: ([(_, _, _), (_, _, _), (0.50, _, 0.53), (0.42, 0.61, 0.46), (0.36, 0.50, 0.38),
         (0.32, 0.43, 0.34)],
        [(_, _, _), (0.47, _, 0.51), (0.36, 0.58, 0.39), (0.30, 0.46, 0.33),
         (0.26, 0.38, 0.28), (0.23, 0.33, 0.24)]),
}

# Modified solar factor limit of skylights F_Llim (Appendix D).
F_LUCERNARIOS = {"A3": 0.29, "A4": 0.26, "B3": 0.30, "B4": 0.28, "C1": 0.37, "C2": 0.32,
                 "C3": 0.28, "C4": 0.27, "D1": 0.36, "D2": 0.31, "D3": 0.28, "E1": 0.36}

HUECOS_MAX = 60        # per facade, per cent (section 3.2.1.1)
LUCERNARIOS_MAX = 5    # of the roof, per cent

# Chile, OGUC art. 4.1.10: roof, wall and ventilated-floor U maxima per thermal zone,
# and the largest window share per glazing kind (single; double 3.6 > U >= 2.4;
# double U <= 2.4).
CHILE = {
    "1": dict(uc=0.84, um=4.0, us=3.60, huecos=(50, 60, 80)),
    "2": dict(uc=0.60, um=3.0, us=0.87, huecos=(40, 60, 80)),
    "3": dict(uc=0.47, um=1.9, us=0.70, huecos=(25, 60, 80)),
    "4": dict(uc=0.38, um=1.7, us=0.60, huecos=(21, 60, 75)),
    "5": dict(uc=0.33, um=1.6, us=0.50, huecos=(18, 51, 70)),
    "6": dict(uc=0.28, um=1.1, us=0.39, huecos=(14, 37, 55)),
    "7": dict(uc=0.25, um=0.6, us=0.32, huecos=(12, 28, 37)),
}
U_VIDRIOS_CHILE = (5.8, 3.6, 2.4)   # single glazing, and the bounds of the two double kinds

ORIENTACIONES = ("NORTE-", "ESTE/OESTE-", "SURESTE/SUROESTE-", "SUR-")


def num(v):
    return "%.2f" % v


def lista(valores):
    return "( " + ", ".join(num(SIN_LIMITE if v is None else v) for v in valores) + " )"


def orientacion(nombre, um, porcentaje, u, bajo, medio, alto):
    return ("\"%s\" = ORIENTACION\n"
            "   Transmitancia-media-muros = %s\n"
            "   Porcentaje-huecos-maximo = %d\n"
            "   Transmitancia-media-de-huecos = %s\n"
            "   Factor-solar-modificado-de-huecos-bajo = %s\n"
            "   Factor-solar-modificado-de-huecos-medio = %s\n"
            "   Factor-solar-modificado-de-huecos-alto = %s\n"
            "   ..\n") % (nombre, num(um), porcentaje, lista(u), lista(bajo), lista(medio),
                          lista(alto))


def zona(nombre, uc, us, fl, ul, porcentaje, maximos, perm, frsi):
    med, mur, sue, cub, hue = maximos
    return ("\"%s\" = ZONA\n"
            "   Transmitancia-media-cubierta = %s\n"
            "   Transmitancia-media-suelos = %s\n"
            "   Factor-solar-modificado-de-lucernarios = %s\n"
            "   Transmitancia-media-de-lucernarios = %s\n"
            "   Porcentaje-huecos-maximo = %d\n"
            "   Transmitancia-maxima-medianeras = %s\n"
            "   Transmitancia-maxima-muros = %s\n"
            "   Transmitancia-maxima-murosysuelos = %s\n"
            "   Transmitancia-maxima-suelos = %s\n"
            "   Transmitancia-maxima-cubiertas = %s\n"
            "   Transmitancia-maxima-huecos = %s\n"
            "   Permeabilidad-maxima-huecos = %s\n"
            "   Multiplicador-inercia = 1.00\n"
            "   fRsi-minimo = %s\n"
            "   ..\n") % (nombre, num(uc), num(us), num(fl), num(ul), porcentaje, num(med),
                          num(mur), num(mur), num(sue), num(cub), num(hue), num(perm),
                          lista(frsi))


def tabla_espana():
    partes = ["$ Valores limite del CTE DB-HE1 (2006) por zona climatica.\n",
              "$ Generado por tools/datos/tablas_limite.py; origen en data/README.md.\n"]
    for z in ("A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1"):
        l = LETRA[z[0]]
        bajo, alto = F_HUECOS[int(z[1])]
        u = U_HUECOS[z[0]]
        # column of each orientation group in the U table (N, E/O, S, SE/SO) and in the
        # solar-factor table (E/O, S, SE/SO; north has no limit)
        col_u = (0, 1, 3, 2)
        col_f = (None, 0, 2, 1)
        for o, prefijo in enumerate(ORIENTACIONES):
            us = [fila[col_u[o]] for fila in u]
            if col_f[o] is None:
                fb = fa = [None] * 6
            else:
                fb = [fila[col_f[o]] for fila in bajo]
                fa = [fila[col_f[o]] for fila in alto]
            partes.append(orientacion(prefijo + z, l["um"], HUECOS_MAX, us, fb, fa, fa))
        partes.append(zona(z, l["uc"], l["us"], F_LUCERNARIOS[z], l["uc"], LUCERNARIOS_MAX,
                           (l["max_med"], l["max_mur"], l["max_sue"], l["max_cub"],
                            l["max_hue"]), l["perm"], l["frsi"]))
    return "".join(partes)


def u_huecos_chile(huecos):
    # band k holds shares up to 10 (k + 1) per cent: the least insulating glazing kind
    # allowed at that share sets the band's limit
    res = []
    for k in range(6):
        tope = 10 * (k + 1)
        u = U_VIDRIOS_CHILE[2]
        for limite, uv in zip(huecos, U_VIDRIOS_CHILE):
            if tope <= limite:
                u = uv
                break
        res.append(u)
    return res


def tabla_chile():
    partes = ["$ Exigencias termicas de la OGUC, art. 4.1.10, por zona termica.\n",
              "$ Generado por tools/datos/tablas_limite.py; origen en data/README.md.\n"]
    for z, c in CHILE.items():
        u = u_huecos_chile(c["huecos"])
        maximo = c["huecos"][2]
        for prefijo in ORIENTACIONES:
            partes.append(orientacion(prefijo + z, c["um"], maximo, u, [None] * 6,
                                      [None] * 6, [None] * 6))
        partes.append(zona(z, c["uc"], c["us"], SIN_LIMITE, c["uc"], maximo,
                           (c["um"], c["um"], c["us"], c["uc"], U_VIDRIOS_CHILE[0]),
                           100.0, (0.0, 0.0, 0.0)))
    return "".join(partes)


def escribir(ruta, texto):
    with open(ruta, "wb") as f:
        f.write(texto.encode("cp1252"))


def main():
    if len(sys.argv) != 2:
        sys.exit("uso: tablas_limite.py <carpeta>")
    carpeta = sys.argv[1]
    escribir(os.path.join(carpeta, "Tablas(VELM).dat"), tabla_espana())
    chile = tabla_chile()
    escribir(os.path.join(carpeta, "Tablas(Chile1).dat"), chile)
    escribir(os.path.join(carpeta, "Tablas(Chile2).dat"), chile)


if __name__ == "__main__":
    main()
