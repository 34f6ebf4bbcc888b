#!/usr/bin/env python3
"""Standard schedules and operating conditions the programs install in data/Librerias/:

  COF.LIB      schedules and operating conditions (Spain)
  CONDCL.LIB   the same for the Chile variant
  FueInt.lib   internal-gain descriptions
  HDiario.bin  the user's day schedules (shipped empty)
  HAnual.bin   the user's annual schedules (shipped empty)

Written by catalogo.py together with the construction libraries; data/README.md names
the sources of the figures. Hours are indexed 0..23 (index h covers h:00 to h+1:00).
"""

LAB = "laboral"
FES = "festivo"

# ---------------------------------------------------------------------------- schedules
# An annual schedule: name, type, group, periods [(end month, end day, week)], and a week
# is (weekday day, weekend day); a day is (name, values). Names carry no accents.


def dia(nombre, valores):
    assert len(valores) == 24
    return (nombre, valores)


def horas(por_defecto, tramos):
    """24 values: `por_defecto`, then value v for each (first, last, v) span."""
    v = [por_defecto] * 24
    for a, b, x in tramos:
        for h in range(a, b + 1):
            v[h] = x
    return v


def anual(nombre, tipo, grupo, periodos):
    return {"nombre": nombre, "tipo": tipo, "grupo": grupo, "periodos": periodos}


def semana(laboral, festivo=None):
    return (laboral, festivo or laboral)


def residencial(prefijo, invierno_fin, verano_fin, sur=False):
    """Residential profile: weekday/weekend occupancy, lighting and equipment, and the
    set points and ventilation of the winter and summer seasons."""
    p = prefijo
    ocup_lab = dia(p + "_Ocup_Laboral", horas(1.0, [(7, 14, 0.25), (15, 22, 0.5)]))
    ocup_fes = dia(p + "_Ocup_Festivo", horas(1.0, []))
    ilum = dia(p + "_Ilum_Diario", horas(0.1, [(7, 14, 0.3), (15, 17, 0.5), (18, 21, 1.0), (22, 22, 0.5)]))
    vent_inv = dia(p + "_Vent_Invierno", horas(1.0, []))
    vent_ver = dia(p + "_Vent_Verano", horas(1.0, [(0, 7, 4.0)]))
    cal_inv = dia(p + "_Cal_Invierno", horas(20.0, [(0, 6, 17.0), (23, 23, 17.0)]))
    cal_ver = dia(p + "_Cal_Verano", horas(10.0, []))
    ref_inv = dia(p + "_Ref_Invierno", horas(40.0, []))
    ref_ver = dia(p + "_Ref_Verano", horas(27.0, [(7, 14, 40.0), (15, 22, 25.0)]))
    func = dia(p + "_Func_Diario", horas(1.0, []))

    def estaciones(d_inv, d_ver):
        inv, ver = semana(d_inv), semana(d_ver)
        if sur:   # summer at the start and the end of the year
            return [(verano_fin[0], verano_fin[1], ver), (invierno_fin[0], invierno_fin[1], inv), (12, 31, ver)]
        return [(invierno_fin[0], invierno_fin[1], inv), (verano_fin[0], verano_fin[1], ver), (12, 31, inv)]

    return [
        anual(p + "_Ocupacion", "FRACTION", "Internas", [(12, 31, semana(ocup_lab, ocup_fes))]),
        anual(p + "_Iluminacion", "FRACTION", "Internas", [(12, 31, semana(ilum))]),
        anual(p + "_Ventilacion", "FRACTION", "Ventilaci\xf3n", estaciones(vent_inv, vent_ver)),
        anual(p + "_Consigna_Baja", "TEMPERATURE", "Temperaturas", estaciones(cal_inv, cal_ver)),
        anual(p + "_Consigna_Alta", "TEMPERATURE", "Temperaturas", estaciones(ref_inv, ref_ver)),
        anual(p + "_Funcionamiento", "ON/OFF", "Equipos", [(12, 31, semana(func))]),
    ]


# Hours of use of the non-residential profiles: occupied span of a weekday; the 24 h
# profile is occupied every day.
USOS = {8: (8, 15), 12: (8, 19), 16: (7, 22), 24: (0, 23)}


def no_residencial(h):
    p = "NR%dh" % h
    a, b = USOS[h]

    def perfil(sufijo, tipo, grupo, dentro, fuera):
        lab = dia("%s_%s_Laboral" % (p, sufijo), horas(fuera, [(a, b, dentro)]))
        if h == 24:
            return anual("%s_%s" % (p, sufijo), tipo, grupo, [(12, 31, semana(lab))])
        fes = dia("%s_%s_Festivo" % (p, sufijo), horas(fuera, []))
        return anual("%s_%s" % (p, sufijo), tipo, grupo, [(12, 31, semana(lab, fes))])

    return [
        perfil("Ocupacion", "FRACTION", "Internas", 1.0, 0.0),
        perfil("Ventilacion", "FRACTION", "Ventilaci\xf3n", 1.0, 0.0),
        perfil("Consigna_Baja", "TEMPERATURE", "Temperaturas", 20.0, 10.0),
        perfil("Consigna_Alta", "TEMPERATURE", "Temperaturas", 25.0, 40.0),
        perfil("Funcionamiento", "ON/OFF", "Equipos", 1.0, 0.0),
    ]


def constantes():
    def c(nombre, tipo, grupo, v):
        return anual(nombre, tipo, grupo, [(12, 31, semana(dia(nombre + "_Dia", horas(v, []))))])

    return [
        c("Fraccion_Nula", "FRACTION", "Internas", 0.0),
        c("Ventilacion_Constante", "FRACTION", "Ventilaci\xf3n", 1.0),
        c("Consigna_Libre_Baja", "TEMPERATURE", "Temperaturas", 10.0),
        c("Consigna_Libre_Alta", "TEMPERATURE", "Temperaturas", 40.0),
        c("Sin_Funcionamiento", "ON/OFF", "Equipos", 0.0),
    ]


def formato_valor(tipo):
    return {"FRACTION": "%.2f", "TEMPERATURE": "%.1f"}.get(tipo, "%.0f")


def registros_horario(h):
    """Day, week and annual records of one annual schedule, in the engine writer's form."""
    tipo, grupo = h["tipo"], h["grupo"]
    fmt = formato_valor(tipo)
    dias, semanas = [], []
    for _, _, s in h["periodos"]:
        if s not in semanas:
            semanas.append(s)
        for d in s:
            if d not in dias:
                dias.append(d)
    assert len(dias) <= 10
    partes = []
    for i, (nombre, valores) in enumerate(dias):
        partes.append('"%s" = DAY-SCHEDULE-PD\n' % nombre)
        partes.append("    TYPE  = %s\n" % tipo)
        partes.append("    GROUP = %s\n" % grupo)
        partes.append("    INDEX = %d\n" % i)
        partes.append("    VALUES  = ( " + ", ".join(fmt % v for v in valores) + ")\n")
        partes.append("    ..\n")
    nombres_semana = []
    for k, (lab, fes) in enumerate(semanas):
        nombre = "%s_Semana%d" % (h["nombre"], k)
        nombres_semana.append(nombre)
        dias_semana = [lab[0]] * 5 + [fes[0]] * 2
        partes.append('  "%s" = WEEK-SCHEDULE-PD\n' % nombre)
        partes.append("    TYPE  = %s\n" % tipo)
        partes.append("    DAY-SCHEDULES = ( " + (",\n" + " " * 22).join('"%s"' % d for d in dias_semana) + ")\n")
        partes.append("    ..\n")
    partes.append('"%s" = SCHEDULE-PD\n' % h["nombre"])
    partes.append("    TYPE  = %s\n" % tipo)
    partes.append("    GROUP = %s\n" % grupo)
    partes.append("    MONTH = ( " + ", ".join("%d" % m for m, _, _ in h["periodos"]) + ")\n")
    partes.append("    DAY   = ( " + ", ".join("%d" % d for _, d, _ in h["periodos"]) + ")\n")
    partes.append("    WEEK-SCHEDULES = ( " + (",\n" + " " * 23).join(
        '"%s"' % nombres_semana[semanas.index(s)] for _, _, s in h["periodos"]) + ")\n")
    partes.append("    ..\n")
    return "".join(partes)


# ---------------------------------------------------------------------------- conditions
# Occupants: ASHRAE Fundamentals (2009, ch. 18, table 1), seated very light work:
# sensible 70 W, 58 % of it radiant; latent in the CTE's latent/sensible ratio.
SENSIBLE_PERSONA = 70.0
CONVECTIVA_PERSONA = 0.42


def condicion(nombre, horarios, ocupacion_sens, ocupacion_lat, iluminacion, equipos, renovaciones,
              tipo_espacio, metodo="AIR-CHANGE"):
    """SPACE-CONDITIONS and SYSTEM-CONDITIONS records. Gains in W/m2 at full schedule."""
    ocup, ilum, vent, baja, alta, func = horarios
    if ocupacion_sens > 0:
        area_persona = SENSIBLE_PERSONA / ocupacion_sens
        latente = SENSIBLE_PERSONA * ocupacion_lat / ocupacion_sens
        sensible = SENSIBLE_PERSONA
    else:
        area_persona, latente, sensible = 1000.0, 0.0, 0.0
    g = lambda x: "%14.7g" % x
    e = [
        '"%s" = SPACE-CONDITIONS\n' % nombre,
        '    NAME               = "%s"\n' % nombre,
        "    TEMPERATURE        = 22.5\n",
        '    PEOPLE-SCHEDULE    = "%s"\n' % ocup,
        "    PEOPLE-HG-LAT      = %s\n" % g(latente),
        "    PEOPLE-HG-SENS     = %s\n" % g(sensible),
        "    PEOPLE-SPLIT-CR    = %s\n" % g(CONVECTIVA_PERSONA),
        '    LIGHTING-SCHEDULE  = "%s"\n' % ilum,
        "    AREA/PERSON        = %s\n" % g(area_persona),
        "    LIGHTING-TYPE      = SUS-FLUOR\n",
        "    LIGHTING-W/AREA    = %s\n" % g(iluminacion),
        "    LIGHTING-SPLIT-CR =  %s\n" % g(0.2),
        '    EQUIP-SCHEDULE        = "%s"\n' % ilum,
        "    EQUIP-SENSIBLE        = %s\n" % g(100),
        "    EQUIP-LATENT          = %s\n" % g(0),
        "    EQUIPMENT-SPLIT-CR    = %s\n" % g(0.7),
        "    EQUIPMENT-W/AREA      = %s\n" % g(equipos),
        "    FURN-FRACTION         = %s\n" % g(0.5),
        "    FURN-WEIGHT           = %s\n" % g(20),
        "    FRACCION-SOLAR-SUELO  = %s\n" % g(0.6),
        '    INF-SCHEDULE          = "%s"\n' % vent,
        "    AIR-CHANGES/HR        = %s\n" % g(renovaciones),
        "    INF-METHOD            = %s\n" % metodo,
        "    PEAK-LOAD-TYPE        = %s\n" % ("CONDITIONED" if tipo_espacio == "CONDITIONED" else "UNCONDITIONED"),
        "    MET-LEVEL           = 1\n",
        "      ..\n",
    ]
    limite = ("-1e20", "1e20") if tipo_espacio == "CONDITIONED" else ("0", "0")
    s = [
        '"%s" = SYSTEM-CONDITIONS\n' % nombre,
        '    NAME               = "%s"\n' % nombre,
        "    ZONAL-ZONE-METHOD  = FULLY-MIXED\n",
        '    HEAT-TEMP-SCH      = "%s"\n' % baja,
        '    COOL-TEMP-SCH      = "%s"\n' % alta,
        "    TYPE               = %s\n" % tipo_espacio,
        "    MAX-HEAT-RATE      = %s\n" % limite[0],
        "    MAX-COOL-RATE      = %s\n" % limite[1],
        '    HEATING-SCHEDULE   = "%s"\n' % func,
        '    COOLING-SCHEDULE   = "%s"\n' % func,
        "    FLOW/AREA          = 0\n",
        '    FAN-SCHEDULE       = "%s"\n' % func,
        '    SEASON-SCH         = "SSHA"\n',
        "    OUTSIDE-AIR-FLOW   = 0\n",
        "    RECOV-TEMP         = 0\n",
        "    RECOV-KW           = 0\n",
        "    RECOV-EFF          = 0\n",
        "    THROTTLING-RANGE   = 0\n",
        "    OA-CONTROL         = TEMP\n",
        "            ..\n",
    ]
    return "".join(e + s)


def horarios_residencial(p):
    return (p + "_Ocupacion", p + "_Iluminacion", p + "_Ventilacion", p + "_Consigna_Baja",
            p + "_Consigna_Alta", p + "_Funcionamiento")


def horarios_no_residencial(h):
    p = "NR%dh" % h
    return (p + "_Ocupacion", p + "_Ocupacion", p + "_Ventilacion", p + "_Consigna_Baja",
            p + "_Consigna_Alta", p + "_Funcionamiento")


LIBRES = ("Fraccion_Nula", "Fraccion_Nula", "Ventilacion_Constante", "Consigna_Libre_Baja",
          "Consigna_Libre_Alta", "Sin_Funcionamiento")

# Residential loads of the CTE usage profile (W/m2 at full schedule): occupancy sensible
# 2.15 and latent 1.36; lighting and equipment 4.40.
RES = (2.15, 1.36, 4.4, 4.4)
# Non-residential intensities: occupancy sensible and latent, lighting, equipment (W/m2).
INTENSIDADES = [("Baja", 2.0, 1.26, 4.4, 1.5), ("Media", 6.0, 3.79, 4.4, 4.5), ("Alta", 10.0, 6.31, 4.4, 7.5)]
# Air changes per hour of unconditioned spaces by airtightness level (CTE DB-HE 1, 2006,
# appendix E, table E.5).
ESTANQUEIDAD = [(1, 0.0), (2, 0.5), (3, 1.0), (4, 5.0), (5, 10.0)]


def libreria_condiciones(titulo, prefijo_res, invierno_fin, verano_fin, sur):
    horarios = residencial(prefijo_res, invierno_fin, verano_fin, sur)
    for h in (8, 12, 16, 24):
        horarios += no_residencial(h)
    horarios += constantes()
    partes = ["$ " + "-" * 66 + "\n",
              "$ %s\n" % titulo,
              "$ Horarios y condiciones operacionales est\xe1ndar de Zenda.\n",
              "$ Origen de cada valor: data/README.md (generado por tools/librerias/catalogo.py).\n",
              "$ " + "-" * 66 + "\n",
              "$\n$  HORARIOS\n$\n"]
    partes += [registros_horario(h) for h in horarios]
    partes.append("$\n$  CONDICIONES OPERACIONALES \n$\n")
    hr = horarios_residencial(prefijo_res)
    partes.append(condicion("Residencial", hr, *RES, 1.0, "CONDITIONED"))
    partes.append(condicion("Baja carga interna", hr, *RES, 1.0, "CONDITIONED"))
    for nombre, s, l, i, eq in INTENSIDADES:
        for h in (8, 12, 16, 24):
            partes.append(condicion("Intensidad %s - %dh" % (nombre, h), horarios_no_residencial(h),
                                    s, l, i, eq, 1.0, "CONDITIONED", "CRACK"))
    for n, ach in ESTANQUEIDAD:
        partes.append(condicion("Nivel de estanqueidad %d" % n, LIBRES, 0, 0, 0, 0, ach, "UNHABITED"))
    return "".join(partes)


# ---------------------------------------------------------------------------- gain descriptions
# Occupants (W per person): ASHRAE Fundamentals 2009 ch. 18 table 1, adjusted sensible
# and latent gains, 58 % of the sensible gain radiant (low air velocity).
OCUPACION = [
    ("Sentado en reposo", 65, 30),
    ("Sentado, trabajo muy ligero", 70, 45),
    ("Trabajo de oficina moderado", 75, 55),
    ("De pie, trabajo ligero o caminando", 75, 55),
    ("Trabajo sedentario (restaurante)", 80, 80),
    ("Trabajo ligero en banco de taller", 80, 140),
    ("Baile moderado", 90, 160),
    ("Deporte", 210, 315),
]
# Equipment (percent of the load): latent, convective, radiant.
EQUIPOS = [
    ("Equipos de oficina", 0, 70, 30),
    ("Electrodom\xe9sticos", 10, 30, 60),
    ("Cocina con campana", 0, 40, 60),
    ("Cocina sin campana", 30, 35, 35),
    ("Motores y maquinaria", 0, 70, 30),
]


def fuentes_internas():
    g = lambda x: "%14.7g" % x
    partes = ["$\n"]

    def registro(nombre, tipo, lat, conv, rad):
        return "".join([
            '"%s" = DESCRIPTION-CONDICTION\n' % nombre,
            '    TYPE                = "%s"\n' % tipo,
            "    FRACTION-LATENT     = %s\n" % g(lat),
            "    FRACTION-SENSIBLE   = %s\n" % g(conv + rad),
            "    FRACTION-CONVECTIVE = %s\n" % g(conv),
            "    FRACTION-RADIANT    = %s\n" % g(rad),
            "..\n",
        ])

    for nombre, sens, lat in OCUPACION:
        rad = round(0.58 * sens, 1)
        partes.append(registro(nombre, "Ocupaci\xf3n", lat, round(sens - rad, 1), rad))
    for nombre, lat, conv, rad in EQUIPOS:
        partes.append(registro(nombre, "Equipo", lat, conv, rad))
    return "".join(partes)


def ficheros():
    return {
        "COF.LIB": libreria_condiciones("Horarios y condiciones operacionales (Espa\xf1a)", "Res",
                                        (5, 31), (9, 30), False),
        "CONDCL.LIB": libreria_condiciones("Horarios y condiciones operacionales (Chile)", "ResCL",
                                           (11, 30), (3, 31), True),
        "FueInt.lib": fuentes_internas(),
        "HDiario.bin": "0\n",
        "HAnual.bin": "0\n",
    }
