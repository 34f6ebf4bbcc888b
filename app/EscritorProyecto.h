#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

class Directorios;
class ObjetoBase;
class Proyecto;

// Writes the project file, the engine inputs NewBDL.inp, NewBDL.inp2, Demanda.inp and
// Punta.inp, and the library file handed to the library manager: which writer runs, in
// which order the model is walked, what is left out, the comment lines around the
// sections, the end marker and the code line. Each model object writes its own record.
// Files are saved through a temporary file: a failed write is reported through the UI
// port, answers false and leaves the old file as it was.
class EscritorProyecto {
public:
    EscritorProyecto(Proyecto& proyecto, const Directorios& carpetas);

    // The project file, or the engine input when `ruta` is exactly the DAT path of
    // "NewBDL.inp"; `edicion` is the edition byte the file is written for.
    bool escribirProyecto(const std::string& ruta, unsigned char edicion);
    // The reference generator's input (engine mode for the DAT path of "NewBDL.inp2").
    // After this writer's engine input of the same edition, and while that file is as it
    // was left, the engine mode copies its bytes but for the program lines and the lists
    // before the polygons, instead of formatting the building again: the model must not
    // change in between.
    bool escribirEntradaReferencia(const std::string& ruta, unsigned char edicion);
    // Demanda.inp (horas -1) or Punta.inp (any other number of hours) in the DAT folder.
    bool escribirEntradaCargas(int horas);
    // "Guardar" without its dialog: the project file under `ruta` for the current edition.
    // On success the project takes that name, the change flag "Cambios" is cleared and
    // the kept results are copied to the new result names. A failed write keeps the old
    // file, the names and the flag.
    bool guardarProyecto(const std::string& ruta);
    // The project library, as a library file of that name in the TMP folder.
    bool escribirLibreriaProyecto(const std::string& nombre);

private:
    enum class Forma { proyecto, referencia };
    // Byte offsets of a written input: its data section's start, the lists before the
    // polygons, the polygons, and the end before the code line.
    struct Tramos {
        long datos = -1, listas = -1, poligonos = -1, fin = -1;
    };
    // The last engine input this writer wrote, and the file as it was left.
    struct EntradaMotor {
        std::string ruta;
        unsigned char edicion = 0;
        Tramos tramos;
        struct stat fichero {};
    };
    bool escribirEntrada(const std::string& ruta, Forma forma, bool motor, unsigned char edicionPrograma,
                         unsigned char edicion);
    // The reference input of the engine from the engine input's bytes.
    bool escribirEntradaGemela(const std::string& ruta, unsigned char edicionPrograma);
    bool entradaMotorVigente(unsigned char edicion) const;
    void escribirCuerpo(std::FILE* f, Forma forma, bool motor, unsigned char edicion, Tramos& tramos);
    void escribirCuerpoCargas(std::FILE* f, int horas);
    // The reference input's lists before the polygons.
    void escribirListasReferencia(std::FILE* f);
    // Floors, spaces, walls and windows, but for what is still being drawn (sinTerminar);
    // fills the list of condition names.
    void escribirGeometria(std::FILE* f, Forma forma, bool motor, unsigned char edicion);
    void escribirMuros(std::FILE* f, ObjetoBase* espacio, bool cubiertaComoTal);
    // Gain descriptions, thermal bridges and the closing lines.
    void escribirFinal(std::FILE* f);
    bool guardar(const std::string& ruta, const std::function<void(std::FILE*)>& cuerpo);
    // An engine input: editions 0 and 4 close the file with the code line of its data
    // section, written before the file takes its name.
    bool guardarEntrada(const std::string& ruta, const std::function<void(std::FILE*)>& cuerpo);
    void anotarCondicion(const std::string& nombre, bool filtrar);

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    std::vector<std::string> condiciones_;
    std::optional<EntradaMotor> entradaMotor_;
};
