#include "engine/nucleo/LectorMotor.h"

#include "engine/nucleo/FinCalculo.h"

#include "common/ErrorLectura.h"
#include "common/LeerBDL.h"
#include "common/ValorEnRango.h"
#include "common/Util.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace holva {

bool LectorMotor::leerFicheroTexto(const std::string& ruta, std::string& texto) {
    try {
        texto = ::leerFicheroTexto(ruta);
        return true;
    } catch (const ErrorFichero&) {
        return false;
    }
}

std::unique_ptr<LeerBDL> LectorMotor::leerDosFicheros(const std::string& ruta1, const std::string& ruta2) {
    std::string a, b;
    if (!leerFicheroTexto(ruta1, a)) throw FinCalculo(3, "El fichero " + ruta1 + " no existe");
    if (!leerFicheroTexto(ruta2, b)) throw FinCalculo(3, "El fichero " + ruta2 + " no existe");
    for (const auto& [ruta, texto] : {std::pair{&ruta1, &a}, std::pair{&ruta2, &b}})
        if (const std::string m = valorNoFinito(*texto); !m.empty()) throw FinCalculo(3, *ruta + ": " + m);
    return std::make_unique<LeerBDL>(LeerBDL::desdeTexto(a + b, true));
}

std::string LectorMotor::clave(const std::string& claveMotor) {
    std::string k = claveMotor;
    while (!k.empty() && (k.back() == ' ' || k.back() == '=')) k.pop_back();
    return k;
}

int LectorMotor::leerHorario(const LeerBDL& lector, const std::string& clave, int n, std::vector<float>& valores) {
    int leido = -1;
    try {
        leido = lector.leerValoresHorario(LectorMotor::clave(clave), n, valores);
    } catch (const ErrorLectura&) {
        throw FinCalculo(3, "El schedule " + clave + " esta mal definido");
    }
    // A value no schedule holds (1e11 people, degrees or watts) would give absurd totals.
    for (int i = 0; leido == 0 && i < n; ++i) {
        if (std::fabs(valores[size_t(i)]) <= kMaximoHorario) continue;
        char valor[32];
        std::snprintf(valor, sizeof valor, "%g", double(valores[size_t(i)]));
        throw FinCalculo(3, textoValorNoValido("El schedule", LectorMotor::clave(clave), valor,
                                               {-kMaximoHorario, kMaximoHorario}));
    }
    return leido;
}

namespace {

// Bounds of the list after a key: one past its "(" and its ")" (the text's end when
// none). False when the key or the "(" is missing.
bool limitesLista(const LeerBDL& lector, const std::string& clave, size_t& inicio, size_t& cierre) {
    size_t k = lector.buscarPalabra(LectorMotor::clave(clave));
    if (k == LeerBDL::npos) return false;
    size_t abre = lector.buscar("(", k + 1);
    if (abre == LeerBDL::npos) return false;
    inicio = abre + 1;
    cierre = lector.buscar(")", inicio);
    if (cierre == LeerBDL::npos) cierre = lector.dameTexto().size();
    return true;
}

}  // namespace

int LectorMotor::contarListaReales(const LeerBDL& lector, const std::string& clave) {
    size_t inicio, cierre;
    if (!limitesLista(lector, clave, inicio, cierre)) return -1;
    const std::string& t = lector.dameTexto();
    int comas = 0;
    for (size_t i = inicio; i < cierre; ++i) comas += t[i] == ',';
    return comas + 1;
}

int LectorMotor::leerListaRealesConDefecto(const LeerBDL& lector, const std::string& clave,
                                           std::vector<float>& valores) {
    int cuenta = contarListaReales(lector, clave);
    if (cuenta < 0) return cuenta;
    size_t inicio, cierre;
    limitesLista(lector, clave, inicio, cierre);
    const std::string& t = lector.dameTexto();
    if (valores.size() < size_t(cuenta)) valores.resize(size_t(cuenta));
    int leidos = 0;
    size_t p = inicio;
    for (int i = 0; i < cuenta; ++i) {
        while (p < cierre && (t[p] == ' ' || t[p] == '\t' || t[p] == '\n')) ++p;
        size_t fin = p;
        while (fin < cierre && t[fin] != ',' && t[fin] != ' ' && t[fin] != '\t' && t[fin] != '\n') ++fin;
        std::string palabra = t.substr(p, fin - p);
        if (palabra == "&d" || palabra == "&D") {
            valores[size_t(i)] = -1.0f;
            ++leidos;
        } else {
            char* final = nullptr;
            float v = std::strtof(palabra.c_str(), &final);
            if (final == palabra.c_str()) break;
            valores[size_t(i)] = v;
            ++leidos;
        }
        size_t coma = t.find(',', fin);
        if (coma == std::string::npos || coma >= cierre) break;
        p = coma + 1;
    }
    for (int i = leidos; i < cuenta && leidos > 0; ++i) valores[size_t(i)] = valores[size_t(leidos - 1)];
    return cuenta;
}

int LectorMotor::contarListaTextos(const LeerBDL& lector, const std::string& clave) {
    std::vector<std::string> textos;
    return lector.leerListaTextos(LectorMotor::clave(clave), textos);
}

LeerBDL LectorMotor::trozo(const LeerBDL& lector, const std::string& clave, bool& encontrado) {
    size_t k = lector.buscarPalabra(LectorMotor::clave(clave));
    encontrado = k != LeerBDL::npos;
    if (!encontrado) return LeerBDL::desdeTexto("", false);
    size_t fin = lector.buscar("..", k);
    const std::string& t = lector.dameTexto();
    return LeerBDL::desdeTexto(t.substr(k, (fin == LeerBDL::npos ? t.size() : fin) - k), false);
}

bool LectorMotor::delimitarRegistroEntre(const LeerBDL& lector, const std::string& tipo, const std::string& tipo2,
                                         const std::string& tipo3, const std::string& nombre, size_t& inicio,
                                         size_t& fin) {
    std::string desnudo = nombre;
    Util::quitarComillas(desnudo);
    if (!lector.delimitarRegistro(tipo, desnudo, inicio, fin)) return false;
    for (const std::string* otro : {&tipo2, &tipo3}) {
        if (otro->empty()) continue;
        const size_t siguiente = lector.siguienteCabecera(*otro, inicio);
        if (siguiente != LeerBDL::npos) fin = std::min(fin, siguiente);
    }
    return true;
}

namespace {
// n values converted after `p` ("(" or a comma before each), into `serie`.
void leerSerie(const std::string& t, size_t p, int n, std::vector<float>& serie) {
    if (serie.size() < size_t(n)) serie.resize(size_t(n));
    for (int i = 0; i < n && p < t.size(); ++i) {
        char* final = nullptr;
        float v = std::strtof(t.c_str() + p, &final);
        if (final != t.c_str() + p) serie[size_t(i)] = v;
        size_t coma = t.find(',', p);
        if (coma == std::string::npos) break;
        p = coma + 1;
    }
}
}  // namespace

int LectorMotor::leerSeries(const LeerBDL& lector, const std::string& clave, int n, std::vector<float>& a,
                            std::vector<float>& b) {
    size_t k = lector.buscarPalabra(LectorMotor::clave(clave));
    if (k == LeerBDL::npos) return -1;
    const std::string& t = lector.dameTexto();
    size_t abre = lector.buscar("(", k + 1);
    if (abre == LeerBDL::npos) return 0;
    leerSerie(t, abre + 1, n, a);
    size_t cierra = lector.buscar(")", abre + 1);
    size_t abre2 = LeerBDL::npos;
    if (cierra != LeerBDL::npos) {
        abre2 = lector.buscar("(", cierra + 1);
    } else {
        size_t v1 = lector.buscarPalabra("V1");
        if (v1 != LeerBDL::npos) abre2 = lector.buscar("(", v1 + 1);
    }
    if (abre2 != LeerBDL::npos) leerSerie(t, abre2 + 1, n, b);
    return 0;
}

}  // namespace holva
