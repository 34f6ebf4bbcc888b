/*
 * Writes the project's library to a file, runs an external program on it and reads the file back
 * when the program ends. empezar sets proceso_ and starts the timer; comprobarFin then polls on
 * each tick. proceso_ is also the running flag, so a second start is refused until the first has
 * ended.
 */
#include "TraspasoBaseDatos.h"

#include "app/EjecucionPrograma.h"
#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "platform/ErrorProceso.h"
#include "platform/Rutas.h"

#include <QTimer>

namespace {

constexpr int kIntervaloMs = 100;   // how often the end of the manager is looked for

}  // namespace

TraspasoBaseDatos::TraspasoBaseDatos(const Directorios& carpetas, Proyecto& proyecto, QObject* padre)
    : QObject(padre), carpetas_(carpetas), proyecto_(proyecto), programa_("VorkMain"), reloj_(new QTimer(this)) {
    reloj_->setInterval(kIntervaloMs);
    connect(reloj_, &QTimer::timeout, this, &TraspasoBaseDatos::comprobarFin);
}

// A manager still open is let go: it runs on and is reaped when it ends.
TraspasoBaseDatos::~TraspasoBaseDatos() = default;

std::string TraspasoBaseDatos::rutaPrograma() const {
    // A name with a slash is used as a path as it stands; a bare one such as "VorkMain" is
    // resolved against the program folder.
    return programa_.find('/') != std::string::npos ? programa_ : resolverRuta(carpetas_.dameRutaEXE(""), programa_);
}

bool TraspasoBaseDatos::empezar() {
    if (enCurso()) return false;
    const std::string programa = rutaPrograma();
    if (!existeFichero(programa)) {
        dameError()->mostrar(1, "Base de datos");
        return false;
    }
    const std::string& proyecto = proyecto_.dameNombres().dameNombreProyecto();
    // A project without a name yields "Defecto.bdc".
    nombre_ = (proyecto.empty() ? std::string("Defecto") : proyecto) + ".bdc";
    fichero_ = carpetas_.dameRutaTMP(nombre_);
    proyecto_.marcarUtilizados();
    if (!EscritorProyecto(proyecto_, carpetas_).escribirLibreriaProyecto(nombre_)) return false;
    try {
        // proceso_ is assigned only if the launch succeeds, so after an exception enCurso() is
        // still false and the user can try again.
        proceso_ = std::make_unique<Proceso>(Proceso::lanzar(programa, {fichero_}, carpetas_.dameRutaEXE("")));
    } catch (const ErrorProceso&) {
        dameError()->mostrar(54, "Base de datos");
        return false;
    }
    reloj_->start();
    return true;
}

void TraspasoBaseDatos::comprobarFin() {
    int codigo = 0;
    if (!proceso_ || !proceso_->terminado(codigo)) return;
    reloj_->stop();
    // Released before the signal goes out, so a slot connected to terminado can already call
    // empezar again.
    proceso_.reset();
    emit terminado(LectorProyecto(proyecto_, carpetas_).recargarLibreria(nombre_));
}
