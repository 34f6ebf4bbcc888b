#pragma once

// Forces the C numeric locale so that files always read and write '.' as the decimal
// point. Call it at start-up, and again after creating a QApplication (Qt resets it).
void forzarLocaleNumericoC();

