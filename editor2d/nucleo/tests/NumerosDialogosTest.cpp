// Every kind of number box of the element, floor and space dialogs and of the point
// coordinates window: a text that is no number is refused with a message naming the field
// and the text, the box turns red, the dialog stays open and nothing is written. Openings
// that do not lie on their wall are refused too.

#include "EntornoDialogos.h"

#include <functional>
#include <memory>
#include <tuple>

#include "common/Cambios.h"
#include "editor2d/nucleo/CoordenadasPuntos.h"
#include "editor2d/nucleo/EditarPlanta.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "editor2d/nucleo/VistaDatosGenerales.h"
#include "editor2d/nucleo/VistaEspacio.h"
#include "editor2d/nucleo/VistaParedExterior.h"
#include "editor2d/nucleo/VistaPlanta.h"
#include "editor2d/nucleo/VistaSombra.h"
#include "editor2d/nucleo/VistaVentana.h"
#include "editor2d/nucleo/VistasParedes.h"
#include "model/DatosGenerales.h"
#include "model/Espacio.h"
#include "model/ParedExterior.h"
#include "model/ParedTrombe.h"
#include "model/Planta.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdSombras.h"

using prueba::EjemploDialogos;
using prueba::FormularioMemoria;

namespace {

constexpr const char* kPared = "P01_E01_PE001";   // 6 m long, 2.7 m high, one opening

// One dialog open over the example: its command and what must stay as it was.
struct Dialogo {
    std::function<void()> pulsar;
    std::function<std::string()> estado;
    std::shared_ptr<void> vida;   // the view, alive while the dialog is
};

using Abrir = std::function<Dialogo(EjemploDialogos&, FormularioMemoria&)>;

// `texto` typed into `control` of the dialog `abrir` opens, then accepted: refused with
// the one error `mensaje`, the box red and still holding what was typed (to be mended for
// words), the dialog open and nothing changed.
void comprobarRechazo(const Abrir& abrir, const char* control, const std::string& texto,
                      const std::string& mensaje) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    FormularioMemoria f;
    Dialogo d = abrir(ejemplo, f);
    const std::string antes = d.estado();
    ejemplo.guion.vaciar();
    dameCambios().limpiar();
    f.teclear(control, texto);
    d.pulsar();
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, mensaje);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
    EXPECT_EQ(f.dameColor(control), clRed);
    EXPECT_EQ(f.dameTexto(control), texto);
    EXPECT_EQ(f.cierres, 0);
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 0);
    EXPECT_EQ(d.estado(), antes);
}


// Several objects kept alive together, destroyed in the order given (a view before what
// it shows).
template <class... T>
std::shared_ptr<void> juntos(std::shared_ptr<T>... objetos) {
    return std::make_shared<std::tuple<std::shared_ptr<T>...>>(objetos...);
}

template <class V>
std::shared_ptr<V> mostrada(std::shared_ptr<V> vista) {
    vista->mostrar();
    return vista;
}

Dialogo paredExterior(EjemploDialogos& e, FormularioMemoria& f, bool cambiar) {
    auto* pared = e.buscar<ParedExterior>(kPared);
    auto vista = mostrada(std::make_shared<VistaParedExterior>(*pared, f));
    vista->seleccionarFila(1);
    return {[v = vista.get(), cambiar] { cambiar ? v->cambiarHueco(1) : v->anadirHueco(); },
            [pared] { return prueba::registro(*pared); }, vista};
}

Dialogo ventana(EjemploDialogos& e, FormularioMemoria& f) {
    auto* v = e.buscar<Ventana>("P01_E01_PE001_V");
    auto vista = mostrada(std::make_shared<VistaVentana>(*v, f));
    return {[v = vista.get()] { v->pulsarAceptar(); }, [v] { return prueba::registro(*v); }, vista};
}

Dialogo espacio(EjemploDialogos& e, FormularioMemoria& f) {
    auto* esp = e.buscar<Espacio>("P01_E01");
    auto vista = mostrada(std::make_shared<VistaEspacio>(*esp, f));
    return {[v = vista.get()] { v->pulsarAceptar(); }, [&e] { return e.ficheroProyecto(); }, vista};
}

Dialogo plantaNueva(EjemploDialogos&, FormularioMemoria& f) {
    auto editor = std::make_shared<EditorPlano>();
    editor->activar();
    Planta* p = editor->damePlanta(editor->crearPlanta(nullptr));
    auto listas = VistaPlanta::listasNuevaPlanta(editor->nombresPlantas(), "P01", p->dameNombre());
    auto vista = std::make_shared<VistaPlanta>(*p, f, listas);
    vista->rellenarFormulario();
    return {[v = vista.get()] { v->pulsarAceptar(); }, [p] { return prueba::registro(*p); },
            juntos(vista, editor)};
}

Dialogo planta(EjemploDialogos& e, FormularioMemoria& f) {
    auto* p = e.buscar<Planta>("P01");
    auto edicion = std::make_shared<EditarPlanta>(*p, f);
    edicion->rellenarFormulario();
    return {[e = edicion.get()] { e->pulsarAceptar(); }, [&e] { return e.ficheroProyecto(); }, edicion};
}

// The example's P01 standing for two floors.
Dialogo plantaPorDos(EjemploDialogos& e, FormularioMemoria& f) {
    e.buscar<Planta>("P01")->ponTexto("Multiplicador", "2");
    return planta(e, f);
}

Dialogo datosGenerales(EjemploDialogos& e, FormularioMemoria& f) {
    auto datos = std::make_shared<DatosGenerales>("Datos");
    auto vista = mostrada(std::make_shared<VistaDatosGenerales>(*datos, f));
    return {[v = vista.get()] { v->pulsarAceptar(); }, [&e] { return e.ficheroProyecto(); },
            juntos(vista, datos)};
}

Dialogo trombe(EjemploDialogos& e, FormularioMemoria& f) {
    auto pared = std::make_shared<ParedTrombe>("TROMBE1");
    e.guion.vaciar();   // the record names a closure the library lacks
    auto vista = mostrada(std::make_shared<VistaParedTrombe>(*pared, f));
    return {[v = vista.get()] { v->pulsarAceptar(); }, [p = pared.get()] { return prueba::registro(*p); },
            juntos(vista, pared)};
}

Dialogo sombra(EjemploDialogos&, FormularioMemoria& f) {
    dameBdSombras()->crearHijo("Arbol", Sombra::codigo, 0);
    auto* s = dynamic_cast<Sombra*>(dameBdSombras()->buscarPorNombre("Arbol"));
    auto vista = mostrada(std::make_shared<VistaSombra>(*s, f));
    return {[v = vista.get()] { v->pulsarAceptar(); }, [s] { return prueba::registro(*s); }, vista};
}

// The coordinates window's state is the vertices handed to the 3D editor.
Dialogo coordenadas(EjemploDialogos&, FormularioMemoria& f) {
    auto puntos = std::make_shared<std::string>();
    auto ventana = std::make_shared<CoordenadasPuntos>(
        f, [puntos](int x, int y) { *puntos += std::to_string(x) + "," + std::to_string(y) + ";"; });
    ventana->alMostrar();
    return {[v = ventana.get()] { v->anadir(); }, [p = puntos.get()] { return *p; },
            juntos(ventana, puntos)};
}

}  // namespace

TEST(NumerosDialogos, UnTextoQueNoEsNumeroSeRechazaNombrandoElCampo) {
    struct Caso {
        const char* nombre;
        Abrir abrir;
        const char* control;
        const char* texto;
        const char* campo;
    };
    const Abrir cambiarHueco = [](EjemploDialogos& e, FormularioMemoria& f) { return paredExterior(e, f, true); };
    const Abrir anadirHueco = [](EjemploDialogos& e, FormularioMemoria& f) { return paredExterior(e, f, false); };
    const Caso casos[] = {
        {"ancho del hueco, Cambiar hueco", cambiarHueco, "edAncho", "abc", "Ancho"},
        {"X del hueco, A\xF1" "adir hueco", anadirHueco, "edX", "abc", "X"},
        {"retranqueo vacio", anadirHueco, "edRetran", "", "Retranqueo"},
        {"anchura de la ventana", ventana, "edAnchura", "abc", "Anchura"},
        {"voladizo", ventana, "edOD", "1,2,3", "Longitud OD"},
        {"angulo de las lamas", ventana, "edAnguloLama", "0x10", "\xC1ngulo de las lamas"},
        {"corrector de verano", ventana, "edTransmisividadVerano", "uno", "Corrector del Factor Solar (Verano)"},
        {"multiplicador del espacio", espacio, "edRepetidor", "dos", "Multiplicador"},
        {"pilares", espacio, "edPilares", "abc", "N\xBA de pilares"},
        {"altura de los espacios de una planta nueva", plantaNueva, "edtAltura", "dos", "Altura de los Espacios"},
        {"cota de una planta nueva", plantaNueva, "edtCota", "abc", "Cota"},
        {"multiplicador de la planta", planta, "edMultiFlor", "abc", "Multiplicador"},
        {"altura de datos generales", datosGenerales, "edAlturaEspacios", "abc", "Altura de los espacios"},
        {"orientacion del edificio", datosGenerales, "edBuilding", "norte", "Orientaci\xF3n respecto del Norte"},
        {"caudal de la pared trombe", trombe, "edCaudalAire", "abc", "Caudal aire"},
        {"azimut del obstaculo", sombra, "edAzimuth", "abc", "Azimuth"},
        {"X de las coordenadas", coordenadas, "edtX", "abc", "X"},
        {"Y de las coordenadas", coordenadas, "edtY", "1.5.2", "Y"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        comprobarRechazo(c.abrir, c.control, c.texto,
                         std::string(c.campo) + ": \"" + c.texto + "\" no es un n\xFAmero");
    }
}

// A number out of the range its setter takes is refused naming the box, before anything
// is written: the dialog stays open and the element keeps its value (the setter would
// store its default, 1 or 3 m, a window at 0). A multiplier of 0 is such a number: a floor
// counted no times leaves a building of no area; so is a floor height below 0.01 m (two
// decimals kept): a floor of no height.
TEST(NumerosDialogos, UnNumeroFueraDeSuRangoSeRechazaYSeConservaElValor) {
    struct Caso {
        const char* nombre;
        Abrir abrir;
        const char* control;
        const char* texto;
        std::string mensaje;
    };
    const Abrir cambiarHueco = [](EjemploDialogos& e, FormularioMemoria& f) { return paredExterior(e, f, true); };
    const Abrir anadirHueco = [](EjemploDialogos& e, FormularioMemoria& f) { return paredExterior(e, f, false); };
    const std::string fuera = " est\xE1 fuera del intervalo de ";
    const Caso casos[] = {
        {"multiplicador 200", plantaPorDos, "edMultiFlor", "200", "Multiplicador: 200" + fuera + "1 a 100"},
        {"multiplicador -5", plantaPorDos, "edMultiFlor", "-5", "Multiplicador: -5" + fuera + "1 a 100"},
        {"multiplicador 1000000", plantaPorDos, "edMultiFlor", "1000000", "Multiplicador: 1000000" + fuera + "1 a 100"},
        {"multiplicador 0", plantaPorDos, "edMultiFlor", "0", "Multiplicador: 0" + fuera + "1 a 100"},
        {"multiplicador 0 de una planta nueva", plantaNueva, "edMultiplicador", "0",
         "Multiplicador: 0" + fuera + "1 a 100"},
        {"altura de una planta nueva", plantaNueva, "edtAltura", "999999",
         "Altura de los Espacios: 999999" + fuera + "0.01 a 100"},
        {"altura 0 de una planta nueva", plantaNueva, "edtAltura", "0", "Altura de los Espacios: 0" + fuera + "0.01 a 100"},
        {"altura 0 de la planta", planta, "edtAltura", "0", "Altura de los Espacios: 0" + fuera + "0.01 a 100"},
        {"altura 0.004 de la planta", planta, "edtAltura", "0.004",
         "Altura de los Espacios: 0.004" + fuera + "0.01 a 100"},
        {"cota de una planta nueva", plantaNueva, "edtCota", "500", "Cota: 500" + fuera + "-100 a 100"},
        {"multiplicador del espacio 5000", espacio, "edRepetidor", "5000", "Multiplicador: 5000" + fuera + "1 a 1000"},
        {"pilares del espacio", espacio, "edPilares", "-1", "N\xBA de pilares: -1" + fuera + "0 a 1000"},
        {"X de la ventana", ventana, "edX", "1500", "X: 1500" + fuera + "-999 a 999"},
        {"angulo de las lamas", ventana, "edAnguloLama", "200", "\xC1ngulo de las lamas: 200" + fuera + "-180 a 180"},
        {"corrector de verano", ventana, "edTransmisividadVerano", "1.5",
         "Corrector del Factor Solar (Verano): 1.5" + fuera + "0 a 1"},
        {"X del hueco, A\xF1" "adir hueco", anadirHueco, "edX", "1200", "X: 1200" + fuera + "-999 a 999"},
        {"alto del hueco, Cambiar hueco", cambiarHueco, "edAlto", "-2", "Alto: -2" + fuera + "0 a 999"},
        {"caudal de la pared trombe", trombe, "edCaudalAire", "-5", "Caudal aire: -5" + fuera + "0 a 10000"},
        {"altura de datos generales", datosGenerales, "edAlturaEspacios", "25",
         "Altura de los espacios: 25" + fuera + "0 a 20"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        comprobarRechazo(c.abrir, c.control, c.texto, c.mensaje);
    }
}

// The regional separator is a number as before, in the range checks of the boxes too.
TEST(NumerosDialogos, ComaDecimalYRangosDelModelo) {
    EjemploDialogos ejemplo;
    auto* pared = ejemplo.buscar<ParedExterior>(kPared);
    ASSERT_NE(pared, nullptr);
    FormularioMemoria f;
    VistaParedExterior vista(*pared, f);
    vista.mostrar();
    vista.seleccionarFila(1);
    f.teclear("edAncho", "1,5");
    vista.cambiarHueco(1);
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
    EXPECT_EQ(f.dameCelda(1, 5), "1.50");
    float anchura = 0;
    ejemplo.buscar<Ventana>("P01_E01_PE001_V")->dameReal("Anchura", anchura);
    EXPECT_FLOAT_EQ(anchura, 1.5f);

    auto* esp = ejemplo.buscar<Espacio>("P01_E01");
    Estado antes = clBlack;
    esp->dameEstado("Repetidor", antes);
    FormularioMemoria fe;
    VistaEspacio vistaEspacio(*esp, fe);
    vistaEspacio.mostrar();
    fe.teclear("edRepetidor", "1000,5");
    vistaEspacio.pulsarAceptar();
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, "Multiplicador: 1000.5 est\xE1 fuera del intervalo de 1 a 1000");
    EXPECT_EQ(fe.dameColor("edRepetidor"), clRed);
    Estado despues = clBlack;
    esp->dameEstado("Repetidor", despues);
    EXPECT_EQ(despues, antes);
}

// A 10 m opening on the 6 m wall, typed in the wall dialog or in the opening dialog, is
// refused with a message that names the wall; the opening keeps its size.
TEST(NumerosDialogos, HuecoQueNoCabeEnSuMuro) {
    struct Caso {
        const char* nombre;
        Abrir abrir;
        const char* anchura;   // control
        const char* x;         // control
        const char* textoX;
        const char* textoAnchura;
        bool cabe;
    };
    const Abrir cambiarHueco = [](EjemploDialogos& e, FormularioMemoria& f) { return paredExterior(e, f, true); };
    const Abrir anadirHueco = [](EjemploDialogos& e, FormularioMemoria& f) { return paredExterior(e, f, false); };
    const Caso casos[] = {
        {"Cambiar hueco, 10 m", cambiarHueco, "edAncho", "edX", "0", "10", false},
        {"A\xF1" "adir hueco, sale por la derecha", anadirHueco, "edAncho", "edX", "5", "1.5", false},
        {"A\xF1" "adir hueco, cabe", anadirHueco, "edAncho", "edX", "4", "1.5", true},
        {"dialogo del hueco, 10 m", ventana, "edAnchura", "edX", "0", "10", false},
        {"dialogo del hueco, X negativa", ventana, "edAnchura", "edX", "-1", "2", false},
        {"dialogo del hueco, todo el muro", ventana, "edAnchura", "edX", "0", "6", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        FormularioMemoria f;
        Dialogo d = c.abrir(ejemplo, f);
        const std::string antes = d.estado();
        const std::string proyecto = ejemplo.ficheroProyecto();
        ejemplo.guion.vaciar();
        f.teclear(c.x, c.textoX);
        f.teclear(c.anchura, c.textoAnchura);
        d.pulsar();
        if (c.cabe) {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u) << ejemplo.guion.ultimoMensaje().texto;
            EXPECT_NE(d.estado(), antes);
            continue;
        }
        ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
        EXPECT_NE(ejemplo.guion.ultimoMensaje().texto.find("no cabe en el muro P01_E01_PE001"), std::string::npos)
            << ejemplo.guion.ultimoMensaje().texto;
        EXPECT_EQ(f.cierres, 0);
        EXPECT_EQ(d.estado(), antes);
        EXPECT_EQ(ejemplo.ficheroProyecto(), proyecto);
    }
}

// An opening typed over another window of its wall, in the wall dialog or in the opening's
// own dialog, is refused naming that window, and nothing changes; one that only touches it,
// or a window changed in its own place, is taken.
TEST(NumerosDialogos, HuecoQueSeSolapaConOtroDeSuMuro) {
    // A second window, P01_E01_PE001_V2, on the wall right of the example's (1.5 .. 3.9 m).
    const auto conVecina = [](EjemploDialogos& e) {
        auto* pared = e.buscar<ParedExterior>(kPared);
        ObjetoBase* v2 = pared->buscarPorNombre(pared->crearVentana(std::string(kPared) + "_V2", 1, Ventana::codigo));
        for (auto [clave, valor] : {std::pair{"X", "4.2"}, {"Y", "0.9"}, {"Anchura", "1"}, {"Altura", "1.2"}})
            v2->ponTexto(clave, valor);
    };
    const Abrir ventanaConVecina = [conVecina](EjemploDialogos& e, FormularioMemoria& f) {
        conVecina(e);
        return ventana(e, f);
    };
    const Abrir cambiarConVecina = [conVecina](EjemploDialogos& e, FormularioMemoria& f) {
        conVecina(e);
        return paredExterior(e, f, true);
    };
    const Abrir anadirHueco = [](EjemploDialogos& e, FormularioMemoria& f) { return paredExterior(e, f, false); };
    struct Caso {
        const char* nombre;
        Abrir abrir;
        const char* textoX;
        const char* textoAncho;   // typed in the wall dialog's width box; null: as it was
        std::string mensaje;      // empty: taken
    };
    const std::string sobre = " se solapa con el hueco P01_E01_PE001_V";
    const Caso casos[] = {
        {"A\xF1" "adir hueco encima del existente", anadirHueco, "1.5", nullptr,
         "El hueco de 2.40 x 1.20 m en X = 1.50, Y = 0.90" + sobre + "."},
        {"A\xF1" "adir hueco en parte encima", anadirHueco, "3", nullptr,
         "El hueco de 2.40 x 1.20 m en X = 3.00, Y = 0.90" + sobre + "."},
        {"A\xF1" "adir hueco que lo toca por la derecha", anadirHueco, "3.9", "2.1", ""},
        {"A\xF1" "adir hueco que lo toca por la izquierda", anadirHueco, "0.1", "1.4", ""},
        {"Cambiar hueco en su sitio", cambiarConVecina, "1.6", nullptr, ""},
        {"Cambiar hueco sobre el vecino", cambiarConVecina, "2.5", nullptr,
         "El hueco de 2.40 x 1.20 m en X = 2.50, Y = 0.90" + sobre + "2."},
        {"Cambiar hueco hasta tocar al vecino", cambiarConVecina, "1.8", nullptr, ""},
        {"dialogo del hueco sobre el vecino", ventanaConVecina, "2", nullptr,
         "El hueco de 2.40 x 1.20 m en X = 2.00, Y = 0.90" + sobre + "2."},
        {"dialogo del hueco en su sitio", ventanaConVecina, "1.7", nullptr, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        FormularioMemoria f;
        Dialogo d = c.abrir(ejemplo, f);
        const std::string antes = d.estado();
        const std::string proyecto = ejemplo.ficheroProyecto();
        ejemplo.guion.vaciar();
        f.teclear("edX", c.textoX);
        if (c.textoAncho) f.teclear("edAncho", c.textoAncho);
        d.pulsar();
        if (c.mensaje.empty()) {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u) << ejemplo.guion.ultimoMensaje().texto;
            EXPECT_NE(d.estado(), antes);
            continue;
        }
        ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
        EXPECT_EQ(f.cierres, 0);
        EXPECT_EQ(d.estado(), antes);
        EXPECT_EQ(ejemplo.ficheroProyecto(), proyecto);
    }
}
