#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "BloquesResultados.h"
#include "PuntasCarga.h"

class LeerBDL;
class MaxMin;
class ResEdificio;
class ResEspacio;

// A group of spaces ("agrupación") seen as one space: its area, its demand and balance
// as area-weighted means of its members, and its peak loads, either the sum of the
// members' own peaks (method 0, "Suma de los máximos") or the peaks of the members' loads
// summed hour by hour (method 1, "Máximo de la suma"). The members belong to the results;
// the group keeps their names to find them again after a new calculation. Peak tables
// hold W.
class UnionResEspacio {
public:
    UnionResEspacio() = default;

    void ponNombre(const std::string& nombre) { nombre_ = nombre; }
    const std::string& dameNombre() const { return nombre_; }
    void ponTipoUnion(int tipo) { tipoUnion_ = tipo; }
    int dameTipoUnion() const { return tipoUnion_; }
    // Replaces names and members (the dialog's list, in order).
    void ponMiembros(const std::vector<std::string>& nombres, const std::vector<ResEspacio*>& miembros);
    // Appends one member (the building's group of all spaces).
    void anadirMiembro(ResEspacio* miembro);
    const std::vector<ResEspacio*>& dameMiembros() const { return miembros_; }
    const std::vector<std::string>& dameNombresMiembros() const { return nombresMiembros_; }

    // Area and component rows of the members, summed afresh.
    void sumarSuperficies();
    float dameSuperficie() const { return superficie_; }
    int dameNumComponentes() const { return numComponentesUnion_; }

    // Finds the members again by name in new results: for each name the space result of
    // that exact name on the first floor holding one; a name that finds none is dropped.
    // The areas are summed again and the peaks of the old results are forgotten.
    void reconstruirMiembros(ResEdificio& resultados);

    // The SPC-UNION record; a group without member names writes nothing.
    void escribirBDL(std::FILE* f) const;
    // UNION-TYPE and MEMBER-SPACES of a reader over the group's record.
    void leerBDL(const LeerBDL& lector);

    // Method 1: the variable-temperature peaks of the members' design days summed.
    void calcularPuntasDiasTipo();
    // Method 1: the constant-temperature peaks of the summed total coil load (local kinds
    // of the constant temperature) and of the summed coil loads by a space's coil
    // criteria (coil kinds); then the hourly chart ranges start again at 0..100.
    void calcularPuntasAnuales(MaxMin& maxMin);
    // Both searches for method 1, once the members have their hourly files; nothing for
    // method 0, whose peaks are the members' own.
    void calcularPuntas(MaxMin& maxMin);

    // The peak pages for a month of cooling and of heating: method 1 sums the members'
    // records of the group's peak days, method 0 the members' own peak days (by the
    // page's criteria) and makes the page's tables the sums of the members' tables.
    CargasDia mostrarCargasHorariasTVar(int mesRef, int mesCal, Criterio criterioRef,
                                        Criterio criterioCal);
    CargasDia mostrarCargasHorariasTCte(int mesRef, int mesCal, Criterio criterioRef,
                                        Criterio criterioCal);
    // The building form's page for the group of all spaces: the variable-temperature
    // days, first-criterion tables only.
    CargasDia mostrarCargasHorariasEdificio(int mesRef, int mesCal);

    // Demand page: area-weighted means of the members (0 for a group without area).
    float dameValorConcepto(int fila, int columna) const;
    const std::string& dameNombreConcepto(int fila) const;
    float dameDemandaMensualCal(int mes) const;
    float dameDemandaMensualRef(int mes) const;
    // Every component row of every member, member after member.
    std::vector<FilaBalance> listarComponentes() const;

    const PicosCarga& damePicos() const { return picos_; }
    const PicoCarga& damePico(Temperatura t, Estacion e, Criterio c) const {
        return picos_[indicePico(t, e, c)];
    }

private:
    CargasDia mostrarCargasHorarias(Temperatura t, int mesRef, int mesCal, Criterio criterioRef,
                                    Criterio criterioCal, bool soloPrimerCriterio);
    bool sumarDia(Temperatura t, int registro, RegistroDia& suma) const;
    float mediaPonderada(float (*valor)(const ResEspacio&, int, int), int a, int b) const;

    std::string nombre_;
    int tipoUnion_ = 0;
    std::vector<ResEspacio*> miembros_;          // not owned
    std::vector<std::string> nombresMiembros_;
    float superficie_ = 0;                       // m²
    int numComponentesUnion_ = 0;
    PicosCarga picos_;                           // peak days start at -1
};
