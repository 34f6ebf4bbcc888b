#include "Proyecto.h"

#include "climate/Defectos.h"
#include "climate/Descripcion.h"
#include "common/Version.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"
#include "model/PuentesTermicos.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPlanos.h"
#include "model/bdPoliLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "results/UnionResEspacio.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdHorariosAnuales.h"
#include "usage/bdHorariosDiarios.h"
#include "usage/bdHorariosSemanales.h"

#include <algorithm>
#include <filesystem>

Proyecto::Proyecto(std::string tituloAplicacion)
    : tituloAplicacion_(std::move(tituloAplicacion)),
      descripcion_(std::make_unique<Descripcion>("Defecto")),
      libreria_(std::make_unique<GestorBD>("Programa", 3)),
      puentes_(std::make_unique<PuentesTermicos>("Puentes")) {
    nombres_.ponerNombreProyecto(ficheroProyecto_, tituloAplicacion_);
}

Proyecto::~Proyecto() = default;

void Proyecto::ponFichero(const std::string& ruta) {
    ficheroProyecto_ = ruta;
    nombres_.ponerNombreProyecto(ruta, tituloAplicacion_);
    dameBdPlanos()->ponCarpetaProyecto(carpetaDeProyecto(ruta));
}

std::string carpetaDeProyecto(const std::string& fichero) {
    const std::filesystem::path p(fichero);
    if (!p.has_parent_path()) return {};
    return std::filesystem::absolute(p.parent_path()).lexically_normal().string();
}

void Proyecto::nuevaDescripcion() { descripcion_ = std::make_unique<Descripcion>("Defecto"); }

void Proyecto::cerrar() {
    if (Edificio* e = Edificio::dameInstanciaExistente()) e->vaciar();
    libreria_->vaciar();
    nuevaDescripcion();
    dameBdLineas()->liberar();
    liberarBdPoliLineas();
    liberarBdBuildingShades(dameBdBuildingShades());
    dameBdSombras()->liberar();
    dameBdPoligonos()->liberar();
    dameBdPoligonosDeTipo(3)->liberar();
    dameBdPlanos()->eliminarPlanos();
    Defectos::dameInstancia()->ponerValoresDefecto();
    // The same object for the project's life: the main window's view stays bound to it.
    puentes_->reiniciar();
    grupos_.clear();
    if (dameVersion().dameCodigoVersion() == 1) {
        bdHorariosAnuales::dameInstancia(3)->vaciar();
        bdHorariosSemanales::dameInstancia(3)->vaciar();
        bdHorariosDiarios::dameInstancia(3)->vaciar();
        bdCondicionOperacion::dameInstancia(3)->vaciar();
    }
}

UnionResEspacio& Proyecto::anadirGrupoEspacios(const std::string& nombre) {
    grupos_.push_back(std::make_unique<UnionResEspacio>());
    grupos_.back()->ponNombre(nombre);
    return *grupos_.back();
}

UnionResEspacio& Proyecto::adoptarGrupoEspacios(std::unique_ptr<UnionResEspacio> grupo) {
    grupos_.push_back(std::move(grupo));
    return *grupos_.back();
}

bool Proyecto::eliminarGrupoEspacios(const UnionResEspacio* grupo) {
    const auto p = std::find_if(grupos_.begin(), grupos_.end(), [&](const auto& g) { return g.get() == grupo; });
    if (p == grupos_.end()) return false;
    grupos_.erase(p);
    return true;
}

void Proyecto::marcarUtilizados() {
    libreria_->reiniciarUtilizados();
    Edificio::dameInstancia("Edificio")->marcarUtilizados();
}
