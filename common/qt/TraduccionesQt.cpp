/*
 * Loads Qt's Spanish catalogue for every language code except 1, which needs no translator and
 * counts as success.
 */
#include "TraduccionesQt.h"

#include "common/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool cargarTraduccionesQt(QCoreApplication& aplicacion) {
    if (dameIdioma()->dameCodigoIdioma() == 1) return true;
    // The application owns the translator, which must outlive this call to keep working.
    auto* traductor = new QTranslator(&aplicacion);
    if (!traductor->load(QLocale(QLocale::Spanish, QLocale::Spain), "qtbase", "_",
                         QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        delete traductor;
        return false;
    }
    aplicacion.installTranslator(traductor);
    return true;
}
