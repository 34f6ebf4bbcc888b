#pragma once

#include <string>
#include <vector>

class Espacio;
class bdSistemaBase;

// The pass before an energy-rating calculation: each project system marks the spaces it
// heats or cools and adds its ventilation airflow (m³/h) to them. A zone name is looked
// for on every floor of the building; only spaces answer it (never the floor itself, a
// wall or a window), and a name that matches nothing is skipped.
class MarcadoZonas {
public:
    // Walks the systems of the list in order.
    static void marcar(bdSistemaBase& sistemas);
    // The spaces of that name, one per floor that has one, in floor order.
    static std::vector<Espacio*> buscarEspacios(const std::string& zona);
    // Adds the airflow (warning when the space already has a positive one), then the marks.
    static void marcar(Espacio& espacio, bool calefaccion, bool refrigeracion, float caudal);
};
