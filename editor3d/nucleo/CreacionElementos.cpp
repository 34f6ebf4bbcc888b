#include "CreacionElementos.h"

#include "EliminacionElementos.h"
#include "model/Edificio.h"
#include "climate/Defectos.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "platform/PuertoUI.h"

#include <vector>

namespace {

constexpr unsigned char kTipoPlanta = 1, kTipoEspacio = 2, kTipoPoligono = 9;

std::string texto(ObjetoBase& o, const char* clave) {
    std::string v;
    o.dameTexto(clave, v);
    return v;
}

bool multiplicado(ObjetoBase& espacio) {
    int m = 0;
    espacio.dameEntero("Multiplicado", m);
    return m != 0;
}

Poligono* poligonoDe(ObjetoBase& elemento) { return dameBdPoligonos()->buscarPoligono(texto(elemento, "Poligono")); }

int verticesDe(ObjetoBase& elemento) {
    Poligono* p = poligonoDe(elemento);
    return p ? p->dameNumeroVertices() : 0;
}

// Two sides of the element's outline cross: the user is told the outline is refused.
bool contornoCruzado(ObjetoBase& elemento) {
    Poligono* p = poligonoDe(elemento);
    if (!p || !p->tieneErrores()) return false;
    damePuertoUI().mostrar("El contorno de " + elemento.dameNombre() +
                               " es incorrecto: alg\xFAn lado se cruza con otro. No se acepta.",
                           "Error", PuertoUI::Icono::error);
    return true;
}

std::vector<Espacio*> espaciosDe(Planta& planta) {
    std::vector<Espacio*> v;
    for (int i = 0; i < planta.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta.dameHijo(i))) v.push_back(e);
    return v;
}

// The pairing list of the space at `j`: the spaces after it, then the multiplied ones before it.
ListaTextos vecinosParaEmparejar(const std::vector<Espacio*>& espacios, std::size_t j) {
    ListaTextos vecinos;
    for (std::size_t k = j + 1; k < espacios.size(); ++k) vecinos.push_back(espacios[k]->dameNombre());
    for (std::size_t k = 0; k < j; ++k)
        if (multiplicado(*espacios[k])) vecinos.push_back(espacios[k]->dameNombre());
    return vecinos;
}

}  // namespace

Planta* crearPlanta(Edificio& edificio) {
    const std::string nombre = edificio.crearHijoNombreUnico("P", kTipoPlanta);
    auto* planta = dynamic_cast<Planta*>(edificio.buscarPorNombre(nombre));
    if (planta) planta->ponTexto("Z", "0");
    return planta;
}

Poligono* crearPoligonoDe(ObjetoBase& elemento) {
    bdPoligonos* lista = dameBdPoligonos();
    const std::string nombre = lista->crearHijoNombreUnico(elemento.dameNombre() + "_Poligono", kTipoPoligono);
    Poligono* poligono = lista->buscarPoligono(nombre);
    if (poligono) elemento.ponTexto("Poligono", nombre);
    return poligono;
}

void descartarPlanta(Planta& planta) {
    eliminarPlanta(planta);
}

bool terminarPlanta(Planta& planta, bool espacioIgual) {
    // Spaces drawn on it meanwhile (in the plan editor) keep it as the user left it:
    // discarding it took them along, and a space of the whole floor laid over them would
    // count its area twice.
    if (!espaciosDe(planta).empty()) return true;
    if (verticesDe(planta) < 3) {
        descartarPlanta(planta);
        return false;
    }
    if (contornoCruzado(planta)) {
        descartarPlanta(planta);
        return false;
    }
    if (espacioIgual) planta.crearEspacioUnico();
    return true;
}

Espacio* crearEspacio(Planta& planta, const std::string& dado) {
    const std::string nombre = planta.crearHijoNombreUnico(dado.empty() ? planta.dameNombre() + "_E" : dado, kTipoEspacio);
    auto* espacio = dynamic_cast<Espacio*>(planta.buscarPorNombre(nombre));
    if (!espacio) return nullptr;
    espacio->ponTexto("Altura", texto(planta, "AlturaEspacios"));
    if (!crearPoligonoDe(*espacio)) {
        eliminarEspacio(*espacio);
        return nullptr;
    }
    return espacio;
}

bool terminarEspacio(Espacio& espacio) {
    if (verticesDe(espacio) <= 2 || contornoCruzado(espacio)) {
        eliminarEspacio(espacio);
        return false;
    }
    espacio.calcularPosicion();
    return true;
}

bool anadirVerticeElemento(ObjetoBase& elemento, PuntoPlano p) {
    Poligono* contorno = poligonoDe(elemento);
    if (!contorno || !anadirVerticeContorno(*contorno, p)) return false;
    if (auto* planta = dynamic_cast<Planta*>(&elemento)) planta->calcularContorno();
    if (auto* espacio = dynamic_cast<Espacio*>(&elemento)) espacio->calcularPosicion();
    return true;
}

void crearMuros(Planta& planta, std::string& espacioActual) {
    for (Espacio* espacio : espaciosDe(planta)) {
        if (!poligonoDe(*espacio)) continue;
        if (verticesDe(*espacio) <= 2) {
            if (espacio->dameNombre() == espacioActual) espacioActual.clear();
            eliminarEspacio(*espacio);
        } else if (!multiplicado(*espacio) && !contornoCruzado(*espacio)) {
            espacio->generarMurosYParticiones(true);
        }
    }
    const std::vector<Espacio*> espacios = espaciosDe(planta);
    for (std::size_t j = 0; j < espacios.size(); ++j)
        if (!multiplicado(*espacios[j])) espacios[j]->emparejarParticionesVerticales(vecinosParaEmparejar(espacios, j));
    for (Espacio* espacio : espacios)
        if (texto(*espacio, "TipoEspacio") == "No habitable") espacio->crearParticionesEnVecinos();
}

namespace {

int multiplicador(ObjetoBase& planta) {
    int m = 1;
    planta.dameEntero("Multiplicador", m);
    return m;
}

// An adiabatic interior slab of the kind ("SueloInterior", "TechoInterior") in the space.
void crearForjadoAdiabatico(Espacio& espacio, const char* clase) {
    auto* forjado = dynamic_cast<Muro*>(espacio.crearSuperficie(clase, 5));
    if (!forjado) return;
    forjado->ponTexto("Construcci\xF3n", Defectos::dameInstancia()->PEConstruccionH);
    forjado->ponTexto("TipoParamento", "ADIABATICO");
    forjado->ponTexto("Inclinaci\xF3n", "0");
    forjado->calcularCoordenadas();
}

// Without a floor below: the space's floor of the kind the level asks for, replacing one
// of another class.
void ponerSueloSinPlantaInferior(Espacio& espacio, bool sobreRasante) {
    const int codigo = sobreRasante ? 3 : 6;
    ObjetoBase* suelo = espacio.dameSuelo();
    if (suelo && suelo->dameTipo() == codigo) return;
    if (suelo) eliminarMuro(*suelo);
    if (auto* nuevo = dynamic_cast<Muro*>(espacio.crearSuperficie(sobreRasante ? "SueloExterior" : "Suelo", codigo)))
        nuevo->calcularCoordenadas();
}

}  // namespace

void crearForjadosAutomaticos(Planta& planta) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    auto* inferior = edificio ? dynamic_cast<Planta*>(edificio->buscarPorNombre(texto(planta, "PlantaAnterior"))) : nullptr;
    if (!inferior) {
        for (Espacio* e : espaciosDe(planta))
            if (!multiplicado(*e)) ponerSueloSinPlantaInferior(*e, planta.dameZ() > 0);
        return;
    }
    const bool adiabaticos = multiplicador(planta) > 1 || multiplicador(*inferior) > 1;
    for (Espacio* e : espaciosDe(planta)) {
        if (multiplicado(*e)) continue;
        if (adiabaticos) crearForjadoAdiabatico(*e, "SueloInterior");
        else if (!e->dameSuelo()) e->regenerarSuelos(inferior->dameNombre());
        if (texto(*e, "TipoEspacio") == "No habitable") {
            e->actualizarVecinos();
            e->crearParticionesEnVecinos();
        }
    }
    for (Espacio* e : espaciosDe(*inferior)) {
        if (multiplicado(*e)) continue;
        if (adiabaticos) crearForjadoAdiabatico(*e, "TechoInterior");
        else e->regenerarTechos(planta.dameNombre());
        if (texto(*e, "TipoEspacio") == "No habitable") e->crearParticionesEnVecinos();
    }
}

namespace {

// The space's part of the slab towards the next floor: on its floor side ("SUELO") the
// interior and exterior floors; on its ceiling side ("TECHO") the adiabatic interior
// ceilings (its exterior ceilings regenerarTechos makes again itself).
void quitarForjados(Espacio& espacio, const char* origen) {
    const bool suelo = std::string(origen) == "SUELO";
    std::vector<ObjetoBase*> quitar;
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
        ObjetoBase* s = espacio.dameHijo(i);
        if (texto(*s, "Origen") != origen) continue;
        const bool interior = s->dameTipo() == 5;
        if (suelo ? interior || s->dameTipo() == 3 : interior && texto(*s, "TipoParamento") == "ADIABATICO")
            quitar.push_back(s);
    }
    for (ObjetoBase* s : quitar) eliminarMuro(*s);
}

// The slab between `arriba` and the floor below it, `abajo`, made again.
void rehacerForjados(Planta& arriba, Planta& abajo) {
    const bool adiabaticos = multiplicador(arriba) > 1 || multiplicador(abajo) > 1;
    for (Espacio* e : espaciosDe(arriba)) {
        if (multiplicado(*e)) continue;
        quitarForjados(*e, "SUELO");
        if (adiabaticos) crearForjadoAdiabatico(*e, "SueloInterior");
        else e->regenerarSuelos(abajo.dameNombre());
    }
    for (Espacio* e : espaciosDe(abajo)) {
        if (multiplicado(*e)) continue;
        quitarForjados(*e, "TECHO");
        if (adiabaticos) crearForjadoAdiabatico(*e, "TechoInterior");
        else e->regenerarTechos(arriba.dameNombre());
    }
}

}  // namespace

void seguirMultiplicador(Planta& planta, int anterior) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio || (anterior > 1) == (multiplicador(planta) > 1)) return;
    if (auto* inferior = dynamic_cast<Planta*>(edificio->buscarPorNombre(texto(planta, "PlantaAnterior"))))
        rehacerForjados(planta, *inferior);
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        auto* superior = dynamic_cast<Planta*>(edificio->dameHijo(i));
        if (superior && superior != &planta && texto(*superior, "PlantaAnterior") == planta.dameNombre())
            rehacerForjados(*superior, planta);
    }
}

bool alternarEspacioMultiplicado(Espacio& espacio) {
    if (espacio.dameNumeroHijos() > 0) {
        damePuertoUI().mostrar("No se puede marcar como Multiplicato un espacio que tiene cerramientos definidos",
                               "Error", PuertoUI::Icono::error);
        return false;
    }
    const bool era = multiplicado(espacio);
    espacio.ponTexto("TipoEspacio", era ? "Acondicionado" : "Multiplicado");
    espacio.ponEntero("Multiplicado", era ? 0 : 1);
    return true;
}
