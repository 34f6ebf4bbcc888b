#include "VistaRequerimientos.h"

#include "ResEdificioZenda.h"
#include "common/Directorios.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"

VistaRequerimientos::VistaRequerimientos(const Directorios& directorios, const std::string& proyecto)
    : directorios_(directorios), proyecto_(proyecto) {}

bool VistaRequerimientos::leerLog(ListaTextos& elementos, ListaTextos& requerimientos) {
    estado_ = EstadoRequerimientos::noVerificado;
    std::string texto;
    try {
        texto = leerFicheroTexto(directorios_.dameRutaTMP(proyecto_ + ".log"));
    } catch (const ErrorFichero&) {
        return false;
    }
    // An empty log verified nothing.
    if (texto.empty()) return false;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find('\n', inicio);
        const std::string linea = texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        // The verdict is the last line, with no line end after it.
        if (fin == std::string::npos && linea == "CUMPLE") {
            estado_ = EstadoRequerimientos::cumple;
            return false;
        }
        if (fin == std::string::npos && linea == "NO CUMPLE") {
            estado_ = EstadoRequerimientos::noCumple;
            return true;
        }
        const std::size_t coma = linea.find(',');
        elementos.push_back(linea.substr(0, coma));
        std::string requerimiento;
        if (coma != std::string::npos) {
            std::size_t r = coma + 1;
            while (r < linea.size() && (linea[r] == ' ' || linea[r] == '\t')) ++r;
            requerimiento = linea.substr(r);
            estado_ = EstadoRequerimientos::noCumple;
        }
        requerimientos.push_back(requerimiento);
        if (coma == std::string::npos || fin == std::string::npos) return true;
        inicio = fin + 1;
    }
    return true;
}

void VistaRequerimientos::actualizarFormulario() {
    ListaTextos elementos, requerimientos;
    visible_ = leerLog(elementos, requerimientos);
    lineas_.clear();
    if (visible_) lineas_ = agruparMensajes(elementos, requerimientos);
}
