/*
 * Models a window as glass and frame sharing one opening, each weighted by its fraction of the
 * area. The constructor reads the WINDOW record and builds the glass, frame, schedules and louvres
 * that the later calls rely on. For a whole run, calcularConduccion fills hourly series of
 * conducted, absorbed and transmitted heat, anadirFiltrosZona or mezclarFlujoZona turns them into
 * zone series, and dameFlujo adds those up. The direct method instead calls calcularPasoDirecto at
 * the current time, with the radiant temperature that avanzarHistoria stored. The glass object,
 * the two schedules and the output stream are state that lasts between calls.
 */
#include "Ventana.h"

#include "RegistroNombrado.h"
#include "VidrioComplejo.h"
#include "VidrioSimple.h"
#include "engine/nucleo/TextoIncumplimiento.h"

#include "common/LeerBDL.h"
#include "engine/conduccion/FuncTran.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "platform/Rutas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace holva {

namespace {

constexpr float uMarcoMaximo = 5.88f;             // W/m2K
constexpr float resistenciaMinima = 0.04f;        // m2K/W, when U exceeds what the films allow
constexpr float permeabilidadPuerta = 60.0f;      // m3/h m2
// About 3.32e-5, so a permeability of 60 becomes a coefficient of about 0.00199. It is const and
// not constexpr because std::pow is not a standard constant expression.
const float factorInfiltracion = float(std::pow(0.04, 0.66) / 3600.0);

// In both modes the final pass writes the hourly file. They differ afterwards: in "queranta"
// mezclarFlujoZona appends a second block and closes it, while in "PUNTA" it stays open until the
// next abrirSalida or the destructor.
bool esModoSalida(const std::string& modo) { return modo == "queranta" || modo == "PUNTA"; }

// The frame between an outside film ho and an inside film hi (W/m2K), its faces joined by its
// own conductance: none without a U, the floor resistance's when its U exceeds what the films
// allow.
struct RedMarco {
    float ho, hi, g;
    // Takes the two films out of the overall U to leave the frame's own conductance. With u = 4,
    // ho = 25 and hi = 8, r = 0.25 - 0.04 - 0.125 = 0.085 and g is about 11.8. With u = 5.88 and
    // ho = 20, r is negative and g falls back to 1 / 0.04 = 25. The negated test also sends a NaN
    // u to g = 0.
    RedMarco(float u, float ho_, float hi_) : ho(ho_), hi(hi_), g(0.0f) {
        if (!(u > 0)) return;
        const float r = 1 / u - 1 / ho - 1 / hi;
        g = r > 0 ? 1 / r : 1 / resistenciaMinima;
    }
    // Determinant of the two face balances, (ho + g)(hi + g) - g². It is zero when both films are
    // zero, or when one film and g are, so every division by it is guarded.
    float determinante() const { return ho * hi + g * (ho + hi); }
    // Of the sun absorbed on the outer face, and on the inner one, what reaches the room.
    float alInteriorDesdeFuera() const { return determinante() > 0 ? g * hi / determinante() : 0.0f; }
    // For ho = 25, hi = 8 and g = 11.76 the determinant is about 588: 0.16 of the sun on the outer
    // face reaches the room and 0.5 of that on the inner face, which match U / ho and 1 - U / hi
    // for U = 4.
    float alInteriorDesdeDentro() const { return determinante() > 0 ? hi * (g + ho) / determinante() : 0.0f; }
};

}  // namespace

// The order of the steps matters: face codes come before the film functions evaluated with them,
// films before the simple glass that takes them, the frame width before the dimensions, and the
// door rules last because they override the permeability and need the frame fraction. A caras
// larger than areas or codigos throws from at().
Ventana::Ventana(const EntornoElementos& e, ServiciosVentana& servicios, const LeerBDL& descripcion, int numero,
                 const std::string& nombreVentana, int caras, const std::vector<float>& areas,
                 const std::vector<int>& codigos, float inclinacion)
    : Elemento1D(e), servicios_(servicios), numero_(numero) {
    tipo = "window";
    modelo = "window";
    reservarCaras(caras);
    for (int k = 0; k < caras; ++k) {
        codigoCara[size_t(k)] = codigos.at(size_t(k));
        area[size_t(k)] = areas.at(size_t(k));
    }
    reservarCoeficientesInteriores();
    const auto n = size_t(e.numHoras);
    for (auto* serie : {&solarDirectoTransmitido, &solarDifusoTransmitido, &solarDirectoZona, &solarDifusoZona,
                        &solarAbsorbidoZona})
        serie->assign(n, 0.0f);
    nombre = nombreVentana;

    bool encontrado = true;
    const LeerBDL registro(descripcion, "WINDOW", nombre, encontrado);
    e.global.comprobar(encontrado && registro.tieneTexto(), "No se encuentra: " + nombre);
    float hcExterior, hrExterior;
    leerPeliculasExteriores(registro, hcExterior, hrExterior);
    std::string separador = e.defectos.tipoSeparador;
    registro.leerTexto("SPACER-TYPE", separador);
    separador = sinComillas(separador);
    // A spacer exists just for these names; with another SPACER-TYPE espaciador_ stays null.
    for (const char* aceptado : {"ALUMINIUM", "BUTYL/METAL", "INSULATED", "STEEL", "UE-EQ-UC"})
        if (separador == aceptado) espaciador_ = std::make_unique<Espaciador>(0.06f);
    leerMarco(registro);
    leerVidrio(registro, descripcion, inclinacion, hcExterior, hrExterior);
    leerDimensiones(registro);
    // The cap applies to uMarco_, which the calculations use; marco_.conductancia keeps the value
    // read.
    uMarco_ = std::min(marco_.conductancia, uMarcoMaximo);
    leerHorarios(registro);

    permeabilidad_ = e.defectos.permeabilidad;
    // leerReal returns 0 when the keyword was read. The permeability is stored before the
    // coefficient is scaled below, because the door rule and the compliance check compare it in
    // m3/h m2.
    if (registro.leerReal("INF-COEF", coeficienteInfiltracion_) == 0) {
        permeabilidad_ = coeficienteInfiltracion_;
        if (coeficienteInfiltracion_ == permeabilidadPuerta) modelo = "puertaOpaca";
    }
    coeficienteInfiltracion_ *= factorInfiltracion;

    std::vector<float> coeficientes;
    registro.leerListaReales("COEFF", coeficientes);
    // The resize also drops values beyond the fourth, so the four indexes below exist for a list
    // of any length.
    coeficientes.resize(4, 1.0f);   // values not given multiply by 1
    vidrio_->ponMultiplicadores(coeficientes[0], coeficientes[1], coeficientes[2], coeficientes[3]);

    std::string fichero = "V";
    registro.leerTexto("FICH-RESULTADOS", fichero);
    fichero = sinComillas(fichero);
    // The name has to be bare because the window's number is appended to it and the result goes to
    // dameRutaTMP: "V" and window 7 give V007.txt.
    e.global.comprobar(esNombreDesnudo(fichero),
                       "Ventana mal definida, FICH-RESULTADOS no es un nombre de fichero: " + nombre);
    char sufijo[32];
    std::snprintf(sufijo, sizeof sufijo, "%03d.txt", numero_);
    rutaSalida_ = servicios_.dameRutaTMP(fichero + sufijo);

    leerLamas(registro);
    aplicarReglasPuerta();
}

Ventana::~Ventana() { cerrarSalida(); }

void Ventana::leerPeliculasExteriores(const LeerBDL& registro, float& hcExterior, float& hrExterior) {
    funcionHcExt = buscarFuncion(registro, "OUTSIDE-FILM-CONV-COEF-FUNCTION");
    funcionHrExt = buscarFuncion(registro, "OUTSIDE-FILM-RAD-COEF-FUNCTION");
    // A name that matches no function counts as no function.
    auto valor = [&](int funcion) {
        return funcion < 0 ? -1.0f : evaluarFuncion(funcion, codigoCara[0], 0, 20.0f, 20.0f, 0.0f, 0.0f, 0.0f);
    };
    hcExterior = valor(funcionHcExt);
    hrExterior = valor(funcionHrExt);
}

void Ventana::leerMarco(const LeerBDL& registro) {
    const ValoresPorDefecto& d = entorno.defectos;
    marco_ = {d.anchoMarco, d.absMarco, d.conductanciaMarco};
    // Without FRAME-WIDTH the three defaults stay together: a FRAME-ABS or FRAME-CONDUCT given
    // alone is not read.
    if (registro.leerReal("FRAME-WIDTH", marco_.ancho) < 0) return;
    registro.leerReal("FRAME-ABS", marco_.absortancia);
    registro.leerReal("FRAME-CONDUCT", marco_.conductancia);
}

void Ventana::leerVidrio(const LeerBDL& registro, const LeerBDL& descripcion, float inclinacion, float hcExterior,
                         float hrExterior) {
    Global2& g = entorno.global;
    const LeerBDL tipoVidrio = leerRegistroNombrado(g, descripcion, registro, "GLASS-TYPE", "GLASS-TYPE",
                                                    "Ventana mal definida, falta clave GLASS-TYPE");
    std::string clase;
    g.comprobar(tipoVidrio.leerTexto("TYPE", clase) == 0 && !clase.empty(),
                "GLASS-TYPE mal definido, falta clave obligatoria TYPE");
    if (sinComillas(clase) == "GLASS-TYPE-CODE") {
        // The whole-run solution has no hourly optics for a multi-layer glazing.
        g.comprobar(entorno.metodoDirecto,
                    "Ventana mal definida, un vidrio GLASS-TYPE-CODE exige el m\xE9todo directo: " + nombre);
        std::string codigo;
        tipoVidrio.leerTexto("GLASS-TYPE-CODE", codigo);
        vidrio_ = VidrioComplejo::leer(servicios_.dameRutaLIB("BDLLIB.DAT"), sinComillas(codigo), g);
        return;
    }
    // The simple glass needs the tilt and the outside films; the coded glazing above is built
    // without them.
    vidrio_ = VidrioSimple::leer(tipoVidrio, inclinacion, hcExterior, hrExterior, g, entorno.defectos);
}

void Ventana::leerDimensiones(const LeerBDL& registro) {
    Global2& g = entorno.global;
    g.comprobar(registro.leerReal("WIDTH", ancho_) == 0, "Ventana mal definida falta WIDTH: " + nombre);
    g.comprobar(registro.leerReal("HEIGHT", alto_) == 0, "Ventana mal definida falta HEIGHT: " + nombre);
    areaVentana_ = alto_ * ancho_;
    g.comprobar(areaVentana_ > 0, "Ventana mal definida, WIDTH y HEIGHT deben ser positivos: " + nombre);
    const float w = marco_.ancho;
    if (w != 0) {
        // The frame takes its width from both ends of each dimension. A 1.2 x 1.5 window with a
        // 0.1 frame has 1.0 x 1.3 = 1.3 m2 of glass and 0.5 m2 of frame, a fraction of 0.28. The
        // clamps stop two negative sides from multiplying into a positive area; a frame that wide
        // leaves no glass and a frame fraction of 1.
        areaVidrio_ = std::max(0.0f, alto_ - 2 * w) * std::max(0.0f, ancho_ - 2 * w);
        areaMarco_ = areaVentana_ - areaVidrio_;
        perimetroMarco_ = 2 * alto_ + 2 * ancho_;
    } else {
        areaVidrio_ = areaVentana_;
        areaMarco_ = 0;
        perimetroMarco_ = 0;
    }
    fraccionVidrio_ = areaVidrio_ / areaVentana_;
    fraccionMarco_ = areaMarco_ / areaVentana_;
    if (fraccionMarco_ > 0.5f) modelo = "puertaOpaca";
}

void Ventana::leerHorarios(const LeerBDL& registro) {
    std::string sombra, conductancia;
    const bool haySombra = registro.leerTexto("SHADING-SCH", sombra) == 0;
    const bool hayConductancia = registro.leerTexto("CONDUCT-SCH", conductancia) == 0;
    // Both schedules or neither: one alone is an error. With neither, the vectors stay empty until
    // horaEscrita needs them.
    entorno.global.comprobar(haySombra == hayConductancia,
                             "Ventana mal definida, hay que incluir ambas SHADING-SCH y CONDUCT-SCH");
    const auto n = size_t(entorno.numHoras);
    // Own copies: the automatic shutter writes into them, never into the named schedule.
    auto copiar = [&](const std::string& nombreHorario, std::vector<float>& destino) {
        const std::string limpio = sinComillas(nombreHorario);
        const std::vector<float>* valores = servicios_.buscarSchedule(limpio);
        entorno.global.comprobar(valores != nullptr && valores->size() >= n, "No se encuentra: " + limpio);
        destino.assign(valores->begin(), valores->begin() + long(n));
    };
    if (haySombra) {
        copiar(sombra, horarioSombra_);
        copiar(conductancia, horarioConductancia_);
    }
}

float& Ventana::horaEscrita(std::vector<float>& horario, int hora) {
    // An empty schedule gets 1, no change, in all its hours before one of them is written, so the
    // hours the shutter leaves alone keep their neutral value.
    if (horario.empty()) horario.assign(size_t(entorno.numHoras), 1.0f);
    return horario[size_t(hora)];
}

void Ventana::leerLamas(const LeerBDL& registro) {
    std::string posicion;
    bool vertical = false;
    // Louvres need the position, a nonzero width and distance, and the angle and both optical
    // values; one missing turns them off. The object is built even then, so users must test
    // lamasActivas_ and not the pointer.
    lamasActivas_ = registro.leerTexto("POSITION-LAMAS", posicion) == 0;
    if (lamasActivas_) vertical = sinComillas(posicion) == "VERTICAL";
    float ancho = 0, distancia = 0, angulo = 0, transmisividad = 0, reflectividad = 0;
    if (registro.leerReal("LAMAS-WIDTH", ancho) < 0 || ancho == 0) lamasActivas_ = false;
    if (registro.leerReal("LAMAS-DISTANCE", distancia) < 0 || distancia == 0) lamasActivas_ = false;
    if (registro.leerReal("LAMAS-ANGLE", angulo) < 0) lamasActivas_ = false;
    if (registro.leerReal("LAMAS-TRANSMISIVITY", transmisividad) < 0) lamasActivas_ = false;
    if (registro.leerReal("LAMAS-REFLECTIVITY", reflectividad) < 0) lamasActivas_ = false;
    lamas_ = std::make_unique<lamas>(ancho, distancia, angulo, servicios_.dameLatitud(), 70, transmisividad,
                                     reflectividad, vertical);
}

void Ventana::aplicarReglasPuerta() {
    // A window counts as a door when its frame covers more than half of it or its permeability
    // equals 60 exactly, a value float holds without rounding. Either way it ends with the door's
    // permeability and infiltration, even over an INF-COEF that was read.
    if (fraccionMarco_ > 0.5f || permeabilidad_ == permeabilidadPuerta) modelo = "puertaOpaca";
    if (modelo != "puertaOpaca") return;
    permeabilidad_ = permeabilidadPuerta;
    coeficienteInfiltracion_ = permeabilidadPuerta * factorInfiltracion;
}

// ------------------------------------------------------------------ properties

void Ventana::dameFactorSolar(float& salida) const {
    // Area-weighted sum of glass and frame. With a glass coefficient of 0.6 on 75 % of the opening
    // and a frame of U 4 and absorptance 0.7 on the rest, 0.45 + 0.25 * 0.04 * 4 * 0.7 = 0.478.
    // This one takes the glass's summer coefficient, dameFactorSolarActual its present one.
    salida = vidrio_->dameCoeficienteSombraVerano() * fraccionVidrio_ +
             fraccionMarco_ * 0.04f * uMarco_ * marco_.absortancia;
}

void Ventana::dameFactorSolarActual(float& salida) const {
    salida = vidrio_->dameCoeficienteSombra() * fraccionVidrio_ + fraccionMarco_ * 0.04f * uMarco_ * marco_.absortancia;
}

void Ventana::dameUA(float& salida) const {
    // In W/K for the whole opening: glass of U 3 on 75 % and frame of U 4 on 25 % of 1.8 m2 give
    // 3.25 * 1.8 = 5.85. Callers divide by the area to get the mean U back.
    salida = (vidrio_->dameU() * fraccionVidrio_ + fraccionMarco_ * uMarco_) * areaVentana_;
}

void Ventana::comprobarTransmitanciaHueco(float uLimite, float, float, float permeabilidadLimite) {
    Global2& g = entorno.global;
    if (fraccionMarco_ > 0)
        g.anadirIncumplimiento(uMarco_ <= uLimite,
                               nombre + ": " + textoFrenteALimite("Umarco", uMarco_, "Ulimite", uLimite, "W/m2K"), 0);
    // An opening all frame (a solid door) has no glass to fail on: its frame is what it is.
    if (fraccionVidrio_ > 0) {
        const float uVidrio = vidrio_->dameU();
        g.anadirIncumplimiento(uVidrio <= uLimite,
                               nombre + ": " + textoFrenteALimite("Uvidrio", uVidrio, "Ulimite", uLimite, "W/m2K"), 0);
    }
    // Doors are left out because aplicarReglasPuerta has replaced their permeability with a fixed
    // one.
    if (modelo != "puertaOpaca")
        g.anadirIncumplimiento(permeabilidad_ <= permeabilidadLimite,
                               nombre + ": " +
                                   textoFrenteALimite("Permeabilidad", permeabilidad_, "Permeabilidad_limite",
                                                      permeabilidadLimite),
                               3);
}

// ------------------------------------------------------------------ whole run

void Ventana::resolverBalance(float r, float h0c, float h0r, float h1c, float h1r, float s, float t0a, float t0r,
                              float t1a, float t1r, float& t0, float& t1) {
    // Steady balance of the two faces, half of the absorbed sun s on each, solved by Cramer's
    // rule. It needs r > 0 and at least one nonzero film, otherwise det is 0. With r = 0.1, films
    // of 20 and 8, 0 degrees outside, 20 inside and no sun: det = 30 * 18 - 100 = 440, t0 = 3.64
    // and t1 = 10.9, and 72.7 W/m2 crosses both films.
    const float a = 1 / r + h0c + h0r, b = -1 / r, d = 1 / r + h1c + h1r;
    const float e = s / 2 + h0c * t0a + h0r * t0r, f = s / 2 + h1c * t1a + h1r * t1r;
    const float det = a * d - b * b;
    t0 = (e * d - b * f) / det;
    t1 = (a * f - b * e) / det;
}

bool Ventana::persianaAutomatica(int codigoZona) const {
    if (entorno.defectos.persianaAutomatica != "YES") return false;
    const std::string condiciones = servicios_.dameCondicionesZona(codigoZona);
    for (const char* residencial :
         {"Residencial_SPC", "Baja carga interna-Acondicionado", "Baja carga interna-No Acondicionado",
          "Residencial - Acondicionado", "Residencial - No - Acondicionado", "Res-Acondicionado",
          "Res-No_acondicionado"})
        if (condiciones == residencial) return true;
    return false;
}

void Ventana::abrirSalida() {
    // A stream left open by an earlier pass is closed before the file is started again.
    cerrarSalida();
    salida_ = std::fopen(rutaSalida_.c_str(), "w");
    entorno.global.comprobar(salida_ != nullptr, "Error abriendo archivo de salida de ventanas");
    std::fprintf(salida_, "%s Area: %f m2\n", nombre.c_str(), area[0]);
}

void Ventana::cerrarSalida() {
    if (salida_) std::fclose(salida_);
    // The null pointer makes a second call harmless and tells mezclarFlujoZona that no file is
    // open.
    salida_ = nullptr;
}

// Louvres turned to the window's azimuth; their factor on the diffuse radiation (1 without).
float Ventana::orientarLamas() {
    if (!lamasActivas_) return 1.0f;
    float inclinacion, azimut;
    dameOrientacion(inclinacion, azimut);
    // The azimuth is set before the diffuse factor is asked for, and calcularConduccion calls this
    // ahead of its hour loop, where the direct factors are taken.
    lamas_->ponOrientacion(azimut);
    return lamas_->dameFactorDifuso();
}

// The automatic shutter in hour i: closed in an active hour without sun (conductance
// only), closed against the sun in an inactive one (shade and conductance).
void Ventana::moverPersiana(int i, bool soleada, float ua) {
    const ValoresPorDefecto& d = entorno.defectos;
    // The shutter adds a resistance in series over the share it covers, and the rest keeps its U.
    // With U = 3, a resistance factor of 0.2 and 80 % covered, 0.8 / 1.6 + 0.2 = 0.7 of the
    // conductance remains.
    const float factor =
        d.porcentajePersiana / (ua / area[0] * d.factorConductanciaPersiana + 1) + (1 - d.porcentajePersiana);
    // The values are assigned, not multiplied, so they replace the schedule's own and a repeated
    // pass does not compound them. Sunny active hours and sunless inactive ones are not touched.
    if (entorno.global.esHoraActiva(i)) {
        if (!soleada) horaEscrita(horarioConductancia_, i) = factor;
    } else if (soleada) {
        horaEscrita(horarioSombra_, i) = d.multiplicadorTransmitanciaVerano;
        horaEscrita(horarioConductancia_, i) = factor;
    }
}

// One hour's row of the window's output file.
void Ventana::escribirHora(int i, float directa, float difusa, float tb, float td, float t1, float aireExterior) {
    const auto k = size_t(i);
    // Columns: hour, direct and diffuse radiation without shading, the same behind obstacles, the
    // same after the louvres, transmitted direct and diffuse per m2 of window, four zeros that
    // hold their places, inner face temperature and outdoor air.
    std::fprintf(salida_, "%d %f %f %f %f %f %f %f %f %f %f %f %f %f %f \n", i,
                 servicios_.radDirectaSinSombra().at(k), servicios_.radDifusaDefecto().at(k),
                 servicios_.radDirectaObstaculos().at(k), servicios_.radDifusaObstaculos().at(k), directa, difusa,
                 tb * fraccionVidrio_, td * fraccionVidrio_, 0.0, 0.0, 0.0, 0.0, t1, aireExterior);
}

// Solves each hour as a steady state, with no heat stored from one hour to the next, which is why
// the periodic flag is ignored.
void Ventana::calcularConduccion(int n, int codigoZona, const SeriesCara& cara0, const SeriesCara& cara1, bool) {
    prepararEntradas();
    Global2& g = entorno.global;
    const bool modoSalida = esModoSalida(g.dameModoPrograma());
    const bool escribir = pasadaFinal && modoSalida;
    if (escribir) abrirSalida();
    const bool persiana = persianaAutomatica(codigoZona);
    const float factorDifuso = orientarLamas();
    // The film coefficients of the run's second hour (the first in a one-hour run).
    const int k1 = n > 1 ? 1 : 0;
    const float h0c = cara0.hc[k1], h0r = cara0.hr[k1], h1c = cara1.hc[k1], h1r = cara1.hr[k1];
    const RedMarco red(uMarco_, h0c + h0r, h1c + h1r);
    float ua;
    dameUA(ua);
    for (int i = 0; i < n; ++i) {
        const auto k = size_t(i);
        float directa = cara0.directa[i], difusa = cara0.difusa[i];
        if (lamasActivas_) {
            directa *= lamas_->dameFactorDirecto(i);
            difusa *= factorDifuso;
        }
        const float zona = cara1.difusa[i];
        const Vidrio::Hora optica = vidrio_->calcularHora(i, cara0.angulo[i], directa, difusa, zona);
        // The shutter moves before either schedule is read below, so its position counts in this
        // same hour.
        if (persiana) moverPersiana(i, difusa > 0, ua);
        float tb = optica.directaTransmitida, td = optica.difusaTransmitida;
        const float s = valorHorario(horarioSombra_, i);
        if (s < 1) {
            // A shade scatters the beam: what passes leaves as diffuse. With tb = 100, td = 50 and
            // s = 0.4, td becomes 60 and tb 0. The diffuse line comes first because it still needs
            // the beam.
            td = s * (tb + td);
            tb = 0;
        }
        const float u = valorHorario(horarioConductancia_, i) * optica.multiplicadorU * ua / areaVentana_;
        // The schedule and the glass change the overall U, so the face-to-face resistance is
        // worked out again each hour. The negated test below also catches a NaN.
        float r = 1 / u - 1 / (h0c + h0r) - 1 / (h1c + h1r);
        if (!(r > 0)) r = resistenciaMinima;
        float t0, t1;
        resolverBalance(r, h0c, h0r, h1c, h1r, optica.solarAbsorbido * fraccionVidrio_, cara0.aire[i],
                        cara0.radiante[i], cara1.aire[i], cara1.radiante[i], t0, t1);
        // The frame passes its absorbed sun through its own faces, as the direct method does:
        // split half and half with the glass, up to three times what its U lets in reached the room.
        const float solarMarco =
            fraccionMarco_ * marco_.absortancia *
            ((directa + difusa) * red.alInteriorDesdeFuera() + zona * red.alInteriorDesdeDentro());
        // The frame's solar heat is added as the rise in face temperature that makes q1 grow by
        // exactly that flux: 4 W/m2 over an inner film of 8 is 0.5 K. Without an inner film there
        // is nothing to divide by and no heat to deliver.
        if (h1c + h1r > 0) t1 += solarMarco / (h1c + h1r);
        const float q1 = h1c * (t1 - cara1.aire[i]) + h1r * (t1 - cara1.radiante[i]);
        flujoConduccion[k] = q1;
        // What remains after subtracting the sunless flow is the absorbed sun of both glass and
        // frame. flujoConduccion keeps the total, so the two series overlap and must not be added.
        solarAbsorbido[k] = q1 - flujoSinSol(r, h0c, h0r, h1c, h1r, cara0, cara1, i);
        solarDirectoTransmitido[k] = tb * fraccionVidrio_;
        solarDifusoTransmitido[k] = td * fraccionVidrio_;
        if (escribir) escribirHora(i, directa, difusa, tb, td, t1, cara0.aire[i]);
    }
    // The rows are pushed out while the stream stays open for the block mezclarFlujoZona may
    // append.
    if (escribir) std::fflush(salida_);
}

// The heat a window delivers to its zone at hour i without the solar it absorbs: the
// conduction its U and the two sides' temperatures make.
float Ventana::flujoSinSol(float r, float h0c, float h0r, float h1c, float h1r, const SeriesCara& cara0,
                           const SeriesCara& cara1, int i) {
    float t0, t1;
    // Same resistance and films as the full solution, with zero sun, so the difference between the
    // two is due to the sun alone.
    resolverBalance(r, h0c, h0r, h1c, h1r, 0.0f, cara0.aire[i], cara0.radiante[i], cara1.aire[i], cara1.radiante[i],
                    t0, t1);
    return h1c * (t1 - cara1.aire[i]) + h1r * (t1 - cara1.radiante[i]);
}

void Ventana::calcularRespuestaImpulso(int, int m, std::span<float> q0, std::span<float> q1, std::span<float> t0,
                                       std::span<float> t1, std::span<const float> hc0, std::span<const float> hr0,
                                       std::span<const float> hc1, std::span<const float> hr1) {
    for (auto serie : {q0, q1, t0, t1}) std::fill_n(serie.begin(), m, 0.0f);
    // Shorter responses stay all zero; the lines below read and write index 1 of each span.
    if (m < 2) return;   // the pulse falls in hour 1
    const float divisor =
        vidrio_->dameAbsortanciaCara1() * vidrio_->dameCoeficienteSombra() * vidrio_->dameMultiplicadorSombraActivo();
    const Vidrio::Hora optica = vidrio_->calcularHora(0, 0, 0, 0, divisor != 0 ? 1 / divisor : 0.0f);
    float ua;
    dameUA(ua);
    const float u = optica.multiplicadorU * ua / areaVentana_;
    const float h0c = hc0[1], h0r = hr0[1], h1c = hc1[1], h1r = hr1[1];
    const float r = 1 / u - 1 / (h0c + h0r) - 1 / (h1c + h1r);
    // A radiant temperature of 1 / h1r puts exactly 1 W/m2 on the inner face: with h1r = 5, 0.2 K
    // * 5 = 1. Without radiant exchange the value has no effect, and 1 avoids the division by
    // zero.
    const float radiante = h1r > 0 ? 1 / h1r : 1.0f;
    float a, b;
    resolverBalance(r, h0c, h0r, h1c, h1r, 0, 0, 0, 0, radiante, a, b);
    t0[1] = a;
    t1[1] = b;
    q0[1] = h0c * a + h0r * a;
    // The pulse is taken off, so q1 is the net flow. With r = 0.1, h0 = 20, h1c = 3 and h1r = 5,
    // the faces rise 0.0227 and 0.0682 K, q0 = 0.45 and q1 = -0.45. The two cancel because nothing
    // is stored, and the bridge term below, with opposite signs, keeps it so.
    q1[1] = h1c * b + h1r * (b - radiante);
    const float puentes = dameCoeficientePuentes() / area[0];
    q0[1] -= puentes;
    q1[1] += puentes;
}

void Ventana::prepararEntradas() {
    Elemento1D::prepararEntradas();
    // Grows the series just when it is too short, so the later calls from the zone steps keep what
    // calcularConduccion wrote.
    if (solarAbsorbido.size() < size_t(entorno.numHoras)) solarAbsorbido.assign(size_t(entorno.numHoras), 0.0f);
}

void Ventana::liberarEntradas() {
    Elemento1D::liberarEntradas();
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<float>().swap(solarAbsorbido);
}

void Ventana::anadirFiltrosZona(const SerieZona& conduccion, const SerieZona& solar,
                                std::vector<FuncTran::Filtrado>& filtros) {
    // The filters hold raw pointers into these vectors and into the two zone series, so the
    // vectors must be at full size first, and none may be resized or destroyed until the filters
    // have run.
    prepararEntradas();
    auto filtrado = [](const SerieZona& zona, const std::vector<float>& x, std::vector<float>& y) {
        return FuncTran::Filtrado{int(zona.num.size()), zona.num.data(), int(zona.den.size()), zona.den.data(),
                                  x.data(), y.data()};
    };
    // Transmitted direct sun goes through the zone's solar weights; conduction, diffuse and
    // absorbed sun go through its conduction weights.
    filtros.insert(filtros.end(), {filtrado(conduccion, flujoConduccion, flujoZona),
                                   filtrado(solar, solarDirectoTransmitido, solarDirectoZona),
                                   filtrado(conduccion, solarDifusoTransmitido, solarDifusoZona),
                                   filtrado(conduccion, solarAbsorbido, solarAbsorbidoZona)});
}

void Ventana::mezclarFlujoZona(int n, float fc, float fs, float k) {
    prepararEntradas();
    mezclarSerie(n, fc, flujoConduccion, flujoZona);
    mezclarSerie(n, fc, solarAbsorbido, solarAbsorbidoZona);
    mezclarSerie(n, fs, solarDirectoTransmitido, solarDirectoZona, k);
    // The sun let in is radiation the faces absorb: none of it reaches the air at once.
    mezclarSerie(n, 0.0f, solarDifusoTransmitido, solarDifusoZona, k);
    pasarPuentesAlAire(n);
    // Needs the file that the final calcularConduccion left open, and closes it after adding one
    // row per hour of zone flows.
    if (!(pasadaFinal && entorno.global.dameModoPrograma() == "queranta" && salida_)) return;
    for (size_t i = 0; i < size_t(n); ++i)
        std::fprintf(salida_, "%d %f %f %f %f %f %f %f %f\n", int(i), flujoZona[i], 0.0, 0.0,
                     solarDirectoZona[i] + solarDifusoZona[i], 0.0, flujoPuentesZona[i], flujoConduccion[i],
                     flujoPuentesZona[i]);
    cerrarSalida();
}

void Ventana::dameFlujo(int, std::span<float> salida, int n) const {
    // solarAbsorbidoZona is left out because flujoZona comes from a conduction series that already
    // holds the absorbed sun; adding it would count that heat twice.
    for (size_t i = 0; i < size_t(n); ++i)
        salida[i] = flujoZona[i] + solarDirectoZona[i] + solarDifusoZona[i] + flujoPuentesZona[i];
}

// ------------------------------------------------------------------ direct method

void Ventana::calcularPasoDirecto(float& t0, float& t1, float cargaRadiante) {
    const ValoresPorDefecto& d = entorno.defectos;
    const SeriesCara sup = servicios_.dameSuperficie(codigoCara[0]);
    const int h = int(tiempoActual);
    const auto k = size_t(h);
    // The films are handed to the glass before its temperatures are solved. The outside ones
    // follow the hour, the inside ones are fixed defaults.
    vidrio_->ponCoeficientesPelicula(sup.hc[k], sup.hr[k], d.hcInt, d.hrInt);
    // Air and radiant temperatures are interpolated within the hour: at time 10.25, values of 8
    // and 12 give 9. The last hour has no successor and holds its value. Sun, angle and films keep
    // the whole hour's value.
    auto interpolar = [&](const float* serie) {
        if (h >= entorno.numHoras - 1) return serie[k];
        const float peso = tiempoActual - float(h);
        return serie[k] + (serie[k + 1] - serie[k]) * peso;
    };
    const float to = interpolar(sup.aire), tro = interpolar(sup.radiante);
    const float ti = valorZona, tri = temperaturaRadianteInterior_;
    float tg0, tg1;
    vidrio_->calcularTemperaturasVentana(sup.angulo[k], sup.directa[k], sup.difusa[k], to, tro, cargaRadiante, ti,
                                         tri, tg0, tg1);
    const float s0 = marco_.absortancia * (sup.directa[k] + sup.difusa[k]);
    const float s1 = marco_.absortancia * cargaRadiante;
    const float hoc = sup.hc[k], hor = sup.hr[k];
    const float ho = hoc + hor, hi = d.hcInt + d.hrInt;
    // The frame's U is surface to surface through both films: its own resistance is what
    // is left without them. Width / U made a frame conduct some 40 % more than its U, and a
    // frame without a U conducted as if it had no resistance.
    const RedMarco red(uMarco_, ho, hi);
    const float g = red.g, den = red.determinante();
    // Each face's load is film times temperature plus absorbed sun, and the two coupled balances
    // are then solved directly. For ho = 25, hi = 8, g = 11.76, 0 degrees outside, 20 inside and
    // no sun, tf0 = 3.2 and tf1 = 10: 80 W/m2 through each film, which is U = 4 times 20 K.
    const float exterior = hoc * to + hor * tro + s0, interior = d.hcInt * ti + d.hrInt * tri + s1;
    // With neither an outside film nor conduction the frame has no balance: its faces
    // take the air's temperatures.
    const float tf0 = den > 0 ? (exterior * (g + hi) + g * interior) / den : to;
    const float tf1 = den > 0 ? (interior * (g + ho) + g * exterior) / den : ti;
    // Each face gets one temperature, the area-weighted mean of glass and frame.
    t0 = fraccionVidrio_ * tg0 + fraccionMarco_ * tf0;
    t1 = fraccionVidrio_ * tg1 + fraccionMarco_ * tf1;
}

// The radiant temperature kept here is the one calcularPasoDirecto uses as the room's until the
// next call; no other history is needed, since the window stores no heat.
void Ventana::avanzarHistoria(float, float temperaturaRadiante) { temperaturaRadianteInterior_ = temperaturaRadiante; }

void Ventana::dameSolarTransmitido(float& directa, float& difusa) const {
    const SeriesCara sup = servicios_.dameSuperficie(codigoCara[0]);
    const auto k = size_t(int(tiempoActual));
    // Multiplying by the glass area turns the flux into watts for the whole window; the frame lets
    // no sun through.
    const float factor = vidrio_->dameFactorTransmitido() * areaVidrio_;
    directa = vidrio_->dameTransmitanciaDirecta() * sup.directa[k] * factor;
    difusa = vidrio_->dameTransmitanciaDifusa() * sup.difusa[k] * factor;
}

}  // namespace holva
