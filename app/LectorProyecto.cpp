#include "LectorProyecto.h"

#include "CondicionesEstandar.h"
#include "Plano.h"
#include "Proyecto.h"
#include "SolerasEdificio.h"

#include "climate/Ciudad.h"
#include "climate/Defectos.h"
#include "climate/Descripcion.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/ValorEnRango.h"
#include "common/Version.h"
#include "library/Acristalamiento.h"
#include "library/CatalogoLibreria.h"
#include "library/CopiaLibreria.h"
#include "library/GestorBD.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Marco.h"
#include "library/PuenteTermico.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ParedExterior.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/PuentesTermicos.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPlanos.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/Rutas.h"
#include "platform/Texto1252.h"
#include "results/UnionResEspacio.h"
#include "usage/CargaHorarios.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdDescripcionCondicion.h"
#include "usage/bdHorariosAnuales.h"

#include <algorithm>
#include <filesystem>

namespace {

struct TipoMuro {
    const char* tipo;
    unsigned char codigo;
    bool ventanas;
};

// The order in which a space's children are created.
constexpr TipoMuro kMuros[] = {{"EXTERIOR-WALL", 3, true},
                               {"TROMBE-WALL", 41, true},
                               {"INTERIOR-WALL", 5, true},
                               {"UNDERGROUND-WALL", 6, false},
                               {"ROOF", 8, true}};

// The standard thermal-bridge library the zone values come from, read once.
void cargarPuentesEstandar(const Directorios& carpetas) {
    bdPuentesTermicos* estandar = dameBdPuentesTermicos(0);
    if (estandar->dameNumeroHijos() > 0) return;
    LeerBDL l(resolverRuta(carpetas.dameRutaLIB(""), "Puentes.inp"));
    if (!l.tieneTexto()) {
        dameError()->mostrar(61, "");
        return;
    }
    estandar->leer(&l);
}

// Every closure, opening type, glazing and frame of the standard catalogue copied into
// the project library (closures with their materials), as the library manager's ">>"
// does family by family.
void copiarCatalogo(const Directorios& carpetas, GestorBD& destino) {
    const std::string nombre = CatalogoLibreria::dameNombreFichero();
    if (nombre.empty()) return;
    GestorBD catalogo("USUARIO", 2);
    if (!catalogo.cargar(resolverRuta(carpetas.dameRutaLIB(""), nombre))) return;
    for (int codigo : {Layers::codigo, Acristalamiento::codigo, Marco::codigo, Hueco::codigo}) {
        bdLibreria* lista = catalogo.dameLista(codigo);
        ListaTextos nombres;
        for (int i = 0; lista && i < lista->dameNumeroHijos(); ++i) nombres.push_back(lista->dameHijo(i)->dameNombre());
        copiarEntradas(nombres, codigo, catalogo, destino);
    }
}

// The numbers a calculation takes from a space's or an exterior wall's record, when given:
// each one finite and within the range of its form (absent, the default holds: the floor's
// space height, the building's air changes, a new wall's absorptance).
bool comprobarValoresModelo(ObjetoBase& objeto, const LeerBDL& registro) {
    constexpr unsigned char espacio = 2;
    if (objeto.dameTipo() == espacio)
        return comprobarValoresNecesarios(registro, espacio, objeto.dameNombre(),
                                          {{"HEIGHT", {0, 100}, false}, {"AIR-CHANGES/HR", {0, 100}, false}});
    if (objeto.dameTipo() == ParedExterior::codigo)
        return comprobarValoresNecesarios(registro, ParedExterior::codigo, objeto.dameNombre(),
                                          {{"ABSORPTANCE", {0, 1}, false}});
    return true;
}

}  // namespace

LectorProyecto::LectorProyecto(Proyecto& proyecto, const Directorios& carpetas)
    : proyecto_(proyecto), carpetas_(carpetas) {}

template <class F>
bool LectorProyecto::leerRegistros(LeerBDL& l, ObjetoBase* padre, const std::string& tipo, unsigned char codigo,
                                   int cuenta, F hijos) {
    bool bien = true;
    for (int i = 0; i < cuenta; ++i) {
        LeerBDL::Cabecera cabecera;
        const std::string& nombre = cabecera.nombre;
        const bool hay = l.leerSiguienteCabecera(tipo, cabecera);
        const std::size_t siguiente = l.damePosicion();
        auto* contenedor = dynamic_cast<Contenedor*>(padre);
        ObjetoBase* hijo = nullptr;
        if (hay && contenedor) {
            const std::string dado = codigo == 4 ? contenedor->crearVentana(nombre, 0, codigo)
                                                 : contenedor->crearHijo(nombre, codigo, 0);
            if (!dado.empty()) hijo = contenedor->buscarPorNombre(dado);
        }
        bool encontrado = true;
        LeerBDL registro(l, tipo, cabecera, encontrado);
        if (!hijo || !encontrado) {
            if (hijo) contenedor->eliminarHijo(hijo);
            // The line of its header, so the user finds it in the file.
            dameFicheroLog()->anadirErrorLog(codigo, nombre + " no se ha podido cargar (l\xEDnea " +
                                                         std::to_string(l.numeroLinea(siguiente)) + ").");
            return false;
        }
        hijo->leer(&registro);
        bien = comprobarValoresModelo(*hijo, registro) && bien;
        // A child's failure is noted; its siblings are still read.
        bien = hijos(hijo, cabecera) && bien;
        l.ponPosicion(siguiente);
    }
    return bien;
}

bool LectorProyecto::leerTodos(LeerBDL& l, ObjetoBase* lista, const std::string& tipo, unsigned char codigo) {
    l.rebobinar();
    return leerRegistros(l, lista, tipo, codigo, l.contarRegistros(tipo),
                         [](ObjetoBase*, const LeerBDL::Cabecera&) { return true; });
}

bool LectorProyecto::leerPrimero(LeerBDL& l, ObjetoBase* objeto, const std::string& tipo) {
    l.rebobinar();
    return leerSiguiente(l, tipo, [objeto](LeerBDL& registro, const std::string&) { objeto->leer(&registro); });
}

bool LectorProyecto::leerSiguiente(LeerBDL& l, const std::string& tipo,
                                   const std::function<void(LeerBDL&, const std::string&)>& leer) {
    std::string nombre;
    if (!l.leerSiguienteNombre(tipo, nombre)) return false;
    bool encontrado = true;
    LeerBDL registro(l, tipo, "\"" + nombre + "\"", encontrado);
    if (encontrado) leer(registro, nombre);
    return encontrado;
}

bool LectorProyecto::leerEspacioTrabajo(LeerBDL& l) {
    l.rebobinar();
    if (l.contarRegistros("WORK-SPACE") == 0) return true;
    return leerSiguiente(l, "WORK-SPACE", [this](LeerBDL& registro, const std::string&) {
        proyecto_.dameEspacioTrabajo().leer(registro);
    });
}

bool LectorProyecto::leerGruposEspacios(LeerBDL& l) {
    l.rebobinar();
    const int cuenta = l.contarRegistros("SPC-UNION");
    for (int i = 0; i < cuenta; ++i) {
        const bool leido = leerSiguiente(l, "SPC-UNION", [this](LeerBDL& registro, const std::string& nombre) {
            proyecto_.anadirGrupoEspacios(nombre).leerBDL(registro);
        });
        if (!leido) return false;
    }
    return true;
}

void LectorProyecto::hacerCopiaSeguridad(const std::string& fichero) const {
    // The name with ".BAK" for its extension, never a name cut short.
    const std::string copia = cambiarExtension(fichero, ".BAK");
    std::error_code e;
    if (std::filesystem::exists(copia, e)) return;
    // Through a temporary file: a full disk leaves no copy rather than a cut one.
    try {
        guardarFicheroSeguro(copia, leerFicheroBytes(fichero));
    } catch (const ErrorFichero& error) {
        dameError()->mostrarMensaje(std::string(error.what()) + ": no se ha hecho la copia de seguridad.\n",
                                    "Informaci\xF3n");
    }
}

bool LectorProyecto::leerProyecto(const std::string& fichero) { return leerProyecto(fichero, LeerBDL(fichero)); }

bool LectorProyecto::leerProyecto(const std::string& fichero, LeerBDL l) {
    proyecto_.cerrar();
    dameFicheroLog()->inicializar();
    FicheroLog::Operacion registroUnaVez;
    empezarDescripcion(fichero);
    if (!l.tieneTexto()) {
        dameError()->mostrar(0, fichero);
        return false;
    }
    // Read as Windows-1252, a UTF-8 file would show every accent garbled.
    if (esTextoUtf8(l.dameTexto())) {
        dameError()->mostrarMensaje("El fichero " + fichero + " est\xE1 guardado en UTF-8; un proyecto se guarda en "
                                    "Windows-1252.\n", "Error");
        return false;
    }
    // Any other file would open as an empty project that the next save writes over it.
    if (l.contarRegistros("BUILD-PARAMETERS") == 0) {
        dameError()->mostrarMensaje("El fichero " + fichero + " no es un proyecto: no tiene los datos del edificio.\n",
                                    "Error");
        return false;
    }
    hacerCopiaSeguridad(fichero);
    const bool demanda = dameVersion().dameCodigoVersion() == 1;
    bool bien = leerDatosGenerales(l);
    if (demanda) cargarHorarios(l, 3);
    Edificio* edificio = leerEdificio(l, demanda);
    bien = leerPlantas(l, edificio) && bien;
    leerPuentesTermicos(l, edificio);
    if (demanda) bien = leerCondicionesProyecto(l) && bien;
    calcularAreaPerimetroSoleras(edificio);
    return bien;
}

// An empty change list and a new description for `fichero`, with the standard operating
// conditions loaded.
void LectorProyecto::empezarDescripcion(const std::string& fichero) {
    dameCambios().limpiar();
    if (!bdCondicionOperacion::dameInstancia(0)->estaCargada()) cargarCondicionesEstandar(carpetas_);
    proyecto_.nuevaDescripcion();
    proyecto_.ponFichero(fichero);
}

// Changes, defaults, the project's library, work plane, description, shades, auxiliary
// lines, planes and polygons.
bool LectorProyecto::leerDatosGenerales(LeerBDL& l) {
    bool bien = true;
    dameCambios().leer(&l);
    l.rebobinar();
    if (l.contarRegistros("DEFECTOS") > 0 && !leerPrimero(l, Defectos::dameInstancia(), "DEFECTOS")) {
        dameFicheroLog()->anadirErrorLog(Defectos::dameInstancia()->dameTipo(), "Los valores por defecto estan mal.");
        bien = false;
    }
    proyecto_.dameLibreria().leer(&l);
    // A library record lost (a broken name) or named but missing: no entry of default
    // values may take its place in a calculation.
    if (proyecto_.dameLibreria().dameFallidos() > 0) bien = false;
    bien = leerEspacioTrabajo(l) && bien;
    proyecto_.dameDescripcion().leer(&l);
    bien = leerTodos(l, dameBdSombras(), "FIXED-SHADE", 7) && bien;
    bien = leerTodos(l, dameBdLineas(), "AUX-LINE", 30) && bien;
    bien = leerTodos(l, dameBdBuildingShades(), "BUILDING-SHADE", 61) && bien;
    bien = leerTodos(l, dameBdPlanos(), "PLANE", Plano::codigo) && bien;
    bien = leerTodos(l, dameBdPoligonos(), "POLYGON", 9) && bien;
    return bien;
}

// The building's parameters, its operating condition and its locality in the description.
Edificio* LectorProyecto::leerEdificio(LeerBDL& l, bool demanda) {
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    leerPrimero(l, edificio, "BUILD-PARAMETERS");
    if (demanda) {
        std::string condicion;
        edificio->dameTexto("SpaceCondition", condicion);
        bdCondicionOperacion::dameInstancia(3)->leerCondicionProyecto(&l, condicion);
    }
    // The building's locality is the one the description chose; with none chosen, the
    // description keeps its own spelling of none ("" or "Ninguna").
    std::string localidad;
    edificio->dameTexto("Localidad", localidad);
    Descripcion& descripcion = proyecto_.dameDescripcion();
    if (!Ciudad::esNingunaLocalidad(localidad) || descripcion.tieneLocalidad()) descripcion.ponTexto("Localidad", localidad);
    return edificio;
}

bool LectorProyecto::leerPlantas(LeerBDL& l, Edificio* edificio) {
    l.rebobinar();
    const int total = l.contarRegistros("FLOOR");
    int hechas = 0;
    return leerRegistros(l, edificio, "FLOOR", 1, total, [&](ObjetoBase* planta, const LeerBDL::Cabecera& cabecera) {
        static_cast<Planta*>(planta)->calcularContorno();
        const bool bien = leerPlanta(l, planta, cabecera);
        if (avance_) avance_(++hechas, total);
        return bien;
    });
}

// The zone's library values first; the project's own records then override them.
void LectorProyecto::leerPuentesTermicos(LeerBDL& l, Edificio* edificio) {
    asignarPuentesZona(edificio);
    proyecto_.damePuentes().leer(&l);
}

void LectorProyecto::asignarPuentesZona(Edificio* edificio) {
    std::string zona;
    edificio->dameTexto("Zona", zona);
    cargarPuentesEstandar(carpetas_);
    proyecto_.damePuentes().asignarPorZona(zona);
}

// Space groups and the descriptions of operating conditions; conditions and annual
// schedules the project lacks come from the standard ones.
bool LectorProyecto::leerCondicionesProyecto(LeerBDL& l) {
    const bool grupos = leerGruposEspacios(l);
    l.rebobinar();
    bdDescripcionCondicion::dameInstancia()->leer(&l);
    bdCondicionOperacion::dameInstancia(3)->copiarFaltantes(bdCondicionOperacion::dameInstancia(0));
    bdHorariosAnuales::dameInstancia(3)->completarDesde(bdHorariosAnuales::dameInstancia(0));
    return grupos;
}

bool LectorProyecto::leerPlanta(LeerBDL& l, ObjetoBase* planta, const LeerBDL::Cabecera& cabecera) {
    std::size_t inicio, fin;
    if (!l.delimitarRegistro("FLOOR", cabecera, inicio, fin)) return true;
    const int cuenta = l.contarRegistrosHasta(inicio, fin, "SPACE");
    l.ponPosicion(inicio);
    return leerRegistros(l, planta, "SPACE", 2, cuenta, [&](ObjetoBase* espacio, const LeerBDL::Cabecera& cabeceraEspacio) {
        static_cast<Espacio*>(espacio)->calcularPosicion();
        if (dameVersion().dameCodigoVersion() == 1) {
            std::string condicion;
            espacio->dameTexto("SistemaCondiciones", condicion);
            // A project of the other editions may name only the space's use (SPACE-TYPE);
            // an empty name would leave the space without a condition.
            if (condicion.empty()) espacio->dameTexto("CondicionesOperacionales", condicion);
            bdCondicionOperacion* condiciones = bdCondicionOperacion::dameInstancia(3);
            condiciones->leerCondicionProyecto(&l, condicion);
            if (ObjetoBase* c = condiciones->buscarPorNombre(condicion)) {
                std::string tipo;
                espacio->dameTexto("TipoEspacio", tipo);
                c->ponTexto("Tipo espacio", tipo);
            }
            espacio->ponTexto("Condicion", condicion);
        }
        return leerEspacio(l, espacio, cabeceraEspacio);
    });
}

bool LectorProyecto::leerEspacio(LeerBDL& l, ObjetoBase* espacio, const LeerBDL::Cabecera& cabecera) {
    std::size_t inicio, fin;
    if (!l.delimitarRegistro("SPACE", cabecera, inicio, fin)) return true;
    bool bien = true;
    // Every wall of the space is placed in the same frame.
    const Muro::MarcoColocacion marco = Muro::leerMarcoColocacion(espacio);
    for (const TipoMuro& m : kMuros) {
        const int cuenta = l.contarRegistrosHasta(inicio, fin, m.tipo);
        l.ponPosicion(inicio);
        bien = leerRegistros(l, espacio, m.tipo, m.codigo, cuenta,
                             [&](ObjetoBase* muro, const LeerBDL::Cabecera& cabeceraMuro) {
                                 static_cast<Muro*>(muro)->calcularCoordenadas(marco);
                                 return !m.ventanas || leerVentanas(l, cabeceraMuro, muro, m.tipo, fin);
                             }) &&
               bien;
    }
    return bien;
}

bool LectorProyecto::leerVentanas(LeerBDL& l, const LeerBDL::Cabecera& cabecera, ObjetoBase* muro,
                                  const std::string& tipo, std::size_t finEspacio) {
    std::size_t inicio, fin;
    if (!l.delimitarMuro(tipo, cabecera, inicio, fin)) return true;
    // A missing end is the end of the text; of the two ends the nearer one counts.
    const std::size_t hasta = std::min(fin, finEspacio);
    const int cuenta = l.contarRegistrosHasta(inicio, hasta, "WINDOW");
    l.ponPosicion(inicio);
    return leerRegistros(l, muro, "WINDOW", 4, cuenta, [](ObjetoBase* ventana, const LeerBDL::Cabecera&) {
        static_cast<Ventana*>(ventana)->calcularCoordenadas();
        return true;
    });
}

bool LectorProyecto::nuevoProyecto() {
    proyecto_.cerrar();
    const std::string ruta = carpetas_.dameRutaLIB("VDef.dat");
    LeerBDL l(ruta, true);
    if (!l.tieneTexto()) {
        dameError()->mostrar(0, "VDef.dat");
        return false;
    }
    // Without its defaults a new project would have no description to work on.
    if (!leerPrimero(l, Defectos::dameInstancia(), "DEFECTOS")) {
        dameError()->mostrar(1, "VDef.dat");
        return false;
    }
    proyecto_.ponFichero("Defecto");
    // As an opened project: the standard constructions on offer and the bridges of the zone.
    asignarPuentesZona(Edificio::dameInstancia("Edificio"));
    copiarCatalogo(carpetas_, proyecto_.dameLibreria());
    if (!bdCondicionOperacion::dameInstancia(0)->estaCargada()) cargarCondicionesEstandar(carpetas_);
    if (dameVersion().dameCodigoVersion() == 1) {
        bdCondicionOperacion::dameInstancia(3)->copiarFaltantes(bdCondicionOperacion::dameInstancia(0));
        bdHorariosAnuales::dameInstancia(3)->completarDesde(bdHorariosAnuales::dameInstancia(0));
        bdDescripcionCondicion::dameInstancia()->cargarFueInt();
    }
    proyecto_.nuevaDescripcion();
    return true;
}

bool LectorProyecto::recargarLibreria(const std::string& nombre) {
    bool cambio = false;
    if (!proyecto_.dameLibreria().leerFicheroLibreria(carpetas_.dameRutaTMP(nombre), cambio)) {
        dameError()->mostrarMensaje("No se puede abrir la libreria.\n", "Informaci\xF3n");
        return false;
    }
    if (cambio) dameCambios().ponBooleano("Cambios", 1);
    return true;
}
