#pragma once

#include <map>
#include <string>
#include <utility>

// The boxes a form fills with a stored value it cannot show whole (a number rounded for
// showing, a name cut to the box's length): a box the user left as it was shown stands for
// the stored value, so a form accepted untouched changes nothing.
class TextosMostrados {
public:
    // The box `caja` now shows `mostrado` for the stored `guardado`.
    void mostrar(const std::string& caja, const std::string& mostrado, const std::string& guardado);
    // Whether `actual`, the box's text now, is other than it was shown with; a box never
    // shown, yes.
    bool tecleado(const std::string& caja, const std::string& actual) const;
    // `actual`, or the stored text while the box is as it was shown.
    std::string texto(const std::string& caja, const std::string& actual) const;
    // Every box forgotten: each counts as typed until it is shown again.
    void olvidar() { cajas_.clear(); }

private:
    std::map<std::string, std::pair<std::string, std::string>> cajas_;   // box: shown, stored
};
