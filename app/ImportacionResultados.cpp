#include "ImportacionResultados.h"

#include "EjecucionPrograma.h"
#include "Inspector.h"
#include "Proyecto.h"

#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "platform/Rutas.h"

ImportacionResultados::ImportacionResultados(Proyecto& proyecto, const Directorios& carpetas, Cargador cargador)
    : proyecto_(proyecto), carpetas_(carpetas), cargador_(std::move(cargador)) {}

std::vector<std::string> ImportacionResultados::nombresResultados() const {
    const NombresProyecto& n = proyecto_.dameNombres();
    if (dameIdioma()->dameCodigoIdioma() == 2) return {n.dameNombreObjeto(), n.dameNombrePeor(), n.dameNombreMejor()};
    return {n.dameNombreObjeto(), n.dameNombreReferencia()};
}

bool ImportacionResultados::codigosCoinciden(const std::vector<std::string>& nombres) const {
    const std::string entrada = resolverRuta(carpetas_.dameRutaDAT(""), "newbdl.inp");
    for (const std::string& nombre : nombres) {
        inspectorResultados codigo;
        codigo.calcularCodigo(carpetas_.dameRutaRES(""), nombre, entrada, true);
        if (!codigo.leerFicheroCodigo() || !codigo.comprobarCodigo()) return false;
    }
    return true;
}

bool ImportacionResultados::importarResultados() {
    const std::vector<std::string> nombres = nombresResultados();
    bool cargado = true;
    for (const std::string& n : nombres)
        cargado = cargado && existeFichero(resolverRuta(carpetas_.dameRutaRES(""), n + ".res"));
    if (!cargado || (cargador_ && !cargador_(nombres))) {
        cargados_ = false;
        return false;
    }
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    if (edicion != 0 && edicion != 4) return cargados_;
    cargados_ = edicion == 4 || codigosCoinciden(nombres);
    if (cargados_) dameCambios().ponBooleano("Calculado", 1);
    return cargados_;
}
