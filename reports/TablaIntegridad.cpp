#include "TablaIntegridad.h"

const std::vector<FicheroIntegridad>& ficherosIntegridad() {
    using C = FicheroIntegridad::Carpeta;
    static const std::vector<FicheroIntegridad> tabla = [] {
        std::vector<FicheroIntegridad> t;
        for (const char* n :
             {"BDCatalogo.bdc", "COF.Lib", "default.bulb", "Defectos.inp", "den-den.jpg",
              "den-fue.jpg", "fdefault", "fue-den.jpg", "fue-fue.jpg", "HAnualD.bin",
              "horizontal.jpg", "LOGO.ico", "logo.jpg", "parEnt3.jpg", "PD2.pd2",
              "Puentes.INP", "solEnt1.jpg", "Tablas(VELM).dat", "tecEnt1.jpg", "Tpuentes.dat",
              "vacio.jpg", "VDef.dat", "vertical.jpg", "VLogo.bmp", "VLogo.jpg"})
            t.push_back({C::lib, n});
        for (const char* n :
             {"albacete.bin", "alicante.bin", "almeria.bin", "avila.bin", "badajoz.bin",
              "barcelona.bin", "bilbao.bin", "burgos.bin", "caceres.bin", "cadiz.bin",
              "castellon.bin", "ceuta.bin", "ciudad_real.bin", "cordoba.bin", "cuenca.bin",
              "gerona.bin", "granada.bin", "guadalajara.bin", "huelva.bin", "huesca.bin",
              "jaen.bin", "la_coruna.bin", "las_palmas.bin", "leon.bin", "lerida.bin",
              "Localidades", "logrono.bin", "lugo.bin", "madrid.bin", "malaga.bin",
              "melilla.bin", "murcia.bin", "orense.bin", "oviedo.bin", "palencia.bin",
              "palma.bin", "pamplona.bin", "pontevedra.bin", "salamanca.bin",
              "san_sebastian.bin", "santander.bin", "segovia.bin", "sevilla.bin", "soria.bin",
              "tarragona.bin", "tenerife.bin", "teruel.bin", "toledo.bin", "valencia.bin",
              "valladolid.bin", "vitoria.bin", "zamora.bin", "zaragoza.bin", "zonaA3.bin",
              "zonaA4.bin", "zonaB3.bin", "zonaB4.bin", "zonaC1.bin", "zonaC2.bin",
              "zonaC3.bin", "zonaC4.bin", "zonaD1.bin", "zonaD2.bin", "zonaD3.bin",
              "zonaE1.bin"})
            t.push_back({C::met, n});
        return t;
    }();
    return tabla;
}
