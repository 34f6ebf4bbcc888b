#!/usr/bin/env python3
"""The generator refuses a catalogue entry whose name Vastron could not take: a closure or
glazing name longer than 32 characters, or a material without an export name of its own
that fits."""
import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import catalogo  # noqa: E402


class NombresDelCatalogo(unittest.TestCase):
    def setUp(self):
        self.tablas = {n: copy.deepcopy(getattr(catalogo, n))
                       for n in ("CERRAMIENTOS", "CERRAMIENTOS_CHILE", "ACRISTALAMIENTOS", "MATERIALES",
                                 "VASTRON_ABREVIADOS")}

    def tearDown(self):
        for n, t in self.tablas.items():
            setattr(catalogo, n, copy.deepcopy(t))

    def test_el_catalogo_instalado_pasa(self):
        catalogo.comprobar_nombres()

    def test_nombres_que_no_caben(self):
        material = ("C\xe1mara de aire sin ventilar vertical 10 cm", "Aislantes", 0.1, 1, 1, 1, 1, "ISO")
        casos = [
            # (table, entry added, an abbreviation added, text the message holds)
            ("CERRAMIENTOS", ("Fachada LP con MW 8 cm y trasdosado PYL", "Fachadas", []), None,
             "CERRAMIENTOS: el nombre 'Fachada LP con MW 8 cm y trasdosado PYL' tiene 39 caracteres"),
            ("CERRAMIENTOS_CHILE", ("Techumbre con lana de vidrio de 10 cm", "Cubiertas", []), None,
             "tiene 37 caracteres"),
            ("ACRISTALAMIENTOS", ("Doble control solar bajo emisivo 6-16-4", "Dobles", 1.4, 0.4, 9), None,
             "ACRISTALAMIENTOS: el nombre"),
            # 33 characters: one more than Vastron takes, counted in Windows-1252 bytes.
            ("CERRAMIENTOS", ("Fachada bloque hormig\xf3n SATE 6 cm", "Fachadas", []), None, "tiene 33 caracteres"),
            ("MATERIALES", material, None, "d\xe9le una abreviatura"),
            ("MATERIALES", material, "A" * 33, "de m\xe1s de 32 caracteres"),
            ("MATERIALES", material, "CAMARA_AIRE_SIN_VENT_VERT_5_CM", "con el mismo nombre"),
        ]
        for tabla, entrada, abreviatura, mensaje in casos:
            with self.subTest(tabla=tabla, nombre=entrada[0], abreviatura=abreviatura):
                self.tearDown()
                getattr(catalogo, tabla).append(entrada)
                if abreviatura:
                    catalogo.VASTRON_ABREVIADOS[entrada[0]] = abreviatura
                with self.assertRaises(AssertionError) as error:
                    catalogo.ficheros()
                self.assertIn(mensaje, str(error.exception))

    def test_treinta_y_dos_caracteres_caben(self):
        catalogo.CERRAMIENTOS.append(("Fachada bloque hormig\xf3n SATE 6cm", "Fachadas", []))
        catalogo.comprobar_nombres()


if __name__ == "__main__":
    unittest.main()
