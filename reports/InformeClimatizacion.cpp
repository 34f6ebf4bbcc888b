#include "InformeClimatizacion.h"

#include "DocumentoPDFZenda.h"
#include "common/Contenedor.h"

#include <functional>
#include <vector>

namespace {

bool tieneElementos(const Contenedor* lista) { return lista && lista->dameNumeroHijos() > 0; }

void paraCada(Contenedor* lista, const std::function<void(ObjetoBase&)>& hacer) {
    if (!lista)
        return;
    for (int i = 0; i < lista->dameNumeroHijos(); ++i)
        if (ObjetoBase* e = lista->dameHijo(i))
            hacer(*e);
}

// A list's section: its heading when the list has elements, then the block of every
// element in use.
void seccionEnUso(DocumentoPDFZenda& doc, Contenedor* lista, const char* titulo) {
    if (!tieneElementos(lista))
        return;
    doc.escribirTitulo(titulo, 0);
    paraCada(lista, [&](ObjetoBase& e) {
        if (e.estaEnUso())
            e.escribirPDFZenda(doc);
    });
}

}  // namespace

void InformeClimatizacion::escribirSistemas(DocumentoPDFZenda& doc) {
    Contenedor* sistemas = listas_ ? listas_->dameSistemas() : nullptr;
    if (!tieneElementos(sistemas))
        return;
    doc.escribirTitulo("Sistemas", 0);
    paraCada(sistemas, [&](ObjetoBase& s) { s.escribirPDFZenda(doc); });
}

void InformeClimatizacion::escribirEquipamiento(DocumentoPDFZenda& doc) {
    if (!listas_)
        return;
    seccionEnUso(doc, listas_->dameEquipos(), "Equipos");
    seccionEnUso(doc, listas_->dameUnidadesTerminales(), "Unidades terminales");
    // Factors write only what was changed from the library: no heading without a change.
    Contenedor* factores = listas_->dameFactoresCorreccion();
    int modificados = 0;
    paraCada(factores, [&](ObjetoBase& f) {
        unsigned char m = 0;
        f.dameBooleano("Modificado", m);
        modificados += m ? 1 : 0;
    });
    if (modificados > 0)
        seccionEnUso(doc, factores, "Factores de correcci\xF3n");
}

void InformeClimatizacion::escribirJustificacion(DocumentoPDFZenda& doc) {
    doc.escribirTitulo("Justificaci\xF3n", 0);
    if (!listas_)
        return;
    escribirResumenEquipos(doc);
    escribirContribucionSolar(doc);
}

void InformeClimatizacion::escribirResumenEquipos(DocumentoPDFZenda& doc) {
    std::vector<ObjetoBase*> constantes;
    paraCada(listas_->dameEquipos(), [&](ObjetoBase& e) {
        if (e.estaEnUso() && e.dameTipo() == codigoRendimientoConstante)
            constantes.push_back(&e);
    });
    if (constantes.empty())
        return;
    doc.escribirTitulo("Equipos rendimiento constante", 1);
    doc.escribirNotaSistemasRendimientoConstante();
    for (ObjetoBase* e : constantes)
        e->escribirPDFZendaResumen(doc);
    doc.escribirNotaJustificarRendimientos();
}

void InformeClimatizacion::escribirContribucionSolar(DocumentoPDFZenda& doc) {
    Contenedor* sistemas = listas_->dameSistemas();
    if (!tieneElementos(sistemas))
        return;
    doc.escribirTitulo("Contribuci\xF3n solar", 1);
    doc.trazarSeparador();
    doc.escribirFilaTabla({"Nombre", "Contribuci\xF3n Solar Minima", "Contribuci\xF3n Solar Minima HE-4"},
                          {"0.3", "0.35", "0.35"}, {"Black", "Black", "Black"});
    // Only the hot-water systems write rows.
    paraCada(sistemas, [&](ObjetoBase& s) { s.escribirPDFZendaACS(doc); });
}
