#include "EstadoPlanos.h"

#include "common/Cambios.h"
#include "model/bdPlanos.h"
#include "platform/PuertoUI.h"

#include <cmath>

EstadoPlanos::EstadoPlanos(Ventana ventana) : ventana_(std::move(ventana)) {}

void EstadoPlanos::iniciarCalibracion(Plano& plano) {
    damePuertoUI().mostrar("Haga click sobre dos puntos, e indique la distancia real entre ellos.", "Informaci\xF3n",
                           PuertoUI::Icono::informacion);
    calibrado_ = &plano;
    medicion_.reset();
}

void EstadoPlanos::marcarPuntos(Plano& plano) {
    seleccionado_ = &plano;
    segundo_ = false;
    ventana_.estado("Haga clic en el punto de referencia e indique sus coordenadas");
}

bool EstadoPlanos::picar(float x, float y) {
    if (calibrado_) {
        picarCalibracion(x, y);
        return true;
    }
    if (!seleccionado_) return false;
    if (segundo_) picarSegundoPunto({x, y});
    else picarPrimerPunto({x, y});
    return true;
}

// A zero distance or a cancelled dialog leaves the scale as it was.
void EstadoPlanos::picarCalibracion(float x, float y) {
    if (!medicion_) {
        medicion_ = Plano::Punto{x, y};
        return;
    }
    Plano& plano = *calibrado_;
    const float medida = std::hypot(x - medicion_->x, y - medicion_->y);
    calibrado_ = nullptr;
    medicion_.reset();
    if (!(medida > 0)) return;
    const std::optional<float> resultado = ventana_.calibrar(medida);
    const std::optional<float> escala = resultado ? escalaCalibrada(*resultado) : std::nullopt;
    if (!escala) return;
    plano.ponEscala(*escala);
    dameCambios().ponBooleano("Cambios", 1);
    ventana_.actualizar(plano);
}

void EstadoPlanos::picarPrimerPunto(Plano::Punto p) {
    Plano& plano = *seleccionado_;
    plano.ponPrimerPunto(p);
    dameCambios().ponBooleano("Cambios", 1);
    if (plano.dameFormato() == Plano::Formato::dxf) {
        seleccionado_ = nullptr;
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

void EstadoPlanos::picarSegundoPunto(Plano::Punto p) {
    Plano& plano = *seleccionado_;
    seleccionado_ = nullptr;
    segundo_ = false;
    plano.ponSegundoPunto(p);
    const auto* referencia = dynamic_cast<const Plano*>(dameBdPlanos()->damePlanoReferencia());
    if (referencia && referencia != &plano) plano.calibrarCon(*referencia);
    ventana_.actualizar(plano);
    ventana_.estado(" ");
}

void EstadoPlanos::olvidar(const Plano& plano) {
    if (calibrado_ == &plano) {
        calibrado_ = nullptr;
        medicion_.reset();
    }
    if (seleccionado_ == &plano) {
        seleccionado_ = nullptr;
        segundo_ = false;
        ventana_.estado(" ");
    }
}

void EstadoPlanos::olvidarTodo() {
    calibrado_ = nullptr;
    medicion_.reset();
    seleccionado_ = nullptr;
    segundo_ = false;
}
