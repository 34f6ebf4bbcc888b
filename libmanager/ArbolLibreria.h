#pragma once

#include <memory>
#include <string>
#include <vector>

// A node of a library window's tree: caption and image only. An entry node is matched
// to its entry through its family (the captions above it) and its caption.
class NodoArbol {
public:
    NodoArbol(std::string texto, int imagen, NodoArbol* padre);

    const std::string& dameTexto() const { return texto_; }
    void ponTexto(const std::string& texto) { texto_ = texto; }
    int dameImagen() const { return imagen_; }
    void ponImagen(int imagen) { imagen_ = imagen; }
    NodoArbol* damePadre() const { return padre_; }
    // 0 for the library node, 1 for its children and so on.
    int dameNivel() const;

    NodoArbol* anadirHijo(const std::string& texto, int imagen);
    // The first child of that caption, or null.
    NodoArbol* buscarHijo(const std::string& texto) const;
    void quitarHijo(const NodoArbol* hijo);
    const std::vector<std::unique_ptr<NodoArbol>>& dameHijos() const { return hijos_; }

private:
    std::string texto_;
    int imagen_;
    NodoArbol* padre_;
    std::vector<std::unique_ptr<NodoArbol>> hijos_;
};

// The tree of one library window with its selected node.
class ArbolLibreria {
public:
    NodoArbol* dameRaiz() const { return raiz_.get(); }
    NodoArbol* ponRaiz(const std::string& texto, int imagen);
    void vaciar();

    NodoArbol* dameSeleccionado() const { return seleccionado_; }
    void seleccionar(NodoArbol* nodo) { seleccionado_ = nodo; }
    // Deletes a node that is not the root; a selection inside it is cleared.
    void quitar(NodoArbol* nodo);

    // The node of a caption path from the root's children ("Opacos", "Materiales y
    // productos", group, entry), or null.
    NodoArbol* buscarRuta(const std::vector<std::string>& ruta) const;

private:
    std::unique_ptr<NodoArbol> raiz_;
    NodoArbol* seleccionado_ = nullptr;
};
