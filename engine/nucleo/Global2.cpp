#include "engine/nucleo/Global2.h"

#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/LectorMotor.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include "common/LeerBDL.h"

#include <cmath>
#include <exception>
#include <new>
#include <stdexcept>

namespace holva {

const char* const Global2::etiquetasCategoria[numCategorias] = {
    "\"REQUERIMIENTOS M\xCDNIMOS\"",
    "\"CONDENSACIONES SUPERFICIALES\"",
    "\"CONDENSACIONES INTERSTICIALES\"",
    "\"PERMEABILIDAD\"",
    "\"CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS\"",
};
const int Global2::diasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int Global2::diasAcumulados[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

Global2::Global2() = default;

Global2::Global2(const std::string& rutaLog)
    : nombrado_(true), rutaLog_(rutaLog), tolerancia_(0.01f), stefanBoltzmann_(5.67e-8f) {}

Global2::~Global2() {
    // A run that ended through a fatal check, or whose stack is unwinding, writes no verdict.
    if (nombrado_ && !finalizado_ && !terminado_ && std::uncaught_exceptions() == 0) {
        try {
            finalizar();
        } catch (...) {
        }
    }
}

// --- settings ---------------------------------------------------------------------

void Global2::leerPeriodo(const LeerBDL& lector, const std::string& clave, std::array<int, 12>& meses,
                         std::initializer_list<int> porDefecto) {
    meses.fill(0);
    std::vector<float> valores;
    int n = lector.leerListaReales(clave, valores);
    if (n == -1) {
        for (int m : porDefecto) meses[size_t(m - 1)] = 1;
        return;
    }
    comprobar(n <= 12, clave + " tiene m\xE1s de 12 meses");
    if (n == 1 && valores[0] == 0.0f) return;
    for (int i = 0; i < n; ++i) {
        float v = valores[size_t(i)];
        comprobar(v >= 1.0f && v <= 12.0f && v == std::floor(v),
                  clave + ": mes fuera de rango " + std::to_string(v));
        meses[size_t(v) - 1] = 1;
    }
}

void Global2::leerParametros(const LeerBDL& lector, const std::string& ruta, const ValoresPorDefecto& defectos) {
    defectos_ = &defectos;
    rutaIncumplimientos_ = ruta;

    std::string tipo = "OBJETO";
    lector.leerTexto("BUILDING-TYPE", tipo);
    tipoEdificio_ = tipo;
    // The run log is opened for every building type, so a failed reference run also
    // leaves its reason.
    if (nombrado_ && !log_.is_open()) log_.open(rutaLog_, std::ios::binary | std::ios::trunc);
    comprobar(tipo.size() <= 51, "BUILDING-TYPE demasiado largo");

    longitudReferencia_ = defectos.longitudReferencia;
    lector.leerReal("LONGITUD-DE-REFERENCIA", longitudReferencia_);
    latitud_ = 40.0f;
    lector.leerReal("LATITUDE", latitud_);
    altitud_ = -99.0f;
    lector.leerReal("ALTITUDE", altitud_);
    esteDeMenos30_ = longitudReferencia_ >= -30.0f;
    pasoTiempo_ = 3600.0f;
    lector.leerReal("TIME-STEP", pasoTiempo_);
    comprobar(pasoTiempo_ > 0.0f, "TIME-STEP debe ser positivo");
    numHoras_ = defectos.numHoras;
    lector.leerEntero("NUM-HORAS", numHoras_);

    int diaIni = 1, mesIni = 1, diaFinMes = 31, mesFinAno = 12;
    bool calcular = false;
    calcular |= lector.leerEntero("START-DAY", diaIni) != -1;
    calcular |= lector.leerEntero("START-MONTH", mesIni) != -1;
    calcular |= lector.leerEntero("END-DAY", diaFinMes) != -1;
    calcular |= lector.leerEntero("END-MONTH", mesFinAno) != -1;
    comprobar(mesIni >= 1 && mesIni <= 12, "START-MONTH fuera de rango");
    comprobar(mesFinAno >= 1 && mesFinAno <= 12, "END-MONTH fuera de rango");
    mesInicio_ = mesIni;
    mesFin_ = mesFinAno;
    diaInicio_ = diaDelAno(diaIni, mesIni);
    primeraHora_ = 24 * diaInicio_ - 24;
    diaFin_ = diaDelAno(diaFinMes, mesFinAno);
    if (calcular) numHoras_ = 24 * diaFin_ - primeraHora_;
    comprobar(primeraHora_ >= 0 && primeraHora_ < 8760, "El periodo de c\xE1lculo empieza fuera del a\xF1o");
    comprobar(numHoras_ > 0, "El periodo de c\xE1lculo termina antes de empezar");
    comprobar(primeraHora_ + numHoras_ <= 8760, "El periodo de c\xE1lculo pasa del final del a\xF1o");
    ultimaHora_ = primeraHora_ + numHoras_ - 1;
    numPasos_ = float(numHoras_) / (pasoTiempo_ / 3600.0f);

    leerPeriodo(lector, "HEATING-PERIOD", mesesCalefaccion_, {1, 2, 12});
    leerPeriodo(lector, "COOLING-PERIOD", mesesRefrigeracion_, {6, 7, 8, 9});

    estacion_ = reservarVector(numHoras_);
    for (int i = 0; i < numHoras_; ++i) estacion_[size_t(i)] = esHoraCalefaccion(i) ? 1.0f : 0.0f;
}

void Global2::ponAltitud(float altitud) {
    if (altitud_ == -99.0f) altitud_ = altitud;
    float roCpDefecto = defectos_ ? defectos_->roCp : 0.0f;
    roCp_ = roCpDefecto * std::exp(-1.219755e-4f * altitud_);
}

// --- logs and fatal checks --------------------------------------------------------

void Global2::escribirLog(const std::string& texto) {
    if (log_.is_open()) {
        log_ << texto;
        log_.flush();
        mensajeEscrito_ = bool(log_);
    }
}

void Global2::comprobar(bool condicion, const std::string& mensaje) {
    if (condicion) return;
    escribirLog(mensaje);
    bool registrado = mensajeEscrito_;
    if (log_.is_open()) log_.close();
    terminado_ = true;
    throw FinCalculo(3, mensaje, registrado);
}

void Global2::comprobarSinMensaje(bool condicion) { comprobar(condicion, "Error"); }

void Global2::terminar(int codigo) {
    bool registrado = mensajeEscrito_;
    if (log_.is_open()) log_.close();
    terminado_ = true;
    throw FinCalculo(codigo, registrado ? "" : "Error", registrado);
}

std::vector<float> Global2::reservarVector(int n) {
    comprobar(n >= 0, "Sin Memoria");
    try {
        return std::vector<float>(size_t(n), 0.0f);
    } catch (const std::bad_alloc&) {
        comprobar(false, "Sin Memoria");
    }
    return {};
}

void Global2::anadirIncumplimiento(bool condicion, const std::string& mensaje, int categoria) {
    if (categoria < 0 || categoria >= numCategorias)
        throw std::out_of_range("Global2::anadirIncumplimiento: categor\xED" "a " + std::to_string(categoria));
    if (!condicion) {
        auto& lista = incumplimientos_[size_t(categoria)];
        bool repetido = false;
        for (const auto& t : lista) repetido |= t == mensaje;
        if (!repetido) lista.push_back(mensaje);
    }
    incumple_ = true;
}

std::string Global2::cambiarExtension(const std::string& ruta, const std::string& extension) {
    size_t separador = ruta.find_last_of("/\\");
    size_t inicioNombre = separador == std::string::npos ? 0 : separador + 1;
    size_t punto = ruta.find_last_of('.');
    if (punto == std::string::npos || punto < inicioNombre) return ruta + "." + extension;
    // Three characters after the dot are replaced; a shorter extension is replaced whole.
    std::string resultado = ruta.substr(0, punto + 1) + extension;
    if (ruta.size() > punto + 4) resultado += ruta.substr(punto + 4);
    return resultado;
}

void Global2::finalizar() {
    if (!nombrado_ || finalizado_) return;
    finalizado_ = true;
    bool objeto = tipoEdificio_ == "OBJETO";
    std::ofstream fallos;
    if (objeto && !rutaIncumplimientos_.empty())
        fallos.open(cambiarExtension(rutaIncumplimientos_, "log"), std::ios::binary | std::ios::trunc);
    if (incumple_) {
        escribirLog("NO CUMPLE");
        for (int c = 0; c < numCategorias; ++c)
            for (const auto& t : incumplimientos_[size_t(c)]) fallos << t << ", " << etiquetasCategoria[c] << "\n";
        fallos << "NO CUMPLE";
    } else {
        escribirLog("CUMPLE");
        fallos << "CUMPLE";
    }
    if (fallos.is_open()) fallos.close();
    if (log_.is_open()) log_.close();
}

// --- hours and dates --------------------------------------------------------------

bool Global2::esHoraActiva(int hora) const {
    if (modoPrograma_ == "PUNTA" || modoPrograma_ == "DEMANDA" || modoPrograma_ == "ZENDA")
        return hora >= 0 && size_t(hora) < estacion_.size() && estacion_[size_t(hora)] == 1.0f;
    return esHoraCalefaccion(hora);
}

bool Global2::esHoraCalefaccion(int hora) const {
    int h, d, m;
    descomponerHora(hora + primeraHora_, h, d, m);
    return mesesCalefaccion_[size_t(m)] != 0;
}

bool Global2::esHoraRefrigeracion(int hora) const {
    int h, d, m;
    descomponerHora(hora + primeraHora_, h, d, m);
    return mesesRefrigeracion_[size_t(m)] != 0;
}

void Global2::descomponerHora(int horaAno, int& hora, int& dia, int& mes) {
    if (horaAno >= 8760) horaAno -= 8760;
    if (horaAno < 0) horaAno += 8760;
    // Keep far-off hours inside the year too (the table lookup must stay in range).
    horaAno = ((horaAno % 8760) + 8760) % 8760;
    hora = horaAno % 24;
    int diaAno = horaAno / 24;
    mes = 0;
    while (diaAno >= diasAcumulados[mes]) ++mes;
    dia = diaAno - (mes > 0 ? diasAcumulados[mes - 1] : 0);
}

int Global2::diaDelAno(int dia, int mes) { return dia + (mes > 1 ? diasAcumulados[mes - 2] : 0); }

float Global2::horaDelAno(int hora, int dia, int mes) {
    return float(((dia - 1) + (mes > 1 ? diasAcumulados[mes - 2] : 0)) * 24 + hora);
}

void Global2::limitar(float& valor, float minimo, float maximo) {
    if (valor < minimo) valor = minimo;
    if (valor > maximo) valor = maximo;
}

float Global2::maximo(int n, const float* valores) {
    float m = -1e20f;
    for (int i = 0; i < n; ++i)
        if (valores[i] > m) m = valores[i];
    return m;
}

// --- weather file -----------------------------------------------------------------

void Global2::leerFicheroClima(const std::string& ruta, std::vector<int>& mes, std::vector<float>& dia,
                               std::vector<float>& hora, std::vector<float>& seco, std::vector<float>& humedo,
                               std::vector<float>& directa, std::vector<float>& total,
                               std::vector<float>& humedad, std::vector<float>& nubes,
                               std::vector<float>& presion, std::vector<float>& viento,
                               std::vector<float>& direccion, float& latitud, float& longitud,
                               float& husoHorario, std::array<float, 12>& mensual) {
    using F = FicheroClimaEmpaquetado;
    F clima;
    try {
        clima = F::leer(ruta);
    } catch (const ErrorFicheroClima& e) {
        comprobar(false, e.what());
    }
    for (auto* v : {&dia, &hora, &seco, &humedo, &directa, &total, &humedad, &nubes, &presion, &viento, &direccion})
        v->assign(F::horasAno, 0.0f);
    mes.assign(F::horasAno, 0);
    for (int i = 0; i < F::horasAno; ++i) {
        size_t k = size_t(i);
        int m, d, h;
        F::calendario(i, m, d, h);
        const F::Hora& v = clima.horas[k];
        mes[k] = m;
        dia[k] = float(d);
        hora[k] = float(h);
        seco[k] = v[F::seco];
        humedo[k] = v[F::humedo];
        directa[k] = v[F::directa];
        total[k] = v[F::total];
        humedad[k] = v[F::humedad];
        nubes[k] = v[F::nubes];
        presion[k] = v[F::presion];
        viento[k] = v[F::viento];
        direccion[k] = std::floor(v[F::direccion] + 0.01f);
    }
    latitud = clima.estacion.latitud;
    longitud = clima.estacion.longitud;
    husoHorario = float(clima.estacion.husoHorario);
    mensual = clima.mensual;
}

// --- hourly load files ------------------------------------------------------------

void Global2::abrirFicherosCargas(const std::string& rutaTC, const std::string& rutaTV) {
    comprobar(cargas_.abrir(rutaTC, rutaTV),
              "No se pueden crear los ficheros de cargas " + rutaTC + " y " + rutaTV);
}

void Global2::reservarCargas(int numZonas) {
    try {
        cargas_.reservar(numZonas, numHoras_);
    } catch (const std::bad_alloc&) {
        comprobar(false, "Sin Memoria");
    }
}

void Global2::escribirCargas(int) {
    comprobar(cargas_.escribir(), "No se pueden escribir los ficheros de cargas");
}

// --- linear algebra ---------------------------------------------------------------

int Global2::multiplicarMatrizVector(const MatrizF& a, const std::vector<float>& x, std::vector<float>& y) const {
    y.assign(a.size(), 0.0f);
    for (size_t i = 0; i < a.size(); ++i) {
        float s = 0.0f;
        for (size_t j = 0; j < x.size() && j < a[i].size(); ++j) s += a[i][j] * x[j];
        y[i] = s;
    }
    return int(a.size());
}

int Global2::multiplicarMatrizVectorDoble(const MatrizD& a, const std::vector<double>& x,
                                          std::vector<float>& y) const {
    y.assign(a.size(), 0.0f);
    for (size_t i = 0; i < a.size(); ++i) {
        double s = 0.0;
        for (size_t j = 0; j < x.size() && j < a[i].size(); ++j) s += a[i][j] * x[j];
        y[i] = float(s);
    }
    return int(a.size());
}

void Global2::multiplicarMatrices(const MatrizF& a, const MatrizF& b, MatrizF& c) const {
    size_t n = a.size(), m = b.size(), p = m > 0 ? b[0].size() : 0;
    c.assign(n, std::vector<float>(p, 0.0f));
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < p; ++k) {
            float s = 0.0f;
            for (size_t j = 0; j < m; ++j) s += a[i][j] * b[j][k];
            c[i][k] = s;
        }
}

template <class M>
void Global2::invertir(M& a, const char* nombre) {
    using T = typename M::value_type::value_type;
    size_t n = a.size();
    for (const auto& fila : a)
        if (fila.size() != n) throw std::invalid_argument(std::string(nombre) + ": matriz no cuadrada");
    M inv(n, typename M::value_type(n, T(0)));
    for (size_t i = 0; i < n; ++i) inv[i][i] = T(1);
    for (size_t i = 0; i < n; ++i) {
        size_t pivote = i;
        for (size_t k = i + 1; k < n; ++k)
            if (std::fabs(a[k][i]) > std::fabs(a[pivote][i])) pivote = k;
        std::swap(a[i], a[pivote]);
        std::swap(inv[i], inv[pivote]);
        T p = a[i][i];
        // A singular matrix would fill everything after it with non-finite numbers.
        comprobar(p != T(0) && std::isfinite(p), std::string("Matriz singular en ") + nombre);
        for (size_t j = 0; j < n; ++j) {
            a[i][j] /= p;
            inv[i][j] /= p;
        }
        for (size_t k = i + 1; k < n; ++k) {
            T f = a[k][i];
            for (size_t j = 0; j < n; ++j) {
                a[k][j] -= f * a[i][j];
                inv[k][j] -= f * inv[i][j];
            }
        }
    }
    for (size_t j = n; j-- > 1;)
        for (size_t k = j; k-- > 0;) {
            T f = a[k][j];
            for (size_t c = 0; c < n; ++c) {
                a[k][c] -= f * a[j][c];
                inv[k][c] -= f * inv[j][c];
            }
        }
    a = std::move(inv);
}

void Global2::invertirMatriz(MatrizF& a) { invertir(a, "invertirMatriz"); }
void Global2::invertirMatrizDoble(MatrizD& a) { invertir(a, "invertirMatrizDoble"); }

void Global2::resolverSistema(MatrizF& a, std::vector<float>& b) {
    invertir(a, "resolverSistema");
    std::vector<float> x;
    multiplicarMatrizVector(a, b, x);
    b = std::move(x);
}

// --- user functions ---------------------------------------------------------------

void Global2::crearFunciones(const std::vector<std::string>& nombres, const std::vector<std::string>& expresiones,
                             const std::vector<std::vector<std::string>>& variables) {
    try {
        funciones_.crear(nombres, expresiones, variables);
    } catch (const FinCalculo& e) {
        comprobar(false, e.what());
    }
}

float Global2::evaluarFuncion(int indice, const double* valores) {
    try {
        return funciones_.evaluar(indice, valores);
    } catch (const FinCalculo& e) {
        comprobar(false, e.what());
    }
    return 0.0f;
}

}  // namespace holva
