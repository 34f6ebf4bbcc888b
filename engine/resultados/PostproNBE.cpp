#include "engine/resultados/PostproNBE.h"

#include "engine/nucleo/Global2.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace holva {

namespace {

// End hour of each month counted from the run's first hour, in a year of 365 days.
constexpr int finMes[12] = {744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};

// Component slots in the order of the result file's rows, with their labels.
struct Fila {
    int slot;
    const char* etiqueta;
};
constexpr Fila filas[8] = {
    {0, "Paredes Exteriores"}, {2, "Cubiertas"},      {3, "Suelos"},           {9, "Puentes T\xE9rmicos"},
    {5, "Solar Ventanas"},     {4, "Transmisi\xF3n Ventanas"}, {6, "Fuentes Internas"}, {7, "Infiltraci\xF3n"},
};

// Element groups of the component block, in order of listing.
bool enGrupo(const ElementoResultados& e, int grupo) {
    if (grupo < 4) return e.categoria == grupo;
    return e.categoria == 4 || (e.categoria == 1 && e.tipo == "window");
}
constexpr int grupos[4] = {0, 2, 3, 4};

// The next number of a line, past blanks, as the C library reads it; false when none.
template <typename T>
bool leerCampo(const char*& p, const char* fin, T& valor) {
    while (p != fin && std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (p != fin && *p == '+' && p + 1 != fin && p[1] != '-') ++p;
    const auto r = std::from_chars(p, fin, valor);
    if (r.ec != std::errc()) return false;
    p = r.ptr;
    return true;
}

float valor(std::span<const float> serie, int hora) {
    return hora >= 0 && size_t(hora) < serie.size() ? serie[size_t(hora)] : 0.0f;
}

}  // namespace

PostproNBE::PostproNBE(std::string& nombre, const EdificioResultados& edificio, Global2& contexto, Ajustes ajustes)
    : edificio_(edificio), contexto_(contexto), ajustes_(std::move(ajustes)),
      calZona_(edificio.zonas.size()), refZona_(edificio.zonas.size()) {
    nombre = Global2::cambiarExtension(nombre, "res");
    salida_ = std::fopen(nombre.c_str(), "w");
    contexto_.comprobar(salida_ != nullptr, "Error abriendo el fichero: " + nombre);
}

PostproNBE::~PostproNBE() {
    if (salida_) std::fclose(salida_);
}

std::string PostproNBE::rutaZona(int zona) const {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "E%03d.txt", zona + 1);
    return ajustes_.carpetaTmp.empty() ? nombre : ajustes_.carpetaTmp + "/" + nombre;
}

void PostproNBE::abrirFicheroZona(int zona) {
    horasZona_ = edificio_.zonas[size_t(zona)].horas;
    if (!horasZona_.empty()) return;
    entradaZona_.open(rutaZona(zona), std::ios::binary);
    std::string cabecera;
    std::getline(entradaZona_, cabecera);
}

bool PostproNBE::leerHoraZona(HoraZona& hora) {
    if (horasZona_.empty()) return leerLineaZona(hora);
    hora = horasZona_.front();
    horasZona_ = horasZona_.subspan(1);
    return true;
}

bool PostproNBE::leerLineaZona(HoraZona& hora) {
    std::string linea;
    if (!entradaZona_.is_open() || !std::getline(entradaZona_, linea)) return false;
    // The hour, fan and system flags, then the ten load components; the rest of the line
    // is not read.
    HoraZona leida;
    int ventilador = 0;
    const char* p = linea.data();
    const char* fin = p + linea.size();
    if (!leerCampo(p, fin, leida.hora) || !leerCampo(p, fin, ventilador) || !leerCampo(p, fin, leida.sistema))
        return false;
    for (float& f : leida.flujos)
        if (!leerCampo(p, fin, f)) return false;
    hora = leida;
    return true;
}

void PostproNBE::cerrarFicheroZona() {
    if (entradaZona_.is_open()) entradaZona_.close();
    entradaZona_.clear();
}

// A regulation-check run's zones keep their lines and write no file.
void PostproNBE::borrarFicheroZona(int zona) {
    std::string ruta = rutaZona(zona);
    if (std::remove(ruta.c_str()) != 0 && errno != ENOENT) std::printf("\n Error cerrando el fichero: %s", ruta.c_str());
}

void PostproNBE::procesar() {
    const auto& zonas = edificio_.zonas;
    std::vector<int> informadas(edificio_.plantas.size(), 0);
    for (const auto& z : zonas)
        if (z.seInforma() && z.planta >= 0 && size_t(z.planta) < informadas.size()) ++informadas[size_t(z.planta)];
    int plantasLlenas = 0;
    for (int n : informadas) plantasLlenas += n > 0;
    contexto_.comprobar(plantasLlenas > 0, "No existen espacios habitables en el edificio");

    std::fprintf(salida_, "Numero de plantas\n%d\n", plantasLlenas);
    for (size_t p = 0; p < edificio_.plantas.size(); ++p) {
        if (informadas[p] == 0) continue;
        std::fprintf(salida_, "%s\n\nRESULTADOS A NIVEL DE ZONAS\nNumero de zonas\n%d\n", edificio_.plantas[p].c_str(),
                     informadas[p]);
        for (size_t z = 0; z < zonas.size(); ++z)
            if (zonas[z].planta == int(p) && zonas[z].seInforma()) procesarZona(int(z));
    }
    if (contexto_.dameModoPrograma() == "ZENDA")
        for (size_t z = 0; z < zonas.size(); ++z) borrarFicheroZona(int(z));
    escribirResultadosEdificio();
    std::fflush(salida_);
}

void PostproNBE::procesarZona(int zona) {
    const ZonaResultados& z = edificio_.zonas[size_t(zona)];
    const size_t nElem = z.elementos.size();
    abrirFicheroZona(zona);
    for (Acumulador* a : {&mesC_, &mesH_, &mesF_}) *a = Acumulador{Slots{}, std::vector<Parte>(nElem), 0.0f};
    balanceRef_ = Slots{};
    balanceCal_ = Slots{};
    elemRef_.assign(nElem, Parte{});
    elemCal_.assign(nElem, Parte{});
    clases_.clear();
    for (const ElementoResultados& e : z.elementos) clases_.push_back({e.seCuenta(), e.esVentanaOPuerta()});

    HoraZona h;
    int mes = 0;
    for (int hora = 0; hora < contexto_.dameNumHoras(); ++hora) {
        if (leerHoraZona(h)) hora = h.hora;
        h.hora = hora;
        float s = 0.0f;
        for (float v : h.flujos) s += v;
        bool refrigeracion = contexto_.esHoraRefrigeracion(hora);
        bool calefaccion = contexto_.esHoraCalefaccion(hora);
        Acumulador* destino = nullptr;
        if (h.sistema != 0) {
            if (s > 0.0f && refrigeracion) destino = &mesC_;
            else if (s <= 0.0f && calefaccion) destino = &mesH_;
        } else if (refrigeracion || calefaccion) {
            destino = &mesF_;
        }
        if (destino) {
            sumarHora(*destino, z, h);
            destino->suma += s;
        }
        if (mes < 12 && hora >= finMes[mes] - 1) cerrarMes(z, zona, mes++, hora);
    }
    escribirBalanceZona(zona);
    escribirComponentesZona(zona);
    aplicarMinimos(zona);
    cerrarFicheroZona();
}

void PostproNBE::sumarHora(Acumulador& a, const ZonaResultados& z, const HoraZona& h) const {
    for (int i = 0; i < numSlots; ++i) a.slots[size_t(i)].sumar(h.flujos[size_t(i)]);
    const int t = h.hora;
    for (size_t i = 0; i < z.elementos.size(); ++i) {
        const ElementoResultados& e = z.elementos[i];
        const ClaseElemento clase = clases_[i];
        if (!clase.cuenta) continue;
        Parte& p = a.elementos[i];
        if (e.entreZonas) {
            // An interior window or door counts its two window fluxes once.
            if (clase.ventanaOPuerta) p.sumar(e.flujosVentana.en(t));
            else p.sumar(e.ambasHabitables ? 0.0f : e.flujoZona.en(t));
            continue;
        }
        if (clase.ventanaOPuerta) p.sumar(e.flujosVentana.en(t));
        float v = e.flujoZona.en(t);
        if (e.cavidadHaciaZona && e.area > 0.0f)
            v += 1017.0f * e.factorCaudalCavidad * valor(e.caudalCavidad, t) *
                 (valor(e.temperaturaCavidad, t) - valor(z.temperaturaAire, t)) / e.area;
        p.sumar(v);
    }
}

void PostproNBE::cerrarMes(const ZonaResultados& z, int zona, int mes, int hora) {
    const float q = mesH_.suma, c = mesC_.suma, f = mesF_.suma;
    float sC = 0.0f, sH = 0.0f;
    if (std::fabs(q) + std::fabs(c) > 0.0f) {
        sC = std::fabs(c) / (std::fabs(q) + std::fabs(c));
        sH = std::fabs(q) / (std::fabs(q) + std::fabs(c));
    }
    if (!contexto_.esHoraRefrigeracion(hora)) sC = 0.0f;
    if (!contexto_.esHoraCalefaccion(hora)) sH = 0.0f;

    auto& cal = calZona_[size_t(zona)][size_t(mes + 1)];
    auto& ref = refZona_[size_t(zona)][size_t(mes + 1)];
    if (sH == 1.0f || sC == 1.0f) {
        // A month of one kind only: everything goes to that kind.
        (sH == 1.0f ? cal : ref) = q + c + f;
        Slots& balance = sH == 1.0f ? balanceCal_ : balanceRef_;
        std::vector<Parte>& elementos = sH == 1.0f ? elemCal_ : elemRef_;
        for (const Acumulador* a : {&mesC_, &mesH_, &mesF_}) {
            for (int i = 0; i < numSlots; ++i) balance[size_t(i)].sumar(a->slots[size_t(i)], 1.0f);
            for (size_t i = 0; i < z.elementos.size(); ++i) elementos[i].sumar(a->elementos[i], 1.0f);
        }
    } else {
        cal = q + sH * f;
        ref = c + sC * f;
        for (int i = 0; i < numSlots; ++i) {
            balanceCal_[size_t(i)].sumar(mesH_.slots[size_t(i)], 1.0f);
            balanceCal_[size_t(i)].sumar(mesF_.slots[size_t(i)], sH);
            balanceRef_[size_t(i)].sumar(mesC_.slots[size_t(i)], 1.0f);
            balanceRef_[size_t(i)].sumar(mesF_.slots[size_t(i)], sC);
        }
        for (size_t i = 0; i < z.elementos.size(); ++i) {
            elemCal_[i].sumar(mesH_.elementos[i], 1.0f);
            elemCal_[i].sumar(mesF_.elementos[i], sH);
            elemRef_[i].sumar(mesC_.elementos[i], 1.0f);
            elemRef_[i].sumar(mesF_.elementos[i], sC);
        }
    }
    for (Acumulador* a : {&mesC_, &mesH_, &mesF_})
        *a = Acumulador{Slots{}, std::vector<Parte>(z.elementos.size()), 0.0f};
}

void PostproNBE::aplicarMinimos(int zona) {
    const ZonaResultados& z = edificio_.zonas[size_t(zona)];
    auto& cal = calZona_[size_t(zona)];
    auto& ref = refZona_[size_t(zona)];
    cal[0] = ref[0] = 0.0f;
    for (size_t m = 1; m <= 12; ++m) {
        if (cal[m] > ajustes_.demandaMinimaCalefaccion) cal[m] = 0.0f;
        if (ref[m] < ajustes_.demandaMinimaRefrigeracion) ref[m] = 0.0f;
        cal[0] += cal[m];
        ref[0] += ref[m];
        calEdificio_[m] += z.multiplicador * cal[m] * z.area;
        refEdificio_[m] += z.multiplicador * ref[m] * z.area;
    }
    calEdificio_[0] = refEdificio_[0] = 0.0f;
    for (size_t m = 1; m <= 12; ++m) {
        calEdificio_[0] += calEdificio_[m];
        refEdificio_[0] += refEdificio_[m];
    }
}

void PostproNBE::escribirBalanceZona(int zona) {
    const ZonaResultados& z = edificio_.zonas[size_t(zona)];
    std::fprintf(salida_, "Zona %d, %s\n%f\n", zona + 1, z.nombre.c_str(), double(z.area));
    std::fprintf(salida_, "Concepto, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n");
    auto fila = [&](const char* etiqueta, const Parte& cal, const Parte& ref) {
        std::fprintf(salida_, "%s, %f, %f, %f, %f, %f, %f\n", etiqueta, double(cal.pos) * 0.001,
                     double(cal.neg) * 0.001, double(cal.pos + cal.neg) * 0.001, double(ref.pos) * 0.001,
                     double(ref.neg) * 0.001, double(ref.pos + ref.neg) * 0.001);
    };
    for (const Fila& f : filas) fila(f.etiqueta, balanceCal_[size_t(f.slot)], balanceRef_[size_t(f.slot)]);
    Parte cal, ref;
    for (int i = 0; i < numSlots; ++i) {
        cal.sumar(balanceCal_[size_t(i)], 1.0f);
        ref.sumar(balanceRef_[size_t(i)], 1.0f);
    }
    fila("TOTAL", cal, ref);
}

void PostproNBE::escribirComponentesZona(int zona) {
    const ZonaResultados& z = edificio_.zonas[size_t(zona)];
    int contados = 0;
    for (const auto& e : z.elementos) contados += e.seCuenta();
    std::fprintf(salida_, "\nNumero de Componentes\n%d\n", contados);
    std::fprintf(salida_, "Componente, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n");
    for (int g : grupos) {
        for (size_t i = 0; i < z.elementos.size(); ++i) {
            const ElementoResultados& e = z.elementos[i];
            if (!enGrupo(e, g)) continue;
            const float factor = float(double(e.area) / double(z.area) * 0.001);
            const Parte& cal = elemCal_[i];
            const Parte& ref = elemRef_[i];
            std::fprintf(salida_, "%s, %f, %f, %f, %f, %f, %f\n", e.nombre.c_str(), double(cal.pos * factor),
                         double(cal.neg * factor), double((cal.pos + cal.neg) * factor), double(ref.pos * factor),
                         double(ref.neg * factor), double((ref.pos + ref.neg) * factor));
        }
    }
    std::fprintf(salida_, "\n");
}

float PostproNBE::areaInformada() const {
    float a = 0.0f;
    for (const auto& z : edificio_.zonas)
        if (z.seInforma()) a += z.multiplicador * z.area;
    return a;
}

void PostproNBE::escribirResultadosEdificio() {
    const double a = areaInformada();
    const double k = 0.001 / a;
    auto mensual = [&](const std::array<float, 13>& v, double factor) {
        for (size_t m = 1; m <= 12; ++m) std::fprintf(salida_, m < 12 ? "%f, " : "%f\n", double(v[m]) * factor);
    };
    std::fprintf(salida_, "RESULTADOS A NIVEL EDIFICIO\nCalefacci\xF3n, Refrigeraci\xF3n anual\n");
    std::fprintf(salida_, "%f, %f\n", double(calEdificio_[0]) * k, double(refEdificio_[0]) * k);
    std::fprintf(salida_, "Calefacci\xF3n mensual\n");
    mensual(calEdificio_, k);
    std::fprintf(salida_, "Refrigeraci\xF3n mensual\n");
    mensual(refEdificio_, k);
    int n = 0;
    for (const auto& z : edificio_.zonas) n += z.seInforma();
    std::fprintf(salida_, "\nNumero de zonas\n%d\nNombre, m2, multiplicador, Calefacci\xF3n, Refrigeraci\xF3n\n", n);
    for (size_t z = 0; z < edificio_.zonas.size(); ++z) {
        const ZonaResultados& zona = edificio_.zonas[z];
        if (!zona.seInforma()) continue;
        std::fprintf(salida_, "%s, %f, %f, %f, %f\n", zona.nombre.c_str(), double(zona.area), double(zona.multiplicador),
                     double(calZona_[z][0]) * 0.001, double(refZona_[z][0]) * 0.001);
    }
    std::fprintf(salida_, "TOTAL, %f, %f, %f\n\n", a, double(calEdificio_[0]) * k, double(refEdificio_[0]) * k);
    const char* titulos[2] = {"Calefacci\xF3n mensual por zonas", "Refrigeraci\xF3n mensual por zonas"};
    for (int tabla = 0; tabla < 2; ++tabla) {
        if (tabla == 1) std::fprintf(salida_, "\n");
        std::fprintf(salida_, "%s\n", titulos[tabla]);
        for (size_t z = 0; z < edificio_.zonas.size(); ++z) {
            if (!edificio_.zonas[z].seInforma()) continue;
            const auto& v = tabla == 0 ? calZona_[z] : refZona_[z];
            for (size_t m = 1; m <= 12; ++m) std::fprintf(salida_, m < 12 ? "%f, " : "%f\n", double(v[m]) * 0.001);
        }
    }
}

}  // namespace holva
