// The "Elementos Visibles" switches: captions, scene types, and what "Mostrar Todo" restores.
#include "editor3d/nucleo/VisibilidadEditor.h"

#include <gtest/gtest.h>

TEST(VisibilidadEditor, DosClicsVuelvenAlPrincipio) {
    using V = VisibilidadEditor;
    struct Caso {
        V::Clase clase;
        const char* visible;
        const char* oculto;
        std::vector<int> tipos;
    };
    const Caso casos[] = {
        {V::plantas, "Plantas Visibles", "Plantas No Visibles", {1}},
        {V::espacios, "Espacios Visibles", "Espacios No Visibles", {2}},
        {V::murosInteriores, "Cerramientos Interiores Visibles", "Cerramientos Interiores No Visibles", {5}},
        {V::murosExteriores, "Cerramientos Exteriores Visibles", "Cerramientos Exteriores No Visibles", {3}},
        {V::murosTerreno, "Cerramientos C. Terreno Visibles", "Cerramientos C. Terreno No Visibles", {6}},
        {V::cubiertas, "Cubiertas Visibles", "Cubiertas No Visibles", {8}},
        {V::ventanas, "Ventanas Visibles", "Ventanas No Visibles", {4, 54}},
        {V::protecciones, "Protecciones Visibles", "Protecciones No Visibles", {54}},
        {V::objetosLejanos, "Objetos Lejanos Visibles", "Objetos Lejanos No Visibles", {39}},
        {V::malla, "Malla Visible", "Malla No Visible", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.visible);
        V v;
        EXPECT_TRUE(v.esVisible(c.clase));
        EXPECT_EQ(v.dameCaption(c.clase), c.visible);
        const V::Cambio oculto = v.alternar(c.clase);
        EXPECT_FALSE(oculto.visible);
        EXPECT_EQ(oculto.caption, c.oculto);
        EXPECT_EQ(oculto.tipos, c.tipos);
        const V::Cambio visible = v.alternar(c.clase);
        EXPECT_TRUE(visible.visible);
        EXPECT_EQ(visible.caption, c.visible);
    }
}

TEST(VisibilidadEditor, MostrarTodoDejaLaMallaYLasProtecciones) {
    VisibilidadEditor v;
    for (auto c : {VisibilidadEditor::plantas, VisibilidadEditor::ventanas, VisibilidadEditor::malla,
                   VisibilidadEditor::protecciones, VisibilidadEditor::cubiertas})
        v.alternar(c);
    v.mostrarTodo();
    EXPECT_TRUE(v.esVisible(VisibilidadEditor::plantas));
    EXPECT_TRUE(v.esVisible(VisibilidadEditor::ventanas));
    EXPECT_TRUE(v.esVisible(VisibilidadEditor::cubiertas));
    EXPECT_FALSE(v.esVisible(VisibilidadEditor::malla));
    EXPECT_EQ(v.dameCaption(VisibilidadEditor::malla), "Malla No Visible");
    EXPECT_FALSE(v.esVisible(VisibilidadEditor::protecciones));
}
