#include "Plano.h"

#include "common/Directorios.h"
#include "common/FabricaObjetos.h"
#include "common/LeerBDL.h"
#include "common/Util.h"
#include "model/bdPlanos.h"

#include "platform/PuertoUI.h"

#include <cmath>
#include <filesystem>

namespace {

constexpr std::size_t kMaxCapas = 100;
constexpr std::size_t kMaxNombreCapa = 100;

std::optional<Plano::Punto> leerPunto(const LeerBDL& r, const char* claveX, const char* claveY) {
    Plano::Punto p;
    if (r.leerReal(claveX, p.x) != 0 || r.leerReal(claveY, p.y) != 0) return std::nullopt;
    return p;
}

void escribirPunto(std::FILE* f, const std::optional<Plano::Punto>& p, const char* claveX, const char* claveY) {
    if (!p) return;
    std::fprintf(f, "    %s  = %f\n", claveX, p->x);
    std::fprintf(f, "    %s  = %f\n", claveY, p->y);
}

void mostrarError(const std::string& texto) { damePuertoUI().mostrar(texto, "Error", PuertoUI::Icono::error); }

// A relative name found in the project's folder becomes that file's full path; anything
// else stays as written (a name in the plans folder, or an absolute path).
std::string enCarpetaProyecto(const std::string& fichero) {
    namespace fs = std::filesystem;
    const std::string& carpeta = dameBdPlanos()->dameCarpetaProyecto();
    if (fichero.empty() || carpeta.empty() || fs::path(fichero).is_absolute()) return fichero;
    const fs::path ruta = (fs::path(carpeta) / fichero).lexically_normal();
    std::error_code e;
    return fs::is_regular_file(ruta, e) ? ruta.string() : fichero;
}

// A path from the project's folder `carpeta` to `fichero` (empty when there is none).
std::string desdeCarpeta(const std::string& fichero, const std::string& carpeta) {
    namespace fs = std::filesystem;
    if (carpeta.empty() || !fs::path(fichero).is_absolute()) return {};
    return fs::path(fichero).lexically_relative(carpeta).generic_string();
}

}  // namespace

Plano::Plano(const std::string& nombre) : Contenedor(nombre) { tipo = codigo; }

void Plano::leer(LeerBDL* registro) {
    const LeerBDL& r = *registro;
    std::string palabra;
    formato_ = r.leerTexto("PLANE_TYPE", palabra) != 0 || palabra == "BMP" ? Formato::bitmap : Formato::dxf;
    if (r.leerTexto("FILE", fichero_) == 0) fichero_ = enCarpetaProyecto(Util::quitarComillas(fichero_));
    r.leerReal("UNIT", unidad_);
    r.leerReal("X", origenX_);
    r.leerReal("Y", origenY_);
    r.leerReal("Z", cota_);
    capas_.clear();
    std::vector<std::string> capas;
    if (formato_ == Formato::dxf && r.leerListaTextos("ACADLAYER", capas) > 0) {
        for (std::string& c : capas) {
            if (capas_.size() == kMaxCapas) break;
            capas_.push_back(Util::quitarComillas(c).substr(0, kMaxNombreCapa));
        }
    }
    punto1_ = leerPunto(r, "XC1", "YC1");
    punto2_ = leerPunto(r, "XC2", "YC2");
    std::string primero;
    esReferencia_ = r.leerTexto("FIRST", primero) == 0 && primero == "TRUE";
    if (esReferencia_) dameBdPlanos()->ponPlanoReferencia(this);
}

// A file within the project's folder is named from it, so a project moved together with
// its plans finds them; else a file of the plans folder by its name there (which it keeps);
// else any other from the project's folder when there is one, else by its full path.
std::string Plano::nombreEnRegistro() {
    const std::string relativo = desdeCarpeta(fichero_, dameBdPlanos()->dameCarpetaProyecto());
    if (!relativo.empty() && relativo.rfind("..", 0) != 0) return relativo;
    try {
        const std::string carpeta = dameDirectorios()->dameRutaPLA("");
        if (!carpeta.empty() && fichero_.rfind(carpeta, 0) == 0) return fichero_ = fichero_.substr(carpeta.size());
    } catch (const ErrorConfiguracion&) {
        // Without a folder table there is no plans folder.
    }
    return relativo.empty() ? fichero_ : relativo;
}

void Plano::escribir(FILE* f) {
    const std::string fichero = nombreEnRegistro();
    std::fprintf(f, "\"%s\" = PLANE \n", nombre.c_str());
    std::fprintf(f, "    PLANE_TYPE = %s\n", formato_ == Formato::bitmap ? "BMP" : "DXF");
    std::fprintf(f, "    FILE = \"%s\"\n", fichero.c_str());
    std::fprintf(f, "    UNIT = %f\n", unidad_);
    std::fprintf(f, "    X    = %f\n", origenX_);
    std::fprintf(f, "    Y    = %f\n", origenY_);
    std::fprintf(f, "    Z    = %f\n", cota_);
    if (formato_ == Formato::dxf && !capas_.empty()) {
        std::fprintf(f, "    ACADLAYER = (");
        for (std::size_t i = 0; i < capas_.size(); ++i)
            std::fprintf(f, i + 1 < capas_.size() ? "\"%s\",\n" : "\"%s\")\n", capas_[i].c_str());
    }
    escribirPunto(f, punto1_, "XC1", "YC1");
    escribirPunto(f, punto2_, "XC2", "YC2");
    if (esReferencia_) std::fprintf(f, "    FIRST = TRUE\n");
    std::fprintf(f, "      ..\n");
}

bool Plano::cargarImagen(const std::string& fichero, float cota, const Imagen& imagen) {
    if (imagen.bitsPorPixel < 8) {
        mostrarError("La profundidad de color del dibujo debe ser al menos de 8 bits");
        return false;
    }
    if (imagen.ultimaColumna <= 0) {
        mostrarError("Las dimensiones del dibujo no son correctas");
        return false;
    }
    fichero_ = fichero;
    cota_ = cota;
    imagen_ = imagen;
    // A plan read from its record keeps the record's scale.
    if (!(unidad_ > 0)) unidad_ = escalaInicial;
    visible_ = true;
    return true;
}

bool Plano::cargarDXF(float cota, const std::array<float, 2>& extMin, const std::array<float, 2>& extMax,
                      std::vector<std::string> capas) {
    const float x0 = std::floor(extMin[0]), x1 = std::ceil(extMax[0]);
    const float y0 = std::floor(extMin[1]), y1 = std::ceil(extMax[1]);
    // An extent without width or height would give a rectangle of nothing.
    if (!(x1 > x0) || !(y1 > y0)) {
        mostrarError("Las dimensiones del dibujo no son correctas");
        return false;
    }
    tamanoDibujo_ = {x1 - x0, y1 - y0};
    capas_ = std::move(capas);
    cota_ = cota;
    visible_ = true;
    return true;
}

Plano::Punto Plano::dameTamano() const {
    if (formato_ == Formato::dxf) return tamanoDibujo_;
    return {imagen_.ultimaColumna * unidad_, imagen_.ultimaFila * unidad_};
}

bool Plano::situar(Punto p) {
    if (!punto1_) return false;
    origenX_ += p.x - punto1_->x;
    origenY_ += p.y - punto1_->y;
    punto1_ = p;
    return true;
}

bool Plano::calibrarCon(const Plano& referencia) {
    const auto& r1 = referencia.punto1_;
    const auto& r2 = referencia.punto2_;
    const double dP = punto1_ && punto2_ ? std::hypot(punto2_->x - punto1_->x, punto2_->y - punto1_->y) : 0;
    if (!r1 || !r2 || !(dP > 0)) {
        mostrarError("Marque dos puntos de referencia distintos en cada plano");
        return false;
    }
    const double u = escalaInicial * std::hypot(r2->x - r1->x, r2->y - r1->y) / dP;
    const double factor = u / escalaInicial;   // picture metres now per picture metre marked
    ponEscala(static_cast<float>(u));
    origenX_ += static_cast<float>(r1->x - punto1_->x * factor);
    origenY_ += static_cast<float>(r1->y - punto1_->y * factor);
    punto1_ = r1;
    punto2_ = r2;
    return true;
}

std::optional<float> escalaCalibrada(float resultado) {
    if (!(resultado > 0) || !std::isfinite(resultado)) return std::nullopt;
    // The picture loads at 32 pixels a metre.
    return resultado * 0.3125f;
}

void registrarClasesProyecto() { dameFabricaObjetos().registrarClase<Plano>(Plano::codigo); }
