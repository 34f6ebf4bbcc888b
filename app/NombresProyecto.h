#pragma once

#include <string>

// The names that follow the open project: its name (the project file's name without
// folder and extension), the four kept result names and the window title.
class NombresProyecto {
public:
    // Derives every name from a project file path; the title is the application title,
    // " - " and the name, or the application title alone for an empty name.
    void ponerNombreProyecto(const std::string& ruta, const std::string& tituloAplicacion);

    const std::string& dameNombreProyecto() const { return nombreProyecto_; }
    const std::string& dameNombreObjeto() const { return nombreObjeto_; }
    const std::string& dameNombreReferencia() const { return nombreReferencia_; }
    const std::string& dameNombrePeor() const { return nombrePeor_; }
    const std::string& dameNombreMejor() const { return nombreMejor_; }
    const std::string& dameTitulo() const { return titulo_; }

private:
    std::string nombreProyecto_, nombreObjeto_, nombreReferencia_, nombrePeor_, nombreMejor_;
    std::string titulo_;
};
