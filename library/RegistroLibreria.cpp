#include "RegistroLibreria.h"

#include "Acristalamiento.h"
#include "Caso.h"
#include "Hueco.h"
#include "Layers.h"
#include "Marco.h"
#include "MarcoK.h"
#include "Material.h"
#include "PuenteTermico.h"
#include "TipoHueco.h"
#include "Vidrio.h"
#include "common/FabricaObjetos.h"

void registrarLibreriaConstruccion() {
    FabricaObjetos& f = dameFabricaObjetos();
    f.registrarClase<Acristalamiento>(Acristalamiento::codigo);
    f.registrarClase<Marco>(Marco::codigo);
    f.registrarClase<Layers>(Layers::codigo);
    f.registrarClase<Material>(Material::codigo);
    f.registrarClase<Hueco>(Hueco::codigo);
    f.registrarClase<TipoHueco>(TipoHueco::codigo);
    f.registrarClase<Caso>(Caso::codigo);
    f.registrarClase<Vidrio>(Vidrio::codigo);
    f.registrarClase<MarcoK>(MarcoK::codigo);
    f.registrarClase<PuenteTermico>(PuenteTermico::codigo);
}
