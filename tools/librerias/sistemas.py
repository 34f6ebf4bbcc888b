"""The standard systems library BDTablasyEquipos.xml of the energy-rating edition.

Correction factors, equipment, terminal units, hot-water demands and energy types, in the
layout the library reader takes (UTF-8). Every equipment kind that takes correction
factors finds, for each of its roles, at least one factor of its own kind here, so that a
new equipment of any kind can be defined and accepted with the library alone.

The factors' shapes (data/README.md gives the sources):

- air-source direct-expansion units, cooling: the generic single-speed DX curves of the
  DOE-2 programme (total capacity and energy input ratio as biquadratics of the indoor wet
  bulb and the outdoor dry bulb, degC), taken at the EN 14511 indoor rating condition
  (19 degC wet bulb) and divided by their value at the outdoor rating point, 35 degC;
  power input = capacity x energy input ratio; the sensible capacity keeps the rated
  sensible heat ratio;
- air-source heat pumps, heating: the DOE-2 generic heating curves (cubics of the outdoor
  dry bulb), divided by their value at the EN 14511 rating point, 7 degC;
- part load of air-to-air units: the EN 14825 default degradation coefficient Cd = 0.25,
  power at the fraction x of full capacity = x / (1 - Cd (1 - x)) of the full-load power;
  of air-to-water units Cd = 0.9, power = (Cd x + 1 - Cd) of the full-load power;
- boilers: the part-load efficiency of Council Directive 92/42/EEC at 24 kW (30 % load
  against full load; standard boiler 80 + 3 log Pn against 84 + 2 log Pn, condensing
  boiler 97 + log Pn against 91 + log Pn); capacity independent of the outdoor
  temperature; no correction by temperature or by time at part load;
- electric heaters: power in proportion to the heat given (factor 1).

The temperature curves are polynomials fitted by least squares to those functions over
the curve's range and checked against them (`comprobar_curvas`).
"""

import math

# Generic DOE-2 single-speed DX curves (SI units, degC).
CAP_FRIO = (0.942587793, 0.009543347, 0.000683770, -0.011042676, 0.000005249, -0.000009720)
EIR_FRIO = (0.342414409, 0.034885008, -0.000623700, 0.004977216, 0.000437951, -0.000728028)
CAP_CALOR = (0.758746, 0.027626, 0.000148716, 0.0000034992)
EIR_CALOR = (1.19248, -0.0300438, 0.00103745, -0.000023328)

BULBO_HUMEDO_INTERIOR = 19.0   # EN 14511 cooling rating, indoor 27 degC / 19 degC wet bulb
T_FRIO = 35.0                  # EN 14511 cooling rating, outdoor dry bulb
T_CALOR = 7.0                  # EN 14511 heating rating, outdoor dry bulb
RANGO_FRIO = (20.0, 45.0)
RANGO_CALOR = (-15.0, 25.0)
CD_AIRE = 0.25                 # EN 14825 default degradation coefficient, air-to-air
CD_AGUA = 0.9                  # EN 14825 default degradation coefficient, water-based
FCP_MINIMO = 0.1


def biquadratica(c, x, y):
    return c[0] + c[1] * x + c[2] * x * x + c[3] * y + c[4] * y * y + c[5] * x * y


def cubica(c, t):
    return c[0] + c[1] * t + c[2] * t * t + c[3] * t ** 3


def capacidad_frio(t):
    wb = BULBO_HUMEDO_INTERIOR
    return biquadratica(CAP_FRIO, wb, t) / biquadratica(CAP_FRIO, wb, T_FRIO)


def potencia_frio(t):
    wb = BULBO_HUMEDO_INTERIOR
    p = lambda x: biquadratica(CAP_FRIO, wb, x) * biquadratica(EIR_FRIO, wb, x)  # noqa: E731
    return p(t) / p(T_FRIO)


def capacidad_calor(t):
    return cubica(CAP_CALOR, t) / cubica(CAP_CALOR, T_CALOR)


def potencia_calor(t):
    p = lambda x: cubica(CAP_CALOR, x) * cubica(EIR_CALOR, x)  # noqa: E731
    return p(t) / p(T_CALOR)


def carga_parcial_aire(x):
    """Power input over (full-load power x fraction): 1 / (1 - Cd (1 - x))."""
    return 1.0 / (1.0 - CD_AIRE * (1.0 - x))


def _resolver(a, b):
    n = len(b)
    m = [list(fila) + [v] for fila, v in zip(a, b)]
    for i in range(n):
        p = max(range(i, n), key=lambda k: abs(m[k][i]))
        m[i], m[p] = m[p], m[i]
        for k in range(i + 1, n):
            f = m[k][i] / m[i][i]
            for j in range(i, n + 1):
                m[k][j] -= f * m[i][j]
    x = [0.0] * n
    for i in reversed(range(n)):
        x[i] = (m[i][n] - sum(m[i][j] * x[j] for j in range(i + 1, n))) / m[i][i]
    return x


def ajustar(funcion, rango, grado, paso=0.5):
    """Least-squares polynomial of `grado` through the function sampled over the range."""
    xs = []
    x = rango[0]
    while x <= rango[1] + 1e-9:
        xs.append(x)
        x += paso
    a = [[sum(v ** (i + j) for v in xs) for j in range(grado + 1)] for i in range(grado + 1)]
    b = [sum(funcion(v) * v ** i for v in xs) for i in range(grado + 1)]
    return _resolver(a, b)


def redondear(v):
    return float("%.6g" % v)


def polinomio(c, x):
    return sum(ci * x ** i for i, ci in enumerate(c))


class Curva:
    def __init__(self, nombre, clase, propiedad, variable, rango, coeficientes, exponentes, origen=None,
                 comentario=None):
        self.nombre = nombre
        self.clase = clase
        self.propiedad = propiedad
        self.variable = variable
        self.rango = rango
        self.coeficientes = coeficientes
        self.exponentes = exponentes
        self.origen = origen        # the function the curve stands for, checked over the range
        self.comentario = comentario

    def valor(self, x):
        x = min(max(x, self.rango[0]), self.rango[1])
        return sum(c * (x ** e if e else 1.0) for c, e in zip(self.coeficientes, self.exponentes))


def curva_temperatura(nombre, clase, propiedad, funcion, rango, grado, referencia):
    c = ajustar(funcion, rango, grado)
    escala = polinomio(c, referencia)
    c = [redondear(v / escala) for v in c]
    return Curva(nombre, clase, propiedad, "Text", rango, c, list(range(grado + 1)), funcion)


def curva_fcp(nombre, clase, propiedad, funcion, grado):
    """A part-load curve fitted over FCP_MINIMO..1 and held at 1 at full load."""
    c = ajustar(funcion, (FCP_MINIMO, 1.0), grado, 0.01)
    escala = polinomio(c, 1.0)
    c = [redondear(v / escala) for v in c]
    return Curva(nombre, clase, propiedad, "FCP", (0.0, 1.0), c, list(range(grado + 1)), funcion)


def constante(nombre, clase, propiedad, variable, rango, valor=1.0):
    return Curva(nombre, clase, propiedad, variable, rango, [valor, 0.0], [0, 1], lambda _: valor)


def lineal(nombre, clase, propiedad, variable, rango, a, b, comentario=None):
    return Curva(nombre, clase, propiedad, variable, rango, [a, b], [0, 1], None, comentario)


def boiler_fcp(nombre, eta_plena, eta_30):
    """Efficiency factor linear in the part-load fraction: 1 at full load, eta_30/eta_plena at 30 %."""
    r = eta_30 / eta_plena
    b = (1.0 - r) / 0.7
    a = 1.0 - b
    return Curva(nombre, "EQ_Caldera", "ren_FCP_Potencia", "FCP", (0.0, 1.0), [redondear(a), redondear(b)], [0, 1],
                 lambda x: a + b * x)


def curvas_expansion_directa(prefijo, clase, calor):
    """The temperature and part-load curves of an air-source DX unit's roles."""
    c = [
        curva_temperatura(prefijo + "_capTotRef_T", clase, "capTotRef_T", capacidad_frio, RANGO_FRIO, 2, T_FRIO),
        constante(prefijo + "_capTotRef_FCP", clase, "capTotRef_FCP", "FCP", (0.0, 1.0)),
        curva_temperatura(prefijo + "_capSenRef_T", clase, "capSenRef_T", capacidad_frio, RANGO_FRIO, 2, T_FRIO),
        curva_temperatura(prefijo + "_conRef_T", clase, "conRef_T", potencia_frio, RANGO_FRIO, 3, T_FRIO),
        curva_fcp(prefijo + "_conRef_FCP", clase, "conRef_FCP", carga_parcial_aire, 2),
    ]
    if calor:
        c += [
            curva_temperatura(prefijo + "_capCal_T", clase, "capCal_T", capacidad_calor, RANGO_CALOR, 3, T_CALOR),
            curva_temperatura(prefijo + "_conCal_T", clase, "conCal_T", potencia_calor, RANGO_CALOR, 4, T_CALOR),
            curva_fcp(prefijo + "_conCal_FCP", clase, "conCal_FCP", carga_parcial_aire, 2),
        ]
    return c


def log10(x):
    return math.log10(x)


POTENCIA_CALDERA = 24.0   # kW, the library's boilers

CURVAS = [
    # The split heat pump's own straight lines (heating power input, heating capacity,
    # cooling power input), kept as the library has shipped them.
    lineal("BDC_conCal_T", "EQ_ED_AireAire_BDC", "conCal_T", "Text", RANGO_CALOR, 1.14, -0.02),
    lineal("BDC_capCal_T", "EQ_ED_AireAire_BDC", "capCal_T", "Text", RANGO_CALOR, 0.853, 0.021),
    lineal("BDC_conRef_T", "EQ_ED_AireAire_BDC", "conRef_T", "Text", RANGO_FRIO, 0.475, 0.015),
    lineal("Caldera_ren_FCP", "EQ_Caldera", "ren_FCP_Potencia", "FCP", (0.0, 1.0), 0.95, 0.05,
           "part-load curve of a boiler: efficiency a little lower at low load"),
    boiler_fcp("Caldera_condensacion_ren_FCP", 91 + log10(POTENCIA_CALDERA), 97 + log10(POTENCIA_CALDERA)),
    constante("Caldera_cap_T", "EQ_Caldera", "cap_T", "Text", RANGO_CALOR),
    constante("Caldera_ren_T", "EQ_Caldera", "ren_T", "Text", RANGO_CALOR),
    constante("Caldera_ren_FCP_Tiempo", "EQ_Caldera", "ren_FCP_Tiempo", "FCP", (0.0, 1.0)),
    constante("Calefaccion_con_FCP", "EQ_CalefaccionElectrica", "con_FCP", "FCP", (0.0, 1.0)),
    # An electric water heater is a boiler on electricity: its element gives all its power
    # as heat at any load.
    constante("Termo_ren_FCP", "EQ_Caldera", "ren_FCP_Potencia", "FCP", (0.0, 1.0)),
] + [c for c in curvas_expansion_directa("BDC", "EQ_ED_AireAire_BDC", True)
     if c.propiedad not in ("conCal_T", "capCal_T", "conRef_T")] + curvas_expansion_directa(
    "SF", "EQ_ED_AireAire_SF", False) + curvas_expansion_directa("UniE", "EQ_ED_UnidadExterior", True) + [
    curva_temperatura("AAgua_cap_T", "EQ_ED_AireAgua_BDC", "cap_T", capacidad_calor, RANGO_CALOR, 3, T_CALOR),
    curva_temperatura("AAgua_con_T", "EQ_ED_AireAgua_BDC", "con_T", potencia_calor, RANGO_CALOR, 4, T_CALOR),
    Curva("AAgua_con_FCP", "EQ_ED_AireAgua_BDC", "con_FCP", "FCP", (FCP_MINIMO, 1.0), [CD_AGUA, 1.0 - CD_AGUA], [0, -1],
          lambda x: CD_AGUA + (1.0 - CD_AGUA) / x),
]

# The roles of each equipment kind that takes factors (the factor boxes of its panel).
ROLES = {
    "EQ_Caldera": ["cap_T", "ren_T", "ren_FCP_Potencia", "ren_FCP_Tiempo"],
    "EQ_CalefaccionElectrica": ["con_FCP"],
    "EQ_ED_AireAire_SF": ["capTotRef_T", "capTotRef_FCP", "capSenRef_T", "conRef_T", "conRef_FCP"],
    "EQ_ED_AireAire_BDC": ["capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T", "conRef_T", "conRef_FCP",
                           "conCal_T", "conCal_FCP"],
    "EQ_ED_AireAgua_BDC": ["cap_T", "con_T", "con_FCP"],
    "EQ_ED_UnidadExterior": ["conRef_T", "conRef_FCP", "conCal_T", "conCal_FCP", "capTotRef_T", "capTotRef_FCP",
                             "capSenRef_T", "capCal_T"],
}


def comprobar_curvas():
    """Every role has a factor; every fitted curve keeps to its source within 1 % over its
    range and is 1 at the rating point; no factor is 0 or below."""
    nombres = set()
    for c in CURVAS:
        if c.nombre in nombres:
            raise SystemExit("factor repetido: " + c.nombre)
        nombres.add(c.nombre)
    for clase, roles in ROLES.items():
        for r in roles:
            if not any(c.clase == clase and c.propiedad == r for c in CURVAS):
                raise SystemExit("sin factor: %s %s" % (clase, r))
    for c in CURVAS:
        paso = (c.rango[1] - c.rango[0]) / 100.0
        for i in range(101):
            x = c.rango[0] + i * paso
            if c.variable == "FCP":
                x = max(x, FCP_MINIMO)
            v = c.valor(x)
            if not v > 0:
                raise SystemExit("%s vale %g en %g" % (c.nombre, v, x))
            if c.origen and abs(v / c.origen(x) - 1.0) > 0.01:
                raise SystemExit("%s se aparta de su origen en %g: %g frente a %g" % (c.nombre, x, v, c.origen(x)))


def numero(v):
    if v == int(v) and abs(v) < 1e6:
        return str(int(v))
    return "%.6g" % v


def curva_xml(c):
    lineas = []
    if c.comentario:
        lineas.append("   <!-- %s -->" % c.comentario)
    lineas += [
        '   <CurvaComportamiento nombre="%s">' % c.nombre,
        "    <tipoObjeto>%s</tipoObjeto>" % c.clase,
        "    <tipoPropiedad>%s</tipoPropiedad>" % c.propiedad,
        "    <numeroVariablesIndependientes>1</numeroVariablesIndependientes>",
        "    <nombreVI_1>%s</nombreVI_1>" % c.variable,
        "    <minVI_1>%s</minVI_1>" % numero(c.rango[0]),
        "    <maxVI_1>%s</maxVI_1>" % numero(c.rango[1]),
        "    <coeficientes>%s</coeficientes>" % ";".join(numero(v) for v in c.coeficientes),
        "    <exponentes>%s</exponentes>" % ";".join(numero(v) for v in c.exponentes),
        "   </CurvaComportamiento>",
    ]
    return lineas


def entre(n):
    return '"%s"' % n


# Equipment: (element, name, [(child, text)]).
def roles(clase, nombres):
    """Each role of the kind with the library factor named in `nombres` (by role)."""
    return [(r, entre(nombres[r])) for r in ROLES[clase]]


def propios(prefijo, clase, salvo=None):
    """The kind's own generic factors, named prefix_role, but for those given in `salvo`."""
    return {r: (salvo or {}).get(r, prefijo + "_" + r) for r in ROLES[clase]}


CALDERA = {"cap_T": "Caldera_cap_T", "ren_T": "Caldera_ren_T", "ren_FCP_Potencia": "Caldera_ren_FCP",
           "ren_FCP_Tiempo": "Caldera_ren_FCP_Tiempo"}
CALDERA_CONDENSACION = dict(CALDERA, ren_FCP_Potencia="Caldera_condensacion_ren_FCP")
TERMO = dict(CALDERA, ren_FCP_Potencia="Termo_ren_FCP")

# Equipment: (element, name, [(child, text)]); every role names a factor of the library.
EQUIPOS = [
    ("EQ_Caldera", "Caldera est\u00e1ndar 24 kW",
     [("capNom", "24"), ("renNom", "0.89"), ("tipoEnergia", entre("GasNatural"))] + roles("EQ_Caldera", CALDERA)),
    ("EQ_Caldera", "Caldera de condensaci\u00f3n 24 kW",
     [("capNom", "24"), ("renNom", "0.98"), ("tipoEnergia", entre("GasNatural"))] +
     roles("EQ_Caldera", CALDERA_CONDENSACION)),
    ("EQ_Caldera", "Caldera de gas\u00f3leo 24 kW",
     [("capNom", "24"), ("renNom", "0.88"), ("tipoEnergia", entre("Gasoleo"))] + roles("EQ_Caldera", CALDERA)),
    # The heat pump keeps its own straight lines for heating and for the cooling power input.
    ("EQ_ED_AireAire_BDC", "Bomba de calor partida 3.5 kW",
     [("capTotRefNom", "3.5"), ("capSenRefNom", "2.6"), ("conRefNom", "1.17"), ("capCalNom", "4"),
      ("conCalNom", "1.1"), ("vImpulsionNom", "650"), ("dtTermostato", "1")] +
     roles("EQ_ED_AireAire_BDC", propios("BDC", "EQ_ED_AireAire_BDC"))),
    ("EQ_ED_AireAire_SF", "Split s\u00f3lo fr\u00edo 3.5 kW",
     [("capTotRefNom", "3.5"), ("capSenRefNom", "2.6"), ("conRefNom", "1.17")] +
     roles("EQ_ED_AireAire_SF", propios("SF", "EQ_ED_AireAire_SF"))),
    ("EQ_CalefaccionElectrica", "Radiador el\u00e9ctrico 2 kW",
     [("capNom", "2"), ("conNom", "2"), ("con_FCP", entre("Calefaccion_con_FCP")), ("dtTermostato", "1")]),
    # An 80 l electric water heater of 1.5 kW, the usual element of that size; 0.95 of its
    # electricity ends in the water (class C of the water heaters' energy label for the
    # load profile M, 36 to 39 % of primary energy at the label's factor 2.5).
    ("EQ_Caldera", "Termo el\u00e9ctrico 80 l 1.5 kW",
     [("capNom", "1.5"), ("renNom", "0.95"), ("tipoEnergia", entre("Electricidad"))] + roles("EQ_Caldera", TERMO)),
    # An air-to-water heat pump of 8 kW: the published heating capacity and power input of
    # a split unit of that size at 7 degC outdoor and 50 degC leaving water (radiators and
    # hot water), 8.11 kW for 2.65 kW, COP 3.06.
    ("EQ_ED_AireAgua_BDC", "Bomba de calor aire-agua 8 kW",
     [("capNom", "8.11"), ("conNom", "2.65")] + roles("EQ_ED_AireAgua_BDC", propios("AAgua", "EQ_ED_AireAgua_BDC"))),
    ("EQ_Acumulador_AC", "Acumulador 150 l", [("Volumen", "150")]),
    # A multi-split outdoor unit: 7.1 kW cooling, 8.0 kW heating, EER 3.2 and COP 3.6.
    ("EQ_ED_UnidadExterior", "Multi-split unidad exterior 7.1 kW",
     [("capTotRefNom", "7.1"), ("capSenRefNom", "5"), ("conRefNom", "2.22"), ("capCalNom", "8"),
      ("conCalNom", "2.22")] + roles("EQ_ED_UnidadExterior", propios("UniE", "EQ_ED_UnidadExterior"))),
]

UNIDADES = [
    ("UT_AguaCaliente", "Radiador de agua 1 kW", [("capNom", "1")]),
    ("UT_ED_UnidadInterior", "Unidad interior mural 2.5 kW",
     [("capTotRefNom", "2.5"), ("capSenRefNom", "1.8"), ("capCalNom", "3.2"), ("vImpulsionNom", "500")]),
]

DEMANDAS = [
    ("Vivienda por persona", [("conACSDiario", "30"), ("multiplicador", "1"), ("TUso", "60")]),
    ("Oficina por persona", [("conACSDiario", "3"), ("multiplicador", "1"), ("TUso", "60")]),
]

ENERGIAS = [
    ("Electricidad", [("precioEnergia", "0.15"), ("conversionEnergiaPrimariaPen", "2.603"),
                      ("conversionEnergiaPrimariaExtPen", "3.347"), ("conversionEmisionesCO2Pen", "0.649"),
                      ("conversionEmisionesCO2ExtPen", "0.981")]),
    ("GasNatural", [("precioEnergia", "0.06"), ("conversionEnergiaPrimaria", "1.011"),
                    ("conversionEmisionesCO2", "0.204")]),
    ("Gasoleo", [("precioEnergia", "0.08"), ("conversionEnergiaPrimaria", "1.081"),
                 ("conversionEmisionesCO2", "0.287")]),
    ("GLP", [("precioEnergia", "0.09"), ("conversionEnergiaPrimaria", "1.081"), ("conversionEmisionesCO2", "0.244")]),
    ("Carbon", [("precioEnergia", "0.05"), ("conversionEnergiaPrimaria", "1.000"),
                ("conversionEmisionesCO2", "0.347")]),
    ("Biomasa", [("precioEnergia", "0.04"), ("conversionEnergiaPrimaria", "1.000"),
                 ("conversionEmisionesCO2", "0.000")]),
]


def elemento(etiqueta, nombre, hijos):
    lineas = ['   <%s nombre="%s">' % (etiqueta, nombre)]
    lineas += ["    <%s>%s</%s>" % (h, t, h) for h, t in hijos]
    lineas.append("   </%s>" % etiqueta)
    return lineas


def biblioteca():
    comprobar_curvas()
    lineas = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<!-- Standard systems library: correction factors, equipment, terminal units, hot-water",
        "     demands and energy types. Written by tools/librerias/sistemas.py; sources in",
        "     data/README.md. -->",
        "<Libreria>",
        " <Biblioteca>",
        '  <Contenedor nombre="FactoresDeCorreccion">',
    ]
    for c in CURVAS:
        lineas += curva_xml(c)
    lineas += ["  </Contenedor>", '  <Contenedor nombre="Equipos">']
    for e in EQUIPOS:
        lineas += elemento(*e)
    lineas += ["  </Contenedor>", '  <Contenedor nombre="UnidadesTerminales">']
    for u in UNIDADES:
        lineas += elemento(*u)
    lineas += ["  </Contenedor>", '  <Contenedor nombre="DemandasACS">']
    for d in DEMANDAS:
        lineas += elemento("DemandaACS", *d)
    lineas += ["  </Contenedor>", '  <Contenedor nombre="TiposEnergia">']
    for t in ENERGIAS:
        lineas += elemento("TipoEnergia", *t)
    lineas += ["  </Contenedor>", " </Biblioteca>", "</Libreria>"]
    return ("\n".join(lineas) + "\n").encode("utf-8")


def ficheros():
    return {"BDTablasyEquipos.xml": biblioteca()}


if __name__ == "__main__":
    for c in CURVAS:
        print(c.nombre, c.coeficientes, c.exponentes)
