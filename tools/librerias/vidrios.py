"""The multi-layer glazing library BDLLIB.DAT of the engine's direct window method.

A handful of common glazings, each described by its panes (thickness, solar properties at
normal incidence, emissivities of the two faces) and its gaps (width and gas). From them:

- the angular solar properties (0, 10 ... 90 degrees and hemispherical) of each pane: an
  uncoated pane from the optics of a slab of glass (Fresnel reflection at both faces,
  n = 1.526, absorption along the refracted path, multiple reflections inside); a coated
  pane keeps its published normal-incidence values and follows the uncoated pane's angular
  shape (transmittance scaled, reflectance raised towards 1 as the uncoated one is);
- the glazing's transmittance, its back (inside) hemispherical reflectance and the
  absorptance of each pane, by the net-radiation method over the panes;
- the centre-of-glass U value of EN 673 (vertical glazing, films 1/25 and 1/7.7 m2K/W, gas
  conductance from the gap's Nusselt number, radiative conductance from the emissivities
  facing across the gap, mean temperature 283 K and 15 K across each gap).
"""

import math

N_VIDRIO = 1.526
ANGULOS = [0, 10, 20, 30, 40, 50, 60, 70, 80, 90]
SIGMA = 5.67e-8
T_MEDIA = 283.0
SALTO = 15.0
# Films of EN 673 with those of the engine's defaults: outside convective and radiative,
# inside total (W/m2K).
PELICULAS = (20.0, 4.63, 7.7)
# Gases at 10 C (EN 673, table B.1): density kg/m3, viscosity kg/ms, conductivity W/mK,
# specific heat J/kgK.
GASES = {"aire": (1.232, 1.761e-5, 2.496e-2, 1008.0), "argon": (1.699, 2.164e-5, 1.684e-2, 519.0)}

CLARO = {"tau": None, "rf": None, "rb": None}   # uncoated: computed from the slab
# Soft low-emissivity coating on 4 mm float: solar T, R (coated side), R (glass side), e.
BAJO_EMISIVO = {"tau": 0.55, "rf": 0.27, "rb": 0.25, "emis": 0.04}
# Solar-control low-emissivity coating on 6 mm float.
CONTROL_SOLAR = {"tau": 0.38, "rf": 0.36, "rb": 0.29, "emis": 0.03}


def fresnel(coseno):
    """Reflectance of one air-glass face for unpolarised light: (Rs + Rp) / 2, and the
    cosine of the refracted angle."""
    seno = math.sqrt(max(0.0, 1 - coseno * coseno))
    cos_t = math.sqrt(1 - (seno / N_VIDRIO) ** 2)
    rs = ((coseno - N_VIDRIO * cos_t) / (coseno + N_VIDRIO * cos_t)) ** 2
    rp = ((N_VIDRIO * coseno - cos_t) / (N_VIDRIO * coseno + cos_t)) ** 2
    return rs, rp, cos_t


def losa(espesor_mm, extincion, angulo):
    """Transmittance, reflectance and absorptance of an uncoated glass pane at that angle
    of incidence (degrees); extincion in 1/m."""
    if angulo >= 90:
        return 0.0, 1.0, 0.0
    rs, rp, cos_t = fresnel(math.cos(math.radians(angulo)))
    paso = math.exp(-extincion * espesor_mm / 1000.0 / cos_t)
    t = r = 0.0
    for rho in (rs, rp):
        t += 0.5 * (1 - rho) ** 2 * paso / (1 - (rho * paso) ** 2)
        r += 0.5 * (rho + (1 - rho) ** 2 * rho * paso ** 2 / (1 - (rho * paso) ** 2))
    return t, r, 1 - t - r


def extincion_para(espesor_mm, tau_normal):
    """The extinction coefficient (1/m) that gives an uncoated pane that transmittance."""
    bajo, alto = 0.0, 5000.0
    for _ in range(100):
        medio = 0.5 * (bajo + alto)
        if losa(espesor_mm, medio, 0)[0] > tau_normal:
            bajo = medio
        else:
            alto = medio
    return 0.5 * (bajo + alto)


def panel(espesor_mm, tau_claro, capa, angulo):
    """Transmittance, front and back reflectance of a pane at that angle."""
    k = extincion_para(espesor_mm, tau_claro)
    t, r, _ = losa(espesor_mm, k, angulo)
    if capa is None:
        return t, r, r
    t0, r0, _ = losa(espesor_mm, k, 0)
    escala_t = t / t0
    subida = (r - r0) / (1 - r0)   # how far the uncoated reflectance has gone towards 1
    return (capa["tau"] * escala_t, capa["rf"] + (1 - capa["rf"]) * subida,
            capa["rb"] + (1 - capa["rb"]) * subida)


def conjunto(paneles):
    """Net radiation over the panes (outside first): transmittance, back reflectance
    (light from the inside) and the absorptance of each pane, for beam light from outside."""
    n = len(paneles)
    # f[k]: flux going in, arriving at pane k; h[k]: flux going out, arriving at pane k.
    f = [0.0] * (n + 1)
    h = [0.0] * (n + 1)
    f[0] = 1.0
    for _ in range(500):
        for k in range(n):
            t, rf, rb = paneles[k]
            f[k + 1] = t * f[k] + rb * h[k + 1]
            h[k] = rf * f[k] + t * h[k + 1]
    absorbida = []
    for k in range(n):
        t, rf, rb = paneles[k]
        absorbida.append((1 - t - rf) * f[k] + (1 - t - rb) * h[k + 1])
    transmitida = f[n]
    # Back reflectance: the same net radiation with the panes reversed.
    g = [0.0] * (n + 1)
    e = [0.0] * (n + 1)
    g[0] = 1.0
    inversos = [(t, rb, rf) for t, rf, rb in reversed(paneles)]
    for _ in range(500):
        for k in range(n):
            t, rf, rb = inversos[k]
            g[k + 1] = t * g[k] + rb * e[k + 1]
            e[k] = rf * g[k] + t * e[k + 1]
    return transmitida, e[0], absorbida


def hemisferica(funcion):
    """2 * integral of X(theta) cos sin dtheta over 0 ... 90 degrees (midpoint rule)."""
    pasos = 180
    suma = 0.0
    for i in range(pasos):
        theta = (i + 0.5) * (math.pi / 2) / pasos
        suma += funcion(math.degrees(theta)) * math.cos(theta) * math.sin(theta)
    return 2 * suma * (math.pi / 2) / pasos


def nusselt(gas, ancho_mm):
    densidad, viscosidad, conductividad, calor = GASES[gas]
    s = ancho_mm / 1000.0
    grashof = 9.81 * s ** 3 * SALTO * densidad ** 2 / (T_MEDIA * viscosidad ** 2)
    prandtl = viscosidad * calor / conductividad
    return max(1.0, 0.035 * (grashof * prandtl) ** 0.38)


def u_centro(panes, camaras):
    resistencia = 1 / (PELICULAS[0] + PELICULAS[1]) + 1 / PELICULAS[2]
    for p in panes:
        resistencia += p["espesor"] / 1000.0 / 1.0
    for i, (ancho, gas) in enumerate(camaras):
        e1, e2 = panes[i]["emis_b"], panes[i + 1]["emis_f"]
        radiante = 4 * SIGMA / (1 / e1 + 1 / e2 - 1) * T_MEDIA ** 3
        conduccion = nusselt(gas, ancho) * GASES[gas][2] / (ancho / 1000.0)
        resistencia += 1 / (radiante + conduccion)
    return 1 / resistencia


def vidrio(espesor, capa=None, cara="f"):
    """A pane: 4 or 6 mm float (normal transmittance of the uncoated glass 0.83 / 0.78) with
    an optional coating on its outer (f) or inner (b) face."""
    tau = 0.83 if espesor <= 4 else 0.78
    emis = capa["emis"] if capa else 0.837
    panel_capa = None
    if capa:
        panel_capa = dict(capa)
        if cara == "f":
            panel_capa["rf"], panel_capa["rb"] = capa["rf"], capa["rb"]
        else:
            panel_capa["rf"], panel_capa["rb"] = capa["rb"], capa["rf"]
    return {"espesor": espesor, "tau": tau, "capa": panel_capa,
            "emis_f": emis if cara == "f" else 0.837, "emis_b": emis if cara == "b" else 0.837}


# name, panes (outside first), gaps (mm, gas)
VIDRIOS = [
    ("MONOLITICO-4", [vidrio(4)], []),
    ("MONOLITICO-6", [vidrio(6)], []),
    ("DOBLE-4-12-4", [vidrio(4), vidrio(4)], [(12, "aire")]),
    ("DOBLE-4-16-4-BE-ARGON", [vidrio(4), vidrio(4, BAJO_EMISIVO, "f")], [(16, "argon")]),
    ("DOBLE-6-12-4-CONTROL-SOLAR", [vidrio(6, CONTROL_SOLAR, "b"), vidrio(4)], [(12, "aire")]),
    ("TRIPLE-4-12-4-12-4-BE-ARGON", [vidrio(4, BAJO_EMISIVO, "b"), vidrio(4), vidrio(4, BAJO_EMISIVO, "f")],
     [(12, "argon"), (12, "argon")]),
]


def lista(valores):
    return "( " + ", ".join("%.3f" % v for v in valores) + " )"


def entrada(nombre, panes, camaras):
    def paneles(angulo):
        return [panel(p["espesor"], p["tau"], p["capa"], angulo) for p in panes]

    por_angulo = [conjunto(paneles(a)) for a in ANGULOS]
    tsol = [t for t, _, _ in por_angulo] + [hemisferica(lambda a: conjunto(paneles(a))[0])]
    abs_ = []
    for k in range(len(panes)):
        abs_.append([a[k] for _, _, a in por_angulo] + [hemisferica(lambda a, k=k: conjunto(paneles(a))[2][k])])
    rb_hemi = hemisferica(lambda a: conjunto(paneles(a))[1])
    lineas = ["$LIBRARY-ENTRY " + nombre.ljust(32) + "GLASS-TYPE-CODE\n",
              " NLAYER = %d\n" % len(panes)]
    for k, valores in enumerate(abs_):
        lineas.append(" ABS-%d = %s\n" % (k + 1, lista(valores)))
    lineas += [
        " TSOL = %s\n" % lista(tsol),
        " RBSOL-HEMI = %.3f\n" % rb_hemi,
        " PANES-THICK = ( %s )\n" % ", ".join("%.1f" % p["espesor"] for p in panes),
        " PANES-COND = ( %s )\n" % ", ".join("1.0" for _ in panes),
        " PANES-TIR = ( %s )\n" % ", ".join("0.0" for _ in panes),
        " PANES-EMIS-F = ( %s )\n" % ", ".join("%.3f" % p["emis_f"] for p in panes),
        " PANES-EMIS-B = ( %s )\n" % ", ".join("%.3f" % p["emis_b"] for p in panes),
        " FILMS-COND = ( %.2f, %.2f, %.2f )\n" % PELICULAS,
        " U-CENTER = %.2f\n" % u_centro(panes, camaras),
        " ..\n",
    ]
    return "".join(lineas)


def bdllib():
    partes = ["$ Biblioteca de vidrios multicapa de Zenda (tools/librerias/vidrios.py).\n",
              "$ ABS-n, TSOL: 0, 10 ... 90 grados y hemisf\xe9rico; espesores en mm; U-CENTER en W/m2K.\n"]
    for nombre, panes, camaras in VIDRIOS:
        partes.append(entrada(nombre, panes, camaras))
    return "".join(partes)


def ficheros():
    return {"BDLLIB.DAT": bdllib()}


if __name__ == "__main__":
    print(bdllib())
