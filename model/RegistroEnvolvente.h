#pragma once

// Registers the envelope elements in the object factory: exterior walls (3), windows (4),
// interior partitions (5), ground-contact walls (6), obstacles (7), roofs and singular
// elements (8), auxiliary lines (30), Trombe walls (41) and building shades (61).
// Called once at start-up, beside the building model's own registration.
void registrarClasesEnvolvente();
