/*
 * Splits a simple polygon into triangles by ear clipping. cargarVertices() builds a circular
 * doubly linked ring, and triangular() flags the ears, then cuts them one at a time until three
 * vertices remain. The orientation tests take the interior to lie left of each edge, so vertices
 * must run counterclockwise with y upwards. Clipping shrinks the ring but not the loaded count, so
 * load the vertices again before each triangular() call.
 */
#include "Triangulacion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Twice the signed area of (a, b, c), with a dead band of 0.5 around zero.
int areaSigno(const tVertex* a, const tVertex* b, const tVertex* c) {
    // Widened to double before subtracting. For (0,0), (1,0), (0,1) it gives 1·1 - 0·0 = 1, a left
    // turn, so the result is 1.
    const double s = (double(b->x) - a->x) * (double(c->y) - a->y) -
                     (double(c->x) - a->x) * (double(b->y) - a->y);
    if (s > 0.5) return 1;
    if (s < -0.5) return -1;
    return 0;
}

bool izquierda(const tVertex* a, const tVertex* b, const tVertex* c) {
    return areaSigno(a, b, c) > 0;
}

bool izquierdaOSobre(const tVertex* a, const tVertex* b, const tVertex* c) {
    return areaSigno(a, b, c) >= 0;
}

bool alineados(const tVertex* a, const tVertex* b, const tVertex* c) {
    return areaSigno(a, b, c) == 0;
}

bool cortePropio(const tVertex* a, const tVertex* b, const tVertex* c, const tVertex* d) {
    // Contacts with three aligned points are left to entre(), which seCortan() also tries.
    if (alineados(a, b, c) || alineados(a, b, d) || alineados(c, d, a) || alineados(c, d, b))
        return false;
    return (izquierda(a, b, c) != izquierda(a, b, d)) && (izquierda(c, d, a) != izquierda(c, d, b));
}

bool entre(const tVertex* a, const tVertex* b, const tVertex* c) {
    if (!alineados(a, b, c)) return false;
    // On a vertical segment x cannot tell positions apart, so y is compared instead.
    if (a->x != b->x)
        return c->x >= std::min(a->x, b->x) && c->x <= std::max(a->x, b->x);
    return c->y >= std::min(a->y, b->y) && c->y <= std::max(a->y, b->y);
}

bool seCortan(const tVertex* a, const tVertex* b, const tVertex* c, const tVertex* d) {
    return cortePropio(a, b, c, d) || entre(a, b, c) || entre(a, b, d) || entre(c, d, a) ||
           entre(c, d, b);
}

// Whether the segment from a to b leaves a into the polygon's interior angle. At a convex corner b
// must lie strictly between both edges; at a reflex one it must only stay out of the exterior
// angle. In the square (0,0), (10,0), (10,10), (0,10), going from (0,0) to (10,10) passes both
// convex tests with 100.
bool enCono(const tVertex* a, const tVertex* b) {
    const tVertex* a0 = a->anterior;
    const tVertex* a1 = a->siguiente;
    if (izquierdaOSobre(a, a1, a0)) return izquierda(a, b, a0) && izquierda(b, a, a1);
    return !(izquierdaOSobre(a, b, a1) && izquierdaOSobre(b, a, a0));
}

}  // namespace

int Triangulacion::cargarVertices(const std::vector<Punto>& puntos) {
    cabeza_ = nullptr;
    vertices_.clear();
    puntos_.clear();
    numeroVertices_ = 0;
    const int n = static_cast<int>(puntos.size());
    // Refused input leaves the object empty, since the previous polygon is already cleared.
    if (n < 3 || n > maximoVertices) return 0;
    for (int i = 0; i < n; ++i) {
        auto v = std::make_unique<tVertex>();
        v->indice = i;
        v->x = puntos[size_t(i)][0];
        v->y = puntos[size_t(i)][1];
        tVertex* nuevo = v.get();
        vertices_.push_back(std::move(v));
        if (!cabeza_) {
            cabeza_ = nuevo;
            nuevo->siguiente = nuevo->anterior = nuevo;
        } else {
            // Linking just before the head appends at the tail, so the ring keeps the input order.
            // The links do not own; vertices_ does.
            nuevo->siguiente = cabeza_;
            nuevo->anterior = cabeza_->anterior;
            cabeza_->anterior->siguiente = nuevo;
            cabeza_->anterior = nuevo;
        }
    }
    puntos_ = puntos;
    numeroVertices_ = n;
    return n;
}

bool Triangulacion::diagonalInterior(const tVertex* a, const tVertex* b) const {
    const tVertex* c = cabeza_;
    do {
        const tVertex* c1 = c->siguiente;
        // Edges that end at a or b are skipped: they share a point with the segment and would
        // count as cuts.
        if (c != a && c1 != a && c != b && c1 != b && seCortan(a, b, c, c1)) return false;
        c = c1;
    } while (c != cabeza_);
    return true;
}

bool Triangulacion::esDiagonal(const tVertex* a, const tVertex* b) const {
    return enCono(a, b) && enCono(b, a) && diagonalInterior(a, b);
}

Triangulacion::Triangulo Triangulacion::indices(const tVertex* a, const tVertex* b,
                                                const tVertex* c) const {
    Triangulo t = {a->indice, b->indice, c->indice};
    const tVertex* v[3] = {a, b, c};
    // Each corner takes the last input point within 0.001 of it, as the scan does not stop at a
    // match. If points 0 and 4 coincide, corner 0 is reported as 4.
    for (int i = 0; i < numeroVertices_; ++i) {
        for (int k = 0; k < 3; ++k) {
            const double dx = double(v[k]->x) - puntos_[size_t(i)][0];
            const double dy = double(v[k]->y) - puntos_[size_t(i)][1];
            if (std::sqrt(dx * dx + dy * dy) <= 0.001) t[size_t(k)] = i;
        }
    }
    return t;
}

bool Triangulacion::triangular(std::vector<Triangulo>& triangulos) {
    triangulos.clear();
    if (!cabeza_ || numeroVertices_ < 3) {
        imprimir();
        return false;
    }
    tVertex* v = cabeza_;
    do {
        v->esOreja = esDiagonal(v->anterior, v->siguiente);
        v = v->siguiente;
    } while (v != cabeza_);

    // Five vertices give two triangles here (m = 5, 4) and a third after the loop.
    int m = numeroVertices_;
    while (m > 3) {
        tVertex* v2 = cabeza_;
        bool hayOreja = false;
        for (int i = 0; i < m; ++i, v2 = v2->siguiente) {
            if (v2->esOreja) {
                hayOreja = true;
                break;
            }
        }
        // With no ear left the polygon cannot be finished, so the partial result is dropped.
        if (!hayOreja) {
            imprimir();
            triangulos.clear();
            return false;
        }
        tVertex* v3 = v2->siguiente;
        tVertex* v4 = v3->siguiente;
        tVertex* v1 = v2->anterior;
        tVertex* v0 = v1->anterior;
        triangulos.push_back(indices(v1, v2, v3));
        // Removing v2 changes the neighbours of v1 and v3 alone, so just these two flags are
        // recomputed.
        v1->esOreja = esDiagonal(v0, v3);
        v3->esOreja = esDiagonal(v1, v4);
        v1->siguiente = v3;
        v3->anterior = v1;
        // The head may be v2 itself, so it moves to a vertex that stays in the ring.
        cabeza_ = v3;
        --m;
    }
    triangulos.push_back(indices(cabeza_->anterior, cabeza_, cabeza_->siguiente));
    return true;
}

// Called on both failure exits of triangular(); it lists only the vertices still linked, not those
// already cut.
void Triangulacion::imprimir() const {
    std::printf("%%Polygon circular list:\n");
    if (!cabeza_) return;
    const tVertex* v = cabeza_;
    do {
        std::printf("%% vnum=%5d:\tear=%d\n", v->indice, v->esOreja ? 1 : 0);
        v = v->siguiente;
    } while (v != cabeza_);
}
