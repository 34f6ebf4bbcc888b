/*
 * Holds the plan editor's state and carries out its commands on the building. The current floor
 * and space are kept by name and looked up again at each use, while poligonoActual and the vertex
 * grid follow the element shown. A space just drawn stays pending in espacioDibujado_ until
 * terminarEspacio accepts or removes it, which crearEspacio and crearMuros ask for before their
 * own work. Commands that can be refused check first and raise the project's change flag
 * afterwards, and copying or deleting spaces is followed by deriving the slabs again.
 */
#include "editor2d/nucleo/EditorPlano.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "editor3d/nucleo/EliminacionElementos.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "climate/Defectos.h"
#include "common/Cambios.h"
#include "common/Error.h"
#include "common/Idioma.h"
#include "common/PuertoLienzo.h"
#include "editor2d/nucleo/NumerosFormulario.h"
#include "model/ConstruccionesPorDefecto.h"
#include "model/SistemasDeEspacios.h"
#include "model/Edificio.h"
#include "model/DerivacionForjados.h"
#include "model/EnvolventeHorizontal.h"
#include "model/FaltasForjados.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/UtilSuperficies.h"
#include "model/Poligono.h"
#include "model/SolapeEspacios.h"
#include "model/Sombra.h"
#include "model/TextoNumero.h"
#include "model/Linea.h"
#include "model/PoliLinea.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/PuertoUIInstalado.h"

namespace {

constexpr unsigned char kPlanta = 1, kEspacio = 2, kPoligono = 9;
const char* const kNinguna = "Ninguna";

std::string texto(ObjetoBase& o, const std::string& propiedad) {
    std::string valor;
    o.dameTexto(propiedad, valor);
    return valor;
}

// An element names its polygon by text instead of pointing to it, so the lookup can fail and the
// callers test the result.
Poligono* poligonoDe(ObjetoBase& o) { return dameBdPoligonos()->buscarPoligono(texto(o, "Poligono")); }

// Answers a list apart from the parent's own, so a caller can delete children while walking it; an
// index over the live children would skip the one after each deletion.
template <class T>
std::vector<T*> hijosDe(ObjetoBase& o) {
    std::vector<T*> hijos;
    for (int i = 0; i < o.dameNumeroHijos(); ++i)
        if (auto* h = dynamic_cast<T*>(o.dameHijo(i))) hijos.push_back(h);
    return hijos;
}

void marcarCambio() { dameCambios().ponBooleano("Cambios", 1); }

// A null or a surface that is no Muro is passed over, so the answer of crearSuperficie can be
// handed in directly.
void calcular(ObjetoBase* superficie) {
    if (auto* m = dynamic_cast<Muro*>(superficie)) m->calcularCoordenadas();
}

}  // namespace

// Whether the spaces of the floor hold a floor of their own (the slab on the floor below
// was laid).
bool EditorPlano::tieneSuelos(Planta& planta) {
    for (Espacio* e : hijosDe<Espacio>(planta))
        for (Muro* m : hijosDe<Muro>(*e))
            if (EnvolventeHorizontal::esSuelo(m)) return true;
    return false;
}

namespace {

// The refusal of a slab another floor on the same floor below holds too, told to the user.
bool plantaSobreRechazada(const std::vector<Espacio*>& espacios, const std::string& planta, Planta& anterior,
                          const std::string& operacion) {
    const auto solape = otraPlantaSobre(espacios, planta, anterior);
    if (!solape) return false;
    // operacion opens the message and has to bring its own closing space.
    damePuertoUI().mostrar(operacion + textoPlantasSobre(*solape), "Error", PuertoUI::Icono::error);
    return true;
}

}  // namespace

// Degrees grow from 0 at -X through +Y (90), +X (180) and -Y (270), up to 360 back at -X. Each
// half plane has its own formula because the sine alone does not tell up from down: from (0,0) to
// (1,1) it is asin(0.707) = 45, plus 90 = 135; to (1,-1) it is acos(0.707) = 45, plus 180 = 225.
// The two points must differ, or the division is by zero.
double azimutSombra(double x0, double y0, double x1, double y1) {
    const double w = std::hypot(x1 - x0, y1 - y0);
    const double grados = 180.0 / std::numbers::pi;
    if (y1 >= y0) return std::asin((x1 - x0) / w) * grados + 90.0;
    return std::acos((x1 - x0) / w) * grados + 180.0;
}

EditorPlano::EditorPlano() { rejilla.ponCabecera(dameIdioma()->traducirVentanaPoligono("V\xE9rtices")); }

Edificio* EditorPlano::edificio() const { return Edificio::dameInstancia("Edificio"); }

ListaTextos EditorPlano::nombresPlantas() const {
    ListaTextos nombres;
    for (Planta* p : hijosDe<Planta>(*edificio())) nombres.push_back(p->dameNombre());
    return nombres;
}

Planta* EditorPlano::damePlanta(const std::string& nombre) const {
    if (nombre.empty()) return nullptr;
    // The cast turns a name that belongs to something other than a floor into null, as an empty
    // name is above.
    return dynamic_cast<Planta*>(edificio()->buscarPorNombre(nombre));
}

Espacio* EditorPlano::dameEspacioActual() const {
    Planta* planta = damePlanta(plantaActual);
    if (!planta || espacioActual.empty()) return nullptr;
    return dynamic_cast<Espacio*>(planta->buscarPorNombre(espacioActual));
}

ListaTextos EditorPlano::entradasEspacios() const {
    ListaTextos entradas;
    Planta* planta = damePlanta(plantaActual);
    if (!planta) return entradas;
    for (Espacio* e : hijosDe<Espacio>(*planta)) entradas.push_back(e->dameNombre());
    // The empty entry lets the user go back to no space, which cambiarEspacio answers by showing
    // the floor's outline; a floor without spaces gets no entries at all.
    if (!entradas.empty()) entradas.insert(entradas.begin(), "");
    return entradas;
}

void EditorPlano::mostrarPoligonoDe(ObjetoBase* elemento) {
    poligonoActual = elemento ? poligonoDe(*elemento) : nullptr;
    auto* espacio = dynamic_cast<Espacio*>(elemento);
    // Set for each element before its vertices are shown: a space brings its own placement and a
    // floor the default one, so none is left over from the element shown before.
    rejilla.colocacion = espacio ? ColocacionEspacio::de(*espacio) : ColocacionEspacio();
    if (poligonoActual) rejilla.mostrarVertices(poligonoActual);
    else rejilla.reiniciar(0);
}

void EditorPlano::activar() {
    const ListaTextos plantas = nombresPlantas();
    if (plantas.empty()) {
        plantaActual.clear();
        espacioActual.clear();
        poligonoActual = nullptr;
        rejilla.reiniciar(0);
        return;
    }
    const std::string elegida = damePlanta(plantaActual) ? plantaActual : plantas.front();
    // cambiarPlanta returns at once for the floor already current; clearing the name makes it show
    // the polygon and refill the grid even when the floor stays the same.
    plantaActual.clear();
    cambiarPlanta(elegida);
}

void EditorPlano::cambiarPlanta(const std::string& nombre) {
    if (nombre == plantaActual) return;
    rejilla.reiniciar(0);
    plantaActual = nombre;
    Planta* planta = damePlanta(nombre);
    if (!planta) {
        plantaActual.clear();
        espacioActual.clear();
        poligonoActual = nullptr;
        return;
    }
    // The space chosen survives the change only if the new floor has a space of that name.
    if (!dynamic_cast<Espacio*>(planta->buscarPorNombre(espacioActual))) espacioActual.clear();
    mostrarPoligonoDe(planta);
    // The floor's outline goes first as the fallback, and a current space then replaces it in
    // poligonoActual and the grid.
    if (Espacio* espacio = dameEspacioActual()) mostrarPoligonoDe(espacio);
}

void EditorPlano::cambiarEspacio(const std::string& nombre) {
    if (nombre == espacioActual) return;
    espacioActual = nombre;
    if (Espacio* espacio = dameEspacioActual()) mostrarPoligonoDe(espacio);
    else {
        // A name that is no space of the floor, the empty entry included, ends as no space with
        // the floor's outline shown.
        espacioActual.clear();
        mostrarPoligonoDe(damePlanta(plantaActual));
    }
}

void EditorPlano::ponTamanoCuadricula(const std::string& texto) {
    if (!comprobarNumero("Tam. cuadr\xED" "cula (m)", texto)) return;
    float valor = 1.0f;
    Estado estado = clGreen;
    edificio()->ponRealComprobado(valor, estado, texto, 0.001f, 500.0f, 1.0f);
    fijarTamanoCuadricula(valor);
    actualizarPoligono();
}

void EditorPlano::tomarTamanoCuadricula(double tamano) {
    // A size out of range becomes 1 instead of the nearest limit: 600 gives 1, not 500. One that
    // is not a number fails both comparisons and gives 1 too.
    fijarTamanoCuadricula(tamano >= 0.001 && tamano <= 500 ? tamano : 1.0);
}

// The size is held by the screen and by the defaults, there in single precision; both ways of
// setting it come through here so that the two agree.
void EditorPlano::fijarTamanoCuadricula(double valor) {
    pantalla.tamanoCuadricula = valor;
    Defectos::dameInstancia()->TamCuad = static_cast<float>(valor);
}

void EditorPlano::ponCota(const std::string& texto) {
    // Refused with the floor's own range: out of it the setter would put the floor at 0.
    if (!comprobarNumero(campoConRango<Planta>("Cota", "Z"), texto)) return;
    if (Planta* planta = damePlanta(plantaActual)) {
        planta->ponTexto("Z", texto);
        marcarCambio();
    }
}

// The floor is created first, because the dialog and the checks work on a real one, and each
// refusal deletes it again. Only after the last refusal is the change flag raised and a polygon
// given to it. AceptarCosas then says what is taken from the floor below: any value but 0 copies
// its outline, and 2 its spaces as well. An empty answer means that no floor was made.
std::string EditorPlano::crearPlanta(const DialogoPlanta& dialogo) {
    ++contadorPlantas;
    const std::string nombre =
        edificio()->crearHijoNombreUnico("Planta_" + std::to_string(contadorPlantas), kPlanta);
    Planta* planta = damePlanta(nombre);
    if (!planta) return {};
    // The answer was ignored: a cancelled floor stayed, current and with no level.
    if (dialogo && !dialogo(*planta)) {
        edificio()->eliminarHijo(planta);
        // Gives the number back: with the counter at 3, creation raised it to 4 and the next floor
        // will try 4 again.
        --contadorPlantas;
        return {};
    }
    int aceptar = 0;
    planta->dameEntero("AceptarCosas", aceptar);
    // The spaces of the floor below copied onto it take its slab: refused, as though
    // cancelled, where another floor laid on the same one holds it.
    if (aceptar == 2)
        if (Planta* anterior = damePlanta(texto(*planta, "PlantaAnterior")))
            if (const auto rechazo = copiaDeEspaciosRechazada(nombre, *anterior)) {
                damePuertoUI().mostrar(*rechazo, "Error", PuertoUI::Icono::error);
                edificio()->eliminarHijo(planta);
                --contadorPlantas;
                return {};
            }
    // Told before its elements are made: which defaults its walls and slabs would lack (a
    // copy's walls are made anew, with the defaults).
    if (const std::string aviso = avisoConstruccionesPorDefecto(*planta, false); !aviso.empty())
        damePuertoUI().mostrar(aviso, "Aviso", PuertoUI::Icono::aviso);
    marcarCambio();
    rejilla.reiniciar(0);
    bdPoligonos* lista = dameBdPoligonos();
    const std::string poligono = lista->crearHijoNombreUnico(nombre + "_Poligono", kPoligono);
    planta->ponTexto("Poligono", poligono);
    espacioActual.clear();
    // Has to come before the two copies below, which work on plantaActual and poligonoActual and
    // not on a floor passed to them.
    cambiarPlanta(nombre);
    if (aceptar != 0) aceptarPlantaAnterior();
    if (aceptar == 2) aceptarEspaciosAnteriores();
    return nombre;
}

void EditorPlano::aceptarPlantaAnterior() {
    Planta* planta = damePlanta(plantaActual);
    if (!planta || !poligonoActual) return;
    Planta* anterior = damePlanta(texto(*planta, "PlantaAnterior"));
    if (!anterior) return;
    // The outline is copied into the new floor's own polygon instead of both floors naming one.
    if (Poligono* contorno = poligonoDe(*anterior)) poligonoActual->copiar(contorno);
    rejilla.mostrarVertices(poligonoActual);
}

void EditorPlano::aceptarEspaciosAnteriores() {
    Planta* planta = damePlanta(plantaActual);
    if (!planta) return;
    const std::string nombreAnterior = texto(*planta, "PlantaAnterior");
    Planta* anterior = nombreAnterior == kNinguna ? nullptr : damePlanta(nombreAnterior);
    if (!anterior) return;
    for (Espacio* origen : hijosDe<Espacio>(*anterior)) copiarEspacio(*planta, *origen);
    // Runs once, after the last space is in place, and not for each copy.
    seguirForjados(*planta);
}

// One space of the floor below onto `destino`: its outline and its walls by edge (exterior
// ones with their openings); the slab between them is the caller's.
void EditorPlano::copiarEspacio(Planta& destino, Espacio& origen) {
    const std::string nombre = destino.crearHijoNombreUnico(destino.dameNombre() + "_E", kEspacio);
    auto* nuevo = dynamic_cast<Espacio*>(destino.buscarPorNombre(nombre));
    if (!nuevo) return;
    // The height is the new floor's, not that of the space copied.
    nuevo->ponTexto("Altura", texto(destino, "AlturaEspacios"));
    bdPoligonos* lista = dameBdPoligonos();
    // The floor stays the element shown: the copy's polygon is not the current one.
    Poligono* contorno = lista->buscarPoligono(lista->crearHijoNombreUnico(nombre + "_Poligono", kPoligono));
    nuevo->ponTexto("Poligono", contorno->dameNombre());
    // The copy is drawn where the space below lies, in plan coordinates.
    if (Poligono* p = poligonoDe(origen)) contorno->copiar(ColocacionEspacio::de(origen).enPlano(*p).get());
    for (ObjetoBase* e : hijosDe<ObjetoBase>(origen)) {
        const std::string origenLado = texto(*e, "Origen");
        // Only sides tied to an edge are copied. With "ESPCO-V03" the two characters from position
        // 7 give lado 3, and Contorno, which counts from 0, gets 2. atoi answers 0 for text that
        // is no number, which the next test drops.
        if (origenLado.size() < 8 || origenLado.compare(0, 7, "ESPCO-V") != 0) continue;
        const int lado = std::atoi(origenLado.substr(7, 2).c_str());
        if (lado < 1) continue;
        // Contorno is set before crearSuperficie because that call is not told the edge by its
        // arguments.
        nuevo->ponEntero("Contorno", lado - 1);
        const int tipo = e->dameTipo();
        // Types 3 and 41 are made again as exterior walls and 5 as an interior one; children of
        // other types are left out. Only type 3 has its openings copied.
        if (tipo == 3 || tipo == 41) {
            ObjetoBase* pared = nuevo->crearSuperficie("ParedExterior", tipo);
            calcular(pared);
            if (tipo == 3 && pared)
                for (ObjetoBase* hueco : hijosDe<ObjetoBase>(*e)) {
                    auto* c = dynamic_cast<Contenedor*>(pared);
                    const std::string n = c->crearVentana(texto(*pared, "Nombre") + "_V", 0, 4);
                    ObjetoBase* copia = c->buscarPorNombre(n);
                    if (!copia) return;
                    copia->copiar(hueco);
                }
        } else if (tipo == 5) {
            calcular(nuevo->crearSuperficie("ParedInterior", 5));
        }
    }
}

bool EditorPlano::esPlantaAnteriorDeOtra(const std::string& nombre) const {
    return !UtilSuperficies::plantasSobre(edificio(), nombre).empty();
}

bool EditorPlano::eliminarPlanta() {
    rejilla.reiniciar(0);
    Planta* planta = damePlanta(plantaActual);
    if (!planta) return false;
    if (esPlantaAnteriorDeOtra(plantaActual)) {
        damePuertoUI().mostrar("La planta " + plantaActual +
                                   " es la planta anterior de otra planta: no se puede eliminar.\n",
                               "Error", PuertoUI::Icono::error);
        return false;
    }
    if (!damePuertoUI().preguntar(
            "\xBF" "Est\xE1 seguro de que desea eliminar la planta " + plantaActual + "?" +
                avisoSistemasDeEspacios(espaciosDelElemento(*planta)),
            "Confirmaci\xF3n"))
        return false;
    // Read while the floor still exists, since the name of the one below is among its properties;
    // the pointer is used after the deletion.
    Planta* debajo = damePlanta(texto(*planta, "PlantaAnterior"));
    for (Espacio* e : hijosDe<Espacio>(*planta)) {
        e->eliminarCerramientos();
        e->borrarActor3D();
        // Its polygon goes with it (it used to stay behind as an unused POLYGON record),
        // unless another element names it too.
        Poligono* p = poligonoDe(*e);
        // Counted while the space still names the polygon: 1 is the space itself, and 2 or more
        // means that the polygon has to stay. The polygon is deleted only after the space that
        // names it.
        const bool propio = p && edificio()->contarUsosPoligono(p->dameNombre()) == 1;
        planta->eliminarHijo(e);
        if (propio) dameBdPoligonos()->eliminarHijo(p);
    }
    planta->borrarActor3D();
    if (Poligono* p = poligonoDe(*planta)) dameBdPoligonos()->eliminarHijo(p);
    bdLineas* lineas = dameBdLineas();
    // Lines and polylines hang from lists of their own and know their floor by name, so deleting
    // the floor would not take them along; plantaActual must still hold the name here.
    for (Linea* l : hijosDe<Linea>(*lineas))
        if (l->propietarioPlanta == plantaActual) lineas->eliminarHijo(l);
    // The dividing polylines drawn on it go too, as in the 3D editor.
    bdPoliLineas* poliLineas = dameBdPoliLineas();
    for (PoliLinea* l : hijosDe<PoliLinea>(*poliLineas))
        if (l->plantaPropietaria == plantaActual) poliLineas->eliminarHijo(l);
    edificio()->eliminarHijo(planta);
    // The floor below gets its roofs back where the floor stood.
    if (debajo && debajo != planta) seguirForjados(*debajo);
    marcarCambio();
    plantaActual.clear();
    espacioActual.clear();
    poligonoActual = nullptr;
    // With the names cleared, activar takes the first floor left, or empties the grid when there
    // is none.
    activar();
    return true;
}

std::string EditorPlano::crearEspacio(const std::string& nombreDado) {
    // Ends the pending space before espacioDibujado_ is given to the new one. Its answer is not
    // used: a refused space is removed and the new one is made all the same.
    terminarEspacio();
    Planta* planta = damePlanta(plantaActual);
    if (!planta) return {};
    // With automatic names, or none typed, the prefix comes from the floor: "Planta_1" gives
    // "Planta_1_E". What counts afterwards is the name that crearHijoNombreUnico answers, not the
    // prefix.
    const std::string prefijo = nombresAutomaticos || nombreDado.empty() ? planta->dameNombre() + "_E" : nombreDado;
    const std::string nombre = planta->crearHijoNombreUnico(prefijo, kEspacio);
    auto* espacio = dynamic_cast<Espacio*>(planta->buscarPorNombre(nombre));
    if (!espacio) return {};
    marcarCambio();
    espacio->ponTexto("Altura", texto(*planta, "AlturaEspacios"));
    bdPoligonos* lista = dameBdPoligonos();
    espacio->ponTexto("Poligono", lista->crearHijoNombreUnico(nombre + "_Poligono", kPoligono));
    // Cleared so that cambiarEspacio does its work even if the new name were equal to the current
    // one.
    espacioActual.clear();
    cambiarEspacio(nombre);
    espacioDibujado_ = nombre;
    return nombre;
}

bool EditorPlano::terminarEspacio() {
    // Takes the pending name and empties it in one step, so a space is judged once and a second
    // call answers true.
    const std::string nombre = std::exchange(espacioDibujado_, {});
    Planta* planta = damePlanta(plantaActual);
    auto* espacio = planta && !nombre.empty() ? dynamic_cast<Espacio*>(planta->buscarPorNombre(nombre)) : nullptr;
    // Nothing pending, or a pending space deleted meanwhile, counts as accepted.
    if (!espacio) return true;
    // Placed first, so that the overlap tests see the space where its outline now puts it.
    espacio->calcularPosicion();
    // Over another space of its floor, or over a slab a floor laid on the same floor below
    // holds already (its own would hold it twice).
    std::string rechazo;
    if (const auto solapes = solapesDeEspacio(*espacio); !solapes.empty()) rechazo = textoSolapeEspacios(solapes);
    else if (Planta* anterior = damePlanta(texto(*planta, "PlantaAnterior")); anterior && anterior != planta)
        if (const auto sobre = otraPlantaSobre({espacio}, plantaActual, *anterior)) rechazo = textoPlantasSobre(*sobre);
    if (rechazo.empty()) return true;
    damePuertoUI().mostrar(rechazo + " No se acepta.", "Error", PuertoUI::Icono::error);
    espacio->soltarVecinos();
    espacio->eliminarCerramientos();
    espacio->borrarActor3D();
    if (Poligono* p = poligonoDe(*espacio)) dameBdPoligonos()->eliminarHijo(p);
    planta->eliminarHijo(espacio);
    marcarCambio();
    // The floor's outline is shown again only if the refused space was the current one; another
    // choice made since then is kept.
    if (espacioActual == nombre) {
        espacioActual.clear();
        mostrarPoligonoDe(planta);
    }
    seguirForjados(*planta);
    return false;
}

bool EditorPlano::eliminarEspacio() {
    Espacio* espacio = dameEspacioActual();
    if (!espacio) return false;
    if (!damePuertoUI().preguntar(
            "\xBF" "Est\xE1 seguro de que desea eliminar el espacio " + espacioActual + "?" +
                avisoSistemasDeEspacios({espacioActual}),
            "Confirmaci\xF3n"))
        return false;
    // Needs no test for null: dameEspacioActual found the space through this same floor.
    Planta& planta = *damePlanta(plantaActual);
    espacio->soltarVecinos();
    espacio->eliminarCerramientos();
    espacio->borrarActor3D();
    if (Poligono* p = poligonoDe(*espacio)) dameBdPoligonos()->eliminarHijo(p);
    planta.eliminarHijo(espacio);
    marcarCambio();
    espacioActual.clear();
    seguirForjados(planta);
    // Gives poligonoActual the floor's outline in place of the deleted space's polygon.
    mostrarPoligonoDe(damePlanta(plantaActual));
    return true;
}

// True means that the change must not be made, and the user has been told. The conditions run in
// order, so the message can appear only when there is a floor below and this one already has floor
// slabs.
bool EditorPlano::forjadosRechazados(Planta& planta) const {
    Planta* anterior = damePlanta(texto(planta, "PlantaAnterior"));
    return anterior && tieneSuelos(planta) &&
           plantaSobreRechazada(hijosDe<Espacio>(planta), planta.dameNombre(), *anterior,
                                "No se cambiar\xE1 el espacio. ");
}

void EditorPlano::seguirForjados(Planta& planta) { derivarForjados(*edificio(), {&planta}); }

bool EditorPlano::espacioEnPunto(double x, double y, std::string& nombre) const {
    Planta* planta = damePlanta(plantaActual);
    if (!planta) return false;
    for (Espacio* e : hijosDe<Espacio>(*planta)) {
        Poligono* p = poligonoDe(*e);
        double xp = 0, yp = 0;
        // The point comes in plan coordinates and the polygon is in the space's own, so it is
        // converted anew for each space. The first space in the floor's order that holds it wins,
        // and nombre is left as it was when none does.
        ColocacionEspacio::de(*e).aPropio(x, y, xp, yp);
        if (p && p->contienePunto(static_cast<float>(xp), static_cast<float>(yp), true)) {
            nombre = e->dameNombre();
            return true;
        }
    }
    return false;
}

void EditorPlano::crearMuros() {
    // The space drawn last is ended first; one refused there stops the walls.
    if (!terminarEspacio()) return;
    Planta* planta = damePlanta(plantaActual);
    if (!planta) return;
    const std::string nombreAnterior = texto(*planta, "PlantaAnterior");
    // A floor rests on nothing both when the property says "Ninguna" and when it is empty; the
    // overlap check below is then skipped.
    const bool primera = nombreAnterior == kNinguna || nombreAnterior.empty();
    float z = 0;
    planta->dameReal("Z", z);
    // The walls follow the outlines as drawn: the floor and its spaces are placed first.
    planta->recalcularGeometria();
    if (Planta* anterior = primera ? nullptr : damePlanta(nombreAnterior);
        anterior && plantaSobreRechazada(hijosDe<Espacio>(*planta), plantaActual, *anterior,
                                         "No se crear\xE1n los muros ni los forjados de la planta " + plantaActual + ". "))
        return;
    marcarCambio();
    // Walls and the partitions between rooms as the 3D editor makes them, then the slabs; a
    // space drawn with two vertices or fewer goes, and gets no floor.
    const bool habiaEspacio = !espacioActual.empty();
    ::crearMuros(*planta, espacioActual);
    // The current space may have been among those removed. Comparing with the state before tells
    // that from no space having been chosen, and only then is the floor's outline shown instead.
    if (habiaEspacio && espacioActual.empty()) mostrarPoligonoDe(planta);
}

void EditorPlano::copiarDatosGenerales(ObjetoBase& datos) {
    // Only these properties are carried over; one that datos leaves unset is written as an empty
    // text, replacing what the building had.
    for (const char* clave : {"Localidad", "Nombre", "Building", "Dia", "Mes"})
        edificio()->ponTexto(clave, texto(datos, clave));
    marcarCambio();
}
