#include "EstadoPlanos.h"

#include "common/Cambios.h"
#include "model/bdPlanos.h"
#include "platform/PuertoUI.h"

#include <cmath>

namespace {

Plano* planoLlamado(const std::string& nombre) {
    return nombre.empty() ? nullptr : dynamic_cast<Plano*>(dameBdPlanos()->buscarPorNombre(nombre));
}

}  // namespace

EstadoPlanos::EstadoPlanos(Ventana ventana) : ventana_(std::move(ventana)) {}

void EstadoPlanos::iniciarCalibracion(Plano& plano) {
    damePuertoUI().mostrar("Haga click sobre dos puntos, e indique la distancia real entre ellos.", "Informaci\xF3n",
                           PuertoUI::Icono::informacion);
    calibrado_ = plano.dameNombre();
    medicion_.reset();
}

void EstadoPlanos::marcarPuntos(Plano& plano) {
    seleccionado_ = plano.dameNombre();
    segundo_ = false;
    ventana_.estado("Haga clic en el punto de referencia e indique sus coordenadas");
}

bool EstadoPlanos::picar(float x, float y) {
    olvidarDesaparecidos();
    if (Plano* plano = planoLlamado(calibrado_)) {
        picarCalibracion(*plano, x, y);
        return true;
    }
    Plano* plano = planoLlamado(seleccionado_);
    if (!plano) return false;
    if (segundo_) picarSegundoPunto(*plano, {x, y});
    else picarPrimerPunto(*plano, {x, y});
    return true;
}

void EstadoPlanos::olvidarDesaparecidos() {
    if (!calibrado_.empty() && !planoLlamado(calibrado_)) {
        calibrado_.clear();
        medicion_.reset();
    }
    if (!seleccionado_.empty() && !planoLlamado(seleccionado_)) {
        seleccionado_.clear();
        segundo_ = false;
        ventana_.estado(" ");
    }
}

// A zero distance or a cancelled dialog leaves the scale as it was.
void EstadoPlanos::picarCalibracion(Plano& plano, float x, float y) {
    if (!medicion_) {
        medicion_ = Plano::Punto{x, y};
        return;
    }
    const float medida = std::hypot(x - medicion_->x, y - medicion_->y);
    calibrado_.clear();
    medicion_.reset();
    if (!(medida > 0)) return;
    const std::string nombre = plano.dameNombre();
    const std::optional<float> resultado = ventana_.calibrar(medida);
    // The dialog ran the event loop: the plan is looked up again.
    Plano* calibrado = planoLlamado(nombre);
    const std::optional<float> escala = resultado ? escalaCalibrada(*resultado) : std::nullopt;
    if (!escala || !calibrado) return;
    calibrado->ponEscala(*escala);
    dameCambios().ponBooleano("Cambios", 1);
    ventana_.actualizar(*calibrado);
}

void EstadoPlanos::picarPrimerPunto(Plano& plano, Plano::Punto p) {
    plano.ponPrimerPunto(p);
    dameCambios().ponBooleano("Cambios", 1);
    if (plano.dameFormato() == Plano::Formato::dxf) {
        seleccionado_.clear();
        ventana_.actualizar(plano);
        ventana_.situar(plano);
        ventana_.actualizar(plano);
        return;
    }
    bdPlanos* planos = dameBdPlanos();
    if (!planos->damePlanoReferencia() || planos->damePlanoReferencia() == &plano) {
        plano.ponReferencia(true);
        planos->ponPlanoReferencia(&plano);
        ventana_.actualizar(plano);
        ventana_.situar(plano);
    }
    ventana_.actualizar(plano);
    segundo_ = true;
    ventana_.estado("Haga clic en el segundo punto de referencia");
}

void EstadoPlanos::picarSegundoPunto(Plano& plano, Plano::Punto p) {
    seleccionado_.clear();
    segundo_ = false;
    plano.ponSegundoPunto(p);
    const auto* referencia = dynamic_cast<const Plano*>(dameBdPlanos()->damePlanoReferencia());
    if (referencia && referencia != &plano) plano.calibrarCon(*referencia);
    ventana_.actualizar(plano);
    ventana_.estado(" ");
}

void EstadoPlanos::olvidar(const Plano& plano) {
    if (calibrado_ == plano.dameNombre()) {
        calibrado_.clear();
        medicion_.reset();
    }
    if (seleccionado_ == plano.dameNombre()) {
        seleccionado_.clear();
        segundo_ = false;
        ventana_.estado(" ");
    }
}

void EstadoPlanos::olvidarTodo() {
    calibrado_.clear();
    medicion_.reset();
    seleccionado_.clear();
    segundo_ = false;
}
