#pragma once

class QWidget;

// Where a tool window of the main window opens: at the right edge of the main window,
// below every horizontal toolbar shown in it (its own and those of its forms), so that
// it hides no command, and beside (or else below) the other tool windows open, so that
// it hides none of them. Its frame is placed there when this is called before the window is
// first shown (a window placed once shown gets the window manager's title bar above the place);
// its size is kept.
void colocarBajoBarras(QWidget& herramienta);
