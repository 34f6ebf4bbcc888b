#pragma once

class Muro;

// Turning a space's surface into another kind of envelope element: a new surface of the
// target class is made in the same space from the old one, which then goes with its
// scene node. The windows follow the kind: copied (exterior), moved (roof), dropped
// (interior, Trombe); a surface with windows is not turned against the ground nor into a
// party wall (named), nor one wholly above the ground's level against the ground. A surface that lies flat is not made a roof, a floor on the
// ground or an exterior floor where a space stands across it (that space's ceiling or floor would be left open); once changed,
// the slabs of its floor and of the floors around it are derived again around it.
enum class TipoCambio { exterior, interior, cubierta, terreno, medianera, trombe };

// The new surface, or null when the change was refused (the user was told).
Muro* cambiarTipoMuro(Muro& muro, TipoCambio tipo);

// A finished singular element (a roof drawn by picking) turned into the kind the user
// chose: as above (what stands across was settled when it was finished), but an exterior
// element takes the options' "PEConstruccionH" when it lies flat and "PEConstruccionV"
// otherwise, and a Trombe wall "PEConstruccionV".
Muro* convertirElementoSingular(Muro& muro, TipoCambio tipo);
