#pragma once

// Registers the schedule, operating-condition and internal-gain classes with the
// object factory. Called once at start-up by every program that reads them.
void registrarClasesUso();
