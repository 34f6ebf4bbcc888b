#pragma once

class QCoreApplication;

// Qt's own texts (standard buttons, input and file dialogs, its messages) in the
// interface language: Spanish unless the language is English. Every program with
// windows calls it right after creating its application. False when the translation is
// not installed; the texts stay in English then.
bool cargarTraduccionesQt(QCoreApplication& aplicacion);
