#pragma once

#include <string>
#include <utility>
#include <vector>

// The result files of the previous calculation, set aside while a new one runs, so that
// nothing of it passes for the new run's results: gone once the new run finishes, back in
// place when it does not (cancelled or failed), over what the run left under their names.
class ResultadosApartados {
public:
    // A file: its folder and its name there (found whatever its case).
    struct Fichero {
        std::string carpeta, nombre;
    };
    // `apartado`: the folder that holds the files meanwhile.
    ResultadosApartados(std::string apartado, std::vector<Fichero> ficheros);

    // Moves each existing file into the aside folder.
    void apartar();
    // The new run finished: the set-aside files are deleted.
    void descartar();
    // The new run did not finish: each set-aside file is put back over what the run wrote
    // under its name; what it wrote where there was nothing before stays.
    void restaurar();

private:
    std::string apartado_;
    std::vector<Fichero> ficheros_;
    std::vector<std::pair<std::string, std::string>> apartados_;   // {original path, aside path}
};
