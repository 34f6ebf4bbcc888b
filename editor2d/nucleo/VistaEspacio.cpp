/*
 * Runs the dialog of one space, in which the choices made decide what is shown, checked and
 * stored. actualizarFormulario fills the controls from the space and ends in prepararFormulario,
 * which narrows the conditions to the kind chosen and shows only the boxes of the active humidity
 * regime. On acceptance comprobarCajas checks the boxes those choices leave in use, then aceptar
 * writes to the space. The building type, cached in tipoEdificio, and the edition code steer which
 * lists and boxes take part.
 */
#include "VistaEspacio.h"

#include <cstdio>

#include "NumerosFormulario.h"
#include "common/Version.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "usage/bdCondicionOperacion.h"

namespace {

const char* const kClaseHigrometria = "Clase higrometr\xED" "a";
const char* const kRadiaciones[][2] = {
    {"rbPrefijada", "FIXED"}, {"rbAproximada", "APPROACHED"}, {"rbCalculada", "CALCULATED"}};

std::string tipoEdificioActual() {
    std::string tipo;
    if (Edificio* e = Edificio::dameInstanciaExistente()) e->dameTexto("Tipo edificio", tipo);
    return tipo;
}

std::string tresDecimales(double valor) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", valor);
    return buffer;
}

}  // namespace

VistaEspacio::VistaEspacio(Espacio& e, Formulario& f)
    : Vista(e, f), espacio(e), tipoEdificio(tipoEdificioActual()) {}

// Conditioned and non-habitable spaces are offered in every edition. "No acondicionado" joins them
// in edition 1, and in editions 0 and 4 only for a tertiary building: edition 0 with a residential
// one gives two kinds, edition 1 gives three.
ListaTextos VistaEspacio::listarTiposEspacio() const {
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    ListaTextos tipos{"Acondicionado"};
    if (((edicion == 0 || edicion == 4) && terciario()) || edicion == 1) tipos.push_back("No acondicionado");
    tipos.push_back("No habitable");
    return tipos;
}

// In editions 0 and 4 a conditioned space of a non-tertiary building has the single choice
// "Residencial" and no database is asked. Otherwise the database supplies the list, instance 0
// there and instance 3 in edition 1; any other edition, or a missing database, leaves the list
// empty.
ListaTextos VistaEspacio::listarCondiciones(const std::string& tipoEspacio) const {
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    ListaTextos lista;
    if (edicion == 0 || edicion == 4) {
        if (!terciario() && tipoEspacio == "Acondicionado") return {"Residencial"};
        if (auto* b = bdCondicionOperacion::dameInstancia(0)) b->listarPorTipoEspacio(lista, tipoEspacio, true);
    } else if (edicion == 1) {
        if (auto* b = bdCondicionOperacion::dameInstancia(3)) b->listarPorTipoEspacio(lista, tipoEspacio, false);
    }
    return lista;
}

void VistaEspacio::actualizarFormulario() {
    rellenarEdicion("EdNombre", "Nombre");
    rellenarEdicion("edRepetidor", "Repetidor");
    rellenarEdicion("E_Altura", "Altura");
    rellenarEdicion("E_Pesado", "PlantaPesada");
    rellenarEdicion("edPilares", "Pilares");
    rellenarLista("CB_TipoEspacio", listarTiposEspacio(), "TipoEspacio");
    // Reads the kind back from the control, so the kinds have to be filled in first.
    rellenarLista("cbSpaceConditions", listarCondiciones(formulario.dameTexto("CB_TipoEspacio")),
                  "CondicionesOperacionales");
    std::string radiacion;
    espacio.dameTexto("Radiaci\xF3n", radiacion);
    for (const auto& [boton, palabra] : kRadiaciones)
        if (radiacion == palabra) formulario.marcar(boton, true);
    // Taken from the buttons and not from the stored word: when that word matches none of the
    // three, this records whatever button the form already had marked, and aceptar can tell a real
    // choice from an untouched one.
    radiacionMostrada.clear();
    for (const auto& [boton, palabra] : kRadiaciones)
        if (formulario.estaMarcado(boton)) radiacionMostrada = palabra;
    int clase = 0;
    espacio.dameEntero(kClaseHigrometria, clase);
    if (clase >= 3 && clase <= 5) formulario.marcar("rbClase" + std::to_string(clase), true);
    for (const auto& [control, clave] : {std::pair{"edRitmo", "Ritmo"}, {"edTasa", "Tasa"}, {"edHumedad", "Humedad"},
                                         {"edPotencia", "Potencia iluminaci\xF3n"}, {"edVEEIObj", "VEEI Obj"},
                                         {"edVEEIRef", "VEEI Ref"}})
        rellenarEdicion(control, clave);
    // The regime is stored as 1 to 3 and indexes the array from 0, so 2 marks "rbRitmo"; any other
    // number leaves the buttons as they are.
    int opcion = 0;
    espacio.dameEntero("Opci\xF3n", opcion);
    const char* regimenes[] = {"rbClaseHigro", "rbRitmo", "rbHumedad"};
    if (opcion >= 1 && opcion <= 3) formulario.marcar(regimenes[opcion - 1], true);
    rellenarRenovaciones();
    rellenarMedidas();
    prepararFormulario();
}

// Outside tertiary buildings the figure comes from the building. In a tertiary one the space's own
// figure and colour are used, except that while its state is clGreen the building's text replaces
// it. With no building the box is left empty and green.
void VistaEspacio::rellenarRenovaciones() {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    std::string texto;
    Estado estadoRenovaciones = clGreen;
    if (!terciario() || !edificio) {
        if (edificio) edificio->dameTexto("Renovaciones", texto), edificio->dameEstado("Renovaciones", estadoRenovaciones);
    } else {
        espacio.dameTexto("Renovaciones", texto);
        espacio.dameEstado("Renovaciones", estadoRenovaciones);
        if (estadoRenovaciones == clGreen) edificio->dameTexto("Renovaciones", texto);
    }
    formulario.ponTexto("edRenovaciones", texto);
    formulario.ponColor("edRenovaciones", estadoRenovaciones);
}

void VistaEspacio::rellenarMedidas() {
    float altura = 0;
    espacio.dameReal("Altura", altura);
    const double area = espacio.dameArea();
    formulario.ponTexto("edAltura", tresDecimales(altura));
    formulario.ponTexto("edArea", tresDecimales(area));
    formulario.ponTexto("edVolumen", tresDecimales(altura * area));
}

void VistaEspacio::prepararFormulario() {
    formulario.ponVisible("tsIluminarias", false);
    // Refreshes the cached type before listarCondiciones and terciario() answer from it.
    tipoEdificio = tipoEdificioActual();
    if (dameVersion().dameCodigoVersion() == 1) formulario.ponVisible("gbRenovaciones", false);
    const std::string tipo = formulario.dameTexto("CB_TipoEspacio");
    const ListaTextos condiciones = listarCondiciones(tipo);
    std::string condicion;
    espacio.dameTexto("CondicionesOperacionales", condicion);
    espacio.dameEstado("CondicionesOperacionales", estado);
    formulario.ponElementos("cbSpaceConditions", condiciones);
    const int indice = indiceEnLista(condiciones, condicion);
    // A condition not offered for this kind gives -1, and the first item is selected instead.
    formulario.seleccionar("cbSpaceConditions", indice >= 0 ? indice : 0);
    formulario.ponColor("cbSpaceConditions", estado);

    // Exactly one flag comes out true: the class wins, then the rate, and humidity is what remains
    // even with no button marked. aceptarRegimen is stricter and wants its button marked.
    const bool clase = formulario.estaMarcado("rbClaseHigro");
    const bool ritmo = !clase && formulario.estaMarcado("rbRitmo");
    const bool humedad = !clase && !ritmo;
    formulario.ponVisible("gbClase", clase);
    for (const char* c : {"edRitmo", "lbRitmoM", "edTasa", "lbTasaM"}) formulario.ponVisible(c, ritmo);
    formulario.ponHabilitado("lbTasa", ritmo);
    for (const char* c : {"edHumedad", "lbHumedadM"}) formulario.ponVisible(c, humedad);

    const bool iluminacion = terciario() && tipo != "No habitable";
    formulario.ponVisible("tsIluminarias", iluminacion);
    formulario.ponHabilitado("edRenovaciones", iluminacion);
    formulario.ponHabilitado("lbRenovaciones", iluminacion);
}

// Every box is checked against its property's range before anything is written: the
// setters would store their defaults, which "Cancelar" then could not take back.
bool VistaEspacio::comprobarCajas() {
    const auto caja = [](const char* control, const char* campo, const char* propiedad) {
        return cajaConRango<Espacio>(control, campo, propiedad);
    };
    // Two boxes are always checked; the others join only when prepararFormulario's rules leave
    // them in use, so leftover text in a hidden one cannot block acceptance.
    std::vector<CajaNumero> cajas = {caja("edRepetidor", "Multiplicador", "Repetidor"),
                                     caja("edPilares", "N\xBA de pilares", "Pilares")};
    if (!formulario.estaMarcado("rbClaseHigro")) {
        if (formulario.estaMarcado("rbRitmo")) {
            cajas.push_back(caja("edRitmo", "Ritmo de producci\xF3n de humedad interior", "Ritmo"));
            cajas.push_back(caja("edTasa", "Tasa de renovaci\xF3n del aire interior", "Tasa"));
        } else if (formulario.estaMarcado("rbHumedad")) {
            cajas.push_back(caja("edHumedad", "Humedad relativa interior constante", "Humedad"));
        }
    }
    if (terciario() && formulario.dameTexto("CB_TipoEspacio") != "No habitable") {
        cajas.push_back(caja("edPotencia", "Potencia instalada de iluminaci\xF3n", "Potencia iluminaci\xF3n"));
        cajas.push_back(caja("edVEEIObj",
                             "Valor de eficiencia energ\xE9tica de la instalaci\xF3n del edificio objeto (VEEI)",
                             "VEEI Obj"));
        cajas.push_back(caja("edVEEIRef", "VEEI limite seg\xFAn CTE - HE3", "VEEI Ref"));
        if (dameVersion().dameCodigoVersion() != 1)
            cajas.push_back(caja("edRenovaciones", "N\xFAmero de renovaciones hora requerido", "Renovaciones"));
    }
    return comprobarNumeros(formulario, cajas);
}

bool VistaEspacio::aceptar() {
    // Clears errors from earlier attempts, so the value returned at the end speaks for this one
    // alone.
    espacio.limpiarErrorEntrada();
    escribir("TipoEspacio", "CB_TipoEspacio");
    if (formulario.dameTexto("CB_TipoEspacio") == "No habitable") espacio.crearParticionesEnVecinos();
    escribir("Condicion", "cbSpaceConditions");
    escribir("Repetidor", "edRepetidor");
    escribir("Pilares", "edPilares");
    escribir("PlantaPesada", "E_Pesado");
    for (const auto& [boton, palabra] : kRadiaciones)
        if (formulario.estaMarcado(boton)) {
            // An unchanged button writes nothing, which keeps a stored word that has no button of
            // its own.
            if (palabra != radiacionMostrada) espacio.ponTexto("Radiaci\xF3n", palabra);
            break;
        }
    aceptarRegimen();
    escribir("Potencia iluminaci\xF3n", "edPotencia");
    escribir("VEEI Obj", "edVEEIObj");
    escribir("VEEI Ref", "edVEEIRef");
    escribir("Renovaciones", "edRenovaciones");
    return espacio.dameErrorEntrada();
}

void VistaEspacio::aceptarRegimen() {
    const bool clase = formulario.estaMarcado("rbClaseHigro");
    const bool ritmo = !clase && formulario.estaMarcado("rbRitmo");
    const bool humedad = !clase && !ritmo && formulario.estaMarcado("rbHumedad");
    if (!clase && !ritmo && !humedad) return;
    // The space marks the last switch written as given: the chosen one goes last.
    const std::pair<const char*, bool> interruptores[] = {
        {kClaseHigrometria, clase}, {"Ritmo", ritmo}, {"Humedad", humedad}};
    for (const auto& [clave, elegido] : interruptores)
        if (!elegido) espacio.ponBooleano(clave, 0);
    for (const auto& [clave, elegido] : interruptores)
        if (elegido) espacio.ponBooleano(clave, 1);
    if (clase) {
        // The class number goes to the same property as the switch, hence after it.
        for (int n = 3; n <= 5; ++n)
            if (formulario.estaMarcado("rbClase" + std::to_string(n))) espacio.ponEntero(kClaseHigrometria, n);
    } else if (ritmo) {
        escribir("Ritmo", "edRitmo");
        escribir("Tasa", "edTasa");
    } else {
        escribir("Humedad", "edHumedad");
    }
}

void VistaEspacio::pulsarAceptar() {
    // aceptar runs only once the boxes pass, and its true means a rejected value: either way the
    // form stays open and no change is marked.
    if (!comprobarCajas() || aceptar()) return;
    marcarCambios();
    formulario.cerrar();
}
