#include "engine/edificio/PropiedadesRadiantes.h"

#include "common/LeerBDL.h"
#include "common/Util.h"

namespace holva {

namespace {

void leerOpacas(const LeerBDL& r, PropiedadesRadiantes& p, bool iluminacionNatural) {
    float abs = 0;
    if (iluminacionNatural) {
        p.ref = 0.6f;
        r.leerReal("INSIDE-VIS-REFL", p.ref);
    } else if (r.leerReal("INSIDE-SOL-ABS", abs) != -1) {
        p.ref = 1 - abs - p.tra;
    } else {
        p.ref = 0.6f;
        r.leerReal("REF", p.ref);
        r.leerReal("TRA", p.tra);
        if (r.leerReal("ABS", abs) != -1) p.ref = 1 - abs - p.tra;
    }
}

void leerVentana(const LeerBDL& r, PropiedadesRadiantes& p, bool iluminacionNatural) {
    float abs = 0, visible = 0;
    r.leerReal("REF", p.ref);
    if (iluminacionNatural) {
        // A given absorptance counts as 0 here.
        if (r.leerReal("VIS-TRANS", visible) != -1) p.tra = 1 - p.ref;
        return;
    }
    p.tra = 1.0f;
    r.leerReal("TRA", p.tra);
    if (r.leerReal("ABS", abs) != -1) p.tra = 1 - abs - p.ref;
}

void leerSombra(const LeerBDL& r, PropiedadesRadiantes& p) {
    float abs = 0;
    p.ref = 0.7f;
    r.leerReal("REF", p.ref);
    r.leerReal("TRA", p.tra);
    if (r.leerReal("ABS", abs) != -1) p.ref = 1 - abs - p.tra;
}

}  // namespace

PropiedadesRadiantes PropiedadesRadiantes::leer(const LeerBDL& r, Superficie superficie, bool iluminacionNatural) {
    PropiedadesRadiantes p;
    r.leerTexto("BULB-TRA", p.ficheroTra);
    r.leerTexto("BULB-REF", p.ficheroRef);
    Util::quitarComillas(p.ficheroTra);
    Util::quitarComillas(p.ficheroRef);
    switch (superficie) {
    case Superficie::cerramiento: leerOpacas(r, p, iluminacionNatural); break;
    case Superficie::ventana: leerVentana(r, p, iluminacionNatural); break;
    case Superficie::sombra:
    case Superficie::virtual_: leerSombra(r, p); break;
    }
    if (superficie != Superficie::sombra) r.leerEntero("RADIANT-POINTS", p.puntos);
    return p;
}

}  // namespace holva
