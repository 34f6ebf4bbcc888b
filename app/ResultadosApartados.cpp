/*
 * Moves a run's earlier result files into a side folder and later deletes them or puts them back.
 * apartar records each moved pair in the list that restaurar walks, so it has to run first. File
 * system errors come back as codes, so one file's failure does not stop the others.
 */
#include "ResultadosApartados.h"

#include "platform/Rutas.h"

#include <filesystem>

namespace fs = std::filesystem;

ResultadosApartados::ResultadosApartados(std::string apartado, std::vector<Fichero> ficheros)
    : apartado_(std::move(apartado)), ficheros_(std::move(ficheros)) {}

void ResultadosApartados::apartar() {
    std::error_code e;
    fs::remove_all(apartado_, e);
    fs::create_directories(apartado_, e);
    for (std::size_t i = 0; i < ficheros_.size(); ++i) {
        const std::string ruta = resolverRuta(ficheros_[i].carpeta, ficheros_[i].nombre);
        if (!fs::is_regular_file(ruta, e)) continue;
        // The index keeps equal names from different folders apart: entries 0 and 2, both a.res,
        // become 0_a.res and 2_a.res.
        const std::string destino = unirRuta(apartado_, std::to_string(i) + "_" + fs::path(ruta).filename().string());
        fs::rename(ruta, destino, e);
        // A file that cannot be moved aside is deleted: it must never pass for a new result.
        if (e) fs::remove(ruta, e);
        else apartados_.push_back({ruta, destino});
    }
}

void ResultadosApartados::descartar() {
    std::error_code e;
    fs::remove_all(apartado_, e);
    apartados_.clear();
}

void ResultadosApartados::restaurar() {
    std::error_code e;
    for (const auto& [original, apartado] : apartados_) {
        const fs::path p(original);
        // The run may have written the name in another letter case, which the rename alone would
        // leave beside the restored file.
        fs::remove(resolverRuta(p.parent_path().string(), p.filename().string()), e);
        fs::rename(apartado, original, e);
    }
    descartar();
}
