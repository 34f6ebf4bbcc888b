#pragma once

// Prepares a command-line program that draws with Qt but needs no display: the offscreen
// platform unless another is asked for, and a private runtime folder when the session
// gives none (as under a plain root shell), so that Qt has nothing to warn about.
// Call before the application object is made.
void prepararEntornoSinPantalla();
