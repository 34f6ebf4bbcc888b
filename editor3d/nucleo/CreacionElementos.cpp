#include "CreacionElementos.h"

#include "EliminacionElementos.h"
#include "model/Edificio.h"
#include "model/ElementosSinTerminar.h"
#include "model/EnvolventeHorizontal.h"
#include "climate/Defectos.h"
#include "model/Espacio.h"
#include "model/ForjadosSolapados.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/ContornoPlano.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/UtilSuperficies.h"
#include "model/bdPoligonos.h"
#include "platform/PuertoUI.h"

#include <algorithm>
#include <cmath>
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
    // A name some floor stands on (a floor read from a file may name one the file does not
    // hold) would put the new floor under it, and no floor named so could be discarded:
    // such names are held while the next one is tried.
    std::vector<std::string> apartados;
    std::string nombre = edificio.crearHijoNombreUnico("P", kTipoPlanta);
    while (!nombre.empty() && !UtilSuperficies::plantasSobre(&edificio, nombre).empty()) {
        apartados.push_back(nombre);
        nombre = edificio.crearHijoNombreUnico("P", kTipoPlanta);
    }
    for (const std::string& n : apartados) edificio.eliminarHijo(edificio.buscarPorNombre(n));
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

using U = UtilSuperficies;

int multiplicador(ObjetoBase& planta) {
    int m = 1;
    planta.dameEntero("Multiplicador", m);
    return m;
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

// A floor (techo false) or ceiling of the space: a horizontal surface on that side.
bool enCara(ObjetoBase& pieza, bool techo) {
    auto* m = dynamic_cast<Muro*>(&pieza);
    return m && U::esHorizontal(*m) && (techo ? m->estaEnTecho() : m->estaEnSuelo());
}

// The space's surfaces on that side, interior slabs only or every kind (exterior and
// ground-contact ones too).
std::vector<ObjetoBase*> piezasEnCara(Espacio& espacio, bool techo, bool soloInteriores) {
    std::vector<ObjetoBase*> piezas;
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
        ObjetoBase* s = espacio.dameHijo(i);
        const int tipo = s->dameTipo();
        if (tipo != 5 && (soloInteriores || (tipo != 3 && tipo != 6))) continue;
        if (enCara(*s, techo)) piezas.push_back(s);
    }
    return piezas;
}

double areaDe(ObjetoBase& pieza) {
    auto* m = dynamic_cast<Muro*>(&pieza);
    return m ? m->dameCoordenadas().calcularArea() : 0.0;
}

// The spaces that get slabs of their own: neither multiplied nor being drawn.
std::vector<Espacio*> espaciosPropios(Planta& planta) {
    std::vector<Espacio*> v;
    for (Espacio* e : espaciosDe(planta))
        if (!multiplicado(*e) && !enCurso(*e)) v.push_back(e);
    return v;
}

// The slab between `arriba` and the floor below it, `abajo`, for a multiplied floor: each
// space holds on that side adiabatic slabs of its own. Those it held already become
// adiabatic where they are, keeping their neighbour and construction, so that they are
// what they were when the multiplier goes back to 1; the rest of the side facing the other
// floor is covered with new ones. Roofs and exterior floors, which face no other floor,
// stay as they are.
void hacerAdiabaticos(Planta& arriba, Planta& abajo) {
    const std::string construccion = Defectos::dameInstancia()->PEConstruccionH;
    for (bool techo : {false, true}) {
        Planta& propia = techo ? abajo : arriba;
        Planta& otra = techo ? arriba : abajo;
        for (Espacio* e : espaciosPropios(propia)) {
            for (ObjetoBase* s : piezasEnCara(*e, techo, true)) s->ponTexto("TipoParamento", "ADIABATICO");
            e->cubrirConAdiabaticos(otra.dameNombre(), techo, construccion);
        }
    }
}

// The part a slab piece plays in its space.
enum class Papel { sueloInterior, sueloExterior, techoInterior, cubierta, terreno };

Papel papelDe(ObjetoBase& pieza) {
    if (pieza.dameTipo() == 6) return Papel::terreno;
    const bool interior = pieza.dameTipo() == 5;
    if (enCara(pieza, false)) return interior ? Papel::sueloInterior : Papel::sueloExterior;
    return interior ? Papel::techoInterior : Papel::cubierta;
}

std::string construccionDe(ObjetoBase& pieza) { return texto(pieza, "Construcci\xF3n"); }

// The construction a piece of that part is made with when nobody chose one.
bool esConstruccionPorDefecto(Papel papel, const std::string& construccion) {
    const bool interior = papel == Papel::sueloInterior || papel == Papel::techoInterior;
    const Defectos& d = *Defectos::dameInstancia();
    if (papel == Papel::terreno) return construccion == d.ForjadosTerreno || construccion == "LAY_referencia_CTerreno";
    return construccion == (interior ? d.PEConstruccionH : d.ForjadosExteriores) ||
           construccion == (interior ? "LAY_referencia_Forjado" : "LAY_referencia_Cubierta");
}

const std::vector<Point3>& puntosDe(ObjetoBase& pieza) {
    static const std::vector<Point3> ninguno;
    auto* m = dynamic_cast<Muro*>(&pieza);
    return m ? m->dameCoordenadas().damePuntos() : ninguno;
}

// The slab pieces of two floors made again, and what the user had put on them: each
// remade piece takes the construction of the piece it stands for (the same two spaces, or
// the same space and part, the one it overlaps most when they differ), and the openings go
// to the remade piece they lie on. What finds no place is told to the user.
class Rehechura {
public:
    // The piece is about to go: its construction and outline noted, its openings taken
    // off it.
    void apuntar(Espacio& espacio, ObjetoBase& pieza) {
        const Parte parte{espacio.dameNombre(), texto(pieza, "Vecino"), papelDe(pieza)};
        anteriores_.push_back({parte, pieza.dameNombre(), construccionDe(pieza), puntosDe(pieza),
                               EnvolventeHorizontal::esSustituto(espacio, pieza), false});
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

    // A piece that stays, back as it was: what it carries is kept.
    void quedar(Espacio& espacio, ObjetoBase& pieza) {
        nuevas_.push_back({{espacio.dameNombre(), texto(pieza, "Vecino"), papelDe(pieza)}, construccionDe(pieza)});
    }

    // The x ranges (m) of the openings taken off the space's roofs: no cut of the new
    // roof may go through them.
    std::vector<std::pair<float, float>> franjasDeLucernarios(Espacio& espacio) const {
        std::vector<std::pair<float, float>> franjas;
        for (const Suelta& s : sueltas_) {
            if (!s.ventana || s.espacio != espacio.dameNombre() || s.papel != Papel::cubierta || s.esquinas.empty())
                continue;
            const auto [menor, mayor] = std::minmax_element(
                s.esquinas.begin(), s.esquinas.end(), [](const Point3& a, const Point3& b) { return a.x < b.x; });
            franjas.emplace_back(menor->x, mayor->x);
        }
        return franjas;
    }

    // The space's roofs could not be made again and stay: their openings go back on them
    // and what they carry is kept.
    void devolver(Espacio& espacio) {
        for (Suelta& s : sueltas_) {
            if (!s.ventana || s.espacio != espacio.dameNombre()) continue;
            ObjetoBase* pieza = espacio.buscarPorNombre(s.pieza);
            if (!pieza || pieza->damePadre() != &espacio) continue;
            auto* ventana = dynamic_cast<Ventana*>(s.ventana.get());
            pieza->anadirHijo(std::move(s.ventana));
            if (ventana) ventana->calcularCoordenadas();
        }
        for (Anterior& a : anteriores_)
            if (a.parte.espacio == espacio.dameNombre() && espacio.buscarPorNombre(a.nombre)) a.heredada = true;
    }

    // The remade pieces of the space: constructions and openings put back where they fit.
    void repartir(Espacio& espacio, const std::vector<ObjetoBase*>& nuevas) {
        for (ObjetoBase* n : nuevas) {
            const Parte parte{espacio.dameNombre(), texto(*n, "Vecino"), papelDe(*n)};
            const std::string construccion = construccionHeredada(parte, puntosDe(*n));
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
        std::vector<Point3> puntos;
        bool sustituto;   // stood for a multiplied floor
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

    // The same slab seen from its other side: a space's interior ceiling and the floor of
    // the space above shared with it.
    static bool otroLado(const Parte& techo, const Parte& suelo) {
        return techo.papel == Papel::techoInterior && suelo.papel == Papel::sueloInterior &&
               (suelo.vecino == techo.espacio || techo.vecino == suelo.espacio);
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
    // the same slab seen from its other side, and last what only stood for a multiplied
    // floor. Where they differ, that of the one whose outline the remade piece overlaps
    // most; empty when none did, or when they differ and none overlaps it.
    std::string construccionHeredada(const Parte& nueva, const std::vector<Point3>& puntos) {
        const std::function<bool(const Anterior&)> niveles[] = {
            [&](const Anterior& a) {
                return !a.sustituto && mismaParteDelEspacio(a.parte, nueva) && a.parte.vecino == nueva.vecino;
            },
            [&](const Anterior& a) { return !a.sustituto && mismaParteDelEspacio(a.parte, nueva); },
            [&](const Anterior& a) { return otroLado(nueva, a.parte) || otroLado(a.parte, nueva); },
            [&](const Anterior& a) { return a.sustituto && mismaParteDelEspacio(a.parte, nueva); },
        };
        for (const auto& coincide : niveles) {
            std::vector<Anterior*> candidatas;
            for (Anterior& a : anteriores_)
                if (coincide(a)) candidatas.push_back(&a);
            if (candidatas.empty()) continue;
            Anterior* elegida = candidatas[0];
            const bool iguales = std::all_of(candidatas.begin(), candidatas.end(), [&](const Anterior* a) {
                return a->construccion == elegida->construccion;
            });
            if (iguales) {
                for (Anterior* a : candidatas) a->heredada = true;
                return elegida->construccion;
            }
            double comun = 0;
            for (Anterior* a : candidatas)
                if (const double c = U::areaComunEnPlanta(a->puntos, puntos); c > comun) {
                    comun = c;
                    elegida = a;
                }
            if (comun <= 0) return {};
            elegida->heredada = true;
            return elegida->construccion;
        }
        return {};
    }
};

// What holds the space's side: its interior slabs with those of the spaces across that
// name it, and its roofs or exterior floors (m2); what only stands for a multiplied
// floor is left out.
struct Sostenido {
    double interior = 0, exterior = 0;
};
Sostenido areaSostenida(Espacio& espacio, bool techo, Planta& otra) {
    Sostenido a;
    for (ObjetoBase* s : piezasEnCara(espacio, techo, false)) {
        if (s->dameTipo() != 5) a.exterior += areaDe(*s);
        else if (!EnvolventeHorizontal::esSustituto(espacio, *s)) a.interior += areaDe(*s);
    }
    for (Espacio* e : espaciosDe(otra))
        for (ObjetoBase* s : piezasEnCara(*e, !techo, true))
            if (texto(*s, "Vecino") == espacio.dameNombre()) a.interior += areaDe(*s);
    return a;
}

// The slab between `arriba` and `abajo` back to one between single floors where nothing
// changed while a floor was multiplied: the adiabatic pieces held before go back to what
// they were and those that only stood for the multiplied floor go. False, touching
// nothing, when the spaces no longer meet the pieces there are (a space was drawn, moved
// or removed meanwhile).
bool deshacerAdiabaticos(Planta& arriba, Planta& abajo, Rehechura& rehechura) {
    for (bool techo : {false, true}) {
        Planta& propia = techo ? abajo : arriba;
        Planta& otra = techo ? arriba : abajo;
        for (Espacio* e : espaciosPropios(propia)) {
            const double area = e->dameArea();
            const double frente = e->dameAreaFrenteA(otra.dameNombre());
            const double tolerancia = 0.05 + 1e-3 * area;   // m2: outlines on a millimetre grid
            const Sostenido sostenido = areaSostenida(*e, techo, otra);
            if (std::fabs(sostenido.interior - frente) > tolerancia ||
                std::fabs(sostenido.exterior - (area - frente)) > tolerancia)
                return false;
        }
    }
    for (bool techo : {false, true})
        for (Espacio* e : espaciosPropios(techo ? abajo : arriba))
            for (ObjetoBase* s : piezasEnCara(*e, techo, true)) {
                if (EnvolventeHorizontal::esSustituto(*e, *s)) {
                    rehechura.apuntar(*e, *s);
                    eliminarMuro(*s);
                } else {
                    s->ponTexto("TipoParamento", "ESTANDAR");
                    rehechura.quedar(*e, *s);
                }
            }
    return true;
}

// The roofs of the space: the exposed slabs and the flat roofs on its ceiling (a pitched
// roof stands above it).
std::vector<ObjetoBase*> cubiertasDe(Espacio& espacio) {
    std::vector<ObjetoBase*> cubiertas;
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
        auto* m = dynamic_cast<Muro*>(espacio.dameHijo(i));
        if (m && (m->dameTipo() == 3 || m->dameTipo() == MuroCubierta::codigo) && m->estaEnTecho()) cubiertas.push_back(m);
    }
    return cubiertas;
}

// The ceiling side of a space of the floor below made again under a floor laid on it: the
// covered part of its roofs becomes the slab between them, the rest stays a roof with its
// construction and openings. The old roofs go only once the new ones exist; a flat roof
// goes too, or it would hold the ceiling twice with the new pieces.
void techarBajo(Espacio& espacio, Planta& arriba, Rehechura& rehechura) {
    std::vector<ObjetoBase*> planas;   // regenerarTechos replaces the exposed slabs itself, not these
    for (ObjetoBase* s : cubiertasDe(espacio)) {
        rehechura.apuntar(espacio, *s);
        if (s->dameTipo() == MuroCubierta::codigo) planas.push_back(s);
    }
    if (espacio.regenerarTechos(arriba.dameNombre(), rehechura.franjasDeLucernarios(espacio))) {
        for (ObjetoBase* s : planas) eliminarMuro(*s);
        rehechura.repartir(espacio, cubiertasDe(espacio));
    } else {
        rehechura.devolver(espacio);
    }
}

// The space's interior ceiling pieces (party walls too) that hold its ceiling together with
// another piece.
std::vector<ObjetoBase*> techosDoblados(Espacio& espacio) {
    std::vector<ObjetoBase*> piezas;
    for (const ForjadoSolapado& s : forjadosSolapadosDe(espacio)) {
        if (!s.techo) continue;
        for (const std::string& nombre : {s.primero, s.segundo}) {
            ObjetoBase* p = espacio.buscarPorNombre(nombre);
            if (p && p->damePadre() == &espacio && p->dameTipo() == 5 &&
                std::find(piezas.begin(), piezas.end(), p) == piezas.end())
                piezas.push_back(p);
        }
    }
    return piezas;
}

// The slab between `arriba` and the floor below it, `abajo`, made again between single
// floors as "Crear Forjados Autom\xE1ticos" makes it, each roof below as techarBajo makes it.
void rehacerForjados(Planta& arriba, Planta& abajo, Rehechura& rehechura) {
    for (Espacio* e : espaciosPropios(abajo)) {
        for (ObjetoBase* s : piezasEnCara(*e, true, true)) {
            rehechura.apuntar(*e, *s);
            eliminarMuro(*s);
        }
        techarBajo(*e, arriba, rehechura);
    }
    for (Espacio* e : espaciosPropios(arriba)) {
        for (ObjetoBase* s : piezasEnCara(*e, false, false)) {
            rehechura.apuntar(*e, *s);
            eliminarMuro(*s);
        }
        e->regenerarSuelos(abajo.dameNombre());
        rehechura.repartir(*e, piezasEnCara(*e, false, false));
        if (texto(*e, "TipoEspacio") == "No habitable") {
            e->actualizarVecinos();
            e->crearParticionesEnVecinos();
        }
    }
    for (Espacio* e : espaciosPropios(abajo))
        if (texto(*e, "TipoEspacio") == "No habitable") e->crearParticionesEnVecinos();
}

void seguirPar(Planta& arriba, Planta& abajo, Rehechura& rehechura) {
    if (multiplicador(arriba) > 1 || multiplicador(abajo) > 1)
        hacerAdiabaticos(arriba, abajo);
    else if (!deshacerAdiabaticos(arriba, abajo, rehechura))
        rehacerForjados(arriba, abajo, rehechura);
}

}  // namespace

void crearForjadosAutomaticos(Planta& planta) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    auto* inferior = edificio ? dynamic_cast<Planta*>(edificio->buscarPorNombre(texto(planta, "PlantaAnterior"))) : nullptr;
    if (!inferior) {
        for (Espacio* e : espaciosPropios(planta)) ponerSueloSinPlantaInferior(*e, planta.dameZ() > 0);
        return;
    }
    const bool adiabaticos = multiplicador(planta) > 1 || multiplicador(*inferior) > 1;
    if (adiabaticos) hacerAdiabaticos(planta, *inferior);
    for (Espacio* e : espaciosPropios(planta)) {
        // Exposed parts cut to outlines of their own are not placed as the floor: they are
        // found where they lie.
        if (!adiabaticos && !e->dameSuelo() && piezasEnCara(*e, false, false).empty())
            e->regenerarSuelos(inferior->dameNombre());
        if (texto(*e, "TipoEspacio") == "No habitable") {
            e->actualizarVecinos();
            e->crearParticionesEnVecinos();
        }
    }
    for (Espacio* e : espaciosPropios(*inferior)) {
        if (!adiabaticos) {
            Rehechura rehechura;
            // An interior or party-wall ceiling under the floor now laid would hold the slab
            // twice: it goes, and its uncovered part is roofed as the rest.
            for (ObjetoBase* s : techosDoblados(*e)) {
                rehechura.apuntar(*e, *s);
                eliminarMuro(*s);
            }
            techarBajo(*e, planta, rehechura);
            rehechura.terminarCon("El techo de " + e->dameNombre() + " se ha rehecho bajo la planta " +
                                  planta.dameNombre() + ".");
        }
        if (texto(*e, "TipoEspacio") == "No habitable") e->crearParticionesEnVecinos();
    }
}

void techarTrasDividir(Espacio& espacio) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    auto* planta = dynamic_cast<Planta*>(espacio.damePadre());
    if (!edificio || !planta) return;
    const auto techoDoble = [](Espacio& e) {
        const std::vector<ForjadoSolapado> solapes = forjadosSolapadosDe(e);
        return std::any_of(solapes.begin(), solapes.end(), [](const ForjadoSolapado& s) { return s.techo; });
    };
    Rehechura rehechura;
    const auto techar = [&](Planta& abajo, Planta& arriba, const std::vector<Espacio*>& espacios) {
        if (multiplicador(abajo) > 1 || multiplicador(arriba) > 1) return;
        for (Espacio* e : espacios)
            if (!multiplicado(*e) && techoDoble(*e)) techarBajo(*e, arriba, rehechura);
    };
    if (auto* abajo = dynamic_cast<Planta*>(edificio->buscarPorNombre(texto(*planta, "PlantaAnterior"))))
        techar(*abajo, *planta, espaciosPropios(*abajo));
    // The floors above are laid again over every space of the floor, not only the pieces.
    if (Planta* arriba = U::plantaSuperior(edificio, planta->dameNombre())) techar(*planta, *arriba, espaciosPropios(*planta));
    rehechura.terminarCon("Los techos se han rehecho al dividir " + espacio.dameNombre() + ".");
}

void seguirMultiplicador(Planta& planta, int anterior) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio || (anterior > 1) == (multiplicador(planta) > 1)) return;
    Rehechura rehechura;
    if (auto* inferior = dynamic_cast<Planta*>(edificio->buscarPorNombre(texto(planta, "PlantaAnterior"))))
        seguirPar(planta, *inferior, rehechura);
    for (Planta* superior : U::plantasSobre(edificio, planta.dameNombre())) seguirPar(*superior, planta, rehechura);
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
