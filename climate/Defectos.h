#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "common/Contenedor.h"

// The options of the interactive program and the defaults that new model objects take:
// constructions of new walls, floors and roofs, the default window and its shading
// devices, heights, editor sizes, report sections and the calculations to run. One per
// process; it travels in every project file as the DEFECTOS record.
class Defectos : public Contenedor {
public:
    static Defectos* dameInstancia();   // created on first use, not reset
    static void liberarInstancia();

    Defectos();

    // Every field to its initial value (CostePerfiles empties; MarcarCub is kept).
    void ponerValoresDefecto();

    // "Nombre", the eight construction names and "VTipo".
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    // PEInclinacion, the window sizes and fins, Vangulo, ETAncho, ETAlto, GAlturaEspacios.
    void dameReal(const std::string& propiedad, float& valor) override;
    // The texts written into the record (construction names, "VTipo", "Moneda",
    // "POSITION-LAMAS"): a text holding a double quote, an asterisk, a line end or a
    // control byte would break the record and is refused with a message.
    void ponTexto(const std::string& propiedad, const std::string& valor) override;

    // Fills the object from a reader holding one DEFECTOS record; missing keys keep
    // their field.
    void leer(LeerBDL* lector) override;
    // Writes the DEFECTOS record.
    void escribir(FILE* f) override;

    float PEInclinacion;
    std::string PEConstruccionV, PEConstruccionH, CUConstruccion, TEConstruccion;
    std::string MedianerasConstruccion, ParticionesInterioresConstruccion;
    std::string ForjadosExteriores, ForjadosTerreno;
    float UCubierta, UCExterior, UCTerreno, UForjado, UMedianera;
    int PesoCubierta, PesoCExterior, PesoCTerreno, PesoForjado, PesoMedianera;
    int PosicionCubierta, PosicionCExterior, PosicionCTerreno, PosicionForjado, PosicionMedianera;
    float VX, VY, VAnchura, VAltura, VRetranqueo;
    std::string VTipo;
    float VlongLD, VlongLA, VlongLB, VlongLH;
    float VlongOD, VlongOA, VlongOB, VlongOW;
    float VlongRD, VlongRA, VlongRB, VlongRH;
    float Vangulo;
    std::string POSITION_LAMAS;   // record key POSITION-LAMAS
    float LAMAS_WIDTH, LAMAS_DISTANCE, LAMAS_ANGLE, LAMAS_TRANSMISIVITY, LAMAS_REFLECTIVITY;
    float ETAncho, ETAlto;
    int REPREEJE;
    float azimutEdificio;          // not in the record
    float GAlturaEspacios;
    unsigned char esferasNivelEspacio, esferasNivelCoronacion;   // not in the record
    unsigned char Triangular;
    float Radio, RadioSeleccion;
    unsigned char nombresAutomaticos;                             // not in the record
    std::string Moneda;
    float COPCal, COPRef, CosteEnerCal, CosteEnerRef, CosteInstalCal, CosteInstalRef;
    float FSimultCal, FSimultRef;
    int NPERF;
    std::vector<std::string> CostePerfiles;
    float TamCuad;
    Estado estadoTamCuad = clGreen;
    int Marcar3D;
    int MarcarCub = 0;
    unsigned char cbDatosGeneralesD, cbCarConst, cbInformeDemanda, cbResEdiD;
    unsigned char cbResPorEspD, cbResEsp, cbDesgloseConcept, cbDesgloseCompo;
    unsigned char cbInformePunta, cbTPCal, cbTPRef;
    unsigned char cbEvoCalLoc, cbEvoRefLoc, cbEvoCalBat, cbEvoRefBat;
    unsigned char cbTPCalC, cbTPRefC, cbEvoCalLocC, cbEvoRefLocC, cbEvoCalBatC, cbEvoRefBatC;
    unsigned char cbGraficosAd;
    unsigned char calDemanda, calPunta;

    // True when a text can stand in a record between double quotes or asterisks.
    static bool esTextoDeRegistro(const std::string& texto);
};
