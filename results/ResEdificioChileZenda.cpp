#include "ResEdificioChileZenda.h"

#include "CaleRefri.h"
#include "ResEdificio.h"

ResEdificioChileZenda::ResEdificioChileZenda(const std::string& nombre) : Contenedor(nombre) {}

void ResEdificioChileZenda::ponSistemas(const CaleRefri* sistemas, ObjetoBase* edificioModelo) {
    sistemas_ = sistemas;
    edificioModelo_ = edificioModelo;
}

void ResEdificioChileZenda::leerBloque(std::FILE* f, BloqueChile& b) {
    leerBloqueEdificio(f, b.edificio);
    if (b.edificio.numEspacios == 0) return;
    leerMensualesEspacios(f, b.edificio.numEspacios, b.mensualCal, b.mensualRef);
}

void ResEdificioChileZenda::leerResultadosObjeto(std::FILE* f) {
    leerBloque(f, objeto_);
    sistemasCal_.clear();
    sistemasRef_.clear();
    rendimientoCal_.clear();
    poderCalorifico_.clear();
    rendimientoRef_.clear();
    for (int i = 0; i < objeto_.edificio.numEspacios; ++i) {
        std::string cal, ref;
        ObjetoBase* espacio = edificioModelo_
                                  ? edificioModelo_->buscarPorNombre(objeto_.edificio.filas[std::size_t(i)].nombre)
                                  : nullptr;
        if (espacio) {
            espacio->dameTexto("Calefacci\xF3n", cal);
            espacio->dameTexto("Refrigeraci\xF3n", ref);
        }
        sistemasCal_.push_back(cal);
        sistemasRef_.push_back(ref);
        auto valor = [this](const char* clave, const std::string& sistema) {
            return sistemas_ ? sistemas_->dameRealDeSistema(clave, sistema) : 1.0f;
        };
        rendimientoCal_.push_back(valor("RendimientoC", cal));
        poderCalorifico_.push_back(valor("Poder calor\xED" "fico", cal));
        rendimientoRef_.push_back(valor("RendimientoR", ref));
    }
}

void ResEdificioChileZenda::leerResultadosPeor(std::FILE* f) { leerBloque(f, peor_); }

void ResEdificioChileZenda::leerResultadosMejor(std::FILE* f) {
    leerBloque(f, mejor_);
    if (mejor_.edificio.numEspacios == 0) return;
    const BloqueChile* bloques[3] = {&objeto_, &peor_, &mejor_};
    for (int b = 0; b < 3; ++b) {
        totales_[2 * b] = bloques[b]->edificio.dameSumaCal();
        totales_[2 * b + 1] = bloques[b]->edificio.dameSumaRef();
    }
}

void ResEdificioChileZenda::dameReal(const std::string& p, float& v) {
    if (p == "nZonas")
        v = static_cast<float>(objeto_.edificio.numEspacios);
    else if (p == "CalTotal")
        v = objeto_.edificio.anualCal;
    else if (p == "RefTotal")
        v = objeto_.edificio.anualRef;
}

void ResEdificioChileZenda::dameEntero(const std::string& p, int& v) {
    if (p == "nZonas") v = objeto_.edificio.numEspacios;
}

void ResEdificioChileZenda::sumar(const BloqueChile& bloque, Modo modo, float& cal, float& ref) const {
    const float area = objeto_.edificio.dameAreaTotal();
    double sumaCal = 0, sumaRef = 0;
    for (int i = 0; i < bloque.edificio.numEspacios; ++i) {
        const FilaEspacio& fila = bloque.edificio.filas[std::size_t(i)];
        // Rows beyond the object's have no system: efficiency 1.0.
        const bool conSistema = i < static_cast<int>(rendimientoCal_.size());
        float divisorCal = 1.0f, divisorRef = 1.0f;
        if (modo != Modo::demanda && conSistema) {
            divisorCal = rendimientoCal_[std::size_t(i)];
            divisorRef = rendimientoRef_[std::size_t(i)];
            if (modo == Modo::combustible) divisorCal *= poderCalorifico_[std::size_t(i)];
        }
        sumaCal += fila.calefaccion * fila.area / divisorCal;
        sumaRef += fila.refrigeracion * fila.area / divisorRef;
    }
    cal = area != 0 ? static_cast<float>(sumaCal / area) : 0.0f;
    ref = area != 0 ? static_cast<float>(sumaRef / area) : 0.0f;
}

ResEdificioChileZenda::Valores ResEdificioChileZenda::calcular(Modo modo) const {
    Valores v;
    sumar(peor_, modo, v.peorCal, v.peorRef);
    sumar(objeto_, modo, v.objetoCal, v.objetoRef);
    sumar(mejor_, modo, v.mejorCal, v.mejorRef);
    return v;
}

bool ResEdificioChileZenda::verificarCumplimiento(ListaTextos& lista) {
    for (float t : totales_) lista.push_back(formatoFijo(t, 2));
    return false;
}

void ResEdificioChileZenda::rellenarListasChile(std::vector<ListaTextos>& listas) {
    listas.assign(7, {});
    for (int m = 0; m < 12; ++m) listas[0].push_back(nombreMes(m));
    listas[0].push_back("Total");
    const std::array<float, 12>* series[6] = {&objeto_.edificio.mensualCal, &peor_.edificio.mensualCal,
                                              &objeto_.edificio.mensualRef, &peor_.edificio.mensualRef,
                                              &mejor_.edificio.mensualCal,  &mejor_.edificio.mensualRef};
    for (int s = 0; s < 6; ++s) listarMensuales(*series[s], listas[s + 1], 2);
}

void ResEdificioChileZenda::rellenarTablaInforme(std::vector<ListaTextos>& c) {
    c.resize(7);
    const auto& filas = objeto_.edificio.filas;
    const auto& mejores = mejor_.edificio.filas;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const bool total = i + 1 == filas.size();
        const FilaEspacio* m = i < mejores.size() ? &mejores[i] : nullptr;
        c[0].push_back(total ? "Total" : filas[i].nombre);
        c[1].push_back(formatoFijo(filas[i].area, 2));
        if (!total) c[2].push_back(std::to_string(filas[i].multiplicador));
        c[3].push_back(formatoFijo(filas[i].calefaccion, 2));
        c[4].push_back(m ? formatoFijo(m->calefaccion, 2) : std::string());
        c[5].push_back(formatoFijo(filas[i].refrigeracion, 2));
        c[6].push_back(m ? formatoFijo(m->refrigeracion, 2) : std::string());
    }
}

int ResEdificioChileZenda::obtenerTablaPlantas(std::vector<ListaTextos>& listas) {
    static const char* const claves[6] = {"Calefacci\xF3n O", "Refrigeraci\xF3n O", "Calefacci\xF3n P",
                                          "Refrigeraci\xF3n P", "Calefacci\xF3n M", "Refrigeraci\xF3n M"};
    listas.assign(7, {});
    for (int i = 0; i < dameNumeroHijos(); ++i) {
        ObjetoBase* planta = dameHijo(i);
        listas[0].push_back(planta->dameNombre());
        for (int k = 0; k < 6; ++k) {
            std::string texto;
            planta->dameTexto(claves[k], texto);
            listas[k + 1].push_back(texto);
        }
    }
    return dameNumeroHijos();
}
