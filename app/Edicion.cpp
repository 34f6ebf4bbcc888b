#include "Edicion.h"

ConfiguracionEdicion configurarEdicion(int edicion, int idioma, bool vastronInstalado) {
    ConfiguracionEdicion c;
    switch (edicion) {
    case 0:
        c.captionCalcular = "Calcular";
        c.imagenCalcular = 14;
        c.grabarDiscos = c.separador3 = c.exportar = true;
        c.imagenExportar = 26;
        c.vastron = vastronInstalado;
        if (idioma == 0) {
            c.titulo = "ZENDA";
            c.icono = "LOGO.ICO";
        } else if (idioma == 2) {
            c.titulo = "VELM_CL";
            c.icono = "LOGOCHI.ICO";
        }
        break;
    case 1:
        c.cof = true;
        c.titulo = "Movrel";
        c.icono = "Movrel.ico";
        c.iconoAplicacion = true;
        c.vaciarGrupos = true;
        c.separador3 = c.separador4 = true;
        c.exportar = true;
        c.imagenExportar = 31;
        c.captionExportar = "ZENDA";
        break;
    case 4:
        c.sistema = true;
        c.captionCalcular = "C.Calif";
        c.imagenCalcular = 36;
        c.cambiar = true;
        c.titulo = "Vastron RSM";
        c.icono = "vastron.ICO";
        break;
    default:
        break;
    }
    return c;
}
