#include "GeneradorReferencia.h"

#include "EdificioReferencia.h"
#include "Meteo.h"

#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/LectorMotor.h"
#include "engine/nucleo/TPrincipal.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include "common/LeerBDL.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUI.h"
#include "platform/Rutas.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

using holva::FinCalculo;
using holva::LectorMotor;
using holva::TPrincipal;
using holva::ValoresPorDefecto;

namespace {

std::string minusculas(std::string t) {
    for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

bool existeFichero(const std::string& ruta) {
    struct stat st;
    return stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A bare file name: nothing that could lead outside its folder or split an argument.
bool esNombreSimple(const std::string& n) {
    if (!esNombreDesnudo(n) || n == ".") return false;
    for (unsigned char c : n)
        if (c == ' ' || c < 0x20 || c == 0x7F) return false;
    return true;
}

// A catalogue message (the engine's table, Spanish) shown through the UI port; answers
// its text without the final line break.
std::string mostrarMensaje(int codigo, const std::string& texto = "") {
    Error::Mensaje m = dameError()->formatear(codigo, texto);
    damePuertoUI().mostrar(m.texto, m.titulo, m.icono);
    while (!m.texto.empty() && (m.texto.back() == '\n' || m.texto.back() == ' ')) m.texto.pop_back();
    return m.texto;
}

// Outputs of an earlier run must never pass for this run's.
void quitarSalidas(const Directorios& d, const std::string& salida) {
    std::remove(d.dameRutaDAT(salida).c_str());
    std::remove(d.dameRutaRES(EdificioReferencia::cambiarExtensionPro(salida)).c_str());
}

std::string leerTexto(const std::string& ruta) {
    std::string texto;
    if (!LectorMotor::leerFicheroTexto(ruta, texto)) throw FinCalculo(3, "El fichero " + ruta + " no existe");
    return texto;
}

}  // namespace

std::string ArgumentosGenerador::leer(const std::vector<std::string>& p) {
    if (p.size() < 5) return "Se necesitan cinco argumentos: entrada, tabla, salida, zona y l\xEDmites";
    for (size_t i = 0; i < 5; ++i)
        if (p[i].size() > maxNombre) return "Argumento demasiado largo: " + p[i].substr(0, 60) + "...";
    ficheroEntrada = p[0], ficheroTabla = p[1], ficheroSalida = p[2], zonaClimatica = p[3], ficheroLimites = p[4];
    // The output is replaced and removed: it must be a plain name of its folders.
    if (!esNombreSimple(ficheroSalida)) return "Nombre de fichero de salida no v\xE1lido: " + ficheroSalida;
    // The fourth word is a weather file of MET or a zone of the limit table (checked when
    // the table is read): a bare name either way.
    if (!esNombreSimple(zonaClimatica))
        return esFicheroClima(zonaClimatica) ? "Nombre de fichero de clima no v\xE1lido: " + zonaClimatica
                                             : "Zona clim\xE1tica no v\xE1lida: " + zonaClimatica;
    return "";
}

bool tablaCortada(const std::string& tabla) {
    const std::size_t fin = tabla.find_last_not_of(" \t\r\n\x1A");
    return fin == std::string::npos || fin == 0 || tabla.compare(fin - 1, 2, "..") != 0;
}

bool tablaTieneZona(const std::string& tabla, const std::string& zona) {
    bool encontrada = true;
    const LeerBDL registro(LeerBDL::desdeTexto(tabla), "ZONA", "\"" + zona + "\"", encontrada);
    return encontrada && registro.tieneTexto();
}

bool esFicheroClima(const std::string& palabra) {
    const std::string p = minusculas(palabra);
    return p.find(".bin") != std::string::npos || p.find(".met") != std::string::npos;
}

bool comprobarFicheros(const Directorios& d, const ArgumentosGenerador& a, std::string& mensaje) {
    mensaje.clear();
    std::vector<std::pair<std::string, std::string>> entradas = {{a.ficheroEntrada, d.dameRutaDAT(a.ficheroEntrada)}};
    if (esFicheroClima(a.zonaClimatica)) entradas.push_back({a.zonaClimatica, d.dameRutaMET(a.zonaClimatica)});
    entradas.push_back({a.ficheroTabla, d.dameRutaRES(a.ficheroTabla)});
    entradas.push_back({a.ficheroLimites, d.dameRutaLIB(a.ficheroLimites)});
    entradas.push_back({"defectos.inp", d.dameRutaLIB("defectos.inp")});
    bool falta = false;
    for (const auto& [nombre, ruta] : entradas) {
        if (existeFichero(ruta)) continue;
        if (falta) mensaje += " ";
        mensaje += mostrarMensaje(34, nombre);
        falta = true;
    }
    return falta;
}

void generarReferencia(const Directorios& d, const ArgumentosGenerador& a, TPrincipal& forma) {
    const std::string rutaSalida = d.dameRutaDAT(a.ficheroSalida);
    const std::string rutaPrescriptivo = d.dameRutaRES(EdificioReferencia::cambiarExtensionPro(a.ficheroSalida));
    quitarSalidas(d, a.ficheroSalida);

    std::string faltan;
    if (comprobarFicheros(d, a, faltan)) throw FinCalculo(3, faltan);

    const bool conClima = esFicheroClima(a.zonaClimatica) || existeFichero(d.dameRutaMET(a.zonaClimatica));
    if (!conClima) {
        const std::string tabla = leerTexto(d.dameRutaLIB(a.ficheroLimites));
        // A table cut short would otherwise pass for one without the zone.
        if (tablaCortada(tabla))
            throw FinCalculo(3, "La tabla de l\xEDmites " + a.ficheroLimites +
                                    " est\xE1 cortada: termina dentro de un registro");
        if (!tablaTieneZona(tabla, a.zonaClimatica))
            throw FinCalculo(3, "Zona clim\xE1tica no v\xE1lida: " + a.zonaClimatica);
    }

    ValoresPorDefecto defectos(d.dameRutaLIB("defectos.inp"), ValoresPorDefecto::Lector::generador);

    std::array<float, 12> gdInv{}, gdVer{}, claridad{}, horasSol{};
    if (conClima) {
        Meteo meteo;
        meteo.leer(d.dameRutaMET(a.zonaClimatica));
        meteo.calcularMedias(gdInv, gdVer, claridad, horasSol);
    }

    const std::string rutaEntrada = d.dameRutaDAT(a.ficheroEntrada);
    EdificioReferencia edificio(leerTexto(d.dameRutaRES(a.ficheroTabla)), a.zonaClimatica, rutaEntrada);
    std::string zona = a.zonaClimatica;
    if (conClima) {
        edificio.calcularSeveridadInvierno(gdInv, claridad, horasSol);
        edificio.calcularSeveridadVerano(gdVer, claridad, horasSol);
        zona = edificio.dameZonaClimatica();
    }
    const std::string descripcion = leerTexto(rutaEntrada);
    edificio.orientarHuecosComoAnfitriones(descripcion);
    edificio.calcularReferencia(zona, d.dameRutaLIB(a.ficheroLimites));
    const std::string referencia = edificio.escribirReferencia(descripcion, [&](int p) { forma.ponPosicion(p); });
    edificio.comprobarDescripcion(descripcion);

    try {
        guardarFicheroSeguro(rutaPrescriptivo, edificio.damePrescriptivo());
        guardarFicheroSeguro(rutaSalida, referencia);
    } catch (const std::exception& e) {
        std::remove(rutaPrescriptivo.c_str());
        throw FinCalculo(3, e.what());
    }
    forma.ponPosicion(100);
}

int ejecutarPanoxW(const std::vector<std::string>& palabras, std::ostream& salida, std::ostream& errores,
                   int intervaloMs) {
    ponOpcionesDirectorios(OpcionesDirectorios::generador());
    ponCatalogoError(Error::Catalogo::motor);
    std::string rutaLog = "Error.log";   // the current folder until config.ini gives TMP
    int codigo = 0;
    std::string mensaje;
    try {
        Directorios* d = nullptr;
        try {
            d = dameDirectorios();
        } catch (const ErrorConfiguracion& e) {
            throw FinCalculo(3, mostrarMensaje(4) + " " + e.what());
        }
        rutaLog = d->dameRutaTMP("Error.log");
        std::ofstream(rutaLog, std::ios::binary | std::ios::trunc);   // emptied at every run

        ArgumentosGenerador a;
        std::string problema = a.leer(palabras);
        if (!problema.empty()) {
            // Refused words still leave no earlier output that could pass for this run's.
            if (palabras.size() >= 3 && esNombreSimple(palabras[2])) quitarSalidas(*d, palabras[2]);
            throw FinCalculo(3, problema);
        }
        TPrincipal forma(salida, intervaloMs);
        forma.ponTitulo("Generando el edificio de referencia");
        forma.ejecutar([&] { generarReferencia(*d, a, forma); });
    } catch (const FinCalculo& e) {
        codigo = e.dameCodigo();
        mensaje = e.what();
    } catch (const std::bad_alloc&) {
        codigo = 3;
        mensaje = "Sin Memoria";
    } catch (const std::exception& e) {
        codigo = 3;
        mensaje = e.what();
    } catch (...) {
        codigo = 3;
        mensaje = "Error";
    }
    if (codigo != 0) {
        errores << mensaje << std::endl;
        std::ofstream log(rutaLog, std::ios::binary | std::ios::trunc);
        log << mensaje;
    }
    liberarDirectorios();
    liberarError();
    return codigo;
}
