#pragma once

// The bundled example read into a process context of its own with the building scene
// bound to the model before reading, so every drawable element draws itself.

#include "EntornoEscena.h"

#include "app/LectorProyecto.h"
#include "app/Plano.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "common/FicheroLog.h"
#include "common/prueba/CarpetaPruebas.h"
#include "library/RegistroLibreria.h"
#include "model/Edificio.h"
#include "model/RegistroModelo.h"
#include "model/bdSombras.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "results/Resultados.h"
#include "usage/RegistroClasesUso.h"

#include <vtkImageData.h>
#include <vtkPNGWriter.h>
#include <vtkWindowToImageFilter.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace prueba {

namespace fs = std::filesystem;

class LecturaEjemplo {
public:
    explicit LecturaEjemplo(PuertoEscena& escena) {
        base_ = std::string(ZENDA_TEST_TMP) + "/arbol";
        fs::remove_all(base_);
        for (const char* c : {"Datos", "Resultados", "Temporal", "Meteo", "Programas"})
            fs::create_directories(base_ + "/" + c);
        std::ofstream(base_ + "/config.ini", std::ios::binary)
            << "MET = Meteo/\nTMP = Temporal/\nRES = Resultados/\nLIB = \"" << ZENDA_DATOS
            << "/Librerias/\"\nEXE = Programas/\nDAT = Datos/\nDOC = Datos/\n";
        ponCarpetaPruebas(base_, false);
        registrarClasesModelo();
        registrarLibreriaConstruccion();
        registrarClasesUso();
        registrarClasesProyecto();
        registrarClasesResultados();
        dameFicheroLog()->inicializar();
        ponPuertoEscena(&escena);
        proyecto = std::make_unique<Proyecto>();
    }
    ~LecturaEjemplo() {
        proyecto.reset();
        ponPuertoEscena(nullptr);
    }

    // Reads the example, with `anadido` (more records) at its end; the messages it gave,
    // when it failed.
    bool leer(std::string& mensajes, const std::string& anadido = "") {
        const std::string copia = base_ + "/Datos/Ejemplo.CTE";
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        std::ofstream(copia, std::ios::binary | std::ios::app) << anadido;
        LectorProyecto lector(*proyecto, *dameDirectorios());
        const bool bien = lector.leerProyecto(copia);
        for (const auto& m : guion.dameMensajes()) mensajes += m.titulo + ": " + m.texto + "\n";
        return bien;
    }

    // Model objects that own a scene node: those of the building and the shade list
    // holding a unique number.
    static int contarElementos(ObjetoBase* o) {
        if (!o) return 0;
        int n = o->dameActor() != 0 ? 1 : 0;
        for (int i = 0; i < o->dameNumeroHijos(); ++i) n += contarElementos(o->dameHijo(i));
        return n;
    }
    int elementosDelModelo() const {
        return contarElementos(Edificio::dameInstanciaExistente()) + contarElementos(dameBdSombras());
    }

private:
    PuertoUIGuion guion;
    ContextoProceso contexto_;
    PuertoUIInstalado instalado_{guion};
    std::string base_;

public:
    std::unique_ptr<Proyecto> proyecto;
};

// The render window's picture, saved as a PNG in the test's scratch folder.
inline vtkSmartPointer<vtkImageData> capturar(vtkRenderWindow* ventana, const std::string& nombre) {
    ventana->Render();
    vtkNew<vtkWindowToImageFilter> captura;
    captura->SetInput(ventana);
    captura->ReadFrontBufferOff();
    captura->Update();
    vtkNew<vtkPNGWriter> png;
    png->SetFileName((std::string(ZENDA_TEST_TMP) + "/" + nombre).c_str());
    png->SetInputConnection(captura->GetOutputPort());
    png->Write();
    vtkSmartPointer<vtkImageData> imagen = captura->GetOutput();
    return imagen;
}

// Pixels of the picture whose colour passes the test.
template <class Prueba>
int contarPixeles(vtkImageData* imagen, Prueba prueba) {
    int dims[3];
    imagen->GetDimensions(dims);
    int n = 0;
    for (int y = 0; y < dims[1]; ++y)
        for (int x = 0; x < dims[0]; ++x) {
            const auto* p = static_cast<unsigned char*>(imagen->GetScalarPointer(x, y, 0));
            if (prueba(p[0], p[1], p[2])) ++n;
        }
    return n;
}

}  // namespace prueba
