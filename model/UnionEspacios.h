#pragma once

#include <string>

#include "common/ObjetoBase.h"

class Espacio;
enum class ResultadoUnion : int;

// The joins of spaces as the join window starts them, by names: the real join of two
// spaces of one floor, and the virtual join that lets a base space stand for several
// spaces (also of different floors) without merging their outlines. The window only
// picks the names and confirms.
class UnionEspacios {
public:
    // The real join of `otro` into `base` when both are spaces of one floor; on
    // different floors the answer is unirVirtualmente without asking. A base that no
    // floor holds is refused.
    static ResultadoUnion intentarUnionReal(const std::string& base, const std::string& otro);
    // Step one of the virtual join: partitions that faced a member face the base,
    // partitions between members go, and the base gets the group's area and volume.
    static void prepararUnionVirtual(const std::string& base, const ListaTextos& miembros);
    // Step two: the other members' surfaces are copied into the base, placed by their
    // own vertices, and the other members are deleted with their outlines.
    static void completarUnionVirtual(const std::string& base, const ListaTextos& miembros);
    // The whole join of two names after the user confirmed it: the real join, else the
    // virtual one when it was asked for. Only a join that was made marks the project
    // changed.
    static ResultadoUnion unir(const std::string& base, const ListaTextos& miembros);

    // A surface remade in the base from its absolute vertices, with its windows (prefix
    // the base's name and "_MCP"). Null when the surface has no vertices to stand on.
    static ObjetoBase* copiarEnBase(Espacio& base, ObjetoBase* superficie);
};
