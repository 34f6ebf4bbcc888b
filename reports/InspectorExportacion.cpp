#include "InspectorExportacion.h"

#include "common/Contenedor.h"
#include "model/ContornoPlano.h"
#include "model/ElementosSinTerminar.h"
#include "model/Espacio.h"
#include "model/FaltasForjados.h"
#include "model/Poligono.h"
#include "platform/FicheroTexto.h"

#include <algorithm>

namespace {

constexpr unsigned char tipoVentana = 4;
constexpr unsigned char tipoMuroInterior = 5;

std::string texto(ObjetoBase& o, const char* propiedad) {
    std::string v;
    o.dameTexto(propiedad, v);
    return v;
}

float real(ObjetoBase& o, const char* propiedad) {
    float v = -1;
    o.dameReal(propiedad, v);
    return v;
}

int entero(ObjetoBase& o, const char* propiedad) {
    int v = 0;
    o.dameEntero(propiedad, v);
    return v;
}

template <class F>
void paraCadaNombre(Contenedor* lista, F f) {
    if (!lista)
        return;
    ListaTextos nombres;
    lista->listarNombres(nombres);
    for (const auto& n : nombres)
        if (ObjetoBase* o = lista->buscarPorNombre(n))
            f(n, *o);
}

}  // namespace

void inspectorExportacion::nombresLargos(Contenedor* lista, const char* sufijo) {
    paraCadaNombre(lista, [&](const std::string& n, ObjetoBase&) {
        if (n.size() > maxNombre)
            elementos_.push_back("El elemento: " + n + sufijo);
    });
}

void inspectorExportacion::comprobarExportacion(const ProyectoExportacion& p) {
    const char* const mas32 = " tiene mas de 32 caracteres";
    paraCadaNombre(p.materiales, [&](const std::string& n, ObjetoBase& m) {
        if (texto(m, "Vastron").size() > maxNombre)
            elementos_.push_back("El elemento: " + n + mas32);
    });
    paraCadaNombre(p.sombrasEdificio, [&](const std::string& n, ObjetoBase& s) {
        Estado estado = clBlack;
        s.dameEstado("X", estado);
        if (estado == clGreen)
            mensajes_.push_back("El elemento: " + n +
                                " no es compatible con Vastron QZT, no se exportara");
    });
    paraCadaNombre(p.cerramientos, [&](const std::string& n, ObjetoBase& c) {
        if (n.size() > maxNombre)
            elementos_.push_back("El elemento: " + n + mas32);
        unsigned char utilizado = 0;
        c.dameBooleano("Utilizado", utilizado);
        if (entero(c, "Numero materiales") > maxMateriales && utilizado)
            elementos_.push_back("El cerramiento: " + n + " contiene mas de 9 materiales");
    });
    nombresLargos(p.acristalamientos, mas32);
    paraCadaNombre(p.poligonos, [&](const std::string& n, ObjetoBase& poligono) {
        if (n.size() > maxNombre)
            elementos_.push_back("El elemento: " + n + mas32);
        const int puntos = entero(poligono, "Numero puntos");
        if (puntos > maxVertices)
            elementos_.push_back("El elemento: " + n + " tiene mas de 30 vertices (" +
                                 std::to_string(puntos) + ")");
    });
    nombresLargos(p.sombras, mas32);
    if (!p.edificio)
        return;
    nombresLargos(p.edificio, mas32);
    ListaTextos espacios;
    p.edificio->listarEspacios(espacios);
    for (const auto& n : espacios)
        if (n.size() > maxNombre)
            elementos_.push_back("El elemento: " + n + mas32);
    // Every space's ceiling and floor held once: one pass over the building.
    for (const FaltaForjado& f : faltasForjados(*p.edificio)) elementos_.push_back(lineaFalta(f));
    for (int i = 0; i < p.edificio->dameNumeroHijos(); ++i)
        if (auto* planta = dynamic_cast<Contenedor*>(p.edificio->dameHijo(i))) {
            contornoExportable(*planta);
            for (int j = 0; j < planta->dameNumeroHijos(); ++j)
                if (auto* espacio = dynamic_cast<Contenedor*>(planta->dameHijo(j))) {
                    contornoExportable(*espacio);
                    comprobarEspacio(*espacio);
                }
        }
}

// A floor or space that cannot be calculated is no more exportable (what a 3D tool is
// drawing is left out of the export).
void inspectorExportacion::contornoExportable(ObjetoBase& elemento) {
    if (sinTerminar(elemento)) return;
    if (const std::string falta = faltaContorno(elemento.damePoligono()); !falta.empty())
        elementos_.push_back(elemento.dameNombre() + ": " + falta);
}

void inspectorExportacion::comprobarEspacio(Contenedor& espacio) {
    for (int k = 0; k < espacio.dameNumeroHijos(); ++k) {
        ObjetoBase& e = *espacio.dameHijo(k);
        if (e.dameTipo() == tipoMuroInterior && texto(e, "Vecino") == "Ninguno" &&
            texto(e, "TipoParamento") == "ESTANDAR")
            elementos_.push_back("El cerramiento " + texto(e, "Nombre") +
                                 " se ha definido como cerramiento interior, pero no se "
                                 "encuentra su espacio adyacente");
        if (e.dameNombre().size() > maxNombre)
            elementos_.push_back("El elemento: " + e.dameNombre() + "tiene mas de 30 caracteres");
        for (int w = 0; w < e.dameNumeroHijos(); ++w) {
            ObjetoBase& v = *e.dameHijo(w);
            if (v.dameTipo() != tipoVentana)
                continue;
            const std::string& nombre = v.dameNombre();
            if (nombre.size() > maxNombre)
                elementos_.push_back("El elemento: " + nombre + "tiene mas de 32 caracteres");
            if (real(v, "Altura") == 0)
                elementos_.push_back("El alto de la ventana: " + nombre + " es igual a 0");
            if (real(v, "Anchura") == 0)
                elementos_.push_back("El ancho de la ventana: " + nombre + " es igual a 0");
            if (real(v, "porcentaje") == 100)
                elementos_.push_back("La ventana: " + nombre +
                                     " tiene un porcentaje de marco de 100%");
            if (const std::string solape = solapeDeVentana(v); !solape.empty())
                elementos_.push_back(nombre + ": " + solape);
        }
    }
}

ListaTextos inspectorExportacion::leerErroresLog(const std::string& ruta, bool ordenado) {
    std::string t;
    try {
        t = leerFicheroTexto(ruta);
    } catch (const std::exception&) {
        return {};
    }
    static const std::string cabecera = "**** LISTA DE ERRORES ****";
    const std::size_t inicio = t.find(cabecera);
    if (inicio == std::string::npos)
        return {};
    t = t.substr(std::min(t.size(), inicio + cabecera.size() + 2));
    // The closing line of asterisks goes, with a line end after it when there is one.
    static const std::string cierre(26, '*');
    const std::size_t fin = t.rfind(cierre);
    if (fin != std::string::npos)
        t.erase(fin, cierre.size() + (fin + cierre.size() < t.size() ? 1 : 0));
    ListaTextos lineas;
    std::size_t p = 0;
    while (p < t.size()) {
        const std::size_t q = t.find('\n', p);
        lineas.push_back(t.substr(p, q == std::string::npos ? std::string::npos : q - p));
        p = q == std::string::npos ? t.size() : q + 1;
    }
    if (ordenado)
        std::sort(lineas.begin(), lineas.end());
    return lineas;
}
