#include "UnionResEspacio.h"

#include "MaxMin.h"
#include "ResEdificio.h"
#include "ResEspacio.h"
#include "common/LeerBDL.h"
#include "common/Util.h"

void UnionResEspacio::ponMiembros(const std::vector<std::string>& nombres,
                                  const std::vector<ResEspacio*>& miembros) {
    nombresMiembros_ = nombres;
    miembros_ = miembros;
}

void UnionResEspacio::anadirMiembro(ResEspacio* miembro) {
    miembros_.push_back(miembro);
    nombresMiembros_.push_back(miembro->dameNombre());
}

void UnionResEspacio::sumarSuperficies() {
    superficie_ = 0;
    numComponentesUnion_ = 0;
    for (const ResEspacio* m : miembros_) {
        superficie_ += m->dameSuperficie();
        numComponentesUnion_ += m->dameNumComponentes();
    }
}

void UnionResEspacio::reconstruirMiembros(ResEdificio& resultados) {
    miembros_.clear();
    ListaTextos plantas;
    resultados.listarNombres(plantas);
    // One member per name, the first floor's space of that name, as the dialog adds it:
    // a name on two floors gave two members, so the members no longer matched the names
    // and the group summed a space it never held.
    auto buscar = [&](const std::string& buscado) -> ResEspacio* {
        for (const std::string& nombrePlanta : plantas) {
            auto* planta = dynamic_cast<Contenedor*>(resultados.buscarPorNombre(nombrePlanta));
            if (!planta) continue;
            for (int k = 0; k < planta->dameNumeroHijos(); ++k) {
                auto* espacio = dynamic_cast<ResEspacio*>(planta->dameHijo(k));
                if (espacio && espacio->dameNombre() == buscado) return espacio;
            }
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < nombresMiembros_.size();) {
        if (ResEspacio* espacio = buscar(nombresMiembros_[i])) {
            miembros_.push_back(espacio);
            ++i;
        } else {
            nombresMiembros_.erase(nombresMiembros_.begin() + static_cast<long>(i));
        }
    }
    sumarSuperficies();
    picos_ = PicosCarga{};
}

void UnionResEspacio::escribirBDL(std::FILE* f) const {
    if (nombresMiembros_.empty()) return;
    std::fprintf(f, "\"%s\" = SPC-UNION \n", nombre_.c_str());
    std::fprintf(f, "    UNION-TYPE = %d\n", tipoUnion_);
    std::fprintf(f, "    MEMBER-SPACES = (");
    for (std::size_t i = 0; i < nombresMiembros_.size(); ++i) {
        std::string nombre = nombresMiembros_[i];
        Util::ponerComillas(nombre);
        std::fprintf(f, i + 1 < nombresMiembros_.size() ? "%s,\n" : "%s)\n", nombre.c_str());
    }
    std::fprintf(f, "  ..\n");
}

void UnionResEspacio::leerBDL(const LeerBDL& lector) {
    lector.leerEntero("UNION-TYPE", tipoUnion_);
    std::vector<std::string> nombres;
    if (lector.leerListaTextos("MEMBER-SPACES", nombres) < 0) return;
    for (std::string& n : nombres) nombresMiembros_.push_back(Util::quitarComillas(n));
}

bool UnionResEspacio::sumarDia(Temperatura t, int registro, RegistroDia& suma) const {
    suma.valores.fill(0.0f);
    int leidos = 0;
    RegistroDia dia;
    for (const ResEspacio* m : miembros_) {
        const FicheroCargas* fichero = m->dameFichero(t);
        if (!fichero || !fichero->leerRegistro(m->dameIndiceEspacio(), registro, dia)) continue;
        ++leidos;
        for (std::size_t i = 0; i < suma.valores.size(); ++i) suma.valores[i] += dia.valores[i];
    }
    // The group's system is off at an hour only when every member's is.
    for (int h = 0; h < 24; ++h) {
        float& fuera = suma(RegistroDia::serieFueraDeServicio, h);
        fuera = leidos > 0 && fuera >= static_cast<float>(leidos) ? 1.0f : 0.0f;
    }
    return leidos > 0;
}

void UnionResEspacio::calcularPuntasDiasTipo() {
    const Temperatura t = Temperatura::variable;
    auto leerDia = [this, t](int registro, RegistroDia& dia) { return sumarDia(t, registro, dia); };
    auto pico = [this, t](Estacion e, Criterio c) { return &picos_[indicePico(t, e, c)]; };
    buscarPuntas(leerDia, Estacion::calefaccion,
                 {{cargaLocal, pico(Estacion::calefaccion, Criterio::local), 1e6f, 1e6f, 1e5f},
                  {cargaBateriaCalefaccion, pico(Estacion::calefaccion, Criterio::bateria), 1e6f,
                   1e6f, 1e5f}});
    buscarPuntas(leerDia, Estacion::refrigeracion,
                 {{cargaLocal, pico(Estacion::refrigeracion, Criterio::local), -1e5f, -1e5f, -1e5f},
                  {cargaBateriaTotal, pico(Estacion::refrigeracion, Criterio::bateria), -1e5f,
                   -1e5f, -1e5f}});
}

void UnionResEspacio::calcularPuntasAnuales(MaxMin& maxMin) {
    const Temperatura t = Temperatura::constante;
    auto leerDia = [this, t](int registro, RegistroDia& dia) { return sumarDia(t, registro, dia); };
    auto pico = [this, t](Estacion e, Criterio c) { return &picos_[indicePico(t, e, c)]; };
    // The coil kinds are searched by a space's coil criteria: left out, the group's coil
    // tables stayed empty.
    buscarPuntas(leerDia, Estacion::calefaccion,
                 {{cargaBateriaTotal, pico(Estacion::calefaccion, Criterio::local), 1e6f, 1e6f, 1e5f},
                  {cargaBateriaCalefaccion, pico(Estacion::calefaccion, Criterio::bateria), 1e6f, 1e6f, 1e5f}});
    buscarPuntas(leerDia, Estacion::refrigeracion,
                 {{cargaBateriaTotal, pico(Estacion::refrigeracion, Criterio::local), -1e6f, -1e6f, -1e5f},
                  {cargaBateriaTotal, pico(Estacion::refrigeracion, Criterio::bateria), -1e6f, -1e6f, -1e5f}});
    maxMin.reiniciarHorarios();
}

void UnionResEspacio::calcularPuntas(MaxMin& maxMin) {
    if (tipoUnion_ != 1) return;
    calcularPuntasDiasTipo();
    calcularPuntasAnuales(maxMin);
}

CargasDia UnionResEspacio::mostrarCargasHorariasTVar(int mesRef, int mesCal, Criterio criterioRef,
                                                     Criterio criterioCal) {
    return mostrarCargasHorarias(Temperatura::variable, mesRef, mesCal, criterioRef, criterioCal, false);
}

CargasDia UnionResEspacio::mostrarCargasHorariasTCte(int mesRef, int mesCal, Criterio criterioRef,
                                                     Criterio criterioCal) {
    return mostrarCargasHorarias(Temperatura::constante, mesRef, mesCal, criterioRef, criterioCal, false);
}

CargasDia UnionResEspacio::mostrarCargasHorariasEdificio(int mesRef, int mesCal) {
    return mostrarCargasHorarias(Temperatura::variable, mesRef, mesCal, Criterio::local,
                                 Criterio::local, true);
}

CargasDia UnionResEspacio::mostrarCargasHorarias(Temperatura t, int mesRef, int mesCal,
                                                 Criterio criterioRef, Criterio criterioCal,
                                                 bool soloPrimerCriterio) {
    CargasDia dia;
    RegistroDia cal, ref;
    if (tipoUnion_ == 1) {
        auto diaDe = [this, t](Estacion e, int mes) {
            return mes >= 0 && mes < 12 ? damePico(t, e, Criterio::local).diaPuntaMes[mes] : -1;
        };
        const int diaCal = diaDe(Estacion::calefaccion, mesCal);
        const int diaRef = diaDe(Estacion::refrigeracion, mesRef);
        for (const ResEspacio* m : miembros_) {
            const FicheroCargas* fichero = m->dameFichero(t);
            if (!fichero) continue;
            if (diaCal >= 0 && fichero->leerRegistro(m->dameIndiceEspacio(), diaCal, cal))
                anadirContribucion(cal, dia.calefaccion);
            if (diaRef >= 0 && fichero->leerRegistro(m->dameIndiceEspacio(), diaRef, ref))
                anadirContribucion(ref, dia.refrigeracion);
        }
        return dia;
    }
    const Criterio criterios[2] = {Criterio::local, Criterio::bateria};
    const Estacion estaciones[2] = {Estacion::calefaccion, Estacion::refrigeracion};
    for (Criterio c : criterios)
        for (Estacion e : estaciones) picos_[indicePico(t, e, c)].cargasPunta = TablaPunta{};
    for (const ResEspacio* m : miembros_) {
        if (m->leerDiaPunta(t, Estacion::calefaccion, criterioCal, mesCal, cal))
            anadirContribucion(cal, dia.calefaccion);
        if (m->leerDiaPunta(t, Estacion::refrigeracion, criterioRef, mesRef, ref))
            anadirContribucion(ref, dia.refrigeracion);
        if (t == Temperatura::variable)
            for (Estacion e : estaciones)
                picos_[indicePico(t, e, Criterio::local)].mesPuntaAnual =
                    m->damePico(t, e, Criterio::local).mesPuntaAnual;
        for (Criterio c : criterios) {
            if (soloPrimerCriterio && c == Criterio::bateria) continue;
            for (Estacion e : estaciones) {
                TablaPunta& suma = picos_[indicePico(t, e, c)].cargasPunta;
                const TablaPunta& propia = m->damePico(t, e, c).cargasPunta;
                for (std::size_t fila = 0; fila < suma.size(); ++fila)
                    for (int col = 0; col < 3; ++col) suma[fila][col] += propia[fila][col];
            }
        }
    }
    return dia;
}

float UnionResEspacio::mediaPonderada(float (*valor)(const ResEspacio&, int, int), int a,
                                      int b) const {
    if (superficie_ == 0) return 0;
    float suma = 0;
    for (const ResEspacio* m : miembros_) suma += m->dameSuperficie() * valor(*m, a, b);
    return suma / superficie_;
}

float UnionResEspacio::dameValorConcepto(int fila, int columna) const {
    return mediaPonderada(
        [](const ResEspacio& m, int f, int c) { return m.dameBalance().conceptos[f].valores[c]; },
        fila, columna);
}

const std::string& UnionResEspacio::dameNombreConcepto(int fila) const {
    static const std::string vacio;
    return miembros_.empty() ? vacio : miembros_.front()->dameBalance().conceptos[fila].nombre;
}

float UnionResEspacio::dameDemandaMensualCal(int mes) const {
    return mediaPonderada([](const ResEspacio& m, int i, int) { return m.dameDemandaMensualCal()[i]; },
                          mes, 0);
}

float UnionResEspacio::dameDemandaMensualRef(int mes) const {
    return mediaPonderada([](const ResEspacio& m, int i, int) { return m.dameDemandaMensualRef()[i]; },
                          mes, 0);
}

std::vector<FilaBalance> UnionResEspacio::listarComponentes() const {
    std::vector<FilaBalance> filas;
    for (const ResEspacio* m : miembros_)
        filas.insert(filas.end(), m->dameBalance().componentes.begin(), m->dameBalance().componentes.end());
    return filas;
}
