#include "EscritorProyecto.h"

#include "Proyecto.h"
#include "SalidaConCodigo.h"
#include "SolerasEdificio.h"

#include "climate/Defectos.h"
#include "climate/Descripcion.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/Version.h"
#include "library/GestorBD.h"
#include "model/BuildingShade.h"
#include "model/Edificio.h"
#include "model/ElementosSinTerminar.h"
#include "model/MuroCubierta.h"
#include "model/PuentesTermicos.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPlanos.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/ErrorFichero.h"
#include "platform/PuertoUI.h"
#include "platform/FicheroTexto.h"
#include "platform/Rutas.h"
#include "results/UnionResEspacio.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdDescripcionCondicion.h"
#include "results/FicheroCargas.h"
#include "usage/bdHorariosAnuales.h"
#include "writer/ConstantesCodigo.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>

namespace {

const char kReglaLarga[] = "$ ------------------------------------------------------------------";
const char kReglaCorta[] = "$ -----------------------------------";

void linea(std::FILE* f, const char* texto) { std::fprintf(f, "%s\n", texto); }

// Short rule, title, short rule, bare comment.
void seccion(std::FILE* f, const char* titulo) {
    linea(f, kReglaCorta);
    linea(f, titulo);
    linea(f, kReglaCorta);
    linea(f, "$");
}

// Long rule, title, long rule.
void capitulo(std::FILE* f, const char* titulo) {
    linea(f, kReglaLarga);
    linea(f, titulo);
    linea(f, kReglaLarga);
}

void lineasPrograma(std::FILE* f, unsigned char edicion) {
    if (edicion == 0 || edicion == 4) {
        linea(f, "$ Fichero de entrada de datos ZENDA");
        linea(f, "$PROGRAM = ZENDA");
    } else if (edicion == 1) {
        linea(f, "$ Fichero de entrada de datos Movrel");
        linea(f, "PROGRAM = CC");
    }
}

// Each text begins with a line end and none ends with one.
void textosBaseDatos(std::FILE* f) {
    std::fprintf(f, "\n$\n%s\n$      Datos de Base de Datos\n%s\n$", kReglaCorta, kReglaCorta);
}

void textosPoligonos(std::FILE* f) { std::fprintf(f, "\n%s\n$             POLIGONOS\n%s\n$\n", kReglaCorta, kReglaCorta); }

// The yearly fraction schedule the engine's inputs carry: 1 up to 31 March, 0 to
// 31 October, 1 again; a peak-load run of 4032 hours ends on 17 June.
void bloqueHorariosFijo(std::FILE* f, bool punta) {
    std::fputs("\n"
               "\"SSHDV\" = DAY-SCHEDULE-PD\n  TYPE  = FRACTION\n  VALUES  = ( 0)\n  ..\n"
               "\"SSHDI\" = DAY-SCHEDULE-PD\n  TYPE  = FRACTION\n  VALUES  = ( 1)\n  ..\n"
               "\"SSHSV\" = WEEK-SCHEDULE-PD\n  TYPE  = FRACTION\n  DAY-SCHEDULES = ( \"SSHDV\")\n  ..\n"
               "\"SSHSI\" = WEEK-SCHEDULE-PD\n  TYPE  = FRACTION\n  DAY-SCHEDULES = ( \"SSHDI\")\n  ..\n"
               "\"SSHA\" = SCHEDULE-PD\n  TYPE  = FRACTION\n",
               f);
    if (punta)
        std::fputs("  MONTH = ( 3, 6)\n  DAY   = ( 25, 17)\n  WEEK-SCHEDULES = ( \"SSHSI\", \"SSHSV\")\n  ..\n", f);
    else
        std::fputs("  MONTH = ( 3, 10, 12)\n  DAY   = ( 31, 31, 31)\n"
                   "  WEEK-SCHEDULES = ( \"SSHSI\", \"SSHSV\", \"SSHSI\")\n  ..\n",
                   f);
}

// Byte ranges of a file copied in increasing order, read block by block. A file that ends
// before a range does, or can no longer be read, throws OrigenCambiado.
class CopiaTramos {
public:
    struct OrigenCambiado {};

    explicit CopiaTramos(const std::string& ruta) : lectura_(abrir(ruta)) {}

    void copiar(long desde, long hasta, std::FILE* f) {
        while (posicion_ < hasta) {
            if (bloque_.empty()) bloque_ = siguiente();
            const long salto = std::min<long>(std::max(desde - posicion_, 0L), long(bloque_.size()));
            const long n = std::min<long>(hasta - posicion_ - salto, long(bloque_.size()) - salto);
            if (n > 0) std::fwrite(bloque_.data() + salto, 1, std::size_t(n), f);
            bloque_.remove_prefix(std::size_t(salto + n));
            posicion_ += salto + n;
        }
    }

private:
    static std::unique_ptr<LecturaPorBloques> abrir(const std::string& ruta) {
        try {
            return std::make_unique<LecturaPorBloques>(ruta);
        } catch (const ErrorFichero&) {
            throw OrigenCambiado{};
        }
    }

    std::string_view siguiente() {
        std::string_view b;
        try {
            b = lectura_->siguiente();
        } catch (const ErrorFichero&) {
            throw OrigenCambiado{};
        }
        if (b.empty()) throw OrigenCambiado{};
        return b;
    }

    std::unique_ptr<LecturaPorBloques> lectura_;
    std::string_view bloque_;
    long posicion_ = 0;
};

int entero(ObjetoBase* o, const char* propiedad) {
    int v = 0;
    o->dameEntero(propiedad, v);
    return v;
}

std::string texto(ObjetoBase* o, const char* propiedad) {
    std::string v;
    o->dameTexto(propiedad, v);
    return v;
}

}  // namespace

namespace {

// The building's record as an engine input of edition `edicion` takes it: the regulation
// check stops after failed minimum requirements as stored; the demand (1) and rating (4)
// editions go on whatever is stored (their options hide the choice), so they calculate the
// same whether or not a dialog rewrote the setting. The stored setting is left as it was.
void escribirConParadaDeLaEdicion(Edificio& edificio, std::FILE* f, unsigned char edicion) {
    if (edicion != 1 && edicion != 4) {
        edificio.escribir(f);
        return;
    }
    const char* const clave = "Parar c\xE1lculos";
    std::string guardada;
    edificio.dameTexto(clave, guardada);
    edificio.ponTexto(clave, "NO");
    struct Devolver {
        Edificio& e;
        const char* clave;
        const std::string& valor;
        ~Devolver() { e.ponTexto(clave, valor); }
    } devolver{edificio, clave, guardada};
    edificio.escribir(f);
}

}  // namespace

EscritorProyecto::EscritorProyecto(Proyecto& proyecto, const Directorios& carpetas)
    : proyecto_(proyecto), carpetas_(carpetas) {}

namespace {

// A file that could not be saved: which, and why ("No se puede guardar el fichero ... (...)").
void avisarNoGuardado(const ErrorFichero& e) {
    damePuertoUI().mostrar(std::string(e.what()) + ".\n", "Error", PuertoUI::Icono::error);
}

}  // namespace

bool EscritorProyecto::guardar(const std::string& ruta, const std::function<void(std::FILE*)>& cuerpo) {
    try {
        guardarFicheroSeguro(ruta, cuerpo);
    } catch (const ErrorFichero& e) {
        avisarNoGuardado(e);
        return false;
    }
    return true;
}

void EscritorProyecto::anotarCondicion(const std::string& nombre, bool filtrar) {
    if (filtrar && (nombre.empty() || nombre == "Ninguno")) return;
    if (std::find(condiciones_.begin(), condiciones_.end(), nombre) == condiciones_.end())
        condiciones_.push_back(nombre);
}

bool EscritorProyecto::escribirProyecto(const std::string& ruta, unsigned char edicion) {
    return escribirEntrada(ruta, Forma::proyecto, ruta == carpetas_.dameRutaDAT("NewBDL.inp"), edicion, edicion);
}

bool EscritorProyecto::escribirEntradaReferencia(const std::string& ruta, unsigned char edicion) {
    // Its program lines follow the edition in force, the rest the edition given.
    const unsigned char programa = dameVersion().dameCodigoVersion();
    const bool motor = ruta == carpetas_.dameRutaDAT("NewBDL.inp2");
    if (motor && entradaMotorVigente(edicion)) return escribirEntradaGemela(ruta, programa);
    return escribirEntrada(ruta, Forma::referencia, motor, programa, edicion);
}

bool EscritorProyecto::escribirEntrada(const std::string& ruta, Forma forma, bool motor, unsigned char edicionPrograma,
                                       unsigned char edicion) {
    entradaMotor_.reset();
    calcularAreaPerimetroSoleras(Edificio::dameInstancia("Edificio"));
    dameFicheroLog()->inicializar();
    FicheroLog::Operacion registroUnaVez;
    Tramos tramos;
    if (!guardarEntrada(ruta, [&](std::FILE* f) {
            linea(f, kReglaLarga);
            lineasPrograma(f, edicionPrograma);
            escribirCuerpo(f, forma, motor, edicion, tramos);
        }))
        return false;
    EntradaMotor escrita{ruta, edicion, tramos, {}};
    if (motor && forma == Forma::proyecto && tramos.datos >= 0 && tramos.listas >= tramos.datos &&
        tramos.poligonos >= tramos.listas && tramos.fin >= tramos.poligonos && ::stat(ruta.c_str(), &escrita.fichero) == 0)
        entradaMotor_ = std::move(escrita);
    return true;
}

bool EscritorProyecto::entradaMotorVigente(unsigned char edicion) const {
    if (!entradaMotor_ || entradaMotor_->edicion != edicion) return false;
    struct stat ahora {};
    const struct stat& antes = entradaMotor_->fichero;
    return ::stat(entradaMotor_->ruta.c_str(), &ahora) == 0 && ahora.st_dev == antes.st_dev &&
           ahora.st_ino == antes.st_ino && ahora.st_size == antes.st_size &&
           ahora.st_mtim.tv_sec == antes.st_mtim.tv_sec && ahora.st_mtim.tv_nsec == antes.st_mtim.tv_nsec;
}

bool EscritorProyecto::escribirEntradaGemela(const std::string& ruta, unsigned char edicionPrograma) {
    const EntradaMotor origen = *entradaMotor_;
    try {
        return guardarEntrada(ruta, [&](std::FILE* f) {
            linea(f, kReglaLarga);
            lineasPrograma(f, edicionPrograma);
            CopiaTramos copia(origen.ruta);
            copia.copiar(origen.tramos.datos, origen.tramos.listas, f);
            escribirListasReferencia(f);
            copia.copiar(origen.tramos.poligonos, origen.tramos.fin, f);
        });
    } catch (const CopiaTramos::OrigenCambiado&) {
        // Changed or gone since it was written: the reference input is made in full.
        entradaMotor_.reset();
        return escribirEntradaReferencia(ruta, origen.edicion);
    }
}

bool EscritorProyecto::guardarEntrada(const std::string& ruta, const std::function<void(std::FILE*)>& cuerpo) {
    const unsigned char actual = dameVersion().dameCodigoVersion();
    if (actual != 0 && actual != 4) return guardar(ruta, cuerpo);
    return guardar(ruta, [&](std::FILE* f) {
        SalidaConCodigo salida(f);
        cuerpo(salida.flujo());
        salida.cerrar();
    });
}

void EscritorProyecto::escribirCuerpo(std::FILE* f, Forma forma, bool motor, unsigned char edicion,
                                      Tramos& tramos) {
    tramos.datos = std::ftell(f);
    dameCambios().escribir(f);
    linea(f, kReglaLarga);
    linea(f, "$");
    seccion(f, "$          Datos Generales");
    proyecto_.dameDescripcion().escribir(f);
    seccion(f, "$         Valores por Defecto");
    Defectos::dameInstancia()->escribir(f);
    seccion(f, "$         Espacio de Trabajo");
    proyecto_.dameEspacioTrabajo().escribir(f);
    textosBaseDatos(f);
    tramos.listas = std::ftell(f);
    if (forma == Forma::proyecto) {
        dameBdSombras()->escribir(f);
        dameBdBuildingShades()->escribir(f);
        dameBdLineas()->escribir(f);
        dameBdPlanos()->escribir(f);
    } else {
        escribirListasReferencia(f);
    }
    tramos.poligonos = std::ftell(f);
    dameBdPoligonos()->escribir(f);
    proyecto_.dameLibreria().escribir(f);

    Edificio* edificio = Edificio::dameInstancia("Edificio");
    bdCondicionOperacion::dameInstancia(0)->olvidarUsadas();
    condiciones_.clear();
    capitulo(f, "$ DATOS GEOM\xC9TRICOS ");
    // An engine input follows the edition's rule on the minimum requirements; the project
    // file keeps what is stored.
    if (motor) escribirConParadaDeLaEdicion(*edificio, f, edicion);
    else edificio->escribir(f);
    escribirGeometria(f, forma, motor, edicion);
    if (edicion == 1) {
        capitulo(f, "$  UNIONES DE ESPACIOS ");
        for (const auto& grupo : proyecto_.dameGruposEspacios()) grupo->escribirBDL(f);
    }

    seccion(f, "$             HORARIOS");
    if (edicion == 0 || edicion == 4) bdHorariosAnuales::dameInstancia(0)->escribirProyecto(f, 0);
    else if (edicion == 1) bdHorariosAnuales::dameInstancia(3)->escribirProyecto(f, 0);
    capitulo(f, "$  CONDICIONES OPERACIONALES ");
    if (edicion == 0 || edicion == 4) bdCondicionOperacion::dameInstancia(0)->escribirProyecto(f, 0);
    else if (edicion == 1) bdCondicionOperacion::dameInstancia(3)->escribirCondiciones(f, 0, condiciones_);
    bloqueHorariosFijo(f, false);

    escribirFinal(f);
    std::fprintf(f, "%s\n", marcaFinCodigo);
    tramos.fin = std::ftell(f);
}

void EscritorProyecto::escribirFinal(std::FILE* f) {
    capitulo(f, "$  DESCRIPCI\xD3N DE CONDICIONES");
    bdDescripcionCondicion::dameInstancia()->escribir(f);
    std::fprintf(f, "\n%s\n$          Puentes T\xE9rmicos\n", kReglaCorta);
    proyecto_.damePuentes().escribir(f);
    capitulo(f, "$ Final del fichero ");
    linea(f, kReglaCorta);
    linea(f, "$      Fin del Fichero de Datos");
    linea(f, kReglaCorta);
}

void EscritorProyecto::escribirListasReferencia(std::FILE* f) {
    seccion(f, "$         Sombras exteriores");
    bdSombras* sombras = dameBdSombras();
    for (int i = 0; i < sombras->dameNumeroHijos(); ++i) sombras->dameHijo(i)->escribir(f);
    seccion(f, "$         Sombras Del Edificio");
    bdBuildingShades* edificio = dameBdBuildingShades();
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        auto* s = dynamic_cast<BuildingShade*>(edificio->dameHijo(i));
        if (s && !s->esPoligonal()) s->escribir(f);
    }
    dameBdLineas()->escribir(f);
    dameBdPlanos()->escribir(f);
    textosPoligonos(f);
}

void EscritorProyecto::escribirGeometria(std::FILE* f, Forma forma, bool motor, unsigned char edicion) {
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio->dameHijo(i);
        if (sinTerminar(*planta)) continue;
        planta->escribir(f);
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            ObjetoBase* espacio = planta->dameHijo(j);
            if (sinTerminar(*espacio)) continue;
            if (motor) {
                // Multiplied spaces stand for others: the engine never sees them.
                if (entero(espacio, "Multiplicado") != 0) continue;
                espacio->escribir(f);
                anotarCondicion(texto(espacio, "SistemaCondiciones"), false);
            } else {
                if (forma == Forma::proyecto) espacio->escribirCondicionCTE(f, edicion);
                else espacio->escribir(f);
                anotarCondicion(texto(espacio, "SistemaCondiciones"), true);
            }
            escribirMuros(f, espacio, true);
        }
    }
}

void EscritorProyecto::escribirMuros(std::FILE* f, ObjetoBase* espacio, bool cubiertaComoTal) {
    // With roofs as such, kind by kind in the order a project is read (exterior, Trombe,
    // interior, ground walls, roofs), each kind in the space's order: read back and saved
    // again, the file is the same. The load input keeps the space's order.
    const auto clase = [cubiertaComoTal](ObjetoBase* muro) {
        if (!cubiertaComoTal) return 0;
        switch (muro->dameTipo()) {
        case 3: return 0;
        case 41: return 1;
        case 5: return 2;
        case 6: return 3;
        case MuroCubierta::codigo: return 4;
        default: return 5;
        }
    };
    for (int c = 0; c <= 5; ++c)
        for (int k = 0; k < espacio->dameNumeroHijos(); ++k) {
            ObjetoBase* muro = espacio->dameHijo(k);
            if (sinTerminar(*muro) || clase(muro) != c) continue;
            if (cubiertaComoTal && muro->dameTipo() == MuroCubierta::codigo)
                static_cast<MuroCubierta*>(muro)->escribirComoCubierta(f);
            else
                muro->escribir(f);
            for (int v = 0; v < muro->dameNumeroHijos(); ++v) muro->dameHijo(v)->escribir(f);
        }
}

bool EscritorProyecto::escribirEntradaCargas(int horas) {
    const std::string ruta = carpetas_.dameRutaDAT(horas < 0 ? "Demanda.inp" : "Punta.inp");
    dameFicheroLog()->inicializar();
    FicheroLog::Operacion registroUnaVez;
    return guardar(ruta, [&](std::FILE* f) { escribirCuerpoCargas(f, horas); });
}

void EscritorProyecto::escribirCuerpoCargas(std::FILE* f, int horas) {
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    linea(f, kReglaLarga);
    linea(f, "$ Fichero de C\xE1lculo de C\xE1lculo de Cargas");
    linea(f, kReglaLarga);
    linea(f, "$");
    seccion(f, "$          Datos Generales");
    linea(f, horas < 0 ? "PROGRAM = DEMANDA" : "PROGRAM = PUNTA");
    proyecto_.dameDescripcion().escribir(f);
    seccion(f, "$         Sombras exteriores");
    bdSombras* sombras = dameBdSombras();
    for (int i = 0; i < sombras->dameNumeroHijos(); ++i) sombras->dameHijo(i)->escribir(f);
    textosBaseDatos(f);
    textosPoligonos(f);
    bdPoligonos* poligonos = dameBdPoligonos();
    for (int i = 0; i < poligonos->dameNumeroHijos(); ++i) poligonos->dameHijo(i)->escribir(f);
    proyecto_.dameLibreria().escribir(f);

    Edificio* edificio = Edificio::dameInstancia("Edificio");
    condiciones_.clear();
    capitulo(f, "$ DATOS GEOM\xC9TRICOS ");
    if (horas < 0) escribirConParadaDeLaEdicion(*edificio, f, edicion);
    else edificio->escribirParametrosEdificio(f, horas);
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio->dameHijo(i);
        if (sinTerminar(*planta)) continue;
        planta->escribir(f);
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            ObjetoBase* espacio = planta->dameHijo(j);
            if (entero(espacio, "Multiplicado") != 0 || sinTerminar(*espacio)) continue;
            espacio->escribir(f);
            anotarCondicion(texto(espacio, "SpaceCondiciones"), true);
            escribirMuros(f, espacio, false);
        }
    }

    seccion(f, "$             HORARIOS");
    if (edicion == 1) bdHorariosAnuales::dameInstancia(3)->escribirProyecto(f, horas < 0 ? 0 : 1);
    capitulo(f, "$  CONDICIONES OPERACIONALES ");
    if (edicion == 0 || edicion == 4) {
        bdCondicionOperacion::dameInstancia(0)->escribirProyecto(f, 0);
        bloqueHorariosFijo(f, false);
    } else if (edicion == 1) {
        const bool punta = horas == horaDeLaCorrida(kRegistrosPorEspacio, 0);
        bdCondicionOperacion::dameInstancia(3)->escribirCondiciones(f, punta ? 1 : 0, condiciones_);
        bloqueHorariosFijo(f, punta);
    }
    escribirFinal(f);
}

bool EscritorProyecto::guardarProyecto(const std::string& ruta) {
    Cambios& cambios = dameCambios();
    const unsigned char cambiado = cambios.dameCambio("Cambios"), calculado = cambios.dameCambio("Calculado");
    // The file records the state it leaves: saved, unchanged.
    cambios.ponBooleano("Cambios", 0);
    proyecto_.marcarUtilizados();
    // The plans' files are named relative to the folder the project is saved in.
    bdPlanos* planos = dameBdPlanos();
    const std::string carpetaAntes = planos->dameCarpetaProyecto();
    planos->ponCarpetaProyecto(carpetaDeProyecto(ruta));
    if (!escribirProyecto(ruta, dameVersion().dameCodigoVersion())) {
        cambios.ponBooleano("Cambios", cambiado);
        cambios.ponBooleano("Calculado", calculado);
        planos->ponCarpetaProyecto(carpetaAntes);
        return false;
    }
    const NombresProyecto antes = proyecto_.dameNombres();
    proyecto_.ponFichero(ruta);
    const NombresProyecto& ahora = proyecto_.dameNombres();
    const std::string res = carpetas_.dameRutaRES("");
    for (const auto& [viejo, nuevo] : {std::pair{antes.dameNombreObjeto(), ahora.dameNombreObjeto()},
                                       std::pair{antes.dameNombreReferencia(), ahora.dameNombreReferencia()}}) {
        const std::string origen = resolverRuta(res, viejo + ".res");
        if (viejo != nuevo && std::filesystem::exists(origen)) {
            std::error_code e;
            std::filesystem::copy_file(origen, carpetas_.dameRutaRES(nuevo + ".res"),
                                       std::filesystem::copy_options::overwrite_existing, e);
        }
    }
    return true;
}

bool EscritorProyecto::escribirLibreriaProyecto(const std::string& nombre) {
    const std::string ruta = carpetas_.dameRutaTMP(nombre);
    std::string cabecera = std::string(kReglaLarga) + "\n";
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    if (edicion == 0 || edicion == 4) cabecera += "$ Fichero de entrada de datos ZENDA\n$PROGRAM = ZENDA\n";
    else if (edicion == 1) cabecera += "$ Fichero de entrada de datos Movrel\nPROGRAM = CC\n";
    try {
        proyecto_.dameLibreria().guardarFicheroLibreria(ruta, cabecera);
    } catch (const ErrorFichero& e) {
        avisarNoGuardado(e);
        return false;
    }
    return true;
}
