#include "Plano.h"

#include "common/Directorios.h"
#include "common/FabricaObjetos.h"
#include "common/LeerBDL.h"
#include "common/Util.h"
#include "model/bdPlanos.h"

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

}  // namespace

Plano::Plano(const std::string& nombre) : Contenedor(nombre) { tipo = codigo; }

void Plano::leer(LeerBDL* registro) {
    const LeerBDL& r = *registro;
    std::string palabra;
    formato_ = r.leerTexto("PLANE_TYPE", palabra) != 0 || palabra == "BMP" ? Formato::bitmap : Formato::dxf;
    if (r.leerTexto("FILE", fichero_) == 0) Util::quitarComillas(fichero_);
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

std::string Plano::hacerRelativo(const std::string& carpeta) const {
    namespace fs = std::filesystem;
    if (!carpeta.empty() && fichero_.rfind(carpeta, 0) == 0) return fichero_.substr(carpeta.size());
    const std::string nombre = fs::path(fichero_).filename().string();
    std::error_code e;
    if (nombre != fichero_) fs::copy_file(fichero_, fs::path(carpeta) / nombre, fs::copy_options::skip_existing, e);
    return nombre;
}

void Plano::escribir(FILE* f) {
    try {
        fichero_ = hacerRelativo(dameDirectorios()->dameRutaPLA(""));
    } catch (const ErrorConfiguracion&) {
        // Without a folder table the name stays as it is.
    }
    std::fprintf(f, "\"%s\" = PLANE \n", nombre.c_str());
    std::fprintf(f, "    PLANE_TYPE = %s\n", formato_ == Formato::bitmap ? "BMP" : "DXF");
    std::fprintf(f, "    FILE = \"%s\"\n", fichero_.c_str());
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

void registrarClasesProyecto() { dameFabricaObjetos().registrarClase<Plano>(Plano::codigo); }
