#include "CreacionElementos.h"

#include "EliminacionElementos.h"
#include "model/Edificio.h"
#include "climate/Defectos.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/ContornoPlano.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "platform/PuertoUI.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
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

// The ceiling side of a space of the floor below made again under the floor above.
void techarBajo(Espacio& espacio, Planta& arriba);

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
        else techarBajo(*e, planta);
        if (texto(*e, "TipoEspacio") == "No habitable") e->crearParticionesEnVecinos();
    }
}

namespace {

// The part a slab piece plays in its space.
enum class Papel { sueloInterior, sueloExterior, techoInterior, cubierta };

Papel papelDe(ObjetoBase& pieza) {
    const bool interior = pieza.dameTipo() == 5;
    if (texto(pieza, "Origen") == "SUELO") return interior ? Papel::sueloInterior : Papel::sueloExterior;
    return interior ? Papel::techoInterior : Papel::cubierta;
}

// An exposed slab or a roof lying flat on the space's ceiling (a pitched roof stands above it).
bool esCubiertaEnTecho(Muro& m) {
    return (m.dameTipo() == 3 || m.dameTipo() == MuroCubierta::codigo) && m.estaEnTecho();
}

// The pieces of the space's slab towards the next floor that are made again: on its floor
// side ("SUELO") the interior and exterior floors; on its ceiling side ("TECHO") the
// adiabatic interior ceilings and, when `cubiertas`, the exposed slabs and flat roofs
// (regenerarTechos makes them again where nothing covers the space).
std::vector<ObjetoBase*> piezasARehacer(Espacio& espacio, const char* origen, bool cubiertas) {
    const bool suelo = std::string(origen) == "SUELO";
    std::vector<ObjetoBase*> piezas;
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
        ObjetoBase* s = espacio.dameHijo(i);
        const bool interior = s->dameTipo() == 5;
        if (suelo) {
            if (texto(*s, "Origen") == origen && (interior || s->dameTipo() == 3)) piezas.push_back(s);
        } else if (interior) {
            if (texto(*s, "Origen") == origen && texto(*s, "TipoParamento") == "ADIABATICO") piezas.push_back(s);
        } else if (auto* m = dynamic_cast<Muro*>(s); cubiertas && m && esCubiertaEnTecho(*m)) {
            piezas.push_back(s);
        }
    }
    return piezas;
}

std::string construccionDe(ObjetoBase& pieza) { return texto(pieza, "Construcci\xF3n"); }

// The construction a piece of that part is made with when nobody chose one.
bool esConstruccionPorDefecto(Papel papel, const std::string& construccion) {
    const bool interior = papel == Papel::sueloInterior || papel == Papel::techoInterior;
    const Defectos& d = *Defectos::dameInstancia();
    return construccion == (interior ? d.PEConstruccionH : d.ForjadosExteriores) ||
           construccion == (interior ? "LAY_referencia_Forjado" : "LAY_referencia_Cubierta");
}

// The slab pieces of two floors made again, and what the user had put on them: each
// remade piece takes the construction of the piece it stands for (the same two spaces, or
// the same space and part), and the openings go to the remade piece they lie on. What
// finds no place is told to the user.
class Rehechura {
public:
    // The piece is about to go: its construction noted, its openings taken off it.
    void apuntar(Espacio& espacio, ObjetoBase& pieza) {
        const Parte parte{espacio.dameNombre(), texto(pieza, "Vecino"), papelDe(pieza)};
        anteriores_.push_back({parte, pieza.dameNombre(), construccionDe(pieza), false});
        std::vector<ObjetoBase*> ventanas;
        for (int i = 0; i < pieza.dameNumeroHijos(); ++i)
            if (pieza.dameHijo(i)->dameTipo() == Ventana::codigo) ventanas.push_back(pieza.dameHijo(i));
        for (ObjetoBase* v : ventanas) {
            auto* ventana = dynamic_cast<Ventana*>(v);
            if (ventana) ventana->calcularCoordenadas();
            Suelta suelta{espacio.dameNombre(), pieza.dameNombre(), papelDe(pieza),
                          ventana ? ventana->dameCoordenadas().damePuntos() : std::vector<Point3>{},
                          pieza.eliminarHijo(v)};
            sueltas_.push_back(std::move(suelta));
        }
    }

    // The remade pieces of the space: constructions and openings put back where they fit.
    void repartir(Espacio& espacio, const std::vector<ObjetoBase*>& nuevas) {
        for (ObjetoBase* n : nuevas) {
            const Parte parte{espacio.dameNombre(), texto(*n, "Vecino"), papelDe(*n)};
            const std::string construccion = construccionHeredada(parte);
            if (!construccion.empty()) n->ponTexto("Construcci\xF3n", construccion);
            nuevas_.push_back({parte, construccionDe(*n)});
        }
        for (Suelta& s : sueltas_) {
            if (!s.ventana || s.espacio != espacio.dameNombre()) continue;
            for (ObjetoBase* n : nuevas) {
                auto* muro = dynamic_cast<Muro*>(n);
                float x, y, anchura, altura;
                if (!muro || papelDe(*n) != s.papel || !situarHuecoEnMuro(*muro, s.esquinas, x, y, anchura, altura))
                    continue;
                Ventana* ventana = dynamic_cast<Ventana*>(s.ventana.get());
                n->anadirHijo(std::move(s.ventana));
                poner(*ventana, "X", x);
                poner(*ventana, "Y", y);
                poner(*ventana, "Anchura", anchura);
                poner(*ventana, "Altura", altura);
                ventana->calcularCoordenadas();
                break;
            }
        }
    }

    // What found no place, told before it goes.
    void terminar(const std::string& planta) {
        terminarCon("Los forjados de " + planta + " se han rehecho para su nuevo multiplicador.");
    }
    void terminarCon(const std::string& cabecera) {
        std::string perdido;
        for (const Anterior& a : anteriores_)
            if (!conservada(a)) perdido += "\nLa construcci\xF3n " + a.construccion + " de " + a.nombre;
        for (const Suelta& s : sueltas_)
            if (s.ventana) perdido += "\nEl hueco " + s.ventana->dameNombre() + " de " + s.pieza;
        if (!perdido.empty())
            damePuertoUI().mostrar(cabecera + " No se conserva:" + perdido, "Informaci\xF3n",
                                   PuertoUI::Icono::informacion);
        for (Suelta& s : sueltas_)
            if (s.ventana) s.ventana->borrarActor3D();
        sueltas_.clear();
    }

private:
    // A piece's place: its space, the space across the slab when it is shared, its part.
    struct Parte {
        std::string espacio, vecino;
        Papel papel;
    };
    struct Anterior {
        Parte parte;
        std::string nombre, construccion;
        bool heredada;
    };
    struct Nueva {
        Parte parte;
        std::string construccion;
    };
    struct Suelta {
        std::string espacio, pieza;
        Papel papel;
        std::vector<Point3> esquinas;
        std::unique_ptr<ObjetoBase> ventana;
    };
    std::vector<Anterior> anteriores_;
    std::vector<Nueva> nuevas_;
    std::vector<Suelta> sueltas_;

    // The same slab seen from its other side: a space's adiabatic ceiling and the floor of
    // the space above shared with it.
    static bool otroLado(const Parte& techo, const Parte& suelo) {
        return techo.papel == Papel::techoInterior && suelo.papel == Papel::sueloInterior &&
               suelo.vecino == techo.espacio;
    }
    static bool mismaParteDelEspacio(const Parte& a, const Parte& b) {
        return a.espacio == b.espacio && a.papel == b.papel;
    }
    static bool mismaParte(const Parte& a, const Parte& b) {
        return mismaParteDelEspacio(a, b) || otroLado(a, b) || otroLado(b, a);
    }

    // Its construction was chosen by nobody, went to a remade piece, or is that of the
    // remade piece that plays its part.
    bool conservada(const Anterior& a) const {
        if (a.heredada || esConstruccionPorDefecto(a.parte.papel, a.construccion)) return true;
        // A roof now wholly covered by the floor above has no part left to keep it.
        if (a.parte.papel == Papel::cubierta &&
            std::none_of(nuevas_.begin(), nuevas_.end(), [&](const Nueva& n) { return mismaParteDelEspacio(n.parte, a.parte); }))
            return true;
        return std::any_of(nuevas_.begin(), nuevas_.end(), [&](const Nueva& n) {
            return n.construccion == a.construccion && mismaParte(n.parte, a.parte);
        });
    }

    static void poner(ObjetoBase& o, const char* clave, float valor) {
        char t[32];
        std::snprintf(t, sizeof t, "%.9g", double(valor));
        o.ponTexto(clave, t);
    }

    // The construction of the old pieces that stood for the remade piece, from the closest
    // match down: the same part between the same two spaces, the same part of the space,
    // the same slab seen from its other side. Empty when none did or when they disagree.
    std::string construccionHeredada(const Parte& nueva) {
        const std::function<bool(const Parte&)> niveles[] = {
            [&](const Parte& a) { return mismaParteDelEspacio(a, nueva) && a.vecino == nueva.vecino; },
            [&](const Parte& a) { return mismaParteDelEspacio(a, nueva); },
            [&](const Parte& a) { return otroLado(nueva, a) || otroLado(a, nueva); },
        };
        for (const auto& coincide : niveles) {
            std::vector<Anterior*> candidatas;
            for (Anterior& a : anteriores_)
                if (coincide(a.parte)) candidatas.push_back(&a);
            if (candidatas.empty()) continue;
            for (const Anterior* a : candidatas)
                if (a->construccion != candidatas[0]->construccion) return {};
            for (Anterior* a : candidatas) a->heredada = true;
            return candidatas[0]->construccion;
        }
        return {};
    }
};

// The slab between `arriba` and the floor below it, `abajo`, made again.
void rehacerForjados(Planta& arriba, Planta& abajo, Rehechura& rehechura) {
    const bool adiabaticos = multiplicador(arriba) > 1 || multiplicador(abajo) > 1;
    for (Espacio* e : espaciosDe(arriba)) {
        if (multiplicado(*e)) continue;
        for (ObjetoBase* s : piezasARehacer(*e, "SUELO", false)) {
            rehechura.apuntar(*e, *s);
            eliminarMuro(*s);
        }
        if (adiabaticos) crearForjadoAdiabatico(*e, "SueloInterior");
        else e->regenerarSuelos(abajo.dameNombre());
        rehechura.repartir(*e, piezasARehacer(*e, "SUELO", false));
    }
    for (Espacio* e : espaciosDe(abajo)) {
        if (multiplicado(*e)) continue;
        for (ObjetoBase* s : piezasARehacer(*e, "TECHO", !adiabaticos)) {
            rehechura.apuntar(*e, *s);
            eliminarMuro(*s);
        }
        if (adiabaticos) crearForjadoAdiabatico(*e, "TechoInterior");
        else e->regenerarTechos(arriba.dameNombre());
        rehechura.repartir(*e, piezasARehacer(*e, "TECHO", !adiabaticos));
    }
}

// The roofs of the space: the exposed pieces on its ceiling.
std::vector<ObjetoBase*> cubiertasDe(Espacio& espacio) {
    std::vector<ObjetoBase*> cubiertas = piezasARehacer(espacio, "TECHO", true);
    std::erase_if(cubiertas, [](ObjetoBase* s) { return papelDe(*s) != Papel::cubierta; });
    return cubiertas;
}

void techarBajo(Espacio& espacio, Planta& arriba) {
    Rehechura rehechura;
    for (ObjetoBase* s : cubiertasDe(espacio)) {
        rehechura.apuntar(espacio, *s);
        eliminarMuro(*s);
    }
    espacio.regenerarTechos(arriba.dameNombre());
    rehechura.repartir(espacio, cubiertasDe(espacio));
    rehechura.terminarCon("El techo de " + espacio.dameNombre() + " se ha rehecho bajo la planta " +
                          arriba.dameNombre() + ".");
}

}  // namespace

void seguirMultiplicador(Planta& planta, int anterior) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio || (anterior > 1) == (multiplicador(planta) > 1)) return;
    Rehechura rehechura;
    if (auto* inferior = dynamic_cast<Planta*>(edificio->buscarPorNombre(texto(planta, "PlantaAnterior"))))
        rehacerForjados(planta, *inferior, rehechura);
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        auto* superior = dynamic_cast<Planta*>(edificio->dameHijo(i));
        if (superior && superior != &planta && texto(*superior, "PlantaAnterior") == planta.dameNombre())
            rehacerForjados(*superior, planta, rehechura);
    }
    rehechura.terminar(planta.dameNombre());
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
