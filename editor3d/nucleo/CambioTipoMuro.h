#pragma once

class Muro;

// Turning a space's surface into another kind of envelope element: a new surface of the
// target class is made in the same space from the old one, which then goes with its
// scene node. The windows follow the kind: copied (exterior), moved (roof, party wall),
// dropped (interior, Trombe); a surface with windows is not turned against the ground.
enum class TipoCambio { exterior, interior, cubierta, terreno, medianera, trombe };

// The new surface, or null when the change was refused (the user was told).
Muro* cambiarTipoMuro(Muro& muro, TipoCambio tipo);

// A finished singular element (a roof drawn by picking) turned into the kind the user
// chose: as above, but an exterior element takes the options' "PEConstruccionH" when it
// lies flat and "PEConstruccionV" otherwise, and a Trombe wall "PEConstruccionV".
Muro* convertirElementoSingular(Muro& muro, TipoCambio tipo);
