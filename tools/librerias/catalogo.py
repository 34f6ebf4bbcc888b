#!/usr/bin/env python3
"""Writes the construction libraries the programs install in data/Librerias/:

  BDCATALOGO.BDC  construction catalogue (Spain): materials, closures, glazings, frames,
                  opening types
  Nerola.BDC      the same for the Chile variant
  VELMLib.dat     glass-code index (fixed-column library entries)
  Vastron.Dat     glass library (fixed-column library entries)
  Puentes.inp     standard thermal-bridge types by climatic zone
  TPUENTES.DAT    thermal-bridge kinds of the 3D editor
  and, from perfiles.py, COF.LIB, CONDCL.LIB, FueInt.lib, HDiario.bin, HAnual.bin;
  from vidrios.py, BDLLIB.DAT (the multi-layer glazings of the direct window method);
  from sistemas.py, BDTablasyEquipos.xml (the standard systems library, UTF-8)

Every figure comes from the tables below; data/README.md names their sources.
Files are Windows-1252 with LF line ends (the systems library: UTF-8, as it declares).

  python3 catalogo.py [folder]          write the files (default: data/Librerias)
  python3 catalogo.py --comprobar [dir] compare with the files there; exit 1 if any differs
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import perfiles  # noqa: E402
import vidrios as multicapa  # noqa: E402
import sistemas  # noqa: E402

# ---------------------------------------------------------------------------- materials
# Source keys (see data/README.md):
#   ISO  EN ISO 10456:2007 table 3 design values
#   CEC  Catalogo de Elementos Constructivos del CTE (2010), material tables
#   ISO6946  EN ISO 6946 table 2 (unventilated air layers), also CTE DB-HE
#   NCH  NCh 853 (Chile) annex table of conductivities; cp and mu from ISO 10456
#
# (name, group, thickness m, conductivity W/mK, density kg/m3, specific heat J/kgK,
#  vapour diffusion factor mu, source)
MUROS = "F\xe1bricas"
MATERIALES = [
    # masonry
    ("1/2 pie LP m\xe9trico o catal\xe1n", MUROS, 0.115, 0.567, 1020, 1000, 10, "CEC"),
    ("1 pie LP m\xe9trico o catal\xe1n", MUROS, 0.240, 0.512, 900, 1000, 10, "CEC"),
    ("1/2 pie LM m\xe9trico o catal\xe1n", MUROS, 0.115, 0.991, 2170, 1000, 10, "CEC"),
    ("Tabique de LH sencillo", MUROS, 0.040, 0.445, 1000, 1000, 10, "CEC"),
    ("Tabic\xf3n de LH doble", MUROS, 0.070, 0.432, 930, 1000, 10, "CEC"),
    ("Tabic\xf3n de LH triple", MUROS, 0.100, 0.427, 920, 1000, 10, "CEC"),
    ("Bloque cer\xe1mico aligerado", MUROS, 0.240, 0.290, 1080, 1000, 10, "CEC"),
    ("Bloque de hormig\xf3n convencional", MUROS, 0.200, 0.923, 1220, 1000, 10, "CEC"),
    ("Bloque de hormig\xf3n aligerado", MUROS, 0.200, 0.440, 950, 1000, 6, "CEC"),
    # concrete and slabs
    ("Hormig\xf3n armado d 2400", "Hormigones", 0.200, 2.300, 2400, 1000, 80, "ISO"),
    ("Hormig\xf3n en masa d 2200", "Hormigones", 0.150, 1.650, 2200, 1000, 70, "ISO"),
    ("Hormig\xf3n ligero d 1600", "Hormigones", 0.100, 0.890, 1600, 1000, 6, "ISO"),
    ("Hormig\xf3n celular d 500", "Hormigones", 0.100, 0.170, 500, 1000, 6, "CEC"),
    ("Mortero de \xe1ridos ligeros d 1000", "Hormigones", 0.050, 0.410, 1000, 1000, 6, "CEC"),
    ("Forjado unidireccional entrevigado cer\xe1mico", "Forjados", 0.250, 1.136, 1330, 1000, 10, "CEC"),
    ("Forjado unidireccional entrevigado de hormig\xf3n", "Forjados", 0.250, 1.471, 1240, 1000, 80, "CEC"),
    ("Forjado reticular caset\xf3n recuperable", "Forjados", 0.300, 2.000, 1700, 1000, 80, "CEC"),
    # mortars and plasters
    ("Mortero de cemento d 1800", "Morteros y enlucidos", 0.015, 1.000, 1800, 1000, 10, "ISO"),
    ("Mortero de cemento o cal d 1900", "Morteros y enlucidos", 0.015, 1.300, 1900, 1000, 10, "CEC"),
    ("Enlucido de yeso d 1150", "Morteros y enlucidos", 0.015, 0.570, 1150, 1000, 6, "CEC"),
    ("Enlucido de yeso aislante d 600", "Morteros y enlucidos", 0.015, 0.180, 600, 1000, 6, "ISO"),
    ("Revoco de cal d 1600", "Morteros y enlucidos", 0.015, 0.800, 1600, 1000, 10, "ISO"),
    # insulation
    ("MW Lana mineral 0.031", "Aislantes", 0.050, 0.031, 40, 1000, 1, "CEC"),
    ("MW Lana mineral 0.040", "Aislantes", 0.050, 0.040, 40, 1000, 1, "CEC"),
    ("EPS Poliestireno expandido 0.029", "Aislantes", 0.050, 0.029, 30, 1000, 20, "CEC"),
    ("EPS Poliestireno expandido 0.037", "Aislantes", 0.050, 0.037, 30, 1000, 20, "CEC"),
    ("XPS Poliestireno extruido 0.034", "Aislantes", 0.050, 0.034, 37.5, 1000, 100, "CEC"),
    ("XPS Poliestireno extruido 0.029", "Aislantes", 0.050, 0.029, 37.5, 1000, 100, "CEC"),
    ("PUR Espuma de poliuretano proyectada 0.028", "Aislantes", 0.040, 0.028, 45, 1000, 60, "CEC"),
    ("PIR Plancha de poliisocianurato 0.025", "Aislantes", 0.040, 0.025, 30, 1000, 60, "CEC"),
    ("Corcho expandido aglomerado", "Aislantes", 0.040, 0.049, 150, 1560, 20, "CEC"),
    ("Fibra de madera d 160", "Aislantes", 0.060, 0.040, 160, 2100, 5, "CEC"),
    # boards
    ("Placa de yeso laminado d 825", "Placas y tableros", 0.015, 0.250, 825, 1000, 4, "ISO"),
    ("Tablero contrachapado d 500", "Placas y tableros", 0.020, 0.130, 500, 1600, 70, "ISO"),
    ("Tablero de virutas orientadas OSB d 650", "Placas y tableros", 0.015, 0.130, 650, 1700, 30, "ISO"),
    ("Tablero de part\xedculas d 600", "Placas y tableros", 0.020, 0.140, 600, 1700, 15, "ISO"),
    ("Tablero de fibras MDF d 750", "Placas y tableros", 0.020, 0.180, 750, 1700, 20, "ISO"),
    ("Placa de fibrocemento d 1800", "Placas y tableros", 0.008, 0.500, 1800, 1000, 50, "CEC"),
    # timber
    ("Madera de con\xedfera d 500", "Maderas", 0.050, 0.130, 500, 1600, 20, "ISO"),
    ("Madera de frondosa d 700", "Maderas", 0.050, 0.180, 700, 1600, 20, "ISO"),
    # metals
    ("Acero", "Metales", 0.002, 50.0, 7800, 450, 1e30, "ISO"),
    ("Acero inoxidable", "Metales", 0.002, 17.0, 7900, 500, 1e30, "ISO"),
    ("Aluminio", "Metales", 0.002, 160.0, 2800, 880, 1e30, "ISO"),
    ("Cobre", "Metales", 0.002, 380.0, 8900, 380, 1e30, "ISO"),
    ("Zinc", "Metales", 0.002, 110.0, 7200, 380, 1e30, "ISO"),
    # stone, ceramics, finishes
    ("Granito", "Piedras", 0.030, 2.800, 2600, 1000, 10000, "ISO"),
    ("M\xe1rmol", "Piedras", 0.020, 3.500, 2800, 1000, 10000, "ISO"),
    ("Caliza dura", "Piedras", 0.030, 1.700, 2200, 1000, 200, "ISO"),
    ("Arenisca", "Piedras", 0.030, 2.300, 2600, 1000, 30, "ISO"),
    ("Plaqueta o baldosa cer\xe1mica", "Cer\xe1micos", 0.010, 1.300, 2300, 840, 30, "ISO"),
    ("Teja cer\xe1mica", "Cer\xe1micos", 0.020, 1.000, 2000, 800, 30, "CEC"),
    ("Baldosa de gres", "Cer\xe1micos", 0.010, 2.300, 2500, 1000, 30, "CEC"),
    ("Terrazo", "Cer\xe1micos", 0.020, 1.300, 2300, 840, 30, "CEC"),
    ("Vidrio sodoc\xe1lcico", "Vidrios", 0.006, 1.000, 2500, 750, 1e30, "ISO"),
    # membranes and plastics
    ("Bet\xfan fieltro o l\xe1mina", "Impermeabilizantes", 0.004, 0.230, 1100, 1000, 50000, "ISO"),
    ("L\xe1mina de PVC", "Impermeabilizantes", 0.002, 0.170, 1390, 900, 50000, "ISO"),
    ("Polietileno alta densidad", "Impermeabilizantes", 0.001, 0.500, 980, 1800, 100000, "ISO"),
    # vapour barrier: a 0.2 mm film of mu 100 000 (20 m of equivalent air), laid as 1 mm of
    # the same mu * d (see ESPESOR_MINIMO)
    ("Barrera de vapor de polietileno", "Impermeabilizantes", 0.001, 0.330, 920, 2200, 20000, "ISO"),
    ("Caucho natural", "Pl\xe1sticos", 0.005, 0.130, 910, 1100, 10000, "ISO"),
    ("Lin\xf3leo", "Pl\xe1sticos", 0.003, 0.170, 1200, 1400, 1000, "ISO"),
    ("Moqueta", "Pl\xe1sticos", 0.005, 0.060, 200, 1300, 5, "ISO"),
    # ground and aggregates
    ("Arena y grava", "Terrenos", 0.100, 2.000, 1950, 1045, 50, "ISO"),
    ("Arcilla o limo", "Terrenos", 0.500, 1.500, 1500, 2085, 50, "ISO"),
    ("Grava rodada", "Terrenos", 0.050, 2.000, 1950, 1045, 50, "ISO"),
    ("Tierra vegetal", "Terrenos", 0.200, 0.520, 2000, 1840, 1, "CEC"),
]

# Air layers: (name, group, resistance m2K/W, source). Unventilated, EN ISO 6946 table 2.
CAMARAS = [
    ("C\xe1mara de aire sin ventilar vertical 1 cm", "C\xe1maras de aire", 0.15, "ISO6946"),
    ("C\xe1mara de aire sin ventilar vertical 2 cm", "C\xe1maras de aire", 0.17, "ISO6946"),
    ("C\xe1mara de aire sin ventilar vertical 5 cm", "C\xe1maras de aire", 0.18, "ISO6946"),
    ("C\xe1mara de aire sin ventilar horizontal 1 cm", "C\xe1maras de aire", 0.15, "ISO6946"),
    ("C\xe1mara de aire sin ventilar horizontal 2 cm", "C\xe1maras de aire", 0.16, "ISO6946"),
    ("C\xe1mara de aire sin ventilar horizontal 5 cm", "C\xe1maras de aire", 0.16, "ISO6946"),
    ("C\xe1mara de aire ligeramente ventilada vertical 5 cm", "C\xe1maras de aire", 0.09, "ISO6946"),
]

# Chile variant: materials of the NCh 853 annex table.
MATERIALES_CHILE = [
    ("Hormig\xf3n armado normal", "Hormigones", 0.150, 1.630, 2400, 1000, 80, "NCH"),
    ("Ladrillo hecho a m\xe1quina", MUROS, 0.140, 0.460, 1000, 1000, 10, "NCH"),
    ("Ladrillo hecho a mano", MUROS, 0.140, 0.600, 1400, 1000, 10, "NCH"),
    ("Bloque de hormig\xf3n NCh", MUROS, 0.150, 1.100, 1700, 1000, 10, "NCH"),
    ("Pino insigne", "Maderas", 0.020, 0.104, 410, 1600, 20, "NCH"),
    ("Roble", "Maderas", 0.020, 0.163, 800, 1600, 20, "NCH"),
    ("Terciado", "Placas y tableros", 0.015, 0.120, 600, 1600, 70, "NCH"),
    ("Yeso cart\xf3n", "Placas y tableros", 0.010, 0.260, 700, 1000, 4, "NCH"),
    ("Fibrocemento", "Placas y tableros", 0.006, 0.220, 920, 1000, 50, "NCH"),
    ("Poliestireno expandido 10 kg/m3", "Aislantes", 0.050, 0.043, 10, 1450, 20, "NCH"),
    ("Poliestireno expandido 20 kg/m3", "Aislantes", 0.050, 0.038, 20, 1450, 20, "NCH"),
    ("Lana de vidrio 14 kg/m3", "Aislantes", 0.050, 0.042, 14, 1000, 1, "NCH"),
    ("Lana mineral 40 kg/m3", "Aislantes", 0.050, 0.042, 40, 1000, 1, "NCH"),
    ("Plancha de acero zincado", "Metales", 0.0005, 58.0, 7800, 450, 1e30, "NCH"),
]

# ---------------------------------------------------------------------------- closures
# (name, group, [(material, thickness m), ...]) from outside to inside; resistance
# materials carry the thickness they stand for.
LP = "1/2 pie LP m\xe9trico o catal\xe1n"
LHD = "Tabic\xf3n de LH doble"
LHS = "Tabique de LH sencillo"
YESO = "Enlucido de yeso d 1150"
MORT = "Mortero de cemento o cal d 1900"
PYL = "Placa de yeso laminado d 825"
CAM2V = "C\xe1mara de aire sin ventilar vertical 2 cm"
CAM5V = "C\xe1mara de aire sin ventilar vertical 5 cm"
FU = "Forjado unidireccional entrevigado de hormig\xf3n"
FC = "Forjado unidireccional entrevigado cer\xe1mico"
HA = "Hormig\xf3n armado d 2400"
HM = "Hormig\xf3n en masa d 2200"
XPS = "XPS Poliestireno extruido 0.034"
EPS = "EPS Poliestireno expandido 0.037"
MW = "MW Lana mineral 0.040"
MW31 = "MW Lana mineral 0.031"
PUR = "PUR Espuma de poliuretano proyectada 0.028"
BV = "Barrera de vapor de polietileno"
BALD = "Plaqueta o baldosa cer\xe1mica"
BETUN = "Bet\xfan fieltro o l\xe1mina"
PEND = "Hormig\xf3n ligero d 1600"
ARENA = "Arena y grava"

CERRAMIENTOS = [
    # facades
    ("Fachada LP sin aislamiento", "Fachadas",
     [(MORT, 0.015), (LP, 0.115), (CAM5V, 0.05), (LHS, 0.04), (YESO, 0.015)]),
    ("Fachada LP con PUR 3 cm y LHD", "Fachadas",
     [(LP, 0.115), (MORT, 0.015), (PUR, 0.03), (CAM2V, 0.02), (LHD, 0.07), (YESO, 0.015)]),
    ("Fachada LP con MW 5 cm y LHD", "Fachadas",
     [(LP, 0.115), (MORT, 0.015), (MW, 0.05), (LHD, 0.07), (YESO, 0.015)]),
    ("Fachada LP con MW 8 cm y PYL", "Fachadas",
     [(MORT, 0.015), (LP, 0.115), (MORT, 0.015), (MW31, 0.08), (PYL, 0.015)]),
    # Lined inside with the barrier on the warm side of the wool, as such linings are built
    # where winters are cold: the brick leaf then stays below its dew point's vapour.
    ("Fachada LP con MW 8 cm BV y PYL", "Fachadas",
     [(MORT, 0.015), (LP, 0.115), (MORT, 0.015), (MW31, 0.08), (BV, 0.001), (PYL, 0.015)]),
    ("Fachada BH con SATE EPS 6 cm", "Fachadas",
     [("Revoco de cal d 1600", 0.01), (EPS, 0.06), ("Bloque de hormig\xf3n convencional", 0.20), (YESO, 0.015)]),
    ("Fachada bloque cer\xe1mico 24 cm", "Fachadas",
     [(MORT, 0.015), ("Bloque cer\xe1mico aligerado", 0.24), (YESO, 0.015)]),
    ("Fachada bloque cer\xe1mico MW y BV", "Fachadas",
     [(MORT, 0.015), ("Bloque cer\xe1mico aligerado", 0.24), (MW, 0.05), (BV, 0.001), (PYL, 0.015)]),
    ("Fachada ventilada piedra MW 6 cm", "Fachadas",
     [("Granito", 0.03), ("C\xe1mara de aire ligeramente ventilada vertical 5 cm", 0.05), (MW, 0.06),
      (LP, 0.115), (YESO, 0.015)]),
    ("Muro de HA con XPS 5 cm y PYL", "Fachadas",
     [(HA, 0.25), (XPS, 0.05), (CAM2V, 0.02), (PYL, 0.015)]),
    ("Fachada de madera con MW 12 cm", "Fachadas",
     [("Tablero de fibras MDF d 750", 0.02), ("Tablero de virutas orientadas OSB d 650", 0.015),
      (MW, 0.12), (PYL, 0.015)]),
    # walls against the ground
    ("Muro s\xf3tano HA con XPS 5 cm", "Muros en contacto con el terreno",
     [(XPS, 0.05), (HA, 0.30), (YESO, 0.015)]),
    ("Muro s\xf3tano HA sin aislamiento", "Muros en contacto con el terreno",
     [(HA, 0.30), (MORT, 0.015)]),
    # roofs
    ("Cubierta transitable XPS 6 cm", "Cubiertas",
     [(BALD, 0.02), (MORT, 0.03), (XPS, 0.06), (BETUN, 0.004), (PEND, 0.10), (FU, 0.25), (YESO, 0.015)]),
    ("Cubierta invertida con XPS 8 cm", "Cubiertas",
     [("Grava rodada", 0.05), (XPS, 0.08), (BETUN, 0.004), (PEND, 0.10), (FC, 0.25), (YESO, 0.015)]),
    ("Cubierta plana sin aislamiento", "Cubiertas",
     [(BALD, 0.02), (MORT, 0.03), (BETUN, 0.004), (PEND, 0.10), (FC, 0.25), (YESO, 0.015)]),
    ("Cubierta de teja con MW 10 cm", "Cubiertas",
     [("Teja cer\xe1mica", 0.02), (MORT, 0.02), (FU, 0.25), (MW, 0.10), (PYL, 0.015)]),
    ("Cubierta ajardinada con XPS 8 cm", "Cubiertas",
     [("Tierra vegetal", 0.20), (XPS, 0.08), ("Polietileno alta densidad", 0.001), (BETUN, 0.004),
      (PEND, 0.10), (FU, 0.25), (YESO, 0.015)]),
    # floors
    ("Solera hormig\xf3n sin aislamiento", "Suelos",
     [(BALD, 0.02), (MORT, 0.03), (HM, 0.15), (ARENA, 0.15)]),
    ("Solera de hormig\xf3n con XPS 4 cm", "Suelos",
     [(BALD, 0.02), (MORT, 0.03), (XPS, 0.04), (HM, 0.15), (ARENA, 0.15)]),
    ("Forjado al exterior con EPS 6 cm", "Suelos",
     [(BALD, 0.02), (MORT, 0.03), (FU, 0.25), (EPS, 0.06), (PYL, 0.015)]),
    ("Forjado sanitario con XPS 5 cm", "Suelos",
     [("Baldosa de gres", 0.01), (MORT, 0.03), (XPS, 0.05), (FU, 0.25)]),
    # interior slabs and partitions
    ("Forjado entre plantas", "Forjados interiores",
     [("Terrazo", 0.02), (MORT, 0.03), (FU, 0.25), (YESO, 0.015)]),
    ("Forjado con l\xe1mina anti impacto", "Forjados interiores",
     [(BALD, 0.02), (MORT, 0.05), ("Polietileno alta densidad", 0.005), (FC, 0.25), (YESO, 0.015)]),
    ("Tabique LH doble enlucido", "Particiones",
     [(YESO, 0.015), (LHD, 0.07), (YESO, 0.015)]),
    ("Tabique LH sencillo enlucido", "Particiones",
     [(YESO, 0.015), (LHS, 0.04), (YESO, 0.015)]),
    ("Tabique PYL con MW 4.6 cm", "Particiones",
     [(PYL, 0.015), (MW, 0.046), (PYL, 0.015)]),
    ("Medianera LP con MW 4 cm", "Particiones",
     [(YESO, 0.015), (LP, 0.115), (MW, 0.04), (LHD, 0.07), (YESO, 0.015)]),
]

CERRAMIENTOS_CHILE = [
    ("Muro de ladrillo hecho a m\xe1quina", "Fachadas",
     [("Ladrillo hecho a m\xe1quina", 0.14), ("Poliestireno expandido 20 kg/m3", 0.05), ("Yeso cart\xf3n", 0.01)]),
    ("Muro de hormig\xf3n armado 15 cm", "Fachadas",
     [("Hormig\xf3n armado normal", 0.15)]),
    ("Tabique madera lana vidrio 5 cm", "Fachadas",
     [("Fibrocemento", 0.006), ("Terciado", 0.015), ("Lana de vidrio 14 kg/m3", 0.05), ("Yeso cart\xf3n", 0.01)]),
    ("Techumbre zinc lana vidrio 10 cm", "Cubiertas",
     [("Plancha de acero zincado", 0.0005), ("Terciado", 0.015), ("Lana de vidrio 14 kg/m3", 0.10),
      ("Yeso cart\xf3n", 0.01)]),
    ("Radier de hormig\xf3n", "Suelos",
     [("Hormig\xf3n armado normal", 0.10), (ARENA, 0.10)]),
]

# ---------------------------------------------------------------------------- glazings
# (name, group, U W/m2K (EN 673), g (EN 410), glass code of VELMLib.dat)
ACRISTALAMIENTOS = [
    ("Vidrio simple 4 mm", "Monol\xedticos", 5.7, 0.85, 1000),
    ("Vidrio simple 6 mm", "Monol\xedticos", 5.7, 0.83, 1001),
    ("Vidrio laminar 3+3", "Monol\xedticos", 5.6, 0.78, 1002),
    ("Doble 4-6-4", "Dobles", 3.3, 0.76, 2000),
    ("Doble 4-12-4", "Dobles", 2.8, 0.75, 2001),
    ("Doble 4-16-4", "Dobles", 2.7, 0.75, 2002),
    ("Doble bajo emisivo 4-12-4", "Dobles bajo emisivos", 1.8, 0.65, 3000),
    ("Doble bajo emisivo 4-16-4", "Dobles bajo emisivos", 1.6, 0.65, 3001),
    ("Doble bajo emisivo 4-16-4 arg\xf3n", "Dobles bajo emisivos", 1.1, 0.60, 3002),
    ("Doble control solar 6-12-4", "Control solar", 2.8, 0.45, 4000),
    ("Doble control solar BE 6-16-4", "Control solar", 1.4, 0.40, 4001),
    ("Doble control solar BE 6-16-4 Ar", "Control solar", 1.1, 0.38, 4002),
    ("Triple BE 4-12-4-12-4 arg\xf3n", "Triples", 0.7, 0.50, 5000),
]

# ---------------------------------------------------------------------------- frames
# (name, group, width m, Uf W/m2K (EN ISO 10077-1 annex / CTE DA DB-HE/1), absorptivity,
#  air permeability m3/hm2 at 100 Pa by EN 12207 class of the opening, frame share %)
MARCOS = [
    ("Met\xe1lico sin rotura de puente t\xe9rmico", "Met\xe1licos", 0.05, 5.7, 0.6, 27, 20),
    ("Met\xe1lico con RPT de 4 a 12 mm", "Met\xe1licos RPT", 0.06, 4.0, 0.6, 9, 20),
    ("Met\xe1lico con RPT de m\xe1s de 12 mm", "Met\xe1licos RPT", 0.06, 3.2, 0.6, 9, 20),
    ("PVC dos c\xe1maras", "PVC", 0.07, 2.2, 0.3, 3, 25),
    ("PVC tres c\xe1maras", "PVC", 0.07, 1.8, 0.3, 3, 25),
    ("Madera densidad media alta", "Madera", 0.07, 2.2, 0.6, 9, 25),
    ("Madera densidad media baja", "Madera", 0.07, 2.0, 0.6, 9, 25),
]
# Door leaves: frames that take the whole opening.
PUERTAS = [
    ("Hoja de puerta de madera maciza", "Puertas", 0.05, 2.2, 0.6, 9),
    ("Hoja de puerta met\xe1lica", "Puertas", 0.05, 5.7, 0.6, 27),
]

# Opening types: (frame index, glazing name) combinations.
HUECOS = [
    (0, "Vidrio simple 4 mm"),
    (0, "Doble 4-6-4"),
    (0, "Doble 4-12-4"),
    (1, "Doble 4-12-4"),
    (1, "Doble bajo emisivo 4-12-4"),
    (1, "Doble control solar 6-12-4"),
    (2, "Doble bajo emisivo 4-16-4"),
    (2, "Doble control solar BE 6-16-4"),
    (2, "Doble bajo emisivo 4-16-4 arg\xf3n"),
    (3, "Doble 4-16-4"),
    (3, "Doble bajo emisivo 4-16-4"),
    (4, "Doble bajo emisivo 4-16-4 arg\xf3n"),
    (4, "Doble control solar BE 6-16-4 Ar"),
    (4, "Triple BE 4-12-4-12-4 arg\xf3n"),
    (5, "Vidrio simple 4 mm"),
    (5, "Doble 4-12-4"),
    (6, "Doble bajo emisivo 4-16-4"),
]


def g(x):
    return "%14.7g" % x


# The sibling program takes names of at most 32 characters (Windows-1252 bytes): a
# closure or glazing with a longer name, or a material with a longer export name, stops
# the export of any project that holds it.
LARGO_VASTRON = 32

# Export names of the materials whose own name is longer than that; the others are their
# own name in capitals, without accents, blanks as '_'.
VASTRON_ABREVIADOS = {
    "Forjado unidireccional entrevigado cer\xe1mico": "FORJADO_UNIDIRECCIONAL_CERAMICO",
    "Forjado unidireccional entrevigado de hormig\xf3n": "FORJADO_UNIDIRECCIONAL_HORMIGON",
    "Forjado reticular caset\xf3n recuperable": "FORJADO_RETICULAR_RECUPERABLE",
    "PUR Espuma de poliuretano proyectada 0.028": "PUR_PROYECTADO_0.028",
    "PIR Plancha de poliisocianurato 0.025": "PIR_POLIISOCIANURATO_0.025",
    "Tablero de virutas orientadas OSB d 650": "TABLERO_OSB_D_650",
    "C\xe1mara de aire sin ventilar vertical 1 cm": "CAMARA_AIRE_SIN_VENT_VERT_1_CM",
    "C\xe1mara de aire sin ventilar vertical 2 cm": "CAMARA_AIRE_SIN_VENT_VERT_2_CM",
    "C\xe1mara de aire sin ventilar vertical 5 cm": "CAMARA_AIRE_SIN_VENT_VERT_5_CM",
    "C\xe1mara de aire sin ventilar horizontal 1 cm": "CAMARA_AIRE_SIN_VENT_HORIZ_1_CM",
    "C\xe1mara de aire sin ventilar horizontal 2 cm": "CAMARA_AIRE_SIN_VENT_HORIZ_2_CM",
    "C\xe1mara de aire sin ventilar horizontal 5 cm": "CAMARA_AIRE_SIN_VENT_HORIZ_5_CM",
    "C\xe1mara de aire ligeramente ventilada vertical 5 cm": "CAMARA_AIRE_LIG_VENT_VERT_5_CM",
}


def largo(nombre):
    return len(nombre.encode("cp1252"))


def vastron(nombre):
    """Name for the sibling program: ASCII, at most 32 characters (frames and opening types,
    which it does not take by name, are cut)."""
    if nombre in VASTRON_ABREVIADOS:
        return VASTRON_ABREVIADOS[nombre]
    t = nombre.translate(str.maketrans("\xe1\xe9\xed\xf3\xfa\xf1\xc1\xc9\xcd\xd3\xda\xd1",
                                       "aeiounAEIOUN"))
    return t.upper().replace(" ", "_")[:LARGO_VASTRON]


def comprobar_nombres():
    """Every closure and glazing name fits the sibling program, and every material has an
    export name of its own that fits; a new entry that breaks this stops the generator."""
    for tabla, entradas in (("CERRAMIENTOS", CERRAMIENTOS + CERRAMIENTOS_CHILE),
                            ("ACRISTALAMIENTOS", ACRISTALAMIENTOS)):
        for e in entradas:
            assert largo(e[0]) <= LARGO_VASTRON, (
                "%s: el nombre %r tiene %d caracteres; Vastron admite %d: "
                "ac\xf3rtelo" % (tabla, e[0], largo(e[0]), LARGO_VASTRON))
    vistos = {}
    for m in MATERIALES + MATERIALES_CHILE + CAMARAS:
        corto = vastron(m[0])
        assert largo(corto) <= LARGO_VASTRON, (
            "MATERIALES: %r se exportar\xeda como %r, de m\xe1s de %d caracteres: "
            "d\xe9le una abreviatura en VASTRON_ABREVIADOS" % (m[0], corto, LARGO_VASTRON))
        assert largo(m[0]) <= LARGO_VASTRON or m[0] in VASTRON_ABREVIADOS, (
            "MATERIALES: %r tiene m\xe1s de %d caracteres: d\xe9le una abreviatura en "
            "VASTRON_ABREVIADOS" % (m[0], LARGO_VASTRON))
        assert corto not in vistos, (
            "MATERIALES: %r y %r se exportar\xedan con el mismo nombre %r" % (vistos.get(corto), m[0], corto))
        vistos[corto] = m[0]


# The library manager's thickness box and the export for the sibling program carry a
# thickness with three decimals: a thinner one reads there as 0 (a layer the library writer
# then lays 5 mm thick, a 0 mm layer in the export). A thin film is given as the thickness
# the formats carry with the vapour diffusion factor that keeps its mu * d.
ESPESOR_MINIMO = 0.0005


def comprobar_espesores():
    """Every material's own thickness and every layer's thickness shows with three
    decimals; a new entry that breaks this stops the generator."""
    for m in MATERIALES + MATERIALES_CHILE:
        assert m[2] >= ESPESOR_MINIMO, (
            "MATERIALES: %r tiene %g m, que con tres decimales es %.3f: d\xe9le el espesor de "
            "1 mm con el mismo mu * d" % (m[0], m[2], m[2]))
    for c in CERRAMIENTOS + CERRAMIENTOS_CHILE:
        for material, e in c[2]:
            assert e >= ESPESOR_MINIMO, (
                "CERRAMIENTOS: %r pone %g m de %r, que con tres decimales es %.3f" % (c[0], e, material, e))


def registro_material(m):
    nombre, grupo, e, k, d, c, mu, _ = m
    return "".join([
        '"%s" = MATERIAL\n' % nombre,
        "    TYPE              = PROPERTIES\n",
        "    THICKNESS         = %s\n" % g(e),
        "    THICKNESS_CHANGE         = YES\n",
        "    THICKNESS_MAX         = %s\n" % g(2.0),
        "    THICKNESS_MIN         = %s\n" % g(min(0.001, e)),
        "    CONDUCTIVITY      = %s\n" % g(k),
        "    DENSITY           = %s\n" % g(d),
        "    SPECIFIC-HEAT     = %s\n" % g(c),
        "    VAPOUR-DIFFUSIVITY-FACTOR = %s\n" % g(mu),
        '    NAME          = "%s"\n' % nombre,
        '    GROUP         = "%s"\n' % grupo,
        '    IMAGE          = ""\n',
        '    NAME_VASTRON   = "%s"\n' % vastron(nombre),
        "    LIBRARY       = YES\n",
        "    UTIL          =  NO\n",
        "    ..\n",
    ])


def registro_camara(m):
    nombre, grupo, r, _ = m
    return "".join([
        '"%s" = MATERIAL\n' % nombre,
        "    TYPE               = RESISTANCE\n",
        "    RESISTANCE         = %s\n" % g(r),
        "    VAPOUR-RESISTIVITY = %s\n" % g(1),
        "    VAPOUR-DIFFUSIVITY-FACTOR = %s\n" % g(1),
        '    NAME          = "%s"\n' % nombre,
        '    GROUP         = "%s"\n' % grupo,
        '    IMAGE          = ""\n',
        '    NAME_VASTRON   = "%s"\n' % vastron(nombre),
        "    LIBRARY       = YES\n",
        "    UTIL          =  NO\n",
        "    ..\n",
    ])


def registro_cerramiento(c):
    nombre, grupo, capas = c
    mats = ",".join('"%s"' % m for m, _ in capas)
    esps = ",".join(" %f" % e for _, e in capas[:-1])
    ultimo = " %s)" % g(capas[-1][1])
    return "".join([
        '"%s" = LAYERS\n' % nombre,
        '    GROUP        = "%s"\n' % grupo,
        '    NAME_VASTRON = "%s"\n' % vastron(nombre),
        "    MATERIAL     = (%s)\n" % mats,
        "    THICKNESS = (%s%s\n" % (esps + ("," if esps else ""), ultimo),
        "    LIBRARY       =  YES\n",
        "    UTIL          =  NO\n",
        "..\n",
    ])


def registro_vidrio(v):
    nombre, grupo, u, gs, _ = v
    return "".join([
        '"%s" = GLASS-TYPE\n' % nombre,
        '     GROUP             = "%s"\n' % grupo,
        "     TYPE              = SHADING-COEF\n",
        "     SHADING-COEF      = %s\n" % g(gs / 0.85),
        "     GLASS-CONDUCTANCE = %s\n" % g(u),
        '     NAME_VASTRON      = "%s"\n' % vastron(nombre),
        "     LIBRARY       =  YES\n",
        "    UTIL          =  NO\n",
        "    ..\n",
    ])


def registro_marco(nombre, grupo, ancho, uf, a):
    return "".join([
        ' "%s" = NAME-FRAME\n' % nombre,
        '      GROUP         = "%s"\n' % grupo,
        "      FRAME-WIDTH   = %s\n" % g(ancho),
        "      FRAME-CONDUCT = %s\n" % g(uf),
        "      FRAME-ABS     = %s\n" % g(a),
        '      NAME_VASTRON  = "%s"\n' % vastron(nombre),
        "                LIBRARY       = YES\n",
        "    UTIL          =  NO\n",
        "..\n",
    ])


def registro_hueco(nombre, grupo, gv, vidrio, gm, marco, porcentaje, permeabilidad, puerta):
    return "".join([
        '"%s" = GAP\n' % nombre,
        '     GROUP          = "%s"\n' % grupo,
        '     GROUP-GLASS         = "%s"\n' % gv,
        '     GLASS-TYPE          = "%s"\n' % vidrio,
        '     GROUP-FRAME       = "%s"\n' % gm,
        '     NAME-FRAME        = "%s"\n' % marco,
        "     PORCENTAGE        = %f\n" % porcentaje,
        "     INF-COEF          = %f\n" % permeabilidad,
        '     NAME_VASTRON      = "%s"\n' % vastron(nombre),
        "     LIBRARY           =  YES\n",
        "     UTIL              =  NO\n",
        "     ISDOOR            =  %s\n" % ("YES" if puerta else "NO"),
        "    ..\n",
    ])


def abreviatura_marco(nombre):
    return {
        0: "Met\xe1lico",
        1: "RPT 4-12",
        2: "RPT >12",
        3: "PVC 2 c\xe1maras",
        4: "PVC 3 c\xe1maras",
        5: "Madera MA",
        6: "Madera MB",
    }[nombre]


def nombre_hueco(i, vidrio):
    return "%s + %s" % (abreviatura_marco(i), vidrio)


def banner(titulo, marca="$"):
    linea = marca + "+" * 30 + "\n"
    return linea + marca + titulo + "\n" + linea


def catalogo(titulo, materiales, cerramientos):
    vidrios = {v[0]: v for v in ACRISTALAMIENTOS}
    partes = [
        "$ " + "-" * 66 + "\n",
        "$ %s\n" % titulo,
        "$ Librer\xeda est\xe1ndar de Zenda: materiales, cerramientos, vidrios, marcos y huecos.\n",
        "$ Origen de cada valor: data/README.md (generado por tools/librerias/catalogo.py).\n",
        "$ " + "-" * 66 + "\n",
        "TEMPLARY = STANDARD\n",
        banner("           MATERIALES"),
    ]
    partes += [registro_material(m) for m in materiales]
    partes += [registro_camara(m) for m in CAMARAS]
    partes.append(banner("         CERRAMIENTOS"))
    partes += [registro_cerramiento(c) for c in cerramientos]
    partes.append(banner("  ACRISTALAMIENTOS - VIDRIOS"))
    partes += [registro_vidrio(v) for v in ACRISTALAMIENTOS]
    partes.append(banner("            MARCOS", ""))
    partes += [registro_marco(n, gr, w, u, a) for n, gr, w, u, a, _, _ in MARCOS]
    partes += [registro_marco(n, gr, w, u, a) for n, gr, w, u, a, _ in PUERTAS]
    partes.append(banner("            HUECOS", ""))
    for i, vidrio in HUECOS:
        n, gm, _, _, _, perm, pct = MARCOS[i]
        partes.append(registro_hueco(nombre_hueco(i, vidrio), "Ventanas", vidrios[vidrio][1], vidrio,
                                     gm, n, pct, perm, False))
    for n, gm, _, _, _, perm in PUERTAS:
        partes.append(registro_hueco(n.replace("Hoja de puerta", "Puerta"), "Puertas",
                                     vidrios["Vidrio simple 4 mm"][1], "Vidrio simple 4 mm",
                                     gm, n, 100, perm, True))
    partes += ["$ " + "-" * 66 + "\n", "$ Final de la base de datos \n", "$ " + "-" * 66 + "\n"]
    return "".join(partes)


# ---------------------------------------------------------------------------- glass codes
# Film coefficients of the glass library (EN 673): outside convective + radiative, inside.
PELICULAS = (20.0, 5.0, 7.7)


def cabecera_entrada(codigo, grupo):
    """$LIBRARY-ENTRY header: identifier at column 16, kind at 48, group at 64."""
    linea = "$LIBRARY-ENTRY " + ("%d" % codigo).ljust(32) + "GLASS-TYPE-CODE" + " " + grupo
    assert linea.index("GLASS-TYPE-CODE") == 47 and linea.index(grupo, 63) == 63
    return linea + "\n"


def velmlib():
    partes = ["$ \xcdndice de c\xf3digos de vidrio de Zenda (tools/librerias/catalogo.py).\n",
              "$ Columnas: 16 c\xf3digo, 48 tipo de entrada, 64 grupo; la l\xednea siguiente da el nombre.\n"]
    for nombre, grupo, _, _, codigo in ACRISTALAMIENTOS:
        partes.append(cabecera_entrada(codigo, grupo))
        partes.append(' "%s"\n' % nombre)
        partes.append(" ..\n")
    return "".join(partes)


def vastron_dat():
    partes = ["$ Biblioteca de vidrios de Zenda (tools/librerias/catalogo.py).\n",
              "$ SHDCOF: coeficiente de sombra g/0.85; FILMS-COND: pel\xedculas exterior (convectiva,\n",
              "$ radiante) e interior, W/m2K; U-CENTER: transmitancia en el centro del vidrio, W/m2K.\n"]
    for nombre, grupo, u, gs, codigo in ACRISTALAMIENTOS:
        partes.append(cabecera_entrada(codigo, grupo))
        partes.append('  NAME = "%s"\n' % nombre)
        partes.append("  SHDCOF = %.4f\n" % (gs / 0.85))
        partes.append("  FILMS-COND = ( %.2f, %.2f, %.2f )\n" % PELICULAS)
        partes.append("  U-CENTER = %.2f\n" % u)
        partes.append("  ..\n")
    return "".join(partes)


# ---------------------------------------------------------------------------- thermal bridges
# The nine junction kinds of a project, with the record name the defaults file gives for
# each, its description, and psi (W/mK) / fRsi by winter severity letter of the zone:
# A, B: light or no insulation; C; D, E: thicker insulation (see data/README.md).
ZONAS = ["A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1"]
PUENTES = [
    ("FRENTE_FORJADO", "Forjado", "Frente de forjado",
     {"A": (0.45, 0.70), "B": (0.50, 0.70), "C": (0.60, 0.72), "D": (0.70, 0.74), "E": (0.75, 0.75)}),
    ("UNION_CUBIERTA", "Esquina horizontal saliente", "Encuentro de fachada con cubierta",
     {"A": (0.45, 0.68), "B": (0.50, 0.68), "C": (0.55, 0.70), "D": (0.60, 0.72), "E": (0.65, 0.73)}),
    ("ESQUINA_CONVEXA_FORJADO", "Esquina horizontal entrante", "Encuentro de fachada con suelo en contacto con el aire",
     {"A": (0.45, 0.68), "B": (0.50, 0.68), "C": (0.55, 0.70), "D": (0.60, 0.72), "E": (0.65, 0.73)}),
    ("ESQUINA_CONCAVA_CERRAMIENTO", "Esquina saliente", "Esquina saliente de fachada",
     {"A": (0.05, 0.78), "B": (0.06, 0.78), "C": (0.08, 0.80), "D": (0.10, 0.82), "E": (0.12, 0.83)}),
    ("ESQUINA_CONVEXA_CERRAMIENTO", "Esquina entrante", "Esquina entrante de fachada",
     {"A": (-0.05, 0.88), "B": (-0.06, 0.88), "C": (-0.08, 0.90), "D": (-0.10, 0.90), "E": (-0.12, 0.91)}),
    ("PILAR", "Pilar", "Pilar integrado en fachada",
     {"A": (0.70, 0.62), "B": (0.75, 0.62), "C": (0.85, 0.65), "D": (0.95, 0.67), "E": (1.00, 0.68)}),
    ("HUECO_VENTANA", "Hueco ventana", "Contorno de hueco",
     {"A": (0.20, 0.68), "B": (0.22, 0.68), "C": (0.25, 0.70), "D": (0.28, 0.72), "E": (0.30, 0.73)}),
    ("UNION_VERTICAL_ENT_EXT", "Uni\xf3n de fachada con partici\xf3n", "Encuentro de fachada con partici\xf3n interior",
     {"A": (0.08, 0.83), "B": (0.08, 0.83), "C": (0.10, 0.85), "D": (0.12, 0.86), "E": (0.13, 0.87)}),
    ("UNION_SOLERA_PAREDEXT", "Uni\xf3n solera pared exterior", "Encuentro de fachada con solera",
     {"A": (0.35, 0.68), "B": (0.40, 0.68), "C": (0.45, 0.70), "D": (0.50, 0.72), "E": (0.55, 0.73)}),
]
# The group each kind's bridges are filed under: the project takes a kind's zone values
# from the bridges of that group only.
GRUPOS = {"FRENTE_FORJADO": "Floors", "UNION_CUBIERTA": "Roofs1", "ESQUINA_CONVEXA_FORJADO": "Roofs2",
          "ESQUINA_CONCAVA_CERRAMIENTO": "Corners1", "ESQUINA_CONVEXA_CERRAMIENTO": "Corners2",
          "PILAR": "Pillars", "HUECO_VENTANA": "Window and Door Openings", "UNION_VERTICAL_ENT_EXT": "",
          "UNION_SOLERA_PAREDEXT": "Solera"}
# The picture of each group's junction (data/Imagenes/Puentes, drawn by imagenes.sh).
IMAGENES = {"Floors": "Forjado.jpg", "Roofs1": "EsqSal.jpg", "Roofs2": "EsqEnt.jpg",
            "Corners1": "CEsqSal.jpg", "Corners2": "CEsqEnt.jpg", "Pillars": "CPilar.jpg",
            "Window and Door Openings": "CHueco.jpg", "": "UniVer.jpg", "Solera": "UniSol.jpg"}
# Values of the generic entries named by the defaults file (zone C, where the defaults
# file's own TTL and FRSI were taken).
GENERICA = "C"


def registro_puente(nombre, completo, grupo, zona, fi, frsi):
    return "".join([
        '"%s" = BRIDGE\n' % nombre,
        "    FRSI         = %s\n" % g(frsi),
        "    FI          = %s\n" % g(fi),
        '    NAME          = "%s"\n' % completo,
        '    GROUP         = "%s"\n' % grupo,
        '    ZONE          = "%s"\n' % zona,
        '    IMAGE          = "%s"\n' % IMAGENES[grupo],
        "    LIBRARY       = YES\n",
        "    ..\n",
    ])


def puentes_inp():
    partes = ["$ Librer\xeda est\xe1ndar de puentes t\xe9rmicos de Zenda (tools/librerias/catalogo.py).\n",
              "$ FI: transmitancia t\xe9rmica lineal (W/mK); FRSI: factor de temperatura de la superficie interior.\n",
              banner("        PUENTES TERMICOS", "")]
    for nombre, _, descripcion, valores in PUENTES:
        fi, frsi = valores[GENERICA]
        partes.append(registro_puente(nombre, descripcion, GRUPOS[nombre], "", fi, frsi))
    for nombre, _, descripcion, valores in PUENTES:
        for zona in ZONAS:
            fi, frsi = valores[zona[0]]
            partes.append(registro_puente("%s_%s" % (nombre, zona), "%s (zona %s)" % (descripcion, zona),
                                          GRUPOS[nombre], zona, fi, frsi))
    return "".join(partes)


def tpuentes():
    partes = ["Tipos de puentes t\xe9rmicos del editor 3D\n", "%d\n" % len(PUENTES),
              "L\xedneas de la leyenda\n", "2\n", "Nombre*Descripci\xf3n\n"]
    for nombre, texto, _, _ in PUENTES:
        partes.append("%s*%s\n" % (nombre, texto))
    partes += ["Leyenda\n",
               "Longitud de cada tipo de puente t\xe9rmico en m\n",
               "Valor: transmitancia t\xe9rmica lineal en W/mK\n"]
    return "".join(partes)


# ---------------------------------------------------------------------------- output
def ficheros():
    comprobar_nombres()
    comprobar_espesores()
    return {
        "BDCATALOGO.BDC": catalogo("Cat\xe1logo de elementos constructivos (Espa\xf1a)", MATERIALES, CERRAMIENTOS),
        "Nerola.BDC": catalogo("Cat\xe1logo de elementos constructivos (Chile)", MATERIALES + MATERIALES_CHILE,
                               CERRAMIENTOS + CERRAMIENTOS_CHILE),
        "VELMLib.dat": velmlib(),
        "Vastron.Dat": vastron_dat(),
        "Puentes.inp": puentes_inp(),
        "TPUENTES.DAT": tpuentes(),
        **perfiles.ficheros(),
        **multicapa.ficheros(),
        **sistemas.ficheros(),
    }


def main(argv):
    comprobar = "--comprobar" in argv
    args = [a for a in argv if a != "--comprobar"]
    carpeta = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                "..", "..", "data", "Librerias")
    distintos = 0
    for nombre, texto in ficheros().items():
        datos = texto if isinstance(texto, bytes) else texto.encode("cp1252")
        ruta = os.path.join(carpeta, nombre)
        if comprobar:
            try:
                with open(ruta, "rb") as f:
                    actual = f.read()
            except OSError:
                actual = None
            if actual != datos:
                print("distinto: %s" % ruta)
                distintos += 1
        else:
            with open(ruta, "wb") as f:
                f.write(datos)
    return 1 if distintos else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
