/*
 * Runs the loader under each language code and reads the button texts of standard dialogs built
 * afterwards. The language and the installed translators belong to the whole process, so each case
 * removes its translators and the test ends by setting the code back to 0.
 */
#include "common/qt/TraduccionesQt.h"

#include <gtest/gtest.h>

#include "common/Idioma.h"
#include "platform/qt/tests/AplicacionPruebas.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace {

// Finds the translators through their parent, the application, which is where the loader hangs
// them. findChildren returns a separate list, so deleting inside the loop does not disturb it.
void quitarTraducciones() {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// Texts keep their '&' shortcut marks, so the expected values carry them too.
QStringList textosBotones(QWidget& dialogo) {
    QStringList textos;
    for (QDialogButtonBox* caja : dialogo.findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : caja->buttons()) textos << b->text();
    return textos;
}

}  // namespace

// The standard boxes and dialogs our programs show: their buttons in Spanish, unless the
// interface language is English.
TEST(TraduccionesQt, BotonesDeLosDialogosEstandar) {
    asegurarAplicacion();
    struct Caso {
        signed char idioma;
        QString si, no, cancelar, aceptar;
        QStringList entrada, abrir, guardar;
    };
    const QString si = QString::fromUtf8("&S\xC3\xAD");
    // Codes 0 and 2 both expect Spanish, since only 1 skips the loading.
    const Caso casos[] = {
        {0, si, "&No", "Cancelar", "Aceptar", {"Aceptar", "Cancelar"}, {"&Abrir", "Cancelar"}, {"&Guardar", "Cancelar"}},
        {2, si, "&No", "Cancelar", "Aceptar", {"Aceptar", "Cancelar"}, {"&Abrir", "Cancelar"}, {"&Guardar", "Cancelar"}},
        {1, "&Yes", "&No", "Cancel", "OK", {"OK", "Cancel"}, {"&Open", "Cancel"}, {"&Save", "Cancel"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.idioma));
        dameIdioma()->ponCodigoIdioma(c.idioma);
        // Must come before the dialogs are built, as their buttons take their texts on creation.
        ASSERT_TRUE(cargarTraduccionesQt(*QCoreApplication::instance()));
        QMessageBox pregunta(QMessageBox::Question, "Confirmar", "?",
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
        EXPECT_EQ(pregunta.button(QMessageBox::Yes)->text(), c.si);
        EXPECT_EQ(pregunta.button(QMessageBox::No)->text(), c.no);
        EXPECT_EQ(pregunta.button(QMessageBox::Cancel)->text(), c.cancelar);
        EXPECT_EQ(pregunta.button(QMessageBox::Ok)->text(), c.aceptar);
        QInputDialog entrada;
        // An input dialog creates its button box only when shown; before that there would be no
        // buttons to find.
        entrada.show();
        EXPECT_EQ(textosBotones(entrada), c.entrada);
        QFileDialog abrir(nullptr, "Abrir");
        // A native dialog would have no Qt buttons to read.
        abrir.setOption(QFileDialog::DontUseNativeDialog);
        abrir.setAcceptMode(QFileDialog::AcceptOpen);
        EXPECT_EQ(textosBotones(abrir), c.abrir);
        QFileDialog guardar(nullptr, "Guardar");
        guardar.setOption(QFileDialog::DontUseNativeDialog);
        guardar.setAcceptMode(QFileDialog::AcceptSave);
        EXPECT_EQ(textosBotones(guardar), c.guardar);
        // Without this the Spanish translator of the earlier cases would still be installed in the
        // English one.
        quitarTraducciones();
    }
    dameIdioma()->ponCodigoIdioma(0);
}
