// Spaces: properties, placement, the SPACE record in its forms, ZONE and SYSTEM records,
// conditions and lighting.
#include "EntornoModelo.h"
#include "model/ParedExterior.h"
#include "common/prueba/LecturaPorNombre.h"

using prueba::EntornoModelo;
using prueba::escrito;

namespace {

// Fixture for the space tests. Each test gets a fresh instance, so p01 stays null until preparar
// runs; tests on a bare Espacio or with their own floor never touch it. The model is built through
// the inherited helpers, which link floors and spaces to polygons by name.
class EspacioTest : public EntornoModelo {
protected:
    // Floor P01 on outline (0,0) (10,0) (10,5) (0,5); space E1 on a 2 x 1 outline.
    Espacio* preparar() {
        // The outlines are registered first because planta and espacio refer to them by name.
        poligono("PolP01", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
        poligono("PolE1", {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
        p01 = planta("P01", "PolP01");
        return espacio(p01, "E1", "PolE1");
    }
    // The index i is zero-based, while the vertex numbers in Origen texts such as PLNTA-V2 count
    // from one. Height is read but not compared, and the trace puts the index into a failure
    // report.
    void esperarPunto(Espacio* e, int i, float x, float y) {
        SCOPED_TRACE(i);
        float px, py, pz;
        e->dameVertice(i, px, py, pz);
        EXPECT_NEAR(px, x, 1e-4);
        EXPECT_NEAR(py, y, 1e-4);
    }
    Planta* p01 = nullptr;
};

}  // namespace

// An outline shared by two walls outlives the first one deleted; the last one takes it along.
TEST_F(EspacioTest, PoligonoCompartidoPorMurosSigueMientrasSeUse) {
    Espacio* e = preparar();
    poligono("PW", {{0, 0}, {3, 0}, {3, 2}, {0, 2}});
    std::vector<ObjetoBase*> muros;
    for (const char* n : {"E1_PE1", "E1_PE2"}) {
        auto m = std::make_unique<ParedExterior>(n);
        m->ponTexto("Poligono", "PW");
        // The raw pointer is taken before the move, which leaves m null. The space owns the wall
        // from then on, so each pointer is good only until its eliminarHijo call.
        muros.push_back(m.get());
        e->anadirHijo(std::move(m));
    }
    EXPECT_EQ(edificio->contarUsosPoligono("PW"), 2);
    e->eliminarHijo(muros[0]);
    EXPECT_NE(dameBdPoligonos()->buscarPoligono("PW"), nullptr);
    e->eliminarHijo(muros[1]);
    EXPECT_EQ(dameBdPoligonos()->buscarPoligono("PW"), nullptr);
}

TEST_F(EspacioTest, Propiedades) {
    Espacio e("E");
    // A coordinate nobody has typed reads as -1e10, the mark for "not set". That value is exact in
    // a float, so its text form has no rounding digits.
    float x = 0;
    e.dameReal("X", x);
    EXPECT_EQ(x, -1e10f);
    std::string t;
    e.dameTexto("X", t);
    EXPECT_EQ(t, "-10000000000");
    e.ponTexto("X", "2.5");
    e.dameReal("X", x);
    EXPECT_EQ(x, 2.5f);
    // Starting from green proves that the getter itself wrote black, the state of an accepted
    // value.
    Estado s = clGreen;
    e.dameEstado("X", s);
    EXPECT_EQ(s, clBlack);
    // A height of 150 is not kept: the property reads 3.0 and its state turns red.
    e.ponTexto("Altura", "150");
    float altura = 0;
    e.dameReal("Altura", altura);
    EXPECT_EQ(altura, 3.0f);
    e.dameEstado("Altura", s);
    EXPECT_EQ(s, clRed);
    // A repeat count of 0 reads back as 1, so a space counts at least once.
    e.ponTexto("Repetidor", "0");
    int rep = 0;
    e.dameEntero("Repetidor", rep);
    EXPECT_EQ(rep, 1);
    // The two booleans share one choice, read as an integer: setting Ritmo gives 1 and setting the
    // other gives 2, even though it is passed 0. Naming the property is what selects it here.
    e.ponBooleano("Ritmo", 1);
    int opcion = 0;
    e.dameEntero("Opci\xF3n", opcion);
    EXPECT_EQ(opcion, 1);
    // The literal is split because a hex escape takes every hex digit that follows; unsplit, the
    // letter a would be read as part of the character code.
    e.ponBooleano("Clase higrometr\xED" "a", 0);
    e.dameEntero("Opci\xF3n", opcion);
    EXPECT_EQ(opcion, 2);
    // A name holding a double quote is refused and the old one stays.
    e.ponTexto("Nombre", "Mal\"nombre");
    EXPECT_EQ(e.dameNombre(), "E");
}

// A space answers some properties from its parents: the class comes from the building, and the
// floor's condition decides whether the space reports one.
TEST_F(EspacioTest, CondicionYClaseHeredadas) {
    Espacio* e = preparar();
    edificio->ponEntero("Clase higrometr\xED" "a", 5);
    int clase = 0;
    e->dameEntero("Clase higrometr\xED" "a", clase);
    EXPECT_EQ(clase, 5);
    // The seed text shows whether the getter wrote at all. With "Oficinas" on the floor it leaves
    // the output alone; with "Ninguno" it answers "Residencial".
    std::string c = "sin cambio";
    p01->ponTexto("Condici\xF3n operaci\xF3n", "Oficinas");
    e->dameTexto("CondicionesOperacionales", c);
    EXPECT_EQ(c, "sin cambio");
    p01->ponTexto("Condici\xF3n operaci\xF3n", "Ninguno");
    e->dameTexto("CondicionesOperacionales", c);
    EXPECT_EQ(c, "Residencial");
}

// Each calcularPosicion starts again from the outline instead of turning the previous contour:
// after azimuth 90 and then 0, vertex 2 is back at (2,1).
TEST_F(EspacioTest, Colocacion) {
    Espacio* e = preparar();
    e->calcularPosicion();   // no LOCATION, X, Y, AZIMUTH: the outline itself
    esperarPunto(e, 2, 2, 1);
    e->ponTexto("Azimuth", "90");
    e->calcularPosicion();   // (x, y) -> (y, -x)
    esperarPunto(e, 1, 0, -2);
    esperarPunto(e, 2, 1, -2);

    Espacio* r = espacio(p01, "E2", "PolE1");
    r->ponTexto("Origen", "PLNTA-V2");
    r->calcularPosicion();   // along the floor edge (10,0) -> (10,5), origin at (10,0)
    // The edge runs along +y, so local x becomes +y and local y becomes -x. Vertex 1, (2,0), lands
    // on (10,2), and vertex 3, (0,1), on (9,0).
    esperarPunto(r, 1, 10, 2);
    esperarPunto(r, 3, 9, 0);
    p01->ponTexto("Azimuth", "90");
    p01->ponTexto("X", "100");
    r->calcularPosicion();   // then clockwise by 90 and 100 further in x
    // The floor's turn comes before its shift: (10,2) turns to (2,-10), then x grows by 100.
    esperarPunto(r, 1, 102, -10);
    e->ponTexto("Azimuth", "0");
    e->calcularPosicion();   // no reference: the floor's values do not apply
    esperarPunto(e, 2, 2, 1);

    r->ponTexto("Origen", "PLNTA-V4");   // the last vertex uses the closing edge
    // The floor's own turn and shift are cleared so that the next points depend on the chosen edge
    // alone.
    p01->ponTexto("Azimuth", "0");
    p01->ponTexto("X", "0");
    r->calcularPosicion();
    // The closing edge points along -y from (0,5), so vertex 1 lies two units down it, at (0,3).
    esperarPunto(r, 1, 0, -2 + 5 - 0);   // (0,5) towards (0,0)
    // This form uses no floor edge: the outline stays at the floor's origin and vertex 1 is (2,0).
    r->ponTexto("Origen", "FLOOR-SPACE");
    r->calcularPosicion();
    esperarPunto(r, 1, 2, 0);

    // The building's reference offset adds to the placement, moving vertex 1 from x = 2 to x = 7.
    LeerBDL b = LeerBDL::desdeTexto("\"E\" = BUILD-PARAMETERS\n X-REF = 5\n ..\n");
    edificio->leer(&b);
    r->calcularPosicion();
    esperarPunto(r, 1, 7, 0);

    // A vertex beyond the floor outline: told, and the contour kept.
    guion.vaciar();
    r->ponTexto("Origen", "PLNTA-V9");
    r->calcularPosicion();
    EXPECT_EQ(guion.ultimoMensaje().texto, "Se ha solicitado un v\xE9rtice que no pertenece al poligono");
    esperarPunto(r, 1, 7, 0);
}

TEST_F(EspacioTest, RegistrosDelEspacio) {
    listas.anadir("Residencial", "Residencial", "Acondicionado");
    Espacio* e = preparar();
    e->ponTexto("X", "1.5");
    e->ponTexto("Altura", "2.7");
    e->ponTexto("Origen", "PLNTA-V3");
    e->ponTexto("Condicion", "Residencial");
    e->ponTexto("Renovaciones", "0.6");
    // The typed area is a decoy: the condition must receive 2.0, the area of the 2 x 1 outline,
    // and not 12.
    e->ponTexto("Area", "12");
    e->calcularPosicion();
    prueba::compararConReferencia(escrito([&](FILE* f) { e->escribir(f); }), "espacio_ed0.golden");
    // Writing the space is what marks its condition as used and passes it the area, so both checks
    // follow the first escribir.
    EXPECT_EQ(listas.usadas, std::vector<std::string>{"Residencial"});
    EXPECT_NEAR(static_cast<prueba::CondicionFalsa*>(listas.estandar.dameHijo(0))->area, 2.0, 1e-5);
    // From here on the records are written under code version 1, against their own reference file.
    // The last boolean set decides the humidity choice, as in Propiedades.
    dameVersion().ponCodigoVersion(1);
    e->ponBooleano("Ritmo", 1);
    e->ponBooleano("Clase higrometr\xED" "a", 0);
    prueba::compararConReferencia(escrito([&](FILE* f) { e->escribir(f); }), "espacio_ed1.golden");
    prueba::compararConReferencia(escrito([&](FILE* f) { e->escribirVastronEdificio(f); }),
                                  "espacio_vastron.golden");
    prueba::compararConReferencia(escrito([&](FILE* f) {
                                      e->escribirZona(f);
                                      e->escribirSistemaBorrar(f);
                                  }),
                                  "zona_sistema.golden");
}

TEST_F(EspacioTest, LecturaDelRegistro) {
    preparar();
    // With lists in place, reading can replace an unlisted condition, as CondicionObsoleta shows;
    // "Oficina" has to survive here.
    ponListasCondiciones(nullptr);   // nothing judged obsolete
    Espacio* e = nullptr;
    struct Caso { const char* cuerpo; const char* tipo; };
    // MULTIPLIED = 1 outweighs TYPE = CONDITIONED, and a record without TYPE is read as "No
    // acondicionado".
    const Caso casos[] = {
        {"TYPE = CONDITIONED\n MULTIPLIED = 1", "Multiplicado"},
        {"TYPE = UNHABITED", "No habitable"},
        {"MULTIPLIER = 2", "No acondicionado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuerpo);
        e = espacio(p01, std::string("E") + c.tipo, "PolE1");
        LeerBDL r = LeerBDL::desdeTexto(std::string("\"E1\" = SPACE\n ") + c.cuerpo +
                                        "\n LOCATION = FLOOR-V3\n SPACE-TYPE = \"#Oficina\"\n ..\n");
        e->leer(&r);
        std::string t;
        e->dameTexto("TipoEspacio", t);
        EXPECT_EQ(t, c.tipo);
        e->dameTexto("Origen", t);
        // The record's FLOOR-V3 is held as PLNTA-V3 and turned back on writing. The leading # of
        // the space type is dropped in the same reading.
        EXPECT_EQ(t, "PLNTA-V3");
        e->dameTexto("CondicionesOperacionales", t);
        EXPECT_EQ(t, "Oficina");
        float altura = 0;
        e->dameReal("Altura", altura);
        EXPECT_FLOAT_EQ(altura, 3.0f);   // the floor's space height
    }
    // After the loop e is the space of the last case, hence UNCONDITIONED.
    const std::string t = escrito([&](FILE* f) { e->escribir(f); });
    EXPECT_NE(t.find("TYPE              = UNCONDITIONED"), std::string::npos);
    std::size_t primera = t.find("LOCATION          = FLOOR-V3  \n");
    // This must stop the test on failure: npos + 1 wraps to 0, and the next search would start
    // over from the beginning.
    ASSERT_NE(primera, std::string::npos);
    EXPECT_NE(t.find("LOCATION          = FLOOR-V3  \n", primera + 1), std::string::npos);
}

TEST_F(EspacioTest, CondicionObsoleta) {
    listas.anadir("Residencial_A", "Residencial", "Acondicionado");
    Espacio* e = preparar();
    // "Vieja" is not in the lists, so the space takes the listed "Residencial" condition, and its
    // type changes from unconditioned to "Acondicionado" with it.
    LeerBDL r = LeerBDL::desdeTexto("\"E1\" = SPACE\n TYPE = UNCONDITIONED\n SPACE-TYPE = \"Vieja\"\n ..\n");
    e->leer(&r);
    std::string t;
    e->dameTexto("TipoEspacio", t);
    EXPECT_EQ(t, "Acondicionado");
    e->dameTexto("CondicionesOperacionales", t);
    EXPECT_EQ(t, "Residencial");
    EXPECT_EQ(dameFicheroLog()->dameMensajes().back(),
              "ESPACIO: El espacio E1 utiliza una condici\xF3n operacional obsoleta. Ha sido modificada. \n");
}

TEST_F(EspacioTest, Iluminacion) {
    listas.anadir("Ofi", "Oficina", "Acondicionado", 2500);
    // Floor and space share this 10 x 2 outline, so the area is 20 m2 for both the space and the
    // building.
    poligono("PolP01", {{0, 0}, {10, 0}, {10, 2}, {0, 2}});
    Planta* p = planta("P01", "PolP01");
    Espacio* e = espacio(p, "E1", "PolP01");
    e->ponTexto("Condicion", "Oficina");
    e->ponTexto("TipoEspacio", "Acondicionado");
    e->ponTexto("Potencia iluminaci\xF3n", "10");
    e->ponTexto("VEEI Obj", "5");
    e->ponTexto("VEEI Ref", "10");
    e->calcularPosicion();
    struct Caso { const char* localidad; double emisiones; };
    // Consumption is 10 W/m2 x 2500 h x 20 m2 / 1000 = 500 kWh in both places. The reference
    // scales it by VEEI Ref / VEEI Obj = 10 / 5, giving 1000. Only the emission factor depends on
    // the locality: 324.5 / 500 = 0.649 and 490.5 / 500 = 0.981.
    for (const Caso c : {Caso{"Madrid", 324.5}, Caso{"Tenerife", 490.5}}) {
        SCOPED_TRACE(c.localidad);
        edificio->ponTexto("Localidad", c.localidad);
        float em = 0, emRef = 0, co = 0, coRef = 0;
        e->dameEmisionesIluminacion(em, emRef);
        e->dameConsumoIluminacion(co, coRef);
        EXPECT_NEAR(em, c.emisiones, c.emisiones * 1e-5);
        EXPECT_NEAR(emRef, 2 * c.emisiones, c.emisiones * 2e-5);
        EXPECT_NEAR(co, 500.0, 500 * 1e-5);
        EXPECT_NEAR(coRef, 1000.0, 1000 * 1e-5);
        edificio->dameConsumoIluminacion(co, coRef);
        EXPECT_NEAR(co, 25.0, 25 * 1e-5);   // per m2 of the building
    }
    // Hours are capped: 9000 counts as 4380, which gives 876 kWh.
    static_cast<prueba::CondicionFalsa*>(listas.estandar.dameHijo(0))->horas = 9000;
    float co = 0, coRef = 0;
    e->dameConsumoIluminacion(co, coRef);
    EXPECT_NEAR(co, 10 * 4380 * 0.001 * 20, 1e-2);
    // No VEEI-OBJ: no reference figure instead of a division by zero.
    e->ponTexto("VEEI Obj", "0");
    e->dameConsumoIluminacion(co, coRef);
    EXPECT_EQ(coRef, 0.0f);
    // No matching condition: the caller's values stay.
    e->ponTexto("TipoEspacio", "No acondicionado");
    // The only listed condition is of type "Acondicionado", so the lookup finds nothing and the
    // seed 7 must remain.
    co = 7;
    e->dameConsumoIluminacion(co, coRef);
    EXPECT_EQ(co, 7.0f);
}

TEST_F(EspacioTest, CaudalDeVentilacion) {
    Espacio e("E");
    // A zero flow does not count as a first one, so adding 0.3 after it gives no message. Adding
    // to a flow already above zero gives one, yet the sum is still made: 0.5 + 0.3 = 0.8.
    e.sumarCaudalVentilacion(0);
    e.sumarCaudalVentilacion(0.3f);
    EXPECT_EQ(guion.numeroMensajes(), 0u);
    Espacio f("F");
    f.sumarCaudalVentilacion(0.5f);
    f.sumarCaudalVentilacion(0.3f);
    EXPECT_FLOAT_EQ(f.dameCaudalVentilacion(), 0.8f);
    EXPECT_EQ(guion.numeroMensajes(), 1u);
}

TEST_F(EspacioTest, NombreDeExportacionYValidacion) {
    Espacio* e = preparar();
    const std::string largo(40, 'a');
    // The name is 40 characters long, 8 a's and 32 b's. The export name keeps the last 32, so the
    // a's go.
    e->ponTexto("Nombre", largo.substr(0, 8) + std::string(32, 'b'));
    e->validar();
    EXPECT_EQ(e->dameNombreVastron(), std::string(32, 'b'));
    EXPECT_EQ(dameFicheroLog()->dameEstado(2), "mal");   // no walls
}

// Every named property of a space, typed and read back: what each getter answers (or "-"
// when it leaves its output untouched) and how many messages the typing gave.
TEST_F(EspacioTest, PropiedadesPorNombre) {
    const char* const nombres[] = {
        "Nombre", "Poligono", "Pdec", "TipoEspacio", "Altura", "Repetidor", "PlantaPesada", "Origen", "X", "Y",
        "Z", "Azimuth", "Pilares", "SistemaCondiciones", "SpaceCondiciones", "Radiaci\xF3n", "Radiacion",
        "Ritmo", "Tasa", "Humedad", "Potencia iluminaci\xF3n", "VEEI Obj", "VEEI Ref", "Renovaciones",
        "Condicion", "Area", "Volumen", "Multiplicado", "Desconocida"};
    // A decimal, a negative, an exponent form, plain text and a text with the quote that names
    // refuse.
    const char* const tecleados[] = {"2.5", "-7", "1e6", "Texto", "A\"B"};
    PuertoUIGuion& ui = guion;
    std::string informe;
    // Each output starts from a value unlikely to be a real answer, so an untouched one shows in
    // the report.
    auto lectura = [](Espacio& e, const char* nombre) {
        std::string texto = "-";
        float real = -999;
        int entero = -999;
        Estado estado = 12345;
        e.dameTexto(nombre, texto);
        e.dameReal(nombre, real);
        e.dameEntero(nombre, entero);
        e.dameEstado(nombre, estado);
        char linea[256];
        std::snprintf(linea, sizeof linea, "%s | %g | %d | %u", texto.c_str(), real, entero,
                      static_cast<unsigned>(estado));
        return std::string(linea);
    };
    for (const char* nombre : nombres) {
        for (const char* tecleado : tecleados) {
            // Cleared messages and a new space keep each report line independent of the typing
            // before it.
            ui.vaciar();
            Espacio e("E");
            e.ponTexto(nombre, tecleado);
            informe += std::string(nombre) + " <- " + tecleado + ": " + lectura(e, nombre) + " (" +
                       std::to_string(ui.numeroMensajes()) + ")\n";
        }
    }
    prueba::compararConReferencia(informe, "espacio_propiedades.golden");
}

// The humidity choice and the values a space answers without a typed text: each choice
// or integer set by name on a fresh space, then what every getter answers for each name.
TEST_F(EspacioTest, OpcionesYValoresPorNombre) {
    const char* const nombres[] = {"Clase higrometr\xED" "a", "Ritmo", "Humedad", "Opci\xF3n", "Multiplicado",
                                   "Contorno", "\xC1rea", "Repetidor", "Pilares", "CondicionesOperacionales",
                                   "Radiacion", "Desconocida"};
    // All names are read after each setting, not just the one set, so side effects show up, such
    // as Ritmo changing the choice.
    auto lectura = [&nombres](Espacio& e) {
        std::string r;
        for (const char* nombre : nombres)
            r += std::string("  ") + nombre + ": " + prueba::lecturaPorNombre(e, nombre) + "\n";
        r += "  lado " + std::to_string(e.dameLadoActual()) + "\n";
        return r;
    };
    std::string informe;
    for (const char* nombre : nombres) {
        for (int valor : {0, 1, 4, 7}) {
            Espacio booleano("E");
            // The cast keeps 4 and 7 as they are; a bool would turn both into 1. Each setter gets
            // its own new space, so neither sees what the other left.
            booleano.ponBooleano(nombre, static_cast<unsigned char>(valor));
            informe += std::string(nombre) + " <- booleano " + std::to_string(valor) + "\n" + lectura(booleano);
            Espacio entero("E");
            entero.ponEntero(nombre, valor);
            informe += std::string(nombre) + " <- entero " + std::to_string(valor) + "\n" + lectura(entero);
        }
    }
    prueba::compararConReferencia(informe, "espacio_opciones.golden");
}
