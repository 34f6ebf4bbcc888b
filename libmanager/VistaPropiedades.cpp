#include "VistaPropiedades.h"

const std::vector<VistaPropiedades::Campo>& VistaPropiedades::dameCampos(int codigo) {
    static const std::vector<Campo> vidrio = {
        {"Transmitancia t\xE9rmica (U)  W/m\xB2K", "Conductancia", 0},
        {"Factor Solar (g)", "Factor solar", 0},
    };
    static const std::vector<Campo> marco = {
        {"Transmitancia t\xE9rmica (U)  W/m\xB2K", "frameConduct", 0},
        {"Absortividad (\xE1)", "frameAbs", 0},
    };
    static const std::vector<Campo> hueco = {
        {"Vidrio", "Acristalamiento", 10},
        {"Marco", "Marco", 11},
        {"% hueco cubierto por el marco", "Porcentaje", 0},
        {"\xBF" "Es una puerta?", "esPuerta", casilla},
        {"Permeabilidad al aire  m\xB3/hm\xB2 a 100 Pa", "Permeabilidad", 0},
    };
    static const std::vector<Campo> puente = {
        {"fi", "Fi", 0},
        {"efe", "Efe", 0},
        {"Zona", "Zona", 0},
    };
    static const std::vector<Campo> ninguno;
    switch (codigo) {
    case 10: return vidrio;
    case 11: return marco;
    case 16: return hueco;
    case 60: return puente;
    default: return ninguno;
    }
}

ListaTextos VistaPropiedades::mostrar(ObjetoBase& entrada, int codigo) {
    ListaTextos valores;
    for (const Campo& c : dameCampos(codigo)) {
        if (c.lista == casilla) {
            unsigned char si = 0;
            entrada.dameBooleano(c.propiedad, si);
            valores.push_back(std::string(1, si ? '1' : '0'));
            continue;
        }
        std::string t;
        entrada.dameTexto(c.propiedad, t);
        valores.push_back(t);
    }
    return valores;
}

void VistaPropiedades::aceptar(ObjetoBase& entrada, int codigo, const ListaTextos& valores) {
    const auto& campos = dameCampos(codigo);
    for (std::size_t i = 0; i < campos.size() && i < valores.size(); ++i) {
        if (campos[i].lista == casilla) entrada.ponBooleano(campos[i].propiedad, valores[i] == "1");
        else entrada.ponTexto(campos[i].propiedad, valores[i]);
    }
}
