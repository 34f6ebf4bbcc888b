/*
 * Turns a week-schedule record into seven day-schedule names and offers them, with a type text,
 * through property calls that go by name. A property name it does not know is ignored, so a get
 * leaves the caller's value as it was.
 */
#include "HorarioSemanal.h"

#include <vector>

#include "common/ErrorLectura.h"
#include "common/LeerBDL.h"
#include "common/Util.h"

HorarioSemanal::HorarioSemanal(const std::string& nombre)
    : ObjetoBase(nombre), tipo_("FRACCI\xD3N") {
    tipo = codigo;
}

void HorarioSemanal::leer(LeerBDL* lector) {
    if (!lector) return;
    diarios_.clear();
    leerTexto(lector, "TYPE", tipoLeido_, estadoTipoLeido_);
    std::vector<std::string> nombres;
    const int n = lector->leerListaTextos("DAY-SCHEDULES", nombres);
    // A negative count leaves the day list empty, since it was cleared above, and its state
    // unchanged.
    if (n < 0) return;
    if (n == 0) throw ErrorLectura("DAY-SCHEDULES no nombra ning\xFAn horario diario");
    // The list grows to at least ten entries so that indexes up to 6 exist; names A, B then become
    // A followed by six times B.
    nombres.resize(10 > n ? 10 : n);
    for (int i = n; i < 7; ++i) nombres[i] = nombres[n - 1];
    for (int i = 0; i < 7; ++i) diarios_.push_back(Util::quitarComillas(nombres[i]));
    estadoDiarios_ = clBlue;
}

void HorarioSemanal::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Tipo") valor = tipo_;
}

void HorarioSemanal::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "Tipo") ponTextoEstado(tipo_, estadoTipo_, valor, "FRACCION");
}

void HorarioSemanal::dameLista(const std::string& propiedad, ListaTextos& lista) {
    if (propiedad != "Diarios") return;
    lista.clear();
    for (const auto& d : diarios_) lista.push_back(d);
}

void HorarioSemanal::ponLista(const std::string& propiedad, const ListaTextos& lista) {
    if (propiedad == "Diarios") diarios_ = lista;
}
