#include "BuildingShade.h"

#include "Sombra.h"
#include "bdBuildingShades.h"
#include "common/CodigoUnico.h"
#include "common/Error.h"
#include "common/LeerBDL.h"
#include "common/PuertoEscena.h"
#include "platform/PuertoUI.h"

namespace {
std::vector<PuntoEscena> puntosEscena(const Coordenadas& c) {
    std::vector<PuntoEscena> r;
    for (const Point3& p : c.damePuntos()) r.push_back({p.x, p.y, p.z});
    return r;
}
}  // namespace

BuildingShade::BuildingShade(const std::string& nombre) : Contenedor(nombre) {
    tipo = codigo;
    codigoUnico = dameCodigoUnico();
}

BuildingShade::~BuildingShade() { borrarActor3D(); }

Sombra::Campos BuildingShade::campos() {
    return {*this, x, y, z, altura, anchura, inclinacion, azimuth,
            estadoX, estadoY, estadoZ, estadoAltura, estadoAnchura, estadoInclinacion, estadoAzimuth,
            bulbTra, bulbRef, estadoBulbTra, estadoBulbRef,
            transmisividad, reflectividad, estadoTransmisividad, estadoReflectividad};
}

void BuildingShade::dameTexto(const std::string& p, std::string& v) {
    if (p == "Nombre") v = nombre;
    else if (const float* r = campos().real(p)) v = textoRealSombra(*r);
}

void BuildingShade::dameReal(const std::string& p, float& v) {
    if (const float* r = campos().real(p)) v = *r;
}

void BuildingShade::dameEstado(const std::string& p, Estado& e) {
    if (p == "colorX") e = estadoX;
}

void BuildingShade::ponTexto(const std::string& p, const std::string& v) {
    if (p == "Nombre") ponNombre(v);
}

void BuildingShade::ponReal(const std::string& p, float v) { campos().ponReal(p, v); }

void BuildingShade::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    campos().leer(lector);
    if (!esPoligonal()) {
        calcularCoordenadas();
        return;
    }
    const int n = lector ? lector->contarVertices() : 0;
    std::vector<std::array<float, 3>> puntos;
    if (n > 0) lector->leerVertices3D(n, puntos);
    vertices.redimensionar(n);
    for (int i = 0; i < n && i < static_cast<int>(puntos.size()); ++i)
        vertices.ponPunto(i, puntos[i][0], puntos[i][1], puntos[i][2]);
    actualizarEscena();
}

void BuildingShade::escribir(FILE* f) {
    const double areaVertices = vertices.dameNumeroPuntos() >= 3 ? vertices.calcularArea() : 0.0;
    if ((altura == 0 || anchura == 0) && areaVertices == 0) return;
    std::fprintf(f, "\"%s\" = BUILDING-SHADE\n", nombre.c_str());
    std::fprintf(f, "      BULB-TRA = \"%s\"\n", bulbTra.c_str());
    std::fprintf(f, "      BULB-REF = \"%s\"\n", bulbRef.c_str());
    std::fprintf(f, "      TRAN     = %14.7g\n", transmisividad);
    std::fprintf(f, "      REFL     = %14.7g\n", reflectividad);
    if (esPoligonal()) {
        for (int i = 0; i < vertices.dameNumeroPuntos(); ++i)
            std::fprintf(f, "      V%-2d      =( %.7g, %.7g, %.7g )\n", i + 1, vertices.dameX(i), vertices.dameY(i),
                         vertices.dameZ(i));
    } else {
        std::fprintf(f, "      X        = %f\n", x);
        std::fprintf(f, "      Y        = %f\n", y);
        std::fprintf(f, "      Z        = %f\n", z);
        std::fprintf(f, "      HEIGHT   = %f\n", altura);
        std::fprintf(f, "      WIDTH    = %f\n", anchura);
        std::fprintf(f, "      TILT     = %f\n", inclinacion);
        std::fprintf(f, "      AZIMUTH  = %f\n", azimuth);
    }
    std::fprintf(f, "           ..\n");
}

void BuildingShade::escribirVastronEdificio(FILE* f) {
    if (esPoligonal()) return;
    Sombra::escribirFixedShade(f, nombre, x, y, z, altura, anchura, azimuth, inclinacion);
}

void BuildingShade::borrarActor3D() { damePuertoEscena().eliminarPoligono(codigoUnico); }

void BuildingShade::calcularCoordenadas() {
    if (esPoligonal()) return;
    Sombra::calcularEsquinas(x, y, z, anchura, altura, inclinacion, azimuth, vertices);
    if (pendienteEscena) {
        damePuertoEscena().anadirPoligono(puntosEscena(vertices), codigoUnico, codigo, "La planta", "El espacio",
                                          nombre, "NULL", this);
        pendienteEscena = 0;
    } else {
        damePuertoEscena().actualizarPoligono(puntosEscena(vertices), codigoUnico, codigo, "La planta",
                                              "El espacio", nombre);
    }
}

void BuildingShade::actualizarEscena() {
    if (pendienteEscena) {
        damePuertoEscena().anadirPoligono(puntosEscena(vertices), codigoUnico, codigo, "NULLL", nombre, nombre,
                                          "NULL", this);
        pendienteEscena = 0;
    } else {
        damePuertoEscena().actualizarPoligono(puntosEscena(vertices), codigoUnico, codigo, "NULL", nombre,
                                              nombre);
    }
}

void BuildingShade::copiarVertices(const Coordenadas& puntos) {
    vertices = puntos;
    actualizarEscena();
}

void BuildingShade::ponerVertices(const std::vector<std::array<float, 3>>& puntos) {
    if (puntos.size() <= 2) {
        damePuertoUI().mostrar("No se puede crear un Elemento de Sombra con menos de 3 v\xE9rtices",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
        return;
    }
    vertices.redimensionar(static_cast<int>(puntos.size()));
    for (std::size_t i = 0; i < puntos.size(); ++i)
        vertices.ponPunto(static_cast<int>(i), puntos[i][0], puntos[i][1], puntos[i][2]);
    actualizarEscena();
}

bool BuildingShade::nombreLibre(const std::string& nombreNuevo) {
    bdBuildingShades* lista = dameBdBuildingShades();
    ObjetoBase* otro = lista->buscarPorNombre(nombreNuevo);
    if (otro && otro != lista) {
        dameError()->mostrarNombreEnUso(codigo, nombreNuevo);
        return false;
    }
    return true;
}

void BuildingShade::aplicarDialogo(const std::string& nombreNuevo, const std::string& tx,
                                   const std::string& ty, const std::string& tz, const std::string& tAltura,
                                   const std::string& tAnchura, const std::string& tInclinacion,
                                   const std::string& tAzimuth, const std::string& tRefl,
                                   const std::string& tTran) {
    if (nombreNuevo != nombre && nombreLibre(nombreNuevo) && ponNombre(nombreNuevo)) estadoNombre = clBlack;
    campos().aplicarDialogo(tx, ty, tz, tAltura, tAnchura, tInclinacion, tAzimuth, tRefl, tTran);
    // An emptied X edit makes the shade polygonal, keeping its last corners.
    if (tx.empty()) estadoX = clGreen;
    if (!esPoligonal()) calcularCoordenadas();
}
