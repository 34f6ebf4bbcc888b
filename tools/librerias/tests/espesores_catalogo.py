#!/usr/bin/env python3
"""The generator refuses a catalogue thickness that three decimals show as 0: a material's
own thickness or a layer's."""
import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import catalogo  # noqa: E402

TABLAS = ("CERRAMIENTOS", "CERRAMIENTOS_CHILE", "MATERIALES", "MATERIALES_CHILE")
PELICULA = ("Film de prueba", "Impermeabilizantes", 0.0002, 0.33, 920, 2200, 100000, "ISO")


class EspesoresDelCatalogo(unittest.TestCase):
    def setUp(self):
        self.tablas = {n: copy.deepcopy(getattr(catalogo, n)) for n in TABLAS}

    def tearDown(self):
        for n, t in self.tablas.items():
            setattr(catalogo, n, copy.deepcopy(t))

    def test_el_catalogo_instalado_pasa(self):
        catalogo.comprobar_espesores()

    def test_espesores_que_se_leen_cero(self):
        casos = [
            # (table, entry added, text the message holds)
            ("MATERIALES", PELICULA, "MATERIALES: 'Film de prueba' tiene 0.0002 m, que con tres decimales es 0.000"),
            ("MATERIALES_CHILE", PELICULA[:2] + (0.0004,) + PELICULA[3:], "tiene 0.0004 m"),
            ("CERRAMIENTOS", ("Fachada de prueba", "Fachadas", [(catalogo.LP, 0.115), (catalogo.BV, 0.0002)]),
             "CERRAMIENTOS: 'Fachada de prueba' pone 0.0002 m de 'Barrera de vapor de polietileno'"),
            ("CERRAMIENTOS_CHILE", ("Techumbre de prueba", "Cubiertas", [("Plancha de acero zincado", 0.0003)]),
             "pone 0.0003 m"),
        ]
        for tabla, entrada, mensaje in casos:
            with self.subTest(tabla=tabla, nombre=entrada[0]):
                self.tearDown()
                getattr(catalogo, tabla).append(entrada)
                with self.assertRaises(AssertionError) as error:
                    catalogo.ficheros()
                self.assertIn(mensaje, str(error.exception))

    def test_medio_milimetro_se_muestra(self):
        # 0.0005 shows as 0.001: rounded, not lost.
        catalogo.MATERIALES.append(PELICULA[:2] + (0.0005,) + PELICULA[3:])
        catalogo.CERRAMIENTOS.append(("Fachada de prueba", "Fachadas", [(catalogo.BV, 0.0005)]))
        catalogo.comprobar_espesores()


if __name__ == "__main__":
    unittest.main()
