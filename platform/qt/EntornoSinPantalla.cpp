/*
 * Supplies Qt's platform and runtime folder through the environment, each only when unset or
 * empty.
 */
#include "platform/qt/EntornoSinPantalla.h"

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

void prepararEntornoSinPantalla() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QByteArray carpeta = QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(getuid());
    struct stat datos {};
    // A folder left by an earlier run makes mkdir fail; it is taken only if it is this user's
    // directory with mode exactly 0700, otherwise the variable stays unset.
    const bool propia = ::mkdir(carpeta.constData(), 0700) == 0 ||
                        (::stat(carpeta.constData(), &datos) == 0 && S_ISDIR(datos.st_mode) &&
                         datos.st_uid == getuid() && (datos.st_mode & 0777) == 0700);
    if (propia) qputenv("XDG_RUNTIME_DIR", carpeta);
}
