#include "Ciudad.h"

#include <algorithm>
#include <charconv>

#include "common/Directorios.h"
#include "common/Error.h"
#include "common/Idioma.h"
#include "LineasTexto.h"
#include "common/Util.h"
#include "common/Version.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/ContextoProceso.h"
#include "platform/Texto1252.h"

namespace {

struct CiudadDelProceso {
    std::unique_ptr<Ciudad> ciudad;
};

std::unique_ptr<Ciudad>& instancia() { return ContextoProceso::actual().dame<CiudadDelProceso>().ciudad; }

const std::size_t kLongitudLinea = 299;   // characters of a line
const std::size_t kLongitudCampo = 49;    // characters of a field
const std::size_t kMaxCampos = 21;

std::string recortar(const std::string& s) {
    const auto ini = s.find_first_not_of(" \t");
    if (ini == std::string::npos)
        return std::string();
    const auto fin = s.find_last_not_of(" \t");
    return s.substr(ini, fin - ini + 1);
}

bool aReal(const std::string& campo, float& valor) {
    std::string t = recortar(campo);
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    if (t.empty())
        return false;
    double d = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), d);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size())
        return false;
    valor = static_cast<float>(d);
    return true;
}

bool aEntero(const std::string& campo, int& valor) {
    std::string t = recortar(campo);
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    if (t.empty())
        return false;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), valor);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// Where each field of a locality line goes, per file layout.
enum class Destino {
    nombre, fichero, extra, provincia, localidadCorta, localidadRef, latitud, longitud,
    altitud, longitudRef, mesesCal, mesesRef, sevInv, sevVer, region, zona, zonaClimatica,
    temperatura, demCalUni, demRefUni, demCalBlo, demRefBlo, codRegion, codCiudad, comunidad
};

// The community closes a localities line and may be missing (files written without it).
std::size_t obligatorios(const std::vector<Destino>& destinos) {
    return !destinos.empty() && destinos.back() == Destino::comunidad ? destinos.size() - 1 : destinos.size();
}

std::vector<Destino> camposDe(Ciudad::Formato formato) {
    using D = Destino;
    switch (formato) {
    case Ciudad::Formato::localidades:
        return {D::nombre, D::fichero, D::latitud, D::longitud, D::altitud, D::longitudRef,
                D::mesesCal, D::mesesRef, D::sevInv, D::sevVer, D::region, D::zona,
                D::zonaClimatica, D::temperatura, D::demCalUni, D::demRefUni, D::demCalBlo,
                D::demRefBlo, D::codRegion, D::codCiudad, D::comunidad};
    case Ciudad::Formato::localChile:
        return {D::nombre, D::fichero, D::latitud, D::longitud, D::longitudRef, D::mesesCal,
                D::mesesRef, D::zona};
    case Ciudad::Formato::localidadesCC:
        return {D::nombre, D::extra, D::fichero, D::latitud, D::longitud, D::altitud,
                D::longitudRef, D::mesesCal, D::mesesRef, D::zona};
    case Ciudad::Formato::localidadesCC6:
        return {D::nombre, D::localidadCorta, D::provincia, D::extra, D::localidadRef,
                D::fichero, D::latitud, D::longitud, D::longitudRef, D::sevInv, D::sevVer};
    case Ciudad::Formato::localidadesKo:
        return {D::nombre, D::extra, D::fichero, D::latitud, D::longitud, D::longitudRef};
    case Ciudad::Formato::ninguno:
        break;
    }
    return {};
}

// Fills one locality from its fields; an empty result means success, else what is wrong.
std::string llenar(ObjetoCiudad& c, const std::vector<std::string>& campos,
                   const std::vector<Destino>& destinos) {
    if (campos.size() < obligatorios(destinos))
        return std::to_string(campos.size()) + " campos de " + std::to_string(obligatorios(destinos));
    for (std::size_t i = 0; i < destinos.size() && i < campos.size(); ++i) {
        const std::string& t = campos[i];
        const std::string numero = "el campo " + std::to_string(i + 1) + " (\"" + t + "\")";
        float* real = nullptr;
        int* entero = nullptr;
        std::array<int, 12>* meses = nullptr;
        switch (destinos[i]) {
        case Destino::nombre: c.localidad = t; break;
        case Destino::fichero: c.fichero = t; break;
        case Destino::extra: c.textoExtra = t; break;
        case Destino::provincia: c.provincia = t; break;
        case Destino::comunidad: c.comunidad = t; break;
        case Destino::localidadCorta: c.localidadCorta = t; break;
        case Destino::localidadRef: c.localidadRef = t; break;
        case Destino::region: c.marcaRegion = t; break;
        case Destino::zona: c.zona = t; break;
        case Destino::latitud: real = &c.latitud; break;
        case Destino::longitud: real = &c.longitud; break;
        case Destino::altitud: real = &c.altitud; break;
        case Destino::longitudRef: real = &c.longitudRef; break;
        case Destino::sevInv: real = &c.sevInv; break;
        case Destino::sevVer: real = &c.sevVer; break;
        case Destino::temperatura: real = &c.temperaturaMedia; break;
        case Destino::demCalUni: real = &c.demCalUni; break;
        case Destino::demRefUni: real = &c.demRefUni; break;
        case Destino::demCalBlo: real = &c.demCalBlo; break;
        case Destino::demRefBlo: real = &c.demRefBlo; break;
        case Destino::zonaClimatica: entero = &c.zonaClimatica; break;
        case Destino::codRegion: entero = &c.codigoRegionVastron; break;
        case Destino::codCiudad: entero = &c.codigoCiudadVastron; break;
        case Destino::mesesCal: meses = &c.mesesCalefaccion; break;
        case Destino::mesesRef: meses = &c.mesesRefrigeracion; break;
        }
        if (real && !aReal(t, *real))
            return numero + " no es un n\xFAmero";
        if (entero && !aEntero(t, *entero))
            return numero + " no es un n\xFAmero entero";
        if (meses) {
            if (t.size() < 12)
                return numero + " no tiene 12 meses";
            for (int m = 0; m < 12; ++m)
                (*meses)[m] = (t[m] >= '0' && t[m] <= '9') ? t[m] - '0' : 0;
        }
    }
    return std::string();
}

// One locality line: not over-long, at most kMaxCampos fields (the rest ignored), none
// over-long, then its fields in place. An empty result means success, else what is wrong.
std::string leerLocalidad(const std::string& linea, const std::vector<Destino>& destinos, ObjetoCiudad& c) {
    if (linea.size() > kLongitudLinea)
        return "l\xEDnea de m\xE1s de " + std::to_string(kLongitudLinea) + " caracteres";
    std::vector<std::string> campos = Ciudad::separarCampos(linea);
    if (campos.size() > kMaxCampos)
        campos.resize(kMaxCampos);
    const auto largo = std::find_if(campos.begin(), campos.end(), [](const std::string& campo) {
        return campo.size() > kLongitudCampo;
    });
    if (largo != campos.end())
        return "el campo " + std::to_string(largo - campos.begin() + 1) + " tiene m\xE1s de "
               + std::to_string(kLongitudCampo) + " caracteres";
    return llenar(c, campos, destinos);
}

}  // namespace

const char* const Ciudad::kNinguna = "Ninguno";

bool Ciudad::esNingunaLocalidad(const std::string& nombre) {
    return nombre.empty() || nombre == "Ninguno" || nombre == "Ninguna"
           || nombre == "-- Seleccionar --";
}

bool Ciudad::dameFichero(int edicion, int pais, std::string& nombre, Formato& formato) {
    formato = Formato::ninguno;
    nombre.clear();
    if (edicion == 0 || edicion == 3 || edicion == 4) {
        if (pais == 0) {
            nombre = "Localidades";
            formato = Formato::localidades;
        } else if (pais == 2) {
            nombre = "LocalChile";
            formato = Formato::localChile;
        }
    } else if (edicion == 1) {
        nombre = "LocalidadesCC";
        formato = Formato::localidadesCC;
    } else if (edicion == 6) {
        nombre = "LocalidadesCC";
        formato = Formato::localidadesCC6;
    } else if (edicion == 7) {
        nombre = "LocalidadesKo";
        formato = Formato::localidadesKo;
    }
    return formato != Formato::ninguno;
}

Ciudad* Ciudad::dameInstancia() {
    std::unique_ptr<Ciudad>& c = instancia();
    if (!c) {
        c = std::make_unique<Ciudad>();
        c->leerLocalidades(dameVersion().dameCodigoVersion(), dameIdioma()->dameCodigoIdioma());
        c->mostrarErrores();
    }
    return c.get();
}

void Ciudad::liberarInstancia() { instancia().reset(); }

Ciudad::Ciudad() : seleccion_(kNinguna) {}

Ciudad::Ciudad(int edicion, int pais) : Ciudad() {
    leerLocalidades(edicion, pais);
}

bool Ciudad::leerLocalidades(int edicion, int pais) {
    std::string nombre;
    Formato formato;
    if (!dameFichero(edicion, pais, nombre, formato)) {
        leido_ = false;
        errores_.assign(1, "No hay fichero de localidades para la edici\xF3n " + std::to_string(edicion)
                               + " y el pa\xEDs " + std::to_string(pais));
        nombreFichero_.clear();
        return false;
    }
    std::string ruta;
    try {
        ruta = dameDirectorios()->dameRutaMET(nombre);
    } catch (const std::exception& e) {
        leido_ = false;
        nombreFichero_ = nombre;
        errores_.assign(1, e.what());
        return false;
    }
    return leerFichero(ruta, formato);
}

// Forgets what the last reading noted and takes the file's text; a file that cannot be
// read is noted.
bool Ciudad::abrirFichero(const std::string& ruta, std::string& texto) {
    errores_.clear();
    lineasMalas_.clear();
    leido_ = false;
    nombreFichero_ = ruta.substr(ruta.find_last_of("/\\") == std::string::npos
                                     ? 0 : ruta.find_last_of("/\\") + 1);
    try {
        texto = ::leerFicheroTexto(ruta);
    } catch (const ErrorFichero&) {
        errores_.push_back(std::string("No se puede abrir el fichero: ") + ruta);
        return false;
    }
    return true;
}

bool Ciudad::leerFichero(const std::string& ruta, Formato formato) {
    std::string texto;
    if (!abrirFichero(ruta, texto))
        return false;
    const std::vector<Destino> destinos = camposDe(formato);
    if (destinos.empty()) {
        errores_.push_back("Formato de localidades desconocido");
        return false;
    }
    leido_ = true;

    const std::vector<std::string> lineas = lineasDe(texto);
    std::size_t i = 0;
    while (i < lineas.size()) {
        const std::size_t cabecera = i++;
        if (recortar(lineas[cabecera]).empty())
            continue;
        int n = 0;
        if (!aEntero(separarCampos(lineas[cabecera])[0], n) || n < 0) {
            anotarLineaMala(cabecera, "se esperaba el n\xFAmero de localidades del grupo");
            continue;
        }
        for (int k = 0; k < n; ++k, ++i) {
            if (i >= lineas.size()) {
                anotarLineaMala(cabecera, "el grupo anuncia " + std::to_string(n)
                                              + " localidades y el fichero acaba tras " + std::to_string(k));
                break;
            }
            auto c = std::make_unique<ObjetoCiudad>();
            const std::string fallo = leerLocalidad(lineas[i], destinos, *c);
            if (fallo.empty())
                localidades_.push_back(std::move(c));
            else
                anotarLineaMala(i, fallo);
        }
    }
    return true;
}

// Line i (from 0) is left out for the reason given.
void Ciudad::anotarLineaMala(std::size_t i, const std::string& que) {
    lineasMalas_.push_back(static_cast<int>(i + 1));
    errores_.push_back(nombreFichero_ + ", l\xEDnea " + std::to_string(i + 1) + ": " + que);
}

void Ciudad::mostrarErrores() const {
    if (!leido_) {
        dameError()->mostrar(0, "Meteorol\xF3gico");
        return;
    }
    if (errores_.empty())
        return;
    // One message naming the lines that were left out.
    std::vector<int> lineas = lineasMalas_;
    std::sort(lineas.begin(), lineas.end());
    std::string texto;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i == 10) {
            texto += ", ...";
            break;
        }
        texto += (i ? ", " : "") + std::to_string(lineas[i]);
    }
    dameError()->mostrar(1, nombreFichero_ + " (l\xEDneas " + texto + ")");
}

std::vector<std::string> Ciudad::separarCampos(const std::string& linea) {
    std::vector<std::string> campos;
    Util::separarCampos(linea, campos);
    return campos;
}

void Ciudad::ponTexto(const std::string& nombre, const std::string& valor) {
    if (nombre == "Ciudad")
        seleccion_ = esNingunaLocalidad(valor) ? std::string(kNinguna) : valor;
}

void Ciudad::dameTexto(const std::string& nombre, std::string& valor) const {
    if (nombre == "Ciudad") {
        valor = seleccion_;
        return;
    }
    if (const ObjetoCiudad* c = seleccionada())
        valor = c->dameTexto(nombre);
}

void Ciudad::dameReal(const std::string& nombre, float& valor) const {
    if (const ObjetoCiudad* c = seleccionada())
        c->dameReal(nombre, valor);
    else
        valor = -1000.0f;
}

void Ciudad::dameMeses(const std::string& nombre, float valor[12]) const {
    if (const ObjetoCiudad* c = seleccionada())
        c->dameMeses(nombre, valor);
}

void Ciudad::dameEntero(const std::string& nombre, int& valor) const {
    if (const ObjetoCiudad* c = seleccionada())
        c->dameEntero(nombre, valor);
}

bool Ciudad::esPeninsular() const {
    const ObjetoCiudad* c = seleccionada();
    return c && c->esPeninsular();
}

void Ciudad::listarLocalidades(std::vector<std::string>& lista) const {
    for (const auto& c : localidades_)
        lista.push_back(c->localidad);
}

void Ciudad::listarProvinciasOZonas(const std::string& tipo, std::vector<std::string>& lista) const {
    const bool provincias = tipo == "Provincias";
    if (!provincias && tipo != "Zonas")
        return;
    for (const auto& c : localidades_) {
        const std::string& v = provincias ? c->provincia : c->zona;
        if (std::find(lista.begin(), lista.end(), v) == lista.end())
            lista.push_back(v);
    }
}

void Ciudad::listarLocalidadesFiltradas(const std::string& tipo, const std::string& filtro,
                                        std::vector<std::string>& lista) const {
    for (const auto& c : localidades_) {
        if (tipo == "Localidades") {
            if (c->provincia == filtro)
                lista.push_back(c->localidad);
        } else if (tipo == "Zonas") {
            if (filtro == "-- Todas --") {
                if (c->localidad.find("_Localidad") == std::string::npos)
                    lista.push_back(c->localidad);
            } else if (c->zona == filtro) {
                lista.push_back(c->localidad);
            }
        }
    }
}

void Ciudad::listarTexto(const std::string& nombre, std::vector<std::string>& lista) const {
    for (const auto& c : localidades_)
        lista.push_back(c->dameTexto(nombre));
}

const ObjetoCiudad* Ciudad::buscarLocalidad(const std::string& nombre) const {
    if (esNingunaLocalidad(nombre))
        return nullptr;
    for (const auto& c : localidades_)
        if (c->tieneNombre(nombre))
            return c.get();
    for (const auto& c : localidades_)
        if (igualesSinAcentos(c->localidad, nombre))
            return c.get();
    return nullptr;
}
