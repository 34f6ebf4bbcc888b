// Which elements no file can hold yet: only the one a tool of the 3D editor is drawing, a
// surface until its tool finishes it, a floor or a space while it has fewer than three
// vertices and holds nothing. Anything else is kept whatever its outline, and what cannot
// be calculated is named in the validation log.
#include "model/ElementosSinTerminar.h"

#include "common/FicheroLog.h"
#include "model/MuroCubierta.h"
#include "model/ParedExterior.h"
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

class ElementosSinTerminar : public EntornoSuperficies {
protected:
    void TearDown() override {
        quitarConsultaEnCurso(this);
        EntornoSuperficies::TearDown();
    }
    // The editor draws `elemento` (none: nothing).
    void dibujando(ObjetoBase* elemento) {
        ponConsultaEnCurso(this, [elemento] {
            return elemento ? std::vector<ObjetoBase*>{elemento} : std::vector<ObjetoBase*>();
        });
    }
};

TEST_F(ElementosSinTerminar, SoloLoQueSeDibujaSinTerminar) {
    const Puntos cuadro = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    for (int n = 0; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const auto caso = nuevoCaso();
        const Puntos v(cuadro.begin(), cuadro.begin() + n);
        Planta* hecha = nuevaPlanta("P1", cuadro);
        Planta* dibujada = nuevaPlanta("P2", v, 3, "P1");
        Espacio* e = nuevoEspacio(hecha, "E1", v);
        // Nobody drawing: every outline is kept, whatever its vertices.
        dibujando(nullptr);
        for (ObjetoBase* o : {static_cast<ObjetoBase*>(hecha), static_cast<ObjetoBase*>(dibujada),
                              static_cast<ObjetoBase*>(e), static_cast<ObjetoBase*>(edificio)})
            EXPECT_FALSE(sinTerminar(*o)) << o->dameNombre();
        // The element a tool draws, and only that one: a floor while it has fewer than three
        // vertices, a space holding nothing whatever its vertices (it takes no part in the
        // slabs until its tool finishes it).
        for (ObjetoBase* o : {static_cast<ObjetoBase*>(dibujada), static_cast<ObjetoBase*>(e)}) {
            dibujando(o);
            EXPECT_EQ(sinTerminar(*o), o == e || n < 3) << o->dameNombre();
            EXPECT_FALSE(sinTerminar(*hecha));
        }
        // Its outline is not written either while it is left out.
        dibujando(dibujada);
        EXPECT_EQ(poligonoSinTerminar(dibujada->damePoligono()), n < 3);
        EXPECT_FALSE(poligonoSinTerminar(hecha->damePoligono()));
        dibujando(e);
        EXPECT_TRUE(poligonoSinTerminar(e->damePoligono()));
        // A floor being drawn that meanwhile holds a space is kept with it.
        dibujando(dibujada);
        nuevoEspacio(dibujada, "E2", cuadro);
        EXPECT_FALSE(sinTerminar(*dibujada));
    }
}

TEST_F(ElementosSinTerminar, SuperficiesDePuntosPicados) {
    const auto caso = nuevoCaso();
    Espacio* e = nuevoEspacio(nuevaPlanta("P1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}), "E1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    // A wall generated on an edge of the space has no picked points at all.
    e->generarMurosYParticiones(true);
    ASSERT_GT(e->dameNumeroHijos(), 0);
    dibujando(nullptr);
    for (int i = 0; i < e->dameNumeroHijos(); ++i) EXPECT_FALSE(sinTerminar(*e->dameHijo(i)));
    const float puntos[][3] = {{0, 0, 3}, {4, 0, 3}, {4, 4, 4}, {0, 4, 4}};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        for (Muro* m : {static_cast<Muro*>(new MuroCubierta("C")), static_cast<Muro*>(new ParedExterior("F"))}) {
            std::unique_ptr<Muro> propio(m);
            Coordenadas c;
            c.redimensionar(n);
            for (int i = 0; i < n; ++i) c.ponPunto(i, puntos[i][0], puntos[i][1], puntos[i][2]);
            m->ponVertices3D(c);
            dibujando(nullptr);
            EXPECT_FALSE(sinTerminar(*m)) << m->dameNombre();
            // Being drawn, however many points it has: its tool finishes it.
            dibujando(m);
            EXPECT_TRUE(sinTerminar(*m)) << m->dameNombre();
        }
    }
}

// Another editor's query is not removed by one that no longer answers.
TEST_F(ElementosSinTerminar, LaConsultaEsDeQuienLaPone) {
    const auto caso = nuevoCaso();
    Planta* p = nuevaPlanta("P1", {});
    int otro = 0;
    ponConsultaEnCurso(&otro, [p] { return std::vector<ObjetoBase*>{p}; });
    quitarConsultaEnCurso(this);
    EXPECT_TRUE(enCurso(*p));
    quitarConsultaEnCurso(&otro);
    EXPECT_FALSE(enCurso(*p));
}

// A floor or a space whose outline has fewer than three vertices, or crosses itself, is
// written as it is and named in the validation log; a sound one is not.
TEST_F(ElementosSinTerminar, ContornoIncalculableEnElRegistro) {
    struct Caso {
        const char* nombre;
        Puntos contorno;
        const char* falta;   // null: none
    };
    const Caso casos[] = {
        {"vacio", {}, "el contorno tiene menos de tres v\xE9rtices."},
        {"dos vertices", {{0, 0}, {4, 0}}, "el contorno tiene menos de tres v\xE9rtices."},
        {"cruzado", {{0, 0}, {4, 4}, {4, 0}, {0, 4}}, "el contorno es incorrecto: alg\xFAn lado se cruza con otro."},
        {"cuadrado", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const bool esPlanta : {true, false}) {
            const auto caso = nuevoCaso();
            dameFicheroLog()->inicializar();
            Planta* p = esPlanta ? nuevaPlanta("P1", c.contorno) : nuevaPlanta("P1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
            Espacio* e = esPlanta ? nuevoEspacio(p, "E1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}) : nuevoEspacio(p, "E1", c.contorno);
            const std::string nombre = esPlanta ? "P1" : "E1";
            std::FILE* f = std::tmpfile();
            p->escribir(f);
            e->escribir(f);
            std::fclose(f);
            bool nombrado = false;
            for (const std::string& m : dameFicheroLog()->dameMensajes())
                nombrado |= c.falta && m.find(nombre + ": " + c.falta) != std::string::npos;
            EXPECT_EQ(nombrado, c.falta != nullptr) << nombre;
            if (c.falta) {
                EXPECT_FALSE(dameFicheroLog()->esCorrecto());
            }
        }
    }
}

}  // namespace
}  // namespace prueba
