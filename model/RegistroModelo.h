#pragma once

// Registers the building model's classes with the object factory (floor 1, space 2,
// polygon 9, floor drawing 17). Called once at start-up by every program that builds
// the model from its type codes.
void registrarClasesModelo();
