#pragma once

// Registers the construction library's classes in the object factory: glazings (10),
// frames (11), closures (12), materials (13), opening types (16), opening-library
// records (27, 28, 29, 31) and thermal-bridge types (60). Called once at start-up.
void registrarLibreriaConstruccion();
