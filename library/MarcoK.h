#pragma once

#include "common/Contenedor.h"

class InformeLibreria;

// A frame record of the opening library: profile width, infiltration coefficient and
// conductance. FRAMEK record; it keeps no state words.
class MarcoK : public Contenedor {
public:
    static constexpr unsigned char codigo = 31;

    explicit MarcoK(const std::string& nombre);
    ~MarcoK() override;

    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    // Three indented lines of the project report.
    void escribirInforme(InformeLibreria& informe);

private:
    float ancho = 0;          // m
    float infiltracion = 0;
    float conductancia = 0;   // W/m2K
};

// The frame records the opening records' report looks up: "ListaMarEstandar" (kind 0)
// and "ListaMarUsuario" (kind 2).
class bdMarcosK : public Contenedor {
public:
    explicit bdMarcosK(const std::string& nombre);
    ~bdMarcosK() override;
};

// The list of the kind, created on first use; null for kinds other than 0 and 2.
bdMarcosK* dameBdMarcosK(unsigned char tipoLista);
