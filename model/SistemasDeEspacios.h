#pragma once

#include <functional>
#include <string>
#include <vector>

class ObjetoBase;

// Which of the project's systems serve a space, for the questions that delete spaces. The
// program that keeps systems beside its projects answers it; with no answer set, none.
using ConsultaSistemasEspacio = std::function<std::vector<std::string>(const std::string& espacio)>;
void ponConsultaSistemasEspacio(ConsultaSistemasEspacio consulta);

// The spaces an element takes with it when deleted: a space itself, or a floor's spaces.
std::vector<std::string> espaciosDelElemento(ObjetoBase& elemento);

// What a deletion question adds for those spaces, one line a system that serves one of them
// ("El sistema 'Salon' da servicio a P01_E01: al guardar, el fichero de sistemas dejará de
// nombrarlo."), each after a line end; "" when none does.
std::string avisoSistemasDeEspacios(const std::vector<std::string>& espacios);
