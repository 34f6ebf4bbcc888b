#pragma once

#include <QWidget>

// The blank background form of the main window: what the MDI area shows where a command
// or a results node has no form of its own.
class TforVentanaBlanca : public QWidget {
public:
    explicit TforVentanaBlanca(QWidget* padre = nullptr);
};
