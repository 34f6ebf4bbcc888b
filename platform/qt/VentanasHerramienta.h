#pragma once

class QWidget;

// Where a tool window of the main window opens: at the right edge of the main window,
// below every horizontal toolbar shown in it (its own and those of its forms), so that
// it hides no command. Its frame is placed there; its size is kept.
void colocarBajoBarras(QWidget& herramienta);
