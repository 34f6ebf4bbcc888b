/*
 * Remembers, for each box, the text shown and the value stored, to tell user edits from rounded or
 * cut text.
 */
#include "TextosMostrados.h"

void TextosMostrados::mostrar(const std::string& caja, const std::string& mostrado, const std::string& guardado) {
    cajas_[caja] = {mostrado, guardado};
}

bool TextosMostrados::tecleado(const std::string& caja, const std::string& actual) const {
    const auto i = cajas_.find(caja);
    return i == cajas_.end() || actual != i->second.first;
}

std::string TextosMostrados::texto(const std::string& caja, const std::string& actual) const {
    // at() cannot throw here: tecleado() is false only for a box that is in the map.
    return tecleado(caja, actual) ? actual : cajas_.at(caja).second;
}
