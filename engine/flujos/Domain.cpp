#include "engine/flujos/Domain.h"

#include "common/LeerBDL.h"
#include "engine/flujos/Cell.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/numerico/Recinto.h"

#include <cstdio>

namespace holva {

// The keywords of one opening and what is told when they cannot be read.
struct Domain::Abertura {
    std::string clave;              // "INLET" or "OUTLET"
    const char* faltaTipo;          // no TYPE key in the space
    const char* errorForma;         // a shape that is neither ROUND nor SQUARE
    const char* faltaCondiciones;   // no CONDITIONS key in the space
};

namespace {

const std::string registroEspacio = "SPACE";   // the record the space's own keys are missing from

}  // namespace

Domain::Domain(const LeerBDL& espacio, const LeerBDL& descripcion, const ValoresPorDefecto& defectos,
               const ContaminantesSala* contaminantes) {
    if (contaminantes == nullptr) return;
    diffusivities = contaminantes->difusividades;
    jetConcentrations = contaminantes->concentracionesChorro;
    pollutantCount = int(diffusivities.size());
    readInlet(espacio, descripcion);
    readOutlet(espacio, descripcion);
    jetPartition = defectos.jetPartition;
    crossPartition = defectos.crossPartition;
    leerTexto(espacio, "INLET-WALL", registroEspacio, inletWall);
    leerTexto(espacio, "OUTLET-WALL", registroEspacio, outletWall);
    leerReal(espacio, "INLET-X", registroEspacio, inletX);
    leerReal(espacio, "INLET-Y", registroEspacio, inletY);
    leerReal(espacio, "OUTLET-X", registroEspacio, outletX);
    leerReal(espacio, "OUTLET-Y", registroEspacio, outletY);
    partitions = {defectos.xPartition, defectos.yPartition, defectos.zPartition};
    airTemperature = defaultAirTemperature = defectos.temperaturaAire;
}

void Domain::readInlet(const LeerBDL& espacio, const LeerBDL& descripcion) {
    static const Abertura entrada{"INLET", "Error reading inlet type...", "\n Inlet shape definition error.\n",
                                  "\nfallamos leyendo el inlet conditions\n"};
    const LeerBDL condiciones = leerAbertura(espacio, descripcion, entrada, inletShape, Hoi, Loi, Doi);
    if (!condiciones.tieneTexto()) return;
    leerReal(condiciones, "INLET-V0", "INLET-CONDITIONS", V0);
    leerReal(condiciones, "INLET-T0", "INLET-CONDITIONS", T0);
}

void Domain::readOutlet(const LeerBDL& espacio, const LeerBDL& descripcion) {
    static const Abertura salida{"OUTLET", "Error reading outlet type...", "\n Outlet shape definition error.\n",
                                 "\nError reading outlet conditions...\n"};
    const LeerBDL condiciones = leerAbertura(espacio, descripcion, salida, outletShape, Hoo, Loo, Doo);
    if (condiciones.tieneTexto()) leerReal(condiciones, "EXTERNAL-PRESSURE", "OUTLET-CONDITIONS", externalPressure);
}

LeerBDL Domain::leerAbertura(const LeerBDL& espacio, const LeerBDL& descripcion, const Abertura& a, int& forma,
                             float& lado1, float& lado2, float& diametro) {
    const std::string tipo = a.clave + "-TYPE";
    std::string nombre;
    if (espacio.leerTexto(tipo, nombre) == -1) anotarFalta(a.faltaTipo, a.faltaTipo);
    const LeerBDL bloque(descripcion, tipo, nombre);
    if (!nombre.empty() && !bloque.tieneTexto()) anotarFalta("No se encuentra: " + nombre + " (" + tipo + ")");
    std::string texto;
    bloque.leerTexto(a.clave + "-SHAPE", texto);
    forma = texto == "ROUND" ? redonda : texto == "SQUARE" ? cuadrada : sinForma;
    if (forma == redonda) {
        leerReal(bloque, a.clave + "-DIAMETER", nombre, diametro);
    } else if (forma == cuadrada) {
        leerReal(bloque, a.clave + "-X-DIMENSION", nombre, lado1);
        leerReal(bloque, a.clave + "-Y-DIMENSION", nombre, lado2);
    } else {
        anotarFalta(a.clave + "-SHAPE = " + texto + " no es ROUND ni SQUARE en " + tipo + " " + nombre, a.errorForma);
    }

    const std::string tipoCondiciones = a.clave + "-CONDITIONS";
    std::string nombreCondiciones;
    if (espacio.leerTexto(tipoCondiciones, nombreCondiciones) == -1)
        anotarFalta("No se encuentra " + tipoCondiciones + " en " + registroEspacio, a.faltaCondiciones);
    LeerBDL condiciones(descripcion, tipoCondiciones, nombreCondiciones);
    if (!nombreCondiciones.empty() && !condiciones.tieneTexto())
        anotarFalta("No se encuentra: " + nombreCondiciones + " (" + tipoCondiciones + ")");
    return condiciones;
}

void Domain::leerReal(const LeerBDL& registro, const std::string& clave, const std::string& nombre, float& valor) {
    if (registro.tieneTexto() && registro.leerReal(clave, valor) == -1)
        anotarFalta("No se encuentra " + clave + " en " + nombre);
}

void Domain::leerTexto(const LeerBDL& registro, const std::string& clave, const std::string& nombre,
                       std::string& valor) {
    if (registro.leerTexto(clave, valor) == -1) anotarFalta("No se encuentra " + clave + " en " + nombre);
}

void Domain::anotarFalta(const std::string& falta, const char* salida) {
    if (salida != nullptr) std::printf("%s", salida);
    faltas_.push_back(falta);
}

Domain::Punto Domain::toLocal(const Punto& p) const {
    const float dx = p[0] - origin[0];
    const float dy = p[1] - origin[1];
    return {axisCos * dx + axisSin * dy, -axisSin * dx + axisCos * dy, p[2] - origin[2]};
}

Domain::Punto Domain::toBuilding(const Punto& p) const {
    return {axisCos * p[0] - axisSin * p[1] + origin[0], axisSin * p[0] + axisCos * p[1] + origin[1],
            p[2] + origin[2]};
}

void Domain::toLocal() {
    inletCentre = toLocal(inletCentre);
    outletCentre = toLocal(outletCentre);
}

void Domain::allocateSurfaceArrays(int elementos) { surfaceTemperature.assign(size_t(elementos), 0.0f); }

void Domain::setEnclosures(const Recinto* otros, const std::vector<int>* clases) {
    otherEnclosure_ = otros;
    elementClass_ = clases;
}

Rayo Domain::faceRay(const Punto& centro, int cara) const {
    const Punto o = toBuilding(centro);
    const Vector3 direcciones[6] = {{0, 0, 1},          {0, 0, -1},          {axisCos, axisSin, 0},
                                    {-axisCos, -axisSin, 0}, {axisSin, -axisCos, 0}, {-axisSin, axisCos, 0}};
    return Rayo{Point3(o[0], o[1], o[2]), direcciones[cara]};
}

namespace {

// Index of the (k+1)-th element that is (huecos) or is not a window or door; -1 if none.
int elementoDeClase(const std::vector<int>& clases, int k, bool huecos) {
    for (size_t e = 0; e < clases.size(); ++e)
        if ((clases[e] == 1) == huecos && k-- == 0) return int(e);
    return -1;
}

}  // namespace

int Domain::elementHit(const Rayo& rayo) const {
    if (elementClass_ == nullptr) return -1;
    Point3 punto;
    int s = 0;
    if (openingEnclosure_ != nullptr && openingEnclosure_->interseccionMasCercana(rayo, punto, s))
        return elementoDeClase(*elementClass_, s / 2, true);
    if (otherEnclosure_ != nullptr && otherEnclosure_->interseccionMasCercana(rayo, punto, s))
        return elementoDeClase(*elementClass_, s / 2, false);
    return -1;
}

float Domain::surfaceTemperatureSeen(const Punto& centro, int cara) const {
    const int e = elementHit(faceRay(centro, cara));
    return e < 0 || size_t(e) >= surfaceTemperature.size() ? airTemperature : surfaceTemperature[size_t(e)];
}

void Domain::allocatePollutantTables(int contaminantes, int elementos) {
    pollutantCount = contaminantes;
    surfaceEmission.assign(size_t(contaminantes), std::vector<float>(size_t(elementos), 0.0f));
    surfaceConcentration.assign(size_t(contaminantes), std::vector<float>(size_t(elementos), 0.0f));
}

namespace {

// Value of pollutant k on element e of a [pollutant][element] table; 0 for no element, and
// for a pollutant or element the table has no value for (indexed past an empty list before).
float valorVisto(const std::vector<std::vector<float>>& tabla, int k, int e) {
    if (k < 0 || size_t(k) >= tabla.size()) return 0.0f;
    const std::vector<float>& valores = tabla[size_t(k)];
    return e < 0 || size_t(e) >= valores.size() ? 0.0f : valores[size_t(e)];
}

}  // namespace

float Domain::surfaceConcentrationSeen(const Punto& centro, int cara, int k) const {
    return valorVisto(surfaceConcentration, k, elementHit(faceRay(centro, cara)));
}

float Domain::surfaceEmissionSeen(const Punto& centro, int cara, int k) const {
    return valorVisto(surfaceEmission, k, elementHit(faceRay(centro, cara)));
}

void Domain::writeCorrespondence(const std::vector<Cell>& cells, const std::string& carpeta) {
    const size_t n = surfaceTemperature.size();
    contact_.assign(n, std::vector<int>(cells.size(), 0));
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& vecinos = cells[i].getNeighbours();
        for (int j = 0; j < 6; ++j) {
            if (vecinos[size_t(j)] >= 0) continue;
            const int e = elementHit(faceRay(cells[i].getMassCentre(), j));
            if (e >= 0 && size_t(e) < n) contact_[size_t(e)][i] = j + 1;
        }
    }
    adjacentTemperature_.assign(n, defaultAirTemperature);
    adjacentConcentration_.resize(size_t(pollutantCount));
    for (auto& v : adjacentConcentration_) v.assign(n, 0.0f);
    for (size_t e = 0; e < n; ++e) {
        double area = 0.0, t = 0.0;
        std::vector<double> c(size_t(pollutantCount), 0.0);
        for (size_t i = 0; i < cells.size(); ++i) {
            if (contact_[e][i] == 0) continue;
            const double a = cells[i].getFaceAreas()[size_t(contact_[e][i] - 1)];
            area += a;
            t += a * cells[i].getTemperature();
            for (size_t k = 0; k < c.size() && k < size_t(cells[i].getPollutantCount()); ++k)
                c[k] += a * cells[i].getConcentration(int(k));
        }
        if (area <= 0.0) continue;
        adjacentTemperature_[e] = float(t / area);
        for (size_t k = 0; k < c.size(); ++k) adjacentConcentration_[k][e] = float(c[k] / area);
    }
    if (carpeta.empty()) return;
    std::FILE* f = std::fopen((carpeta + "/Correspondencia.dat").c_str(), "w");
    if (f == nullptr) return;
    for (size_t e = 0; e < n; ++e) {
        std::fprintf(f, "Element: % d\t", int(e));
        for (int v : contact_[e]) std::fprintf(f, "% d\t", v);
        std::fprintf(f, "\n");
    }
    std::fclose(f);
}

float Domain::adjacentTemperature(int elemento) const {
    return elemento >= 0 && size_t(elemento) < adjacentTemperature_.size() ? adjacentTemperature_[size_t(elemento)]
                                                                           : defaultAirTemperature;
}

float Domain::adjacentConcentration(int k, int elemento) const {
    if (k < 0 || size_t(k) >= adjacentConcentration_.size()) return 0.0f;
    const auto& v = adjacentConcentration_[size_t(k)];
    return elemento >= 0 && size_t(elemento) < v.size() ? v[size_t(elemento)] : 0.0f;
}

}  // namespace holva
