#pragma once

// Puts the HVAC classes into the object factory, by their type codes.
void registrarClasesHVAC();
