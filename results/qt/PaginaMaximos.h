#pragma once

#include "results/PuntasCarga.h"

#include <QWidget>

class QLineEdit;
class QTableWidget;

// The peak page of a season in the space results form: the area, and for the local and
// the coil criterion the hour and month of the yearly peak, its table (local, ventilation,
// total) and its breakdown, in kW.
class PaginaMaximos : public QWidget {
    Q_OBJECT
public:
    PaginaMaximos(bool refrigeracion, QWidget* padre);

    // The two peaks of the season and the area (m²). Without `conMomento` the hour and
    // month boxes are left empty (a group whose peaks are its members' own, each at its
    // own hour).
    void mostrar(const PicoCarga& local, const PicoCarga& bateria, float superficie, bool conMomento = true);

    QLineEdit* edtSup;
    QLineEdit* edtHora[2];        // local, coil
    QLineEdit* edtMes[2];
    QTableWidget* sgMax[2];       // 4 rows
    QTableWidget* sgDMax[2];      // 8 rows

private:
    QTableWidget* crearTabla(const std::vector<const char*>& filas);
    void mostrarPico(int criterio, const PicoCarga& pico, bool conMomento);

    int columnas_;
};
