#include "Sombra.h"

#include <cmath>

#include "EdificioEnvolvente.h"
#include "bdSombras.h"
#include "common/CodigoUnico.h"
#include "common/Error.h"
#include "common/LeerBDL.h"
#include "common/PuertoEscena.h"

std::string textoRealSombra(float valor) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%g", valor);
    return buf;
}

Sombra::Sombra(const std::string& nombre) : Contenedor(nombre) {
    tipo = codigo;
    codigoUnico = dameCodigoUnico();
}

Sombra::~Sombra() { borrarActor3D(); }

Sombra::Campos Sombra::campos() {
    return {*this, x, y, z, altura, anchura, inclinacion, azimuth,
            estadoX, estadoY, estadoZ, estadoAltura, estadoAnchura, estadoInclinacion, estadoAzimuth,
            bulbTra, bulbRef, estadoBulbTra, estadoBulbRef,
            transmisividad, reflectividad, estadoTransmisividad, estadoReflectividad};
}

float* Sombra::Campos::real(const std::string& p) const {
    if (p == "X") return &x;
    if (p == "Y") return &y;
    if (p == "Z") return &z;
    if (p == "Altura") return &altura;
    if (p == "Anchura") return &anchura;
    if (p == "Inclinaci\xF3n") return &inclinacion;
    if (p == "Azimuth") return &azimuth;
    return nullptr;
}

void Sombra::Campos::ponReal(const std::string& p, float v) const {
    if (p == "Altura" || p == "Anchura") {
        // Range-checked; the state words stay as they were.
        Estado sinUso = clGreen;
        objeto.ponRealComprobado(p == "Altura" ? altura : anchura, sinUso, textoRealSombra(v), 0.001f, 999999, 5);
    } else if (float* r = real(p)) {
        *r = v;
    }
}

void Sombra::Campos::leer(LeerBDL* lector) const {
    objeto.leerReal(lector, "X", x, estadoX);
    objeto.leerReal(lector, "Y", y, estadoY);
    objeto.leerReal(lector, "Z", z, estadoZ);
    objeto.leerReal(lector, "HEIGHT", altura, estadoAltura);
    objeto.leerReal(lector, "WIDTH", anchura, estadoAnchura);
    objeto.leerReal(lector, "TILT", inclinacion, estadoInclinacion);
    objeto.leerReal(lector, "AZIMUTH", azimuth, estadoAzimuth);
    objeto.leerTexto(lector, "BULB-TRA", bulbTra, estadoBulbTra);
    objeto.leerTexto(lector, "BULB-REF", bulbRef, estadoBulbRef);
    objeto.leerReal(lector, "TRAN", transmisividad, estadoTransmisividad);
    objeto.leerReal(lector, "REFL", reflectividad, estadoReflectividad);
}

void Sombra::Campos::aplicarDialogo(const std::string& tx, const std::string& ty, const std::string& tz,
                                    const std::string& tAltura, const std::string& tAnchura,
                                    const std::string& tInclinacion, const std::string& tAzimuth,
                                    const std::string& tRefl, const std::string& tTran) const {
    objeto.ponRealComprobado(x, estadoX, tx, -500, 500, 0);
    objeto.ponRealComprobado(y, estadoY, ty, -500, 500, 0);
    objeto.ponRealComprobado(z, estadoZ, tz, -500, 500, 0);
    objeto.ponRealComprobado(altura, estadoAltura, tAltura, 0, 500, 5);
    objeto.ponRealComprobado(anchura, estadoAnchura, tAnchura, 0, 500, 5);
    objeto.ponRealComprobado(inclinacion, estadoInclinacion, tInclinacion, -360, 360, 90);
    objeto.ponRealComprobado(azimuth, estadoAzimuth, tAzimuth, -360, 360, 0);
    objeto.ponRealComprobado(reflectividad, estadoReflectividad, tRefl, -500, 500, 0.7f);
    objeto.ponRealComprobado(transmisividad, estadoTransmisividad, tTran, -500, 500, 0);
}

void Sombra::dameTexto(const std::string& p, std::string& v) {
    if (p == "Nombre") v = nombre;
    else if (const float* r = campos().real(p)) v = textoRealSombra(*r);
}

void Sombra::dameReal(const std::string& p, float& v) {
    if (const float* r = campos().real(p)) v = *r;
}

void Sombra::dameEstado(const std::string& p, Estado& e) {
    if (p == "colorX") e = estadoX;
}

void Sombra::ponTexto(const std::string& p, const std::string& v) {
    if (p == "Nombre") ponNombre(v);
}

void Sombra::ponReal(const std::string& p, float v) { campos().ponReal(p, v); }

void Sombra::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    campos().leer(lector);
    calcularCoordenadas();
}

void Sombra::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = BUILDING-SHADE\n", nombre.c_str());
    std::fprintf(f, "      X        = %f\n", x);
    std::fprintf(f, "      Y        = %f\n", y);
    std::fprintf(f, "      Z        = %f\n", z);
    std::fprintf(f, "      HEIGHT   = %f\n", altura);
    std::fprintf(f, "      WIDTH    = %f\n", anchura);
    std::fprintf(f, "      TILT     = %f\n", inclinacion);
    std::fprintf(f, "      AZIMUTH  = %f\n", azimuth);
    std::fprintf(f, "      BULB-TRA = \"%s\"\n", bulbTra.c_str());
    std::fprintf(f, "      BULB-REF = \"%s\"\n", bulbRef.c_str());
    std::fprintf(f, "      TRAN     = %14.7g\n", transmisividad);
    std::fprintf(f, "      REFL     = %14.7g\n", reflectividad);
    std::fprintf(f, "    ..\n");
}

void Sombra::escribirFixedShade(FILE* f, const std::string& nombre, float x, float y, float z, float altura,
                                float anchura, float azimuth, float inclinacion) {
    float beta = 0;
    if (ObjetoBase* e = dameEdificioEnvolvente()) e->dameReal("\xC1ngulo", beta);
    const double pi = 3.14159;
    const double r = std::sqrt(double(x) * x + double(y) * y);
    double phi = 0;
    if (x > 0 && y > 0) phi = std::atan(double(x) / y);
    else if (x > 0 && y < 0) phi = pi - std::atan(-double(x) / y);
    else if (x < 0 && y < 0) phi = std::atan(double(x) / y) + pi;
    else if (x < 0 && y > 0) phi = 2 * pi - std::atan(-double(x) / y);
    else if (x == 0 && y > 0) phi = 0;
    else if (x == 0 && y < 0) phi = pi;
    else if (y == 0 && x > 0) phi = pi / 2;
    else if (y == 0 && x < 0) phi = 3 * pi / 2;
    const double b = beta * pi / 180;
    float az = beta + azimuth;
    if (az > 360) az -= 360;
    else if (az < 0) az += 360;
    std::fprintf(f, "\"%s\" = FIXED-SHADE\n", nombre.c_str());
    std::fprintf(f, "      X-REF        = %f\n", r * std::sin(phi + b));
    std::fprintf(f, "      Y-REF        = %f\n", r * std::cos(phi + b));
    std::fprintf(f, "      Z-REF        = %f\n", z);
    std::fprintf(f, "      HEIGHT   = %f\n", altura);
    std::fprintf(f, "      WIDTH    = %f\n", anchura);
    std::fprintf(f, "      AZIMUTH  = %f\n", az);
    std::fprintf(f, "      TILT     = %f\n", inclinacion);
    std::fprintf(f, "    ..\n");
}

void Sombra::escribirVastronEdificio(FILE* f) {
    escribirFixedShade(f, nombre, x, y, z, altura, anchura, azimuth, inclinacion);
}

void Sombra::borrarActor3D() { damePuertoEscena().eliminarPoligono(codigoUnico); }

void Sombra::calcularEsquinas(float x, float y, float z, float W, float H, float inclinacion, float azimuth,
                              Coordenadas& c) {
    const double a = azimuth * 3.14159265 / 180, t = inclinacion * 3.14159265 / 180;
    const double c1x = x - W * std::cos(a), c1y = y + W * std::sin(a);
    const double ox = -H * std::cos(t) * std::sin(a), oy = -H * std::cos(t) * std::cos(a);
    const double zt = z + H * std::sin(t);
    c.redimensionar(4);
    c.ponPunto(0, x, y, z);
    c.ponPunto(1, float(c1x), float(c1y), z);
    c.ponPunto(2, float(c1x + ox), float(c1y + oy), float(zt));
    c.ponPunto(3, float(x + ox), float(y + oy), float(zt));
}

void Sombra::calcularCoordenadas() {
    calcularEsquinas(x, y, z, anchura, altura, inclinacion, azimuth, esquinas);
    std::vector<PuntoEscena> puntos;
    for (const Point3& p : esquinas.damePuntos()) puntos.push_back({p.x, p.y, p.z});
    if (pendienteEscena) {
        damePuertoEscena().anadirPoligono(puntos, codigoUnico, codigo, "La planta", "El espacio", nombre, "NULL",
                                          this);
        pendienteEscena = 0;
    } else {
        damePuertoEscena().actualizarPoligono(puntos, codigoUnico, codigo, "La planta", "El espacio", nombre);
    }
}

bool Sombra::nombreLibre(const std::string& nombreNuevo) {
    bdSombras* lista = dameBdSombras();
    ObjetoBase* otro = lista->buscarPorNombre(nombreNuevo);
    if (otro && otro != lista) {
        dameError()->mostrarNombreEnUso(codigo, nombreNuevo);
        return false;
    }
    return true;
}

bool Sombra::puntoSobreBase(float px, float py) const {
    const double a = azimuth * 3.14159265 / 180;
    const double c1x = x - anchura * std::cos(a), c1y = y + anchura * std::sin(a);
    if (x > c1x) {
        if (px < c1x - 1 || px > x + 1) return false;
    } else {
        if (px < x - 1 || px > c1x + 1) return false;
    }
    const double ax = x - px, ay = y - py, bx = c1x - px, by = c1y - py;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    // A point at an end of the base lies on it.
    if (la == 0 || lb == 0) return true;
    const double s = std::fabs(ax * by - ay * bx) / (la * lb);
    return s < 0.1;
}

void Sombra::aplicarDialogo(const std::string& nombreNuevo, const std::string& tx, const std::string& ty,
                            const std::string& tz, const std::string& tAltura, const std::string& tAnchura,
                            const std::string& tInclinacion, const std::string& tAzimuth,
                            const std::string& tRefl, const std::string& tTran) {
    if (nombreNuevo != nombre && nombreLibre(nombreNuevo) && ponNombre(nombreNuevo)) estadoNombre = clBlack;
    campos().aplicarDialogo(tx, ty, tz, tAltura, tAnchura, tInclinacion, tAzimuth, tRefl, tTran);
    calcularCoordenadas();
}
