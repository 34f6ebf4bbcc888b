#include "engine/zonas/CoolPanel.h"

#include "common/LeerBDL.h"
#include "common/Util.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace holva {

namespace {
constexpr float pi = 3.141592654f;
constexpr float cpAgua = 4186.0f;   // J/kgK
constexpr int nodosPanel = 3;
}  // namespace

CoolPanel::CoolPanel(const EntornoElementos& entorno, const EntornoDispositivos& dispositivos, const LeerBDL& origen,
                     const std::string& nombrePanel, float area0, float area1, int codigo0, int codigo1,
                     const std::vector<std::string>& nombresZonas)
    : ElementoND(entorno, nodosPanel),
      dispositivos_(dispositivos),
      traza_(dispositivos.comun, "cp.txt", "Tin\t Tout\n") {
    numPasos = std::max(dispositivos.numPasos(), 1);
    const float tInicial = entorno.defectos.tIniDiferenciasFinitas;
    temperaturaNodo.assign(nodosPanel, std::vector<float>(size_t(numPasos), tInicial));
    flujoNodo.assign(nodosPanel, std::vector<float>(size_t(numPasos), 0.0f));
    temperaturaSalida.assign(size_t(numPasos), 0.0f);
    modelo = "cool_panel";
    nombre = nombrePanel;
    numCaras = 2;
    codigoCara = {codigo0, codigo1};
    area = {area0, area1};

    const LeerBDL panel(origen, "COOL-PANEL", nombre);
    entorno.global.comprobar(panel.tieneTexto(), "No se encuentra: " + nombre);
    fallo(panel.leerTexto("METHOD", metodoPanel) == 0, "\nMETHOD del panel radiante %s esta mal definido");
    leerFuncionTransferencia(origen, panel);
    int nExc = 0;
    fallo(panel.leerEntero("N-EXC", nExc) == 0, "\nN-EXC del panel radiante %s esta mal definido");
    leerCircuito(origen, panel, nombresZonas);
    fallo(panel.leerReal("WATER-FLOW", caudalAgua) == 0 && caudalAgua > 0.0f,
          "\nWATER-FLOW del panel radiante %s esta mal definido");
    fallo(panel.leerReal("DIAMETER", diametro) == 0, "\nDIAMETER del panel radiante %s esta mal definido");
    fallo(panel.leerReal("LENGTH", longitud) == 0, "\nLENGTH del panel radiante %s esta mal definido");
    fallo(panel.leerReal("N-DUCTS", numConductos) == 0, "\nN-DUCTS del panel radiante %s esta mal definido");
    fallo(panel.leerReal("WATER-FILM-COEF", coefPelicula) == 0,
          "\nWATER-FILM-COEF del panel radiante %s esta mal definido");
    std::string nombrePrograma;
    if (panel.leerTexto("FUNCTION-SCHEDULE", nombrePrograma) == 0) {
        Global2::trazarLectura(nombrePrograma);
        programa = dispositivos.programa(nombrePrograma);
    }
    leerDispositivos(origen, panel);

    for (auto& fila : numeradores)
        for (auto& serie : fila)
            for (float& c : serie) c *= area0;
    for (int a = 0; a < nodosPanel; ++a)
        for (int b = 0; b < nodosPanel; ++b) coeficienteNodo[size_t(a)][size_t(b)] = numeradores[size_t(a)][size_t(b)][0];
}

namespace {
// A message text with its "%s" replaced by the name.
std::string conNombre(const std::string& texto, const std::string& nombre) {
    std::string s = texto;
    if (const auto p = s.find("%s"); p != std::string::npos) s.replace(p, 2, nombre);
    return s;
}
}  // namespace

void CoolPanel::fallo(bool condicion, const std::string& texto) const {
    entorno.global.comprobar(condicion, conNombre(texto, nombre));
}

std::vector<float> CoolPanel::leerSerie(const LeerBDL& origen, const std::string& serie, const char* mensaje) const {
    const LeerBDL registro(origen, "TRAN-FUNC-SERIES", serie);
    std::vector<float> valores;
    const bool hay = registro.tieneTexto() && registro.leerListaReales("VALUES", valores) > 0;
    entorno.global.comprobar(hay, conNombre(mensaje, serie));
    return valores;
}

void CoolPanel::leerFuncionTransferencia(const LeerBDL& origen, const LeerBDL& panel) {
    std::string nombreFuncion;
    panel.leerTexto("TRAN-FUNC-NAME", nombreFuncion);
    const LeerBDL funcion(origen, "TRANSFER-FUNCTION", nombreFuncion);
    fallo(funcion.tieneTexto(), "\nTRAN-FUNC-NAME del panel radiante %s esta mal definido");
    std::vector<std::string> nombresNum, nombresDen;
    fallo(funcion.leerListaTextos("NUM-SERIES", nombresNum) > 0, "\nNo existen los numeradores del panel radiante %s");
    fallo(funcion.leerListaTextos("DEN-SERIES", nombresDen) > 0, "\nNo existen los denominadores del panel radiante %s");
    // The panel has three nodes: the matrix is 3 x 3, given row by row.
    fallo(nombresNum.size() == size_t(nodosPanel * nodosPanel), "\nNUM-SERIES del panel radiante %s no tiene 9 series");
    dimension = nodosPanel;
    numeradores.assign(size_t(dimension), std::vector<std::vector<float>>(size_t(dimension)));
    for (int a = 0; a < dimension; ++a)
        for (int b = 0; b < dimension; ++b)
            numeradores[size_t(a)][size_t(b)] = leerSerie(origen, nombresNum[size_t(a * dimension + b)],
                                                          "\nNo existen los valores de los numeradores %s");
    for (const auto& n : nombresDen)
        denominadores.push_back(leerSerie(origen, n, "\nNo existen los valores de los denominadores %s"));
}

void CoolPanel::leerCircuito(const LeerBDL& origen, const LeerBDL& panel, const std::vector<std::string>& nombresZonas) {
    if (panel.leerReal("WATER-TEMP", temperaturaAgua) == 0) return;
    temperaturaAgua = 0.0f;
    std::string texto;
    if (panel.leerTexto("RP-NEXT-TO", texto) == 0) {
        Global2::trazarLectura(texto);
        const std::string zona = Util::quitarComillas(texto);
        const auto it = std::find(nombresZonas.begin(), nombresZonas.end(), zona);
        fallo(it != nombresZonas.end(), "\nRP-NEXT-TO del panel radiante %s no nombra ninguna zona");
        circuito = int(it - nombresZonas.begin());
    } else if (panel.leerTexto("WATER-RADIATOR", texto) == 0) {
        const LeerBDL registro(origen, "WATER-RADIATOR", texto);
        entorno.global.comprobar(registro.tieneTexto(), "No se encuentra: " + texto);
        radiadorAguaPropio_ = std::make_unique<WaterRadiator>(dispositivos_);
        radiadorAguaPropio_->leerDatos(registro, texto);
        tieneRadiadorAgua = true;
        radiadorAgua = radiadorAguaPropio_.get();
    } else {
        std::printf("\nWATER-TEMP del panel radiante %s esta mal definido o no existe NEXT-TO", nombre.c_str());
    }
}

void CoolPanel::leerDispositivos(const LeerBDL& origen, const LeerBDL& panel) {
    std::string texto;
    if (panel.leerTexto("PDEC", texto) == 0) {
        const LeerBDL registro(origen, "PDEC", texto);
        entorno.global.comprobar(registro.tieneTexto(), "No se encuentra: " + texto);
        pdecPropio_ = std::make_unique<Pdec>();
        pdecPropio_->leerDatos(registro);
        tienePdec = true;
        pdec = pdecPropio_.get();
    }
    if (panel.leerTexto("AIR-RADIATOR", texto) == 0) {
        const LeerBDL registro(origen, "AIR-RADIATOR", texto);
        entorno.global.comprobar(registro.tieneTexto(), "No se encuentra: " + texto);
        radiadorAirePropio_ = std::make_unique<AirRadiator>(dispositivos_);
        radiadorAirePropio_->leerDatos(registro, texto);
        tieneRadiadorAire = true;
        radiadorAire = radiadorAirePropio_.get();
    }
}

double CoolPanel::divisorAgua() const { return conductanciaAgua - double(coeficiente(2, 2)); }

float CoolPanel::dameCoeficienteNodos(int i, int j) const {
    const double d = divisorAgua();
    const float c00 = coeficiente(0, 0), c01 = coeficiente(0, 1), c02 = coeficiente(0, 2);
    const float c10 = coeficiente(1, 0), c11 = coeficiente(1, 1), c12 = coeficiente(1, 2);
    const float c20 = coeficiente(2, 0), c21 = coeficiente(2, 1);
    Global2& g = entorno.global;
    switch (i * 3 + j) {
    case 6: return float(c20 / d);
    case 7: return float(c21 / d);
    case 8: return coeficiente(2, 2);
    case 2: return c02;
    case 5: return c12;
    case 0: g.comprobarSinMensaje(c02 == c20); return float(c00 + c20 * c20 / d);
    case 1: g.comprobarSinMensaje(c02 == c20); return float(c01 + c20 * c21 / d);
    case 3: g.comprobarSinMensaje(c01 == c10 && c12 == c21); return float(c01 + c21 * c20 / d);
    case 4: g.comprobarSinMensaje(c12 == c21); return float(c11 + c21 * c21 / d);
    default: g.comprobarSinMensaje(false); return 0.0f;
    }
}

float CoolPanel::dameTerminoIndependiente(int i) const {
    const double agua = (conductanciaAgua * temperaturaAgua + terminoNodo[2]) / divisorAgua();
    switch (i) {
    case 2: return float(agua);
    case 0: return float(coeficiente(0, 2) * agua + terminoNodo[0]);
    case 1: return float(coeficiente(1, 2) * agua + terminoNodo[1]);
    default: entorno.global.comprobarSinMensaje(false); return 0.0f;
    }
}

void CoolPanel::calcularHistoriaNodos(int paso) {
    const std::vector<float>& den = denominadores.front();
    for (int i = 0; i < nodosPanel; ++i) {
        double h = 0.0;
        for (int j = 0; j < nodosPanel; ++j) {
            const auto& serie = numeradores[size_t(j)][size_t(i)];
            const double signo = j == i ? -1.0 : 1.0;
            for (size_t k = 1; k < serie.size(); ++k)
                h += signo * serie[k] * pasado(temperaturaNodo[size_t(j)], paso - int(k));
        }
        for (size_t k = 0; k < den.size(); ++k) h -= den[k] * pasado(flujoNodo[size_t(i)], paso - 1 - int(k));
        terminoNodo[size_t(i)] = float(h);
    }
}

void CoolPanel::avanzarPasoNodos(int paso, float t0, float t1) {
    pasoActual = paso;
    if (paso == 0) calcularHistoriaNodos(0);
    // At step 0 the schedule hour would be -1: the first hour is taken.
    const int hora = std::max(int(entorno.pasoTiempo / 3600.0f * float(paso - 1)), 0);
    coefPeliculaActual = coefPelicula * valorHora(programa, hora);
    const double ua = double(coefPeliculaActual) * pi * diametro * longitud * numConductos;
    conductanciaAgua = ua / (ua / (2.0 * cpAgua * caudalAgua) + 1.0);

    const size_t p = size_t(posicion(paso));
    const float t2 = dameTerminoIndependiente(2) + dameCoeficienteNodos(2, 0) * t0 + dameCoeficienteNodos(2, 1) * t1;
    temperaturaNodo[0][p] = t0;
    temperaturaNodo[1][p] = t1;
    temperaturaNodo[2][p] = t2;
    flujoNodo[2][p] = float((t2 - temperaturaAgua) * conductanciaAgua);
    flujoNodo[0][p] = dameTerminoIndependiente(0) + dameCoeficienteNodos(0, 0) * t0 + dameCoeficienteNodos(0, 1) * t1;
    flujoNodo[1][p] = dameTerminoIndependiente(1) + dameCoeficienteNodos(1, 0) * t0 + dameCoeficienteNodos(1, 1) * t1;
    temperaturaSalida[p] = temperaturaAgua + flujoNodo[2][p] / (caudalAgua * cpAgua);
    if (traza_.tocaEscribir() && traza_.fichero())
        std::fprintf(traza_.fichero(), "%2.2f\t %2.2f\n", temperaturaAgua, temperaturaSalida[p]);
}

float CoolPanel::dameTemperaturaSalidaAgua() const { return temperaturaSalida[size_t(posicion(pasoActual))]; }

float CoolPanel::dameTemperaturaNodo(int nodo, int pos) const { return temperaturaNodo.at(size_t(nodo)).at(size_t(pos)); }
float CoolPanel::dameFlujoNodo(int nodo, int pos) const { return flujoNodo.at(size_t(nodo)).at(size_t(pos)); }

}  // namespace holva
