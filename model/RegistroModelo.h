#pragma once

// Registers the building model's classes with the object factory (floor 1, space 2,
// polygon 9, floor drawing 17, the envelope elements and the dividing polylines) and
// hands the spaces the condition and schedule lists of the schedules library. Called
// once at start-up by every program that builds the model from its type codes.
void registrarClasesModelo();
