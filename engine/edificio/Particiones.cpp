#include "engine/edificio/Particiones.h"

#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"

#include <cstdio>
#include <memory>

namespace holva {

bool SegmentoParticion::llevaParticion() const {
    return zonas.size() == 1 || (zonas.size() == 2 && zonas[0] != zonas[1] && !bajoMuroInterior);
}

int contarParticiones(const std::vector<SegmentoParticion>& segmentos, Global2& global) {
    int n = 0;
    for (const SegmentoParticion& s : segmentos) {
        global.comprobar(s.zonas.size() < 3, "Error Grave de Definici\xF3n Geom\xE9trica. Provoca que: el numero de zonas "
                                             "que separa el segmento-particion es tres o mas.");
        if (s.llevaParticion()) ++n;
    }
    return n;
}

std::array<Point3, 4> verticesParticion(const Point3& inicio, const Point3& fin, double altura) {
    return {inicio, Point3(inicio.x, inicio.y, float(inicio.z + altura)), Point3(fin.x, fin.y, float(fin.z + altura)),
            fin};
}

void escribirParticiones(const std::string& ruta, const std::vector<ParticionGenerada>& particiones) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(ruta.c_str(), "w"), std::fclose);
    if (!f) throw FinCalculo(3, "No se puede crear " + ruta);
    for (const ParticionGenerada& p : particiones) {
        std::fprintf(f.get(), "%s*%s*%s*%d %d %d ", p.elemento.c_str(), p.planta.c_str(), p.zona.c_str(), 4, 0, 4);
        for (const Point3& v : p.vertices) std::fprintf(f.get(), "%f %f %f ", v.x, v.y, v.z);
        std::fprintf(f.get(), "\n");
    }
    std::fprintf(f.get(), "\n%d", int(particiones.size()));
    if (std::ferror(f.get())) throw FinCalculo(3, "No se puede escribir " + ruta);
}

}  // namespace holva
