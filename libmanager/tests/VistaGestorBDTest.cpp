// The library window's controller: tree, pop-up menu, editors, save and reopen, close
// question, copies between libraries and the hand-over file.
#include "EntornoGestor.h"

#include "libmanager/VistaPropiedades.h"
#include "library/FormatoLibreria.h"
#include "platform/FicheroTexto.h"

#include <algorithm>

namespace {

std::unique_ptr<VistaGestorBD> nuevaVista(FormularioGuion& f) {
    return std::make_unique<VistaGestorBD>(std::make_unique<GestorBD>("nombre", 3), &f);
}

NodoArbol* ruta(VistaGestorBD& v, const std::vector<std::string>& r) { return v.dameArbol().buscarRuta(r); }

const std::string materiales = "Materiales y productos";
const std::string cerramientos = "Cerramientos y particiones interiores";

// The library section the document writes.
std::string seccion(GestorBD& g) {
    return textoEscrito([&g](FILE* f) { g.escribir(f); });
}

}  // namespace

class VistaGestorBDTest : public EntornoGestor {
protected:
    FormularioGuion formulario;

    // In a new library: material "Ladrillo" (0.2 m, 0.8 W/mK) in group Obra and closure
    // "Muro" of 0.2 m of it in group Muros. Answers U as the form shows it.
    std::string crearMaterialYCerramiento(VistaGestorBD& v) {
        v.seleccionarNodo(ruta(v, {"Opacos", materiales}));
        EXPECT_TRUE(v.crearGrupo("Obra"));
        v.crearElementoFamilia(13);
        DatosMaterial d = v.mostrarMaterial();
        EXPECT_EQ(d.nombre, "Mat");
        d.nombre = "Ladrillo";
        d.espesor = "0.2";
        d.conductividad = "0.8";
        v.aceptarMaterial(d);
        v.seleccionarNodo(ruta(v, {"Opacos", cerramientos}));
        EXPECT_TRUE(v.crearGrupo("Muros"));
        v.crearElementoFamilia(12);
        EXPECT_EQ(formulario.codigo, 12);
        std::string espesor = "0.2";
        EXPECT_TRUE(v.dameVistaCerramiento().anadirCapa("Ladrillo", espesor));
        EXPECT_EQ(espesor, "0.200");
        const std::string u = v.dameVistaCerramiento().textoU();
        v.aceptarCerramiento("Muro");
        return u;
    }
};

TEST_F(VistaGestorBDTest, LibreriaInstaladaSeMuestraYNoSeCambia) {
    auto v = nuevaVista(formulario);
    v->abrir(libreriaInstalada());
    EXPECT_TRUE(v->esEstandar());
    EXPECT_EQ(formulario.titulo, "Nerola");
    EXPECT_EQ(v->dameArbol().dameRaiz()->dameTexto(), "Proyecto: Nerola");
    NodoArbol* mats = ruta(*v, {"Opacos", materiales});
    ASSERT_NE(mats, nullptr);
    EXPECT_FALSE(mats->dameHijos().empty());
    NodoArbol* entrada = mats->dameHijos()[0]->dameHijos()[0].get();
    v->seleccionarNodo(entrada);
    EXPECT_EQ(formulario.codigo, 13);
    EXPECT_EQ(formulario.entrada->dameNombre(), entrada->dameTexto());
    EXPECT_EQ(v->prepararMenu(mats), ListaTextos{"Guardar libreria"});
    EXPECT_EQ(ui.ultimoMensaje().texto, "La librer\xED" "a Nerola es est\xE1ndar.\n");
    EXPECT_TRUE(v->cerrar());
}

TEST_F(VistaGestorBDTest, MenuSegunNodo) {
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    ui.vaciar();
    struct Caso { std::vector<std::string> ruta; ListaTextos items; };
    const Caso casos[] = {
        {{}, {}},
        {{"Opacos"}, {}},
        {{"Opacos", materiales}, {"Cargar librer\xED" "a", "Guardar libreria", "Crear grupo Material"}},
        {{"Opacos", materiales, "Obra"}, {"Eliminar", "Cambiar grupo Material", "Crear Material"}},
        {{"Opacos", materiales, "Obra", "A"}, {"Eliminar"}},
        {{"Puentes t\xE9rmicos"}, {"Cargar librer\xED" "a", "Guardar libreria", "Crear grupo Puente Termico"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta.empty() ? "raiz" : c.ruta.back());
        EXPECT_EQ(v->prepararMenu(ruta(*v, c.ruta)), c.items);
    }
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

// A material and a closure made in a new library: U shown is the library's, and the
// saved file reopens with the same entries.
TEST_F(VistaGestorBDTest, CrearGuardarYReabrir) {
    const std::string fichero = raiz + "nueva.bdc";
    {
        auto v = nuevaVista(formulario);
        v->abrir(fichero);
        const std::string u = crearMaterialYCerramiento(*v);
        float calculada = 0;
        ListaTextos capas, espesores;
        v->dameGestor().buscar(12, "Muro")->dameLista("Materiales", capas);
        v->dameGestor().buscar(12, "Muro")->dameLista("Espesores", espesores);
        ASSERT_TRUE(Layers::calcularU(capas, espesores, v->dameGestor().dameMateriales(), calculada));
        EXPECT_EQ(u, FormatoLibreria::fijo(calculada, 2));
        EXPECT_EQ(u, "2.38");   // 1 / (0.2 / 0.8 + 0.17)
        EXPECT_NE(ruta(*v, {"Opacos", cerramientos, "Muros", "Muro"}), nullptr);
        EXPECT_TRUE(v->hayCambios());
        ASSERT_TRUE(v->guardar(fichero));
        EXPECT_FALSE(v->hayCambios());
    }
    auto v = nuevaVista(formulario);
    v->abrir(fichero);
    EXPECT_EQ("$\nCAMBIO = SI\nCAMBIO-VASTRON = SI\n" + seccion(v->dameGestor()), leerFicheroTexto(fichero));
    EXPECT_NE(ruta(*v, {"Opacos", materiales, "Obra", "Ladrillo"}), nullptr);
}

TEST_F(VistaGestorBDTest, MaterialEnUsoNoSeElimina) {
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    v->seleccionarNodo(ruta(*v, {"Opacos", materiales, "Obra", "A"}));
    ui.encolarRespuesta(true);
    v->eliminar();
    EXPECT_EQ(ui.ultimoMensaje().texto,
              "El elemento A no puede ser eliminado.\n Puede que este siendo utilizado por otro elemento.\n");
    EXPECT_NE(ruta(*v, {"Opacos", materiales, "Obra", "A"}), nullptr);
    EXPECT_NE(v->dameGestor().buscar(13, "A"), nullptr);
    // A group with entries stays; the closure, then its material, go.
    v->seleccionarNodo(ruta(*v, {"Opacos", cerramientos, "Muros"}));
    v->eliminar();
    EXPECT_NE(ruta(*v, {"Opacos", cerramientos, "Muros"}), nullptr);
    v->seleccionarNodo(ruta(*v, {"Opacos", cerramientos, "Muros", "C"}));
    ui.encolarRespuesta(true);
    v->eliminar();
    v->seleccionarNodo(ruta(*v, {"Opacos", materiales, "Obra", "A"}));
    ui.encolarRespuesta(true);
    v->eliminar();
    EXPECT_EQ(v->dameGestor().buscar(13, "A"), nullptr);
    EXPECT_EQ(ruta(*v, {"Opacos", materiales, "Obra", "A"}), nullptr);
}

// A family's page brought to the front selects its first entry as the tree shows them
// (groups and names sorted without regard to case); an empty first group selects
// nothing; a family without groups shows the current entry again.
TEST_F(VistaGestorBDTest, PaginaDeFamiliaEligeSuPrimeraEntrada) {
    auto v = nuevaVista(formulario);
    v->abrir(conEntradas(escribirUsuario("u.bdc"), 13, {{"b", "obra"}, {"Z", "Aislantes"}, {"a2", "Aislantes"}}));
    struct Caso { int codigo; std::vector<std::string> esperado; };
    const Caso casos[] = {
        {13, {"Opacos", materiales, "Aislantes", "a2"}},
        {12, {"Opacos", cerramientos, "Muros", "C"}},
        {10, {"Semitransparentes", "Vidrios", "Dobles", "V"}},
        {11, {"Semitransparentes", "Marcos", "Metalicos", "M"}},
        {16, {"Semitransparentes", "Huecos y lucernarios", "Ventanas", "H"}},
        {60, {"Puentes t\xE9rmicos", "Frentes", "P"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        v->seleccionarNodo(nullptr);
        v->seleccionarPrimero(c.codigo);
        EXPECT_EQ(v->dameArbol().dameSeleccionado(), ruta(*v, c.esperado));
        ASSERT_NE(v->dameActual(), nullptr);
        EXPECT_EQ(v->dameActual()->dameNombre(), c.esperado.back());
        EXPECT_EQ(formulario.codigo, c.codigo);
    }
    // An empty first group: nothing selected, the pages hidden.
    v->seleccionarNodo(ruta(*v, {"Semitransparentes", "Vidrios"}));
    ASSERT_TRUE(v->crearGrupo("Aaa"));
    v->seleccionarPrimero(10);
    EXPECT_EQ(v->dameArbol().dameSeleccionado(), nullptr);
    EXPECT_EQ(v->dameActual(), nullptr);
    EXPECT_EQ(formulario.codigo, 0);
    // A family without groups, and no family: the current entry is shown again.
    NodoArbol* vidrio = ruta(*v, {"Semitransparentes", "Vidrios", "Dobles", "V"});
    v->seleccionarNodo(vidrio);
    NodoArbol* frentes = ruta(*v, {"Puentes t\xE9rmicos", "Frentes"});
    v->seleccionarNodo(ruta(*v, {"Puentes t\xE9rmicos", "Frentes", "P"}));
    ui.encolarRespuesta(true);
    v->eliminar();
    v->seleccionarNodo(frentes);
    v->eliminar();
    ASSERT_TRUE(ruta(*v, {"Puentes t\xE9rmicos"})->dameHijos().empty());
    for (int codigo : {60, 0}) {
        SCOPED_TRACE(codigo);
        v->seleccionarNodo(vidrio);
        formulario.codigo = 0;
        v->seleccionarPrimero(codigo);
        EXPECT_EQ(v->dameArbol().dameSeleccionado(), vidrio);
        EXPECT_EQ(formulario.codigo, 10);
    }
}

// Deleting an entry selects its family's first entry, shown on its page.
TEST_F(VistaGestorBDTest, EliminarEligeLaPrimeraEntrada) {
    auto v = nuevaVista(formulario);
    v->abrir(conEntradas(escribirUsuario("u.bdc"), 11, {{"N", "Metalicos"}}));
    v->seleccionarNodo(ruta(*v, {"Semitransparentes", "Marcos", "Metalicos", "N"}));
    ui.encolarRespuesta(true);
    v->eliminar();
    EXPECT_EQ(v->dameGestor().buscar(11, "N"), nullptr);
    EXPECT_EQ(v->dameArbol().dameSeleccionado(), ruta(*v, {"Semitransparentes", "Marcos", "Metalicos", "M"}));
    ASSERT_NE(v->dameActual(), nullptr);
    EXPECT_EQ(v->dameActual()->dameNombre(), "M");
    EXPECT_EQ(formulario.codigo, 11);
}

// Importing a closure brings its materials; Cancel in the picking dialog copies nothing.
TEST_F(VistaGestorBDTest, ImportarCerramientoTraeSusMateriales) {
    const std::string otra = escribirUsuario("otra.bdc");
    struct Caso { bool aceptar; bool copiado; };
    for (const Caso c : {Caso{false, false}, Caso{true, true}}) {
        SCOPED_TRACE(c.aceptar);
        auto v = nuevaVista(formulario);
        v->abrir(raiz + "nueva.bdc");
        v->seleccionarNodo(ruta(*v, {"Opacos", cerramientos}));
        formulario.elegir = {"C"};
        formulario.aceptar = c.aceptar;
        v->importarDeLibreria(otra);
        EXPECT_EQ(v->dameGestor().buscar(12, "C") != nullptr, c.copiado);
        EXPECT_EQ(v->dameGestor().buscar(13, "A") != nullptr, c.copiado);
        EXPECT_EQ(v->dameGestor().buscar(13, "R") != nullptr, c.copiado);
        EXPECT_EQ(ruta(*v, {"Opacos", materiales, "Camaras", "R"}) != nullptr, c.copiado);
        EXPECT_EQ(ruta(*v, {"Opacos", cerramientos, "Muros", "C"}) != nullptr, c.copiado);
        EXPECT_EQ(v->hayCambios(), c.copiado);
    }
}

// Copying an opening type into another file brings its frame and glazing; the target is
// rewritten; a standard target is refused and left as it was.
TEST_F(VistaGestorBDTest, GuardarEnOtraLibreria) {
    const std::string destino = raiz + "destino.bdc";
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    v->seleccionarNodo(ruta(*v, {"Semitransparentes", "Huecos y lucernarios"}));
    formulario.elegir = {"H"};
    v->guardarEnLibreria(destino);
    {
        GestorBD leida("leida", 0);
        ASSERT_TRUE(leida.cargar(destino));
        EXPECT_NE(leida.buscar(16, "H"), nullptr);
        EXPECT_NE(leida.buscar(11, "M"), nullptr);
        EXPECT_NE(leida.buscar(10, "V"), nullptr);
        EXPECT_EQ(leida.buscar(12, "C"), nullptr);
    }
    const std::string estandar = leerFicheroBytes(libreriaInstalada());
    v->guardarEnLibreria(libreriaInstalada());
    EXPECT_EQ(ui.ultimoMensaje().texto, "La librer\xED" "a Nerola es est\xE1ndar.\n");
    EXPECT_EQ(leerFicheroBytes(libreriaInstalada()), estandar);
}

TEST_F(VistaGestorBDTest, CerrarPreguntaPorLosCambios) {
    using R = FormularioGestorBD::Respuesta;
    struct Caso { R respuesta; bool cierra; bool guardado; };
    const Caso casos[] = {{R::cancelar, false, false}, {R::no, true, false}, {R::si, true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.respuesta));
        const std::string fichero = raiz + "cerrar.bdc";
        std::filesystem::remove(fichero);
        auto v = nuevaVista(formulario);
        v->abrir(fichero);
        EXPECT_TRUE(v->cerrar());   // nothing changed: no question
        crearMaterialYCerramiento(*v);
        formulario.respuesta = c.respuesta;
        EXPECT_EQ(v->cerrar(), c.cierra);
        EXPECT_EQ(std::filesystem::exists(fichero), c.guardado);
    }
}

// Hand-over: the main window's file (" CAMBIO = NO") comes back with the new closure and
// "CAMBIO = SI", and the thermal-bridge branch is hidden but its bridges are kept.
TEST_F(VistaGestorBDTest, FicheroDeRetorno) {
    const std::string fichero = raiz + "proyecto.bdc";
    {
        GestorBD proyecto("Programa", 2);
        bdLibreria* p = proyecto.damePuentesTermicos();
        p->buscarEntrada(p->crearHijo("P1", 60, 0))->ponTexto("Grupo", "Frentes");
        proyecto.guardarFicheroLibreria(fichero, "$\n");
    }
    {
        auto v = nuevaVista(formulario);
        v->abrir(fichero);
        v->ocultarPuentes();
        EXPECT_EQ(ruta(*v, {"Puentes t\xE9rmicos"}), nullptr);
        crearMaterialYCerramiento(*v);
        ASSERT_TRUE(v->guardar(fichero));
    }
    GestorBD proyecto("Programa", 2);
    bool cambio = false;
    ASSERT_TRUE(proyecto.leerFicheroLibreria(fichero, cambio));
    EXPECT_TRUE(cambio);
    EXPECT_NE(proyecto.buscar(12, "Muro"), nullptr);
    EXPECT_NE(proyecto.buscar(60, "P1"), nullptr);
}

// Saving twice writes the same file, and a save does not leave materials marked used: a
// material freed by deleting its closure can then be deleted.
TEST_F(VistaGestorBDTest, GuardarNoMarcaMaterialesUtilizados) {
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    ASSERT_TRUE(v->guardar(raiz + "uno.bdc"));
    ASSERT_TRUE(v->guardar(raiz + "dos.bdc"));
    EXPECT_EQ(leerFicheroBytes(raiz + "uno.bdc"), leerFicheroBytes(raiz + "dos.bdc"));
    for (const char* entrada : {"C", "A"}) {
        SCOPED_TRACE(entrada);
        const std::string familia = *entrada == 'C' ? cerramientos : materiales;
        const std::string grupo = *entrada == 'C' ? "Muros" : "Obra";
        v->seleccionarNodo(ruta(*v, {"Opacos", familia, grupo, entrada}));
        ui.encolarRespuesta(true);
        v->eliminar();
        EXPECT_EQ(ruta(*v, {"Opacos", familia, grupo, entrada}), nullptr);
    }
}

// The other families' pages: values in and out, an opening type linked to the window's
// glazing and frame, a bad value refused by the entry's own range.
TEST_F(VistaGestorBDTest, PaginasDeVidriosMarcosHuecosYPuentes) {
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    struct Caso { std::vector<std::string> ruta; int codigo; ListaTextos valores; const char* propiedad; float esperado; };
    const Caso casos[] = {
        {{"Semitransparentes", "Vidrios", "Dobles", "V"}, 10, {"2.7", "0.6"}, "Factor solar", 0.6f},
        {{"Semitransparentes", "Marcos", "Metalicos", "M"}, 11, {"3.2", "0.7"}, "frameConduct", 3.2f},
        {{"Semitransparentes", "Huecos y lucernarios", "Ventanas", "H"}, 16,
         {"Dobles", "V", "Metalicos", "M", "25", "0", "27"}, "Porcentaje", 25},
        {{"Semitransparentes", "Huecos y lucernarios", "Ventanas", "H"}, 16,
         {"", "", "", "", "250", "1", "60"}, "Permeabilidad", 60},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta.back() + c.valores[2 % c.valores.size()]);
        v->seleccionarNodo(ruta(*v, c.ruta));
        ASSERT_EQ(formulario.codigo, c.codigo);
        EXPECT_EQ(v->mostrarPropiedades().size(), c.valores.size());
        v->aceptarPropiedades(c.ruta.back(), c.valores);
        float valor = 0;
        v->dameActual()->dameReal(c.propiedad, valor);
        EXPECT_FLOAT_EQ(valor, c.esperado);
        EXPECT_TRUE(v->hayCambios());
    }
    EXPECT_NE(ui.ultimoMensaje().texto.find("(m\xE1ximo)"), std::string::npos);
    unsigned char puerta = 0;
    v->dameActual()->dameBooleano("esPuerta", puerta);
    EXPECT_EQ(puerta, 1);
    float porcentaje = 0;
    v->dameActual()->dameReal("Porcentaje", porcentaje);
    EXPECT_FLOAT_EQ(porcentaje, 10);   // 250 is above 100: the default
    EXPECT_EQ(v->mostrarPropiedades()[4], "10.00");
    // The empty choices of the second row left the glazing, the frame and their groups.
    const ListaTextos mostrados = v->mostrarPropiedades();
    const ListaTextos elegidos(mostrados.begin(), mostrados.begin() + 4);
    EXPECT_EQ(elegidos, (ListaTextos{"Dobles", "V", "Metalicos", "M"}));
}

// The opening-type page's lists: the glazing and frame groups, sorted, and the names of
// the group chosen; a new group keeps the name shown when it has it, else its first.
TEST_F(VistaGestorBDTest, ListasDelHueco) {
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    bdLibreria* vidrios = v->dameGestor().dameAcristalamientos();
    for (const auto& [nombre, grupo] : {std::pair{"W", "Simples"}, std::pair{"B", "Dobles"}, std::pair{"S", "Simples"}})
        vidrios->buscarEntrada(vidrios->crearHijo(nombre, 10, 0))->ponTexto("Grupo", grupo);
    const auto& campos = VistaPropiedades::dameCampos(16);
    ASSERT_GE(campos.size(), 4u);
    const VistaPropiedades::Campo& grupos = campos[0];
    const VistaPropiedades::Campo& nombres = campos[1];
    EXPECT_EQ(VistaPropiedades::opciones(*vidrios, grupos, ""), (ListaTextos{"Dobles", "Simples"}));
    struct Caso { std::string grupo; ListaTextos nombres; std::string actual, queda; };
    const Caso casos[] = {
        {"Dobles", {"B", "V"}, "V", "V"},
        {"Simples", {"S", "W"}, "V", "S"},
        {"Simples", {"S", "W"}, "W", "W"},
        {"Otro", {}, "V", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grupo + "/" + c.actual);
        const ListaTextos ofrecidos = VistaPropiedades::opciones(*vidrios, nombres, c.grupo);
        EXPECT_EQ(ofrecidos, c.nombres);
        EXPECT_EQ(VistaPropiedades::nombreQueQueda(ofrecidos, c.actual), c.queda);
    }
    EXPECT_EQ(VistaPropiedades::opciones(*v->dameGestor().dameMarcos(), campos[2], ""), (ListaTextos{"Metalicos"}));
}

// Accepting an opening type whose glazing may not be changed stores it and then asks the
// user to check that glazing's solar factor; a glazing that may be changed asks nothing.
TEST_F(VistaGestorBDTest, HuecoConVidrioFijoAvisaDelFactorSolar) {
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    ObjetoBase* vidrio = v->dameGestor().dameAcristalamientos()->buscarEntrada("V");
    ASSERT_NE(vidrio, nullptr);
    const ListaTextos valores = {"Dobles", "V", "Metalicos", "M", "30", "0", "27"};
    for (const bool fijo : {false, true}) {
        SCOPED_TRACE(fijo ? "fijo" : "cambiable");
        vidrio->ponBooleano("puedeCambiar", fijo ? 0 : 1);
        v->seleccionarNodo(ruta(*v, {"Semitransparentes", "Huecos y lucernarios", "Ventanas", "H"}));
        ui.vaciar();
        v->aceptarPropiedades("H", valores);
        float porcentaje = 0;
        v->dameActual()->dameReal("Porcentaje", porcentaje);
        EXPECT_FLOAT_EQ(porcentaje, 30);
        ASSERT_EQ(ui.numeroMensajes(), fijo ? 1u : 0u);
        if (fijo) {
            EXPECT_EQ(ui.ultimoMensaje().texto, "Por favor, compruebe el factor solar del vidrio");
            EXPECT_EQ(ui.ultimoMensaje().titulo, "Informaci\xF3n");
        }
    }
}

// The pages colour each box by its property's state word: a value the entry refused
// shows red, the others do not; the door box and the picture have none.
TEST_F(VistaGestorBDTest, ColoresDeEstadoDeLasPaginas) {
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    struct Caso { std::vector<std::string> ruta; ListaTextos valores; std::size_t rechazado; };
    const Caso casos[] = {
        {{"Semitransparentes", "Vidrios", "Dobles", "V"}, {"9", "0.6"}, 0},
        {{"Semitransparentes", "Marcos", "Metalicos", "M"}, {"3.2", "7"}, 1},
        {{"Semitransparentes", "Huecos y lucernarios", "Ventanas", "H"}, {"Dobles", "V", "Metalicos", "M", "250", "0", "27"}, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta.back());
        v->seleccionarNodo(ruta(*v, c.ruta));
        v->aceptarPropiedades(c.ruta.back(), c.valores);
        const int codigo = v->dameActual()->dameTipo();
        const std::vector<Estado> colores = VistaPropiedades::estados(*v->dameActual(), codigo);
        const auto& campos = VistaPropiedades::dameCampos(codigo);
        ASSERT_EQ(colores.size(), campos.size());
        for (std::size_t i = 0; i < colores.size(); ++i) {
            SCOPED_TRACE(campos[i].propiedad);
            EXPECT_EQ(colores[i] == clRed, i == c.rechazado);
            if (campos[i].lista == VistaPropiedades::casilla) {
                EXPECT_EQ(colores[i], clBlack);
            }
        }
    }
}

// A thermal-bridge type's picture: only the file name is stored, whatever path the page
// shows; an empty box (no picture found) keeps the stored name.
TEST_F(VistaGestorBDTest, DibujoDelPuente) {
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    v->seleccionarNodo(ruta(*v, {"Puentes t\xE9rmicos", "Frentes", "P"}));
    ASSERT_EQ(formulario.codigo, 60);
    struct Caso { std::string caja, guardada; };
    const Caso casos[] = {
        {"/datos/Imagenes/Puentes/frente.png", "frente.png"},
        {"", "frente.png"},
        {"C:\\Zenda\\Imagenes\\Puentes\\pilar.png", "pilar.png"},
        {"esquina.png", "esquina.png"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caja);
        v->aceptarPropiedades("P", {"0.3", "0.5", "C", c.caja});
        std::string imagen;
        v->dameActual()->dameTexto("Imagen", imagen);
        EXPECT_EQ(imagen, c.guardada);
        EXPECT_EQ(v->mostrarPropiedades().back(), c.guardada);
    }
}

// The main window's hidden "Crear": on a group node a new entry of its family, selected;
// on any other node nothing.
TEST_F(VistaGestorBDTest, CrearDesdeMenu) {
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    struct Caso { std::vector<std::string> nodo; int codigo; bool crea; };
    const Caso casos[] = {
        {{"Opacos", materiales, "Obra"}, 13, true},
        {{"Semitransparentes", "Huecos y lucernarios", "Ventanas"}, 16, true},
        {{"Puentes t\xE9rmicos", "Frentes"}, 60, true},
        {{"Opacos", materiales}, 13, false},
        {{"Opacos", materiales, "Obra", "A"}, 13, false},
        {{"Puentes t\xE9rmicos"}, 60, false},
        {{"Puentes t\xE9rmicos", "Frentes", "P"}, 60, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nodo.back());
        NodoArbol* nodo = ruta(*v, c.nodo);
        ASSERT_NE(nodo, nullptr);
        v->seleccionarNodo(nodo);
        const int antes = v->dameGestor().dameLista(c.codigo)->dameNumeroHijos();
        v->crearDesdeMenu();
        EXPECT_EQ(v->dameGestor().dameLista(c.codigo)->dameNumeroHijos(), antes + (c.crea ? 1 : 0));
        if (c.crea) {
            ASSERT_NE(v->dameActual(), nullptr);
            EXPECT_EQ(v->dameActual()->dameGrupo(), c.nodo.back());
            EXPECT_EQ(v->dameArbol().dameSeleccionado()->damePadre(), nodo);
        }
    }
}

// "Cargar librería" on the thermal-bridge branch imports bridges, their groups right
// under the branch.
TEST_F(VistaGestorBDTest, ImportarPuentes) {
    const std::string otra = escribirUsuario("otra.bdc");
    auto v = nuevaVista(formulario);
    v->abrir(raiz + "nueva.bdc");
    v->seleccionarNodo(ruta(*v, {"Puentes t\xE9rmicos"}));
    formulario.elegir = {"P"};
    v->importarDeLibreria(otra);
    ASSERT_NE(v->dameGestor().buscar(60, "P"), nullptr);
    float fi = 0;
    v->dameGestor().buscar(60, "P")->dameReal("Fi", fi);
    EXPECT_FLOAT_EQ(fi, 0.3f);
    NodoArbol* nodo = ruta(*v, {"Puentes t\xE9rmicos", "Frentes", "P"});
    ASSERT_NE(nodo, nullptr);
    v->seleccionarNodo(nodo);
    EXPECT_EQ(formulario.codigo, 60);
}

// Family code of each kind of node, and the folder image while a node is expanded.
TEST_F(VistaGestorBDTest, TipoDeNodoEImagenDeCarpeta) {
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    struct Caso { std::vector<std::string> ruta; int codigo; };
    const Caso casos[] = {
        {{}, 59},
        {{"Opacos"}, 0},
        {{"Puentes t\xE9rmicos"}, 60},
        {{"Puentes t\xE9rmicos", "Frentes"}, 60},
        {{"Puentes t\xE9rmicos", "Frentes", "P"}, 60},
        {{"Opacos", materiales}, 13},
        {{"Opacos", cerramientos, "Muros"}, 12},
        {{"Semitransparentes", "Marcos", "Metalicos", "M"}, 11},
        {{"Semitransparentes", "Vidrios", "Dobles", "V"}, 10},
        {{"Semitransparentes", "Huecos y lucernarios", "Ventanas"}, 16},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta.empty() ? "raiz" : c.ruta.back());
        NodoArbol* nodo = ruta(*v, c.ruta);
        ASSERT_NE(nodo, nullptr);
        EXPECT_EQ(VistaGestorBD::dameTipoNodo(nodo), c.codigo);
    }
    NodoArbol* grupo = ruta(*v, {"Opacos", cerramientos, "Muros"});
    NodoArbol* entrada = ruta(*v, {"Opacos", cerramientos, "Muros", "C"});
    VistaGestorBD::nodoDesplegado(grupo);
    VistaGestorBD::nodoDesplegado(entrada);
    EXPECT_EQ(grupo->dameImagen(), 7);
    EXPECT_EQ(entrada->dameImagen(), 19);
    VistaGestorBD::nodoPlegado(grupo);
    EXPECT_EQ(grupo->dameImagen(), 8);
}

// A typed name another entry of the family has is refused with the family's message;
// renaming an entry another one uses is refused with message 58.
TEST_F(VistaGestorBDTest, NombreRepetidoOUsadoSeRechaza) {
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    v->seleccionarNodo(ruta(*v, {"Semitransparentes", "Marcos", "Metalicos"}));
    v->crearElementoFamilia(11);
    v->aceptarPropiedades("M", v->mostrarPropiedades());
    EXPECT_EQ(ui.ultimoMensaje().texto, "El nombre del marco es incorrecto.");
    EXPECT_NE(ruta(*v, {"Semitransparentes", "Marcos", "Metalicos", "Marco"}), nullptr);
    v->seleccionarNodo(ruta(*v, {"Opacos", materiales, "Obra"}));
    v->crearElementoFamilia(13);
    DatosMaterial d = v->mostrarMaterial();
    d.nombre = "A";
    v->aceptarMaterial(d);
    EXPECT_EQ(ui.ultimoMensaje().texto, "El nombre del material es incorrecto.");
    EXPECT_NE(ruta(*v, {"Opacos", materiales, "Obra", "Mat"}), nullptr);
    EXPECT_EQ(v->dameGestor().dameMateriales()->dameNumeroHijos(), 3);
    v->seleccionarNodo(ruta(*v, {"Opacos", materiales, "Camaras", "R"}));
    d = v->mostrarMaterial();
    d.nombre = "R2";
    v->aceptarMaterial(d);
    EXPECT_EQ(ui.ultimoMensaje().texto, "No se puede cambiar el nombre. \nEst\xE1 siendo utilizado en el edificio.  \n");
    EXPECT_NE(v->dameGestor().buscar(13, "R"), nullptr);
}

// A glazing marked "CHANGE = NO" keeps its name and U whatever is typed, while its solar
// factor is still taken; an empty solar factor is asked for and the stored one kept, for
// any glazing.
TEST_F(VistaGestorBDTest, ReglasDelVidrio) {
    struct Caso {
        const char* nombre;
        bool puedeCambiar;
        ListaTextos valores;   // U, solar factor
        float u, factor;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"cambiable", true, {"2.1", "0.55"}, 2.1f, 0.55f, nullptr},
        {"fijo", false, {"2.1", "0.55"}, 2.8f, 0.55f, nullptr},
        {"cambiable sin factor", true, {"2.1", ""}, 2.1f, 0.6f, "Introduzca el valor del factor solar"},
        {"fijo sin factor", false, {"2.1", ""}, 2.8f, 0.6f, "Introduzca el valor del factor solar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto v = nuevaVista(formulario);
        v->abrir(escribirUsuario("u.bdc"));
        // A glazing of its own, which no opening type uses, so that it may be renamed.
        v->seleccionarNodo(ruta(*v, {"Semitransparentes", "Vidrios", "Dobles"}));
        v->crearElementoFamilia(10);
        ObjetoBase* vidrio = v->dameActual();
        ASSERT_NE(vidrio, nullptr);
        const std::string original = vidrio->dameNombre();
        vidrio->ponTexto("Conductancia", "2.8");
        vidrio->ponTexto("Factor solar", "0.6");
        vidrio->ponBooleano("puedeCambiar", c.puedeCambiar);
        EXPECT_EQ(VistaPropiedades::puedeCambiar(*vidrio), c.puedeCambiar);
        const auto& campos = VistaPropiedades::dameCampos(10);
        EXPECT_EQ(VistaPropiedades::editable(*vidrio, campos[0]), c.puedeCambiar);   // U
        EXPECT_TRUE(VistaPropiedades::editable(*vidrio, campos[1]));                // solar factor
        v->seleccionarNodo(ruta(*v, {"Semitransparentes", "Vidrios", "Dobles", original}));
        ui.vaciar();
        v->aceptarPropiedades("Nuevo", c.valores);
        ObjetoBase* actual = v->dameActual();
        EXPECT_EQ(actual->dameNombre(), c.puedeCambiar ? "Nuevo" : original);
        float u = 0, factor = 0;
        actual->dameReal("Conductancia", u);
        actual->dameReal("Factor solar", factor);
        EXPECT_FLOAT_EQ(u, c.u);
        EXPECT_FLOAT_EQ(factor, c.factor);
        if (c.mensaje) {
            ASSERT_EQ(ui.numeroMensajes(), 1u);
            EXPECT_EQ(ui.ultimoMensaje().texto, c.mensaje);
            EXPECT_EQ(ui.ultimoMensaje().titulo, "informaci\xF3n");
        } else {
            EXPECT_EQ(ui.numeroMensajes(), 0u);
        }
    }
}

// "Cambiar grupo": every entry of the group moves to the new name and the tree node is
// renamed; a name another group of the family has is refused, the same name changes
// nothing, and the library is marked changed only when something changed.
TEST_F(VistaGestorBDTest, CambiarGrupo) {
    struct Caso {
        const char* nuevo;
        bool aceptado;
        const char* grupoQueda;
    };
    const Caso casos[] = {{"Triples", true, "Triples"}, {"Dobles", true, "Dobles"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nuevo);
        auto v = nuevaVista(formulario);
        v->abrir(escribirUsuario("u.bdc"));
        ASSERT_FALSE(v->hayCambios());
        NodoArbol* grupo = ruta(*v, {"Semitransparentes", "Vidrios", "Dobles"});
        ASSERT_NE(grupo, nullptr);
        v->seleccionarNodo(grupo);
        const ListaTextos menu = v->prepararMenu(grupo);
        EXPECT_NE(std::find(menu.begin(), menu.end(), "Cambiar grupo Vidrio"), menu.end());
        EXPECT_EQ(v->cambiarGrupo(c.nuevo), c.aceptado);
        EXPECT_NE(ruta(*v, {"Semitransparentes", "Vidrios", c.grupoQueda, "V"}), nullptr);
        EXPECT_EQ(v->dameGestor().dameAcristalamientos()->buscarEntrada("V")->dameGrupo(), c.grupoQueda);
        EXPECT_EQ(v->hayCambios(), std::string(c.nuevo) != "Dobles");
    }
    // Two groups of one family: renaming one as the other is refused and loses nothing.
    auto v = nuevaVista(formulario);
    v->abrir(escribirUsuario("u.bdc"));
    v->seleccionarNodo(ruta(*v, {"Semitransparentes", "Vidrios"}));
    ASSERT_TRUE(v->crearGrupo("Simples"));
    v->seleccionarNodo(ruta(*v, {"Semitransparentes", "Vidrios", "Simples"}));
    EXPECT_FALSE(v->cambiarGrupo("Dobles"));
    EXPECT_NE(ruta(*v, {"Semitransparentes", "Vidrios", "Simples"}), nullptr);
    EXPECT_NE(ruta(*v, {"Semitransparentes", "Vidrios", "Dobles", "V"}), nullptr);
}

// Files that are no library, or that it cannot read whole, opened in the window: each is
// told with its name; saving over it is refused and leaves its bytes as they were, so no
// record it could not read is lost. The same library saved elsewhere is written.
TEST_F(VistaGestorBDTest, FicheroRotoSeDiceYNoSePierdeAlGuardar) {
    const std::string usuario = prueba::leerBytes(escribirUsuario("usuario.bdc"));
    std::string utf16;
    for (char c : usuario) utf16 += std::string{c, '\0'};
    std::string azar;
    for (int i = 0; i < 4096; ++i) azar += static_cast<char>((i * 131 + 7) & 0xFF);
    const std::size_t material = usuario.find("\"A\" = MATERIAL");
    ASSERT_NE(material, std::string::npos);
    std::string comilla = usuario, largo = usuario, nan = usuario;
    comilla.replace(material, 3, "\"A\"\"");
    largo.replace(material, 3, "\"" + std::string(1 << 20, 'x') + "\"");
    const std::size_t conductividad = nan.find("CONDUCTIVITY", material);
    nan.replace(conductividad, nan.find('\n', conductividad) - conductividad, "CONDUCTIVITY = nan");
    struct Caso { const char* nombre; std::string bytes; bool carpeta; const char* mensaje; };
    const Caso casos[] = {
        {"cortado.bdc", usuario.substr(0, usuario.size() / 2), false, "se ha podido leer todo"},
        {"azar.bdc", azar, false, "no es un fichero de librer\xED" "a"},
        {"vacio.bdc", "", false, "est\xE1 vac\xEDo"},
        {"utf16.bdc", utf16, false, "bytes nulos"},
        {"carpeta.bdc", "", true, "no es un fichero"},
        {"comilla.bdc", comilla, false, "se ha podido leer todo"},
        {"largo.bdc", largo, false, "se ha podido leer todo"},
        {"nan.bdc", nan, false, "CONDUCTIVITY = nan no es v\xE1lido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string fichero = raiz + c.nombre;
        if (c.carpeta) std::filesystem::create_directories(fichero);
        else prueba::escribirBytes(fichero, c.bytes);
        const std::size_t antes = ui.numeroMensajes();
        auto v = nuevaVista(formulario);
        v->abrir(fichero);
        bool dicho = false;
        for (std::size_t i = antes; i < ui.numeroMensajes(); ++i) {
            const std::string m = ui.dameMensajes()[i].texto;
            dicho = dicho || (m.find(fichero) != std::string::npos && m.find(c.mensaje) != std::string::npos);
        }
        EXPECT_TRUE(dicho) << ui.ultimoMensaje().texto;
        EXPECT_FALSE(v->guardar(fichero));
        EXPECT_NE(ui.ultimoMensaje().texto.find("no se ha podido leer entero"), std::string::npos);
        if (!c.carpeta) {
            EXPECT_EQ(prueba::leerBytes(fichero), c.bytes);
        }
        EXPECT_TRUE(v->guardar(raiz + "copia_" + c.nombre));
    }
}
