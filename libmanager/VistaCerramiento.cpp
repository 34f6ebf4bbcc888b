#include "VistaCerramiento.h"

#include <algorithm>
#include <charconv>

#include "common/ConfiguracionRegional.h"
#include "common/Util.h"
#include "library/FormatoLibreria.h"
#include "library/Layers.h"
#include "library/Material.h"

namespace {

std::string conTres(float v) { return FormatoLibreria::fijo(v, 3); }

float aReal(const std::string& texto) {
    float v = 0;
    Util::textoAReal(v, texto);
    return v;
}

// A layer's thickness as the working list holds it: three decimals when they read back as
// it, else the digits that do (0.0002 m would read 0, 0.0005 m twice itself).
std::string textoEspesor(float v) {
    const std::string tres = conTres(v);
    if (aReal(tres) == v) return tres;
    char t[32];
    const auto r = std::to_chars(t, t + sizeof t, v, std::chars_format::fixed);
    return ConfiguracionRegional::conSeparadorRegional(std::string(t, r.ptr));
}

}  // namespace

void VistaCerramiento::mostrar(Layers& cerramiento, bdMateriales* materiales) {
    materiales_ = materiales;
    cerramiento.ponBdMateriales(materiales);
    nombresCapas_.clear();
    espesores_.clear();
    ListaTextos espesores;
    cerramiento.dameLista("Materiales", nombresCapas_);
    cerramiento.dameLista("Espesores", espesores);
    for (std::size_t i = 0; i < nombresCapas_.size(); ++i) {
        const std::string e = i < espesores.size() ? espesores[i] : "";
        espesores_.push_back(esResistencia(nombresCapas_[i]) ? conTres(0.02f) : e);
    }
    guardados_ = espesores;
    guardados_.resize(nombresCapas_.size());
}

ObjetoBase* VistaCerramiento::material(const std::string& nombre) const {
    return materiales_ ? materiales_->buscarEntrada(nombre) : nullptr;
}

bool VistaCerramiento::esResistencia(const std::string& nombre) const {
    ObjetoBase* m = material(nombre);
    if (!m) return false;
    std::string t;
    m->dameTexto("Tipologia", t);
    return t != "PROPIEDADES";
}

std::vector<VistaCerramiento::Fila> VistaCerramiento::dameFilas() const {
    std::vector<Fila> filas;
    for (std::size_t i = 0; i < nombresCapas_.size(); ++i) {
        Fila f;
        f.numero = std::to_string(i + 1);
        f.material = nombresCapas_[i];
        ObjetoBase* m = material(f.material);
        float v = 0;
        if (m && !esResistencia(f.material)) {
            f.espesor = espesores_[i];
            m->dameReal("Conductividad", v);
            f.conductividad = conTres(v);
            m->dameReal("Densidad", v);
            f.densidad = FormatoLibreria::fijo(v, 0);
            m->dameReal("Calor especifico", v);
            f.calor = FormatoLibreria::fijo(v, 0);
        } else if (m) {
            m->dameReal("Resistencia", v);
            f.resistencia = conTres(v);
        }
        filas.push_back(f);
    }
    filas.push_back(Fila{std::to_string(nombresCapas_.size() + 1), "", "", "", "", "", ""});
    return filas;
}

bool VistaCerramiento::espesorEditable(const std::string& nombre, std::string& espesor) {
    ObjetoBase* m = material(nombre);
    if (!m || esResistencia(nombre)) return false;
    unsigned char cambio = 0;
    m->dameBooleano("Cambio Espesor", cambio);
    float valor = 0;
    m->dameReal("Espesor", valor);
    mostrarEspesor(textoEspesor(valor), espesor);
    return cambio != 0;
}

std::string VistaCerramiento::espesorDeFila(int fila) {
    const std::vector<Fila> filas = dameFilas();
    const std::string e = fila >= 1 && fila <= static_cast<int>(filas.size()) ? filas[fila - 1].espesor : "";
    caja_.mostrar("Edit1", e, e);
    return e;
}

void VistaCerramiento::mostrarEspesor(const std::string& guardado, std::string& espesor) {
    espesor = conTres(aReal(guardado));
    caja_.mostrar("Edit1", espesor, guardado);
}

std::string VistaCerramiento::comprobarEspesor(const std::string& nombre, const std::string& texto,
                                               const std::string& vacio) const {
    ObjetoBase* m = material(nombre);
    if (esResistencia(nombre)) return conTres(0.05f);
    float minimo = 0, maximo = 0, defecto = 0;
    m->dameReal("EspesorMinimo", minimo);
    m->dameReal("EspesorMaximo", maximo);
    m->dameReal("Espesor", defecto);
    float valor = defecto;
    Estado estado = clGreen;
    m->ponRealComprobado(valor, estado, texto.empty() ? "0" : texto, minimo, maximo, defecto);
    return texto.empty() ? vacio : textoEspesor(valor);
}

bool VistaCerramiento::anadirCapa(const std::string& nombre, std::string& espesor) {
    if (!material(nombre)) return false;
    const std::string e = comprobarEspesor(nombre, caja_.texto("Edit1", espesor), conTres(0.02f));
    nombresCapas_.push_back(nombre);
    espesores_.push_back(e);
    guardados_.emplace_back();
    if (!espesor.empty() && !esResistencia(nombre)) mostrarEspesor(e, espesor);
    return true;
}

bool VistaCerramiento::cambiarCapa(int fila, const std::string& nombre, std::string& espesor) {
    if (!material(nombre) || fila < 1 || fila > static_cast<int>(nombresCapas_.size())) return false;
    const std::string e =
        comprobarEspesor(nombre, espesor.empty() ? conTres(0.05f) : caja_.texto("Edit1", espesor), "");
    nombresCapas_[fila - 1] = nombre;
    espesores_[fila - 1] = e;
    guardados_[fila - 1].clear();
    mostrarEspesor(e, espesor);
    return true;
}

bool VistaCerramiento::eliminarCapa(int fila) {
    if (fila < 1 || fila > static_cast<int>(nombresCapas_.size())) return false;
    auto i = std::find(nombresCapas_.begin(), nombresCapas_.end(), nombresCapas_[fila - 1]);
    const auto k = i - nombresCapas_.begin();
    nombresCapas_.erase(i);
    espesores_.erase(espesores_.begin() + k);
    guardados_.erase(guardados_.begin() + k);
    return true;
}

int VistaCerramiento::subirCapa(int fila) {
    if (fila <= 1 || fila > static_cast<int>(nombresCapas_.size())) return fila;
    std::swap(nombresCapas_[fila - 1], nombresCapas_[fila - 2]);
    std::swap(espesores_[fila - 1], espesores_[fila - 2]);
    std::swap(guardados_[fila - 1], guardados_[fila - 2]);
    return fila - 1;
}

int VistaCerramiento::bajarCapa(int fila) {
    if (fila < 1 || fila >= static_cast<int>(nombresCapas_.size())) return fila;
    std::swap(nombresCapas_[fila - 1], nombresCapas_[fila]);
    std::swap(espesores_[fila - 1], espesores_[fila]);
    std::swap(guardados_[fila - 1], guardados_[fila]);
    return fila + 1;
}

bool VistaCerramiento::calcularU(float& u) const {
    return Layers::calcularU(nombresCapas_, espesores_, materiales_, u);
}

std::string VistaCerramiento::textoU() const {
    float u = 0;
    return calcularU(u) ? FormatoLibreria::fijo(u, 2) : "--";
}

bool VistaCerramiento::aceptar(Layers& cerramiento, std::string& motivo, std::string& aviso) const {
    if (nombresCapas_.size() > static_cast<std::size_t>(maxCapas)) {
        motivo = "El cerramiento no puede tener m\xE1s de 16 capas.";
        return false;
    }
    float u = 0;
    if (!calcularU(u)) {
        motivo = "No se puede calcular la U del cerramiento: alguna capa no tiene material, "
                 "espesor num\xE9rico o conductividad mayor que 0.";
        return false;
    }
    const bool todasResistencia = std::all_of(nombresCapas_.begin(), nombresCapas_.end(),
                                              [&](const std::string& n) { return esResistencia(n); });
    if (todasResistencia)
        aviso = "Al menos una capa no debe ser definida por su resistencia t\xE9rmica";
    // A layer not changed since it was shown keeps its stored thickness (a resistance
    // layer's is shown as 0.020 whatever it is), whatever was done to the others.
    ListaTextos espesores;
    for (std::size_t i = 0; i < nombresCapas_.size(); ++i)
        espesores.push_back(!guardados_[i].empty()          ? guardados_[i]
                            : esResistencia(nombresCapas_[i]) ? "0.05"
                                                              : espesores_[i]);
    cerramiento.vaciarCapas();
    cerramiento.ponBdMateriales(materiales_);
    cerramiento.ponLista("Materiales", nombresCapas_);
    cerramiento.ponLista("Espesores", espesores);
    return true;
}
