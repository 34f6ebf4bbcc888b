#include "engine/edificio/TablaElementos.h"

#include "engine/nucleo/FinCalculo.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace holva {

namespace {

constexpr double grado = 0.017453292;
constexpr double epsilon = 0.00001;

bool esZona(int codigo) { return codigo < 0; }

// An element faces the outside on one side and a zone on the other, or two zones.
bool seEscribe(const TablaElementos::Elemento& e, const std::vector<bool>& habitable) {
    bool z0 = esZona(e.codigo0), z1 = esZona(e.codigo1);
    if (z0 && z1) return true;
    if (z0 == z1) return false;
    int zona = -(z0 ? e.codigo0 : e.codigo1) - 1;
    return zona >= 0 && size_t(zona) < habitable.size() && habitable[size_t(zona)];
}

}  // namespace

void TablaElementos::orientarElemento(double x, double y, double z, bool esSuelo, float& tilt, float& azimut) {
    double t, a;
    if (std::fabs(z) < epsilon) {
        t = 90;
    } else {
        double d = std::sqrt(x * x + y * y);
        if (d < epsilon) t = z >= 0 ? 0 : (esSuelo ? 180 : 0);
        else t = std::atan(d / z) / grado + (z < 0 ? 180 : 0);
    }
    if (std::fabs(y) < epsilon) a = x > 0 ? 90 : 270;
    else if (std::fabs(x) < epsilon) a = y > 0 ? 0 : 180;
    else a = std::atan(x / y) / grado + (y < 0 ? 180 : 0);
    tilt = float(t < 0 ? t + 360 : t);
    azimut = float(a < 0 ? a + 360 : a);
}

int TablaElementos::tipoElemento(const Clasificacion& c) {
    const bool entreZonas = esZona(c.codigo0) && esZona(c.codigo1);
    // Only openings count as glazed: an opaque wall or roof read as one would turn the
    // reference building's whole envelope into windows.
    int tipo = !entreZonas && c.ventanaExterior ? 1 : 0;
    if (tipo == 1) return c.clase == "puertaOpaca" ? 2 : 1;
    if (c.tipoMuro == "PARTY-WALL" && !c.trombe) tipo = -2;
    else if (c.clase == "underground_wall") tipo = -3;
    else if (entreZonas) tipo = c.tilt > 60 && c.tilt < 150 ? -4 : -5;
    if (entreZonas && (!c.habitable0 || !c.habitable1)) tipo = 0;
    if (c.clase == "window") tipo = 1;
    if (c.clase == "puertaOpaca") tipo = 2;
    return tipo;
}

std::string TablaElementos::rutaTabla(const std::string& ruta) {
    size_t barra = ruta.find_last_of("/\\");
    size_t punto = ruta.rfind('.');
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return ruta + ".tbl";
    std::string r = ruta;
    r.replace(punto + 1, std::min<size_t>(3, r.size() - punto - 1), "tbl");
    return r;
}

void TablaElementos::escribir(const std::string& ruta, const std::vector<Elemento>& elementos,
                              const std::vector<Espacio>& espacios, const std::vector<bool>& habitable) {
    int filas = 0;
    for (const Elemento& e : elementos) {
        if (e.nombre.size() > maxNombre) throw FinCalculo(3, "Nombre de elemento demasiado largo: " + e.nombre);
        if (seEscribe(e, habitable)) ++filas;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(ruta.c_str(), "w"), std::fclose);
    if (!f) throw FinCalculo(3, "No se puede crear " + ruta);
    std::fprintf(f.get(), "Nombre\n A U p f fv angNorte tilt tipo codigo0 codigo1\n%d %d\n", filas, int(espacios.size()));
    for (const Elemento& e : elementos) {
        if (!seEscribe(e, habitable)) continue;
        std::fprintf(f.get(), "%s\n %f %f %f %f %f %f %f %d %d %d\n", e.nombre.c_str(), e.A, e.U, e.p, e.f, e.fv,
                     e.angNorte, e.tilt, e.tipo, e.codigo0, e.codigo1);
    }
    for (const Espacio& s : espacios)
        std::fprintf(f.get(), "%s\n %d %d %f %f\n", s.nombre.c_str(), s.codigoZona, s.habitable ? 1 : 0, s.area,
                     s.gananciaMedia);
    if (std::ferror(f.get())) throw FinCalculo(3, "No se puede escribir " + ruta);
}

}  // namespace holva
