#pragma once

class LeerBDL;
class ObjetoBase;

// Whether the numbers a calculation takes from the record a library entry (material,
// closure, glazing, frame) has just read are there and within the ranges its forms keep;
// each fault goes to the validation log naming the record, the key and the value. Other
// entries answer true.
bool comprobarValoresLeidos(ObjetoBase& entrada, const LeerBDL& registro);
