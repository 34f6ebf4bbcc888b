#pragma once

#include "platform/Proceso.h"

#include <QObject>

#include <memory>
#include <string>

class Directorios;
class Proyecto;
class QTimer;

// The "BD" command's hand-over of the project library to the library manager: the library
// is written to <project>.bdc in the TMP folder, VorkMain (from the program folder) is
// started on that file through the spawn helper, and when it ends the file is read back
// into the project ("CAMBIO = SI" marks the project changed). The end is looked for on a
// timer, so the window's event loop runs on while the manager is open.
class TraspasoBaseDatos : public QObject {
    Q_OBJECT
public:
    TraspasoBaseDatos(const Directorios& carpetas, Proyecto& proyecto, QObject* padre = nullptr);
    ~TraspasoBaseDatos() override;

    // Writes the library and starts the manager. False, with the user told, when the
    // manager is missing (message 1, "Base de datos"), the file cannot be written or the
    // program cannot be started; nothing then runs.
    bool empezar();
    bool enCurso() const { return proceso_ != nullptr; }
    // The library file handed over (full path); empty before the first start.
    const std::string& dameFichero() const { return fichero_; }
    // The program started; "VorkMain" in the program folder unless a test names another.
    void ponPrograma(const std::string& programa) { programa_ = programa; }

signals:
    // The manager ended and the file was read back (`recargada`) or could not be.
    void terminado(bool recargada);

private:
    std::string rutaPrograma() const;
    void comprobarFin();

    const Directorios& carpetas_;
    Proyecto& proyecto_;
    std::string programa_;
    std::string nombre_;
    std::string fichero_;
    std::unique_ptr<Proceso> proceso_;
    QTimer* reloj_ = nullptr;
};
