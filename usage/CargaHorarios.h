#pragma once

class LeerBDL;

// Reads the week, day and annual schedules of a keyword text into the lists of kind
// `tipoLista` (0 standard, 3 project). The annual schedules keep the values they take from
// their week and day schedules, so those two lists are emptied and released afterwards.
void cargarHorarios(LeerBDL& lector, unsigned char tipoLista);
