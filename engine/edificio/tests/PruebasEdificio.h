#pragma once

#include "engine/edificio/ColocacionEdificio.h"
#include "engine/edificio/GeometriaCerramiento.h"
#include "engine/zonas/tests/PruebasZonas.h"

#include <cmath>

// A floor "P" on the polygon "PL" and a space "E" on "PE" (a 4 x 3 rectangle), followed
// by the elements of `elementos`.
inline std::string descripcionPrueba(const std::string& planta, const std::string& espacio,
                                     const std::string& elementos, const std::string& edificio = "") {
    return "\"PL\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 10, 0 )\n V3 = ( 10, 8 )\n V4 = ( 0, 8 )\n ..\n"
           "\"PE\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 4, 0 )\n V3 = ( 4, 3 )\n V4 = ( 0, 3 )\n ..\n"
           "\"PR\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 2, 0 )\n V3 = ( 2, 1 )\n V4 = ( 0, 1 )\n ..\n" +
           edificio + "\"P\" = FLOOR\n POLYGON = \"PL\"\n" + planta + "\n ..\n\"E\" = SPACE\n POLYGON = \"PE\"\n HEIGHT = 2.5\n" +
           espacio + "\n ..\n" + elementos;
}

// The description read as far as the space "E", ready to build its elements.
struct EscenaPrueba {
    std::unique_ptr<Global2> global = contextoPrueba();
    LeerBDL descripcion;
    holva::ColocacionEdificio colocacion;
    holva::EspacioActual espacio;
    std::vector<Point3> contornoEspacio;

    explicit EscenaPrueba(const std::string& texto, float azimut = holva::noDado, float xRef = holva::noDado,
                          float yRef = holva::noDado)
        : descripcion(LeerBDL::desdeTexto(texto)), colocacion(descripcion, *global) {
        colocacion.ponEdificio(azimut, xRef, yRef);
        colocacion.leerPlanta(LeerBDL(descripcion, "FLOOR", "\"P\""));
        LeerBDL e(descripcion, "SPACE", "\"E\"");
        contornoEspacio = colocacion.leerEspacio(e, "\"E\"");
        espacio = {"\"E\"", 2.5f, &colocacion};
        e.leerReal("HEIGHT", espacio.altura);
    }
    holva::GeometriaCerramiento elemento(const std::string& tipo, const std::string& nombre,
                                         holva::GeometriaCerramiento::Forma forma =
                                             holva::GeometriaCerramiento::Forma::cerramiento) {
        return holva::GeometriaCerramiento(LeerBDL(descripcion, tipo, nombre), nombre, espacio, *global, forma);
    }
};

inline void esperarPuntos(const std::vector<Point3>& obtenidos, const std::vector<Point3>& esperados,
                          double tolerancia = 1e-4) {
    ASSERT_EQ(obtenidos.size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE("vertice " + std::to_string(i));
        EXPECT_NEAR(obtenidos[i].x, esperados[i].x, tolerancia);
        EXPECT_NEAR(obtenidos[i].y, esperados[i].y, tolerancia);
        EXPECT_NEAR(obtenidos[i].z, esperados[i].z, tolerancia);
    }
}
