// The bundled example drawn: one scene node per drawable element of the model, and a
// picture from the initial camera and from an oblique one that shows its parts.
#include "EntornoEjemplo.h"

#include "editor3d/nucleo/AparienciaEscena.h"

#include "model/Espacio.h"

#include <vtkCamera.h>

#include <algorithm>
#include <array>
#include <map>

using namespace prueba;

namespace {

bool esFondo(int r, int g, int b) { return r > 245 && g > 245 && b > 245; }
// Lit faces keep their hue: ambient 0.7 and diffuse 0.3 of the same colour.
bool esCubierta(int r, int g, int b) { return r > 120 && r > g + 40 && r > b + 40 && std::abs(g - b) < 20; }
bool esVentana(int r, int g, int b) { return b > 150 && b > r + 80 && g > r + 40; }
bool esMuroExterior(int r, int g, int b) { return r > 80 && r < 140 && std::abs(r - g) < 6 && std::abs(r - b) < 6; }

// The box around the building's nodes.
std::array<double, 6> limitesEdificio(const Vedificio& escena) {
    std::array<double, 6> b = {1e9, -1e9, 1e9, -1e9, 1e9, -1e9};
    for (const auto& n : escena.dameNodos())
        for (const Point3& p : n->damePuntos()) {
            const double q[3] = {p.x, p.y, p.z};
            for (int i = 0; i < 3; ++i) {
                b[2 * i] = std::min(b[2 * i], q[i]);
                b[2 * i + 1] = std::max(b[2 * i + 1], q[i]);
            }
        }
    return b;
}

}  // namespace

TEST_F(EntornoEscena, ElEjemploSeDibujaEntero) {
    LecturaEjemplo ejemplo(*escena);
    std::string mensajes;
    ASSERT_TRUE(ejemplo.leer(mensajes)) << mensajes;

    const int elementos = ejemplo.elementosDelModelo();
    EXPECT_EQ(escena->dameNumeroPoligonos(), elementos);
    std::map<int, int> porCodigo;
    for (const auto& n : escena->dameNodos()) {
        SCOPED_TRACE(n->nombreElemento);
        ++porCodigo[n->tipo];
        EXPECT_EQ(n->visible, 1);
        EXPECT_GE(n->dameNumeroPuntos(), 3);
        EXPECT_GE(celdasCara(*n), 1);
        ASSERT_NE(n->propietario, nullptr);
        EXPECT_EQ(n->propietario->dameActor(), n->numeroObjeto);
    }
    // One floor, two spaces, six exterior walls, one interior, two against the ground,
    // two roofs and two windows.
    const std::map<int, int> esperado = {{1, 1}, {2, 2}, {3, 6}, {4, 2}, {5, 1}, {6, 2}, {8, 2}};
    EXPECT_EQ(porCodigo, esperado);
    EXPECT_EQ(elementos, 16);

    // The initial camera (a plan view of the whole extent) sees the roofs.
    escena->crearEscena();
    auto planta = capturar(ventana, "ejemplo_camara_inicial.png");
    EXPECT_GT(contarPixeles(planta, esCubierta), 200);
    EXPECT_GT(contarPixeles(planta, [](int r, int g, int b) { return !esFondo(r, g, b); }), 400);

    // Seen from the south-west above, walls and windows show too.
    escena->vistaAlzadoMenosY();
    vtkCamera* c = renderer->GetActiveCamera();
    c->Azimuth(-35);
    c->Elevation(30);
    c->OrthogonalizeViewUp();
    renderer->ResetCamera(limitesEdificio(*escena).data());
    auto oblicua = capturar(ventana, "ejemplo_oblicua.png");
    EXPECT_GT(contarPixeles(oblicua, esCubierta), 3000);
    EXPECT_GT(contarPixeles(oblicua, esMuroExterior), 3000);
    EXPECT_GT(contarPixeles(oblicua, esVentana), 300);

    // With the sun along (-0.4, -0.3, -0.866) the building casts its shadow on the ground
    // towards -x and -y, and the faces turned away are greyed.
    escena->dibujarSombras(Rayo{Point3(), Vector3(-0.4f, -0.3f, -0.866f)});
    c->SetFocalPoint(3, 1, 0);
    c->SetPosition(33, -29, 30);
    c->SetViewUp(0, 0, 1);
    const double zonaSombra[6] = {-4, 10, -3, 5, 0, 2.7};
    renderer->ResetCamera(zonaSombra);
    auto sombras = capturar(ventana, "ejemplo_sombras.png");
    EXPECT_GT(contarPixeles(sombras, [](int r, int g, int b) { return r < 85 && std::abs(r - g) < 4 && std::abs(r - b) < 4 && r > 40; }), 1000);
}

// The model keeps its nodes in step: a space losing its surfaces takes their nodes (and
// its windows') away, closing the project empties the scene, and reading it again draws
// the same building anew.
TEST_F(EntornoEscena, LosNodosSiguenAlModelo) {
    LecturaEjemplo ejemplo(*escena);
    std::string mensajes;
    ASSERT_TRUE(ejemplo.leer(mensajes)) << mensajes;
    ASSERT_EQ(escena->dameNumeroPoligonos(), 16);

    const std::string nombre = "P01_E02";
    poligono* nodo = escena->buscarPoligono(0, &nombre, "P01", nombre);
    ASSERT_NE(nodo, nullptr);
    auto* espacio = dynamic_cast<Espacio*>(nodo->propietario);
    ASSERT_NE(espacio, nullptr);
    espacio->eliminarCerramientos();
    EXPECT_EQ(escena->dameNumeroPoligonos(), 10);   // three walls, a window, the slab and the roof gone
    EXPECT_EQ(escena->dameNumeroPoligonos(), ejemplo.elementosDelModelo());
    for (const auto& n : escena->dameNodos()) {
        SCOPED_TRACE(n->nombreElemento);
        EXPECT_TRUE(n->tipo <= 2 || n->nombreEspacio != nombre);   // the floor and the space stay
        EXPECT_EQ(n->propietario->dameActor(), n->numeroObjeto);
    }

    ejemplo.proyecto->cerrar();
    EXPECT_EQ(escena->dameNumeroPoligonos(), 0);
    ASSERT_TRUE(ejemplo.leer(mensajes)) << mensajes;
    EXPECT_EQ(escena->dameNumeroPoligonos(), 16);
    EXPECT_EQ(escena->dameNumeroPoligonos(), ejemplo.elementosDelModelo());
}
