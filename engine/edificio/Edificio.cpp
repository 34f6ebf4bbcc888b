#include "engine/edificio/Edificio.h"

#include "engine/elementos/RegistroNombrado.h"

#include "common/Directorios.h"
#include "common/LeerBDL.h"
#include "common/PLinea.h"
#include "common/PoliArea.h"
#include "engine/conduccion/SeriesConduccion.h"
#include "engine/edificio/AberturasZonales.h"
#include "engine/edificio/AristasEdificio.h"
#include "engine/edificio/DispositivoSombra.h"
#include "engine/edificio/FuncionesDescripcion.h"
#include "engine/edificio/GeometriaCerramiento.h"
#include "engine/edificio/GeometriaSombra.h"
#include "engine/edificio/PropiedadesRadiantes.h"
#include "engine/edificio/SimulacionDirecta.h"
#include "engine/edificio/SimulacionIndirecta.h"
#include "engine/nucleo/TPrincipal.h"
#include "engine/elementos/ExcitacionParaElementos.h"
#include "engine/elementos/FraccionSoleada.h"
#include "engine/elementos/MuroTrombe.h"
#include "engine/elementos/Muro1D.h"
#include "engine/elementos/Underground.h"
#include "engine/exterior/Excitacion.h"
#include "engine/exterior/PropRadVariables.h"
#include "engine/exterior/RecintoRadiacion.h"
#include "engine/flujos/Domain.h"
#include "engine/nucleo/ContextoCalculo.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/numerico/Recinto.h"
#include "engine/zonas/ComunDispositivos.h"
#include "engine/zonas/CondicionesOperacionales.h"
#include "engine/zonas/CondicionesPolutantes.h"
#include "engine/zonas/CondicionesSistemas.h"
#include "engine/zonas/CoolPanel.h"
#include "engine/zonas/ListaSchedule.h"
#include "engine/zonas/RegistrosDescripcion.h"
#include "engine/zonas/Zona.h"
#include "engine/zonas/ZonalZone.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace holva {

namespace {

const char* const tiposCerramiento[] = {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "UNDERGROUND-WALL"};
const char* const tiposSombra[] = {"BUILDING-SHADE", "FIXED-SHADE", "BLOCK-SHADE"};

bool esSi(const LeerBDL& registro, const std::string& clave) {
    std::string texto;
    return registro.leerTexto(clave, texto) != -1 && texto == "YES";
}

}  // namespace

Edificio::Edificio(ContextoCalculo& contexto, Excitacion* excitacion, const ListaSchedule& horarios,
                   const CondicionesPolutantes* contaminantes)
    : contexto_(contexto), global_(contexto.global), descripcion_(contexto.lector), excitacion_(excitacion),
      horarios_(horarios), metodo_(contexto.metodo) {
    ParametrosEdificio::comprobarMetodo(metodo_, global_);
    if (excitacion_) {
        excitacion_->ponMetodo(metodo_);
        Excitacion::PeriodoClima periodo;
        periodo.primeraHora = global_.damePrimeraHora();
        periodo.ultimaHora = global_.dameUltimaHora();
        periodo.longitudReferencia = global_.dameLongitudReferencia();
        periodo.programa = global_.dameModoPrograma();
        periodo.esHoraInactiva = [this](int hora) { return global_.esHoraInactiva(hora); };
        excitacion_->leerClima(periodo);
        global_.ponAltitud(excitacion_->dameAltitud());
        excitacionElementos_ = std::make_unique<ExcitacionParaElementos>(*excitacion_);
    }
    nombresEspacios_ = leerNombresRegistros(descripcion_, "SPACE");
    const int n = int(nombresEspacios_.size());
    global_.ponNumZonas(n);

    catalogo_ = std::make_unique<CatalogoFuncionesTransferencia>();
    tablasAngulos_ = std::make_unique<TablasAngulos>(contexto.directorios);
    entorno_ = std::make_unique<EntornoElementos>(EntornoElementos{global_, contexto.defectos});
    entorno_->numHoras = global_.dameNumHoras();
    entorno_->numZonas = n;
    entorno_->pasoTiempo = global_.damePasoTiempo();
    entorno_->metodoDirecto = metodo_ == "DIRECTO";
    entorno_->excitacion = excitacionElementos_.get();
    entorno_->zonas = this;
    entorno_->catalogo = catalogo_.get();
    contaminantesZonas_ = contaminantes;
    if (contaminantes) {
        contaminantes_ = std::make_unique<ContaminantesElementos>();
        contaminantes_->nombres = contaminantes->polutantes;
        contaminantes_->difusividadAire = contaminantes->difusividad;
        entorno_->hayContaminantes = true;
        entorno_->contaminantes = contaminantes_.get();
        contaminantesSala_ = std::make_unique<ContaminantesSala>(
            ContaminantesSala{contaminantes->difusividad, contaminantes->concentracionChorro});
    }
    comunDispositivos_ = std::make_unique<ComunDispositivos>(contexto.directorios.dameRutaTMP(""));
    crearDispositivosMuro();

    prepararRecintos();
    superior_.assign(size_t(n), "");
    inferiores_.assign(size_t(n), {});
    recintosZona_.resize(size_t(n));
    dominios_.resize(size_t(n));
    llenasZona_.assign(size_t(n), 0);
    elementosZona_.assign(size_t(n), {});

    leerFuncionesDescripcion(descripcion_, global_);
    parametros_ = ParametrosEdificio::leer(descripcion_, contexto.defectos, global_);
    ColocacionEdificio colocacion(descripcion_, global_);
    colocacion.ponEdificio(parametros_.azimut, parametros_.xRef, parametros_.yRef);
    EspaciosEdificio espacios(descripcion_, global_, contexto.defectos, colocacion,
                              [this](const DatosEspacio& e, int indice, const ColocacionEdificio& c,
                                     const LeerBDL& seccion) { leerEspacio(e, indice, c, seccion); });
    espacios_ = std::move(espacios.espacios);
    plantas_ = std::move(espacios.plantas);
    nombresOperacionales_ = std::move(espacios.nombresOperacionales);
    nombresSistemas_ = std::move(espacios.nombresSistemas);
    zonaRadiacionInterior_ = espacios.zonaRadiacionInterior;
    // A multiplied space has no faces: its enclosure is empty.
    for (std::unique_ptr<Recinto>& r : recintosZona_)
        if (!r) r = std::make_unique<Recinto>(0);

    for (const char* tipo : tiposSombra) crearSombras(tipo);
    crearSuperficiesVirtuales();
    crearCondiciones(horarios);
    prepararExcitacion();
    crearZonas();
    generarParticionesYAristas();
}

void Edificio::prepararRecintos() {
    auto cuenta = [this](const char* tipo) { return descripcion_.contarRegistros(tipo); };
    const int sombras = 2 * (cuenta("FIXED-SHADE") + cuenta("BUILDING-SHADE") + cuenta("BLOCK-SHADE"));
    const int exteriores = cuenta("WINDOW") + cuenta("EXTERIOR-WALL") + cuenta("ROOF") + cuenta("UNDERGROUND-WALL") +
                           cuenta("TROMBE-WALL");
    const int interiores = cuenta("INTERIOR-WALL");
    const int virtuales = cuenta("VIRTUAL-SURFACE");
    todas_ = std::make_unique<Recinto>(sombras + exteriores + interiores);
    soleado_ = std::make_unique<Recinto>(cuenta("WINDOW") + cuenta("EXTERIOR-WALL") + cuenta("ROOF") +
                                         cuenta("TROMBE-WALL"));
    virtuales_ = std::make_unique<Recinto>(virtuales);
    sombras_ = std::make_unique<Recinto>(sombras);
    const size_t superficies = size_t(sombras + exteriores + interiores + virtuales);
    nombreSuperficie_.assign(superficies, "");
    virtual_.assign(superficies, 0);
    propiedadSuperficie_.assign(superficies, nullptr);
    obstrucciones_.resize(superficies);
    contadorVirtuales_ = virtuales;
}

// The space's enclosure and zonal room, then its elements kind by kind in description
// order; the room's openings, placed on them, then go into the room's frame.
void Edificio::leerEspacio(const DatosEspacio& espacio, int indice, const ColocacionEdificio& colocacion,
                           const LeerBDL& seccion) {
    indiceEspacio_ = indice;
    crearDominio(espacio, indice);
    int capacidad = descripcion_.contarRegistros("VIRTUAL-SURFACE");
    for (const char* tipo : {"EXTERIOR-WALL", "ROOF", "UNDERGROUND-WALL", "INTERIOR-WALL", "WINDOW", "TROMBE-WALL"})
        capacidad += seccion.contarRegistros(tipo);
    recintosZona_[size_t(indice)] = std::make_unique<Recinto>(capacidad);

    auto nombres = [&](const char* tipo) { return leerNombresRegistros(seccion, tipo); };
    for (const std::string& m : nombres("EXTERIOR-WALL")) crearCerramiento(0, m, espacio, colocacion);
    for (const std::string& m : nombres("ROOF")) crearCerramiento(1, m, espacio, colocacion);
    for (const std::string& m : nombres("TROMBE-WALL")) crearMuroTrombe(m, espacio, colocacion);
    for (const std::string& m : nombres("INTERIOR-WALL")) crearCerramiento(2, m, espacio, colocacion);
    for (const std::string& m : nombres("UNDERGROUND-WALL")) crearCerramiento(3, m, espacio, colocacion);
    for (const std::string& m : nombres("COOL-PANEL")) crearPanelRadiante(m, espacio, colocacion);
    dominios_[size_t(indice)]->toLocal();
}

void Edificio::crearDominio(const DatosEspacio& espacio, int indice) {
    const LeerBDL registro = tomarRegistro(descripcion_, "SPACE", espacio.nombre, global_);
    auto d = std::make_unique<Domain>(registro, descripcion_, contexto_.defectos, contaminantesSala_.get());
    d->name = espacio.nombre;
    d->setHeight(espacio.altura);
    medirPlantaZona(*d, espacio.contorno);
    dominios_[size_t(indice)] = std::move(d);
}

void Edificio::situarAberturas(const std::string& nombre, const GeometriaCerramiento& g, bool poligono) {
    Domain& d = *dominios_[size_t(indiceEspacio_)];
    if (nombraElemento(d.inletWall, nombre)) {
        if (poligono) situarEntradaPoligono(d, g.localizacion, g.enEdificio);
        else situarEntradaMuro(d, g);
    }
    if (nombraElemento(d.outletWall, nombre)) {
        if (poligono) situarSalidaPoligono(d, g.localizacion, g.enEdificio);
        else situarSalidaMuro(d, g);
    }
}

int Edificio::buscarZona(const std::string& nombre, const std::string& mensaje) {
    auto it = std::find(nombresEspacios_.begin(), nombresEspacios_.end(), conComillas(nombre));
    global_.comprobar(it != nombresEspacios_.end(), mensaje);
    return int(it - nombresEspacios_.begin());
}

// Top and bottom elements of the zones an element closes: its own zone, and for interior
// walls and panels the zone on its other side too. Answers that zone, looked up always for
// a panel and for walls only when they close their zone (-1 otherwise).
int Edificio::registrarClase(const GeometriaCerramiento& g, const std::string& nombre, bool panel, bool interior) {
    if (g.clase == GeometriaCerramiento::Clase::pared && !panel) return -1;
    const int vecina =
        buscarZona(g.vecino, "El cerramiento " + nombre + " est\xE1 mal definido. No se encuentra la zona " + g.vecino);
    const size_t propia = size_t(indiceEspacio_);
    if (g.clase == GeometriaCerramiento::Clase::techo) {
        superior_[propia] = nombre;
        if (panel || interior) inferiores_[size_t(vecina)].push_back(nombre);
    } else if (g.clase == GeometriaCerramiento::Clase::suelo) {
        inferiores_[propia].push_back(nombre);
        if (panel) superior_[size_t(vecina)] = nombre;
    }
    return vecina;
}

void Edificio::crearCerramiento(int tipo, const std::string& nombre, const DatosEspacio& espacio,
                                const ColocacionEdificio& colocacion) {
    const char* palabra = tiposCerramiento[tipo];
    LeerBDL registro = tomarRegistro(descripcion_, palabra, nombre, global_);
    EspacioActual actual{espacio.nombre, espacio.altura, &colocacion};
    GeometriaCerramiento g(registro, nombre, actual, global_);
    registrarClase(g, nombre, false, tipo == 2);
    situarAberturas(nombre, g, false);
    const bool invertido = g.clase == GeometriaCerramiento::Clase::suelo;

    double areaVentanas = 0;
    if (tipo != 3)
        for (const std::string& v : ventanasDe(descripcion_, palabra, nombre)) areaVentanas += crearVentana(tipo, v, g);

    Caras c = crearCaras(g, g.enEspacio);
    const int s = numSuperficies_++;
    ParArea par = parAreaContorno(g.caraExterior(g.enEdificio));
    const std::array<float, 2> areas{float(par.area - areaVentanas), float(par.perimetro)};
    PropRadVariables* propiedades = crearPropiedades(registro, PropiedadesRadiantes::Superficie::cerramiento);
    ponSuperficie(s, c.exterior, nombre, propiedades);
    if (tipo <= 1) {
        soleado_->ponSuperficie(llenasSoleado_++, c.exterior);
        superficieMuro_.push_back(s);
    }
    anadirCaraZona(indiceEspacio_, c.interior);
    if (tipo <= 2) obstrucciones_[size_t(s)] = std::make_unique<Recinto>(0);
    if (esSi(registro, "VIRTUAL-SURFACE")) {
        virtual_[size_t(s)] = 1;
        ++contadorVirtuales_;
    }

    std::array<int, 2> codigos{s, codigoZona(indiceEspacio_)};
    std::unique_ptr<Elemento> elemento;
    if (tipo == 2) {
        int vecina = buscarZona(g.vecino, nombre + ": Cerramiento interior mal definido. No se encuentra el espacio " +
                                              g.vecino);
        codigos = {codigoZona(vecina), codigoZona(indiceEspacio_)};
    }
    if (tipo == 3) {
        elemento = std::make_unique<Underground>(*entorno_, descripcion_, nombre, areas, codigos, espacio.altura,
                                                 espacio.zPlanta, invertido);
    } else {
        elemento = std::make_unique<Muro1D>(*entorno_, descripcion_, nombre, areas, codigos, invertido);
    }
    anadirElemento(std::move(elemento), c, propiedades);
}

double Edificio::crearVentana(int tipoAnfitrion, const std::string& nombre, const GeometriaCerramiento& anfitrion) {
    LeerBDL registro = tomarRegistro(descripcion_, "WINDOW", nombre, global_);
    DatosSombreado d = DatosSombreado::leer(registro, nombre, global_);
    const int s = numSuperficies_++;
    if (esSi(registro, "VIRTUAL-SURFACE")) {
        virtual_[size_t(s)] = 1;
        ++contadorVirtuales_;
    }
    Caras c = crearCaras(anfitrion, rectanguloVentana(anfitrion, d));
    ParArea par = parAreaContorno(anfitrion.caraExterior(anfitrion.aEdificio(rectanguloVentana(anfitrion, d))));
    PropRadVariables* propiedades = crearPropiedades(registro, PropiedadesRadiantes::Superficie::ventana);
    ponSuperficie(s, c.exterior, nombre, propiedades);

    std::vector<int> codigos{s, codigoZona(indiceEspacio_)};
    if (tipoAnfitrion == 2) {
        int vecina = buscarZona(anfitrion.vecino, "El cerramiento " + nombre +
                                                      " est\xE1 mal definido. No se encuentra la zona " +
                                                      anfitrion.vecino);
        codigos[0] = codigoZona(vecina);
    }
    anadirElemento(std::make_unique<Ventana>(*entorno_, *this, descripcion_, global_.siguienteVentana(), nombre, 2,
                                             std::vector<float>{float(par.area), float(par.perimetro)}, codigos,
                                             anfitrion.inclinacion),
                   c, propiedades);
    superficieVentana_.push_back(s);
    sombreadoVentana_.push_back({float(d.ancho), float(d.alto), float(d.voladizoA), float(d.voladizoB),
                                 float(d.voladizoD), float(d.voladizoAngulo), float(d.voladizoW), float(d.aletaIzqA),
                                 float(d.aletaIzqB), float(d.aletaIzqD), float(d.aletaIzqH), float(d.aletaDerA),
                                 float(d.aletaDerB), float(d.aletaDerD), float(d.aletaDerH), float(d.retranqueo)});
    soleado_->ponSuperficie(llenasSoleado_++, c.exterior);
    anadirCaraZona(indiceEspacio_, c.interior);

    // The setback reveals, overhang and fins obstruct this window only.
    std::vector<std::vector<Point3>> dispositivos = dispositivosVentana(anfitrion, d);
    auto obstruccion = std::make_unique<Recinto>(int(dispositivos.size()));
    for (size_t k = 0; k < dispositivos.size(); ++k)
        obstruccion->ponSuperficie(int(k), crearCaras(anfitrion, dispositivos[k]).exterior);
    obstrucciones_[size_t(s)] = std::move(obstruccion);
    return par.area;
}

void Edificio::crearMuroTrombe(const std::string& nombre, const DatosEspacio& espacio,
                               const ColocacionEdificio& colocacion) {
    LeerBDL registro = tomarRegistro(descripcion_, "TROMBE-WALL", nombre, global_);
    EspacioActual actual{espacio.nombre, espacio.altura, &colocacion};
    GeometriaCerramiento g(registro, nombre, actual, global_, GeometriaCerramiento::Forma::trombe);
    situarAberturas(nombre, g, false);
    if (g.clase == GeometriaCerramiento::Clase::techo) superior_[size_t(indiceEspacio_)] = nombre;
    if (g.clase == GeometriaCerramiento::Clase::suelo) inferiores_[size_t(indiceEspacio_)].push_back(nombre);
    Caras c = crearCaras(g, g.enEspacio);
    const int s = numSuperficies_++;
    ParArea par = parAreaContorno(g.caraExterior(g.enEdificio));
    ponSuperficie(s, c.exterior, nombre, nullptr);
    anadirElemento(std::make_unique<MuroTrombe>(*entorno_, descripcion_, nombre, 2,
                                                std::vector<float>{float(par.area), float(par.perimetro)},
                                                std::vector<int>{s, codigoZona(indiceEspacio_)}, g.inclinacion),
                   c);
}

void Edificio::crearDispositivosMuro() {
    entornoDispositivos_ = std::make_unique<EntornoDispositivos>(EntornoDispositivos{
        global_, contexto_.defectos, *comunDispositivos_, [this](const std::string& h) { return buscarSchedule(h); },
        global_.dameNumHoras(), global_.damePasoTiempo()});
    std::vector<std::string> zonas;
    for (const std::string& nombre : nombresEspacios_) zonas.push_back(sinComillas(nombre));
    dispositivosMuro_ = std::make_unique<DispositivosMuro>(*entornoDispositivos_, std::move(zonas));
    entorno_->dispositivos = dispositivosMuro_.get();
}

void Edificio::crearPanelRadiante(const std::string& nombre, const DatosEspacio& espacio,
                                  const ColocacionEdificio& colocacion) {
    LeerBDL registro = tomarRegistro(descripcion_, "COOL-PANEL", nombre, global_);
    EspacioActual actual{espacio.nombre, espacio.altura, &colocacion};
    GeometriaCerramiento g(registro, nombre, actual, global_, GeometriaCerramiento::Forma::panel);
    const int vecina = registrarClase(g, nombre, true, false);
    situarAberturas(nombre, g, true);
    Caras c = crearCaras(g, g.enEspacio);
    ParArea par = g.rectangulo ? parAreaRectangulo(g.longitud, g.altura) : parAreaContorno(g.caraExterior(g.enEdificio));
    anadirElemento(std::make_unique<CoolPanel>(*entorno_, *entornoDispositivos_, descripcion_, nombre, float(par.area),
                                               float(par.perimetro), codigoZona(vecina),
                                               codigoZona(indiceEspacio_), nombresEspacios_),
                   c);
}

// Shades file two faces each, both in the all-surfaces and the shades enclosures; building
// shades move with the building.
void Edificio::crearSombras(const std::string& tipo) {
    const bool delEdificio = tipo == "BUILDING-SHADE";
    for (const std::string& nombre : leerNombresRegistros(descripcion_, tipo)) {
        LeerBDL registro = tomarRegistro(descripcion_, tipo, nombre, global_);
        std::vector<Point3> puntos =
            contornoSombra(registro, delEdificio ? parametros_.azimut : noDado,
                           delEdificio ? parametros_.xRef : noDado, delEdificio ? parametros_.yRef : noDado);
        PropRadVariables* propiedades = crearPropiedades(registro, PropiedadesRadiantes::Superficie::sombra);
        for (int cara = 0; cara < 2; ++cara) {
            PoliArea* p = guardarCara(puntos);
            ponSuperficie(numSuperficies_++, p, nombre, propiedades);
            sombras_->ponSuperficie(llenasSombras_++, p);
            std::reverse(puntos.begin(), puntos.end());
        }
    }
}

// Virtual surfaces go to the zone whose interior radiation is calculated, or else to the
// virtual-surfaces enclosure.
void Edificio::crearSuperficiesVirtuales() {
    for (const std::string& nombre : leerNombresRegistros(descripcion_, "VIRTUAL-SURFACE")) {
        LeerBDL registro = tomarRegistro(descripcion_, "VIRTUAL-SURFACE", nombre, global_);
        PoliArea* p = guardarCara(contornoSombra(registro, noDado, noDado, noDado));
        const int s = numSuperficies_++;
        nombreSuperficie_[size_t(s)] = nombre;
        virtual_[size_t(s)] = 1;
        propiedadSuperficie_[size_t(s)] = crearPropiedades(registro, PropiedadesRadiantes::Superficie::virtual_);
        if (zonaRadiacionInterior_ >= 0) anadirCaraZona(zonaRadiacionInterior_, p);
        else virtuales_->ponSuperficie(llenasVirtual_++, p);
    }
}

void Edificio::crearCondiciones(const ListaSchedule& horarios) {
    const int horas = global_.dameNumHoras();
    for (size_t k = 0; k + 1 < nombresOperacionales_.size(); ++k)
        operacionales_.push_back(std::make_unique<CondicionesOperacionales>(
            tomarRegistro(descripcion_, "SPACE-CONDITIONS", nombresOperacionales_[k], global_),
            nombresOperacionales_[k], horarios, horas, contexto_.defectos));
    operacionales_.push_back(std::make_unique<CondicionesOperacionales>(horas, contexto_.defectos));
    for (size_t k = 0; k + 1 < nombresSistemas_.size(); ++k)
        sistemas_.push_back(std::make_unique<CondicionesSistemas>(
            tomarRegistro(descripcion_, "SYSTEM-CONDITIONS", nombresSistemas_[k], global_), nombresSistemas_[k],
            descripcion_, horarios, global_));
    sistemas_.push_back(std::make_unique<CondicionesSistemas>(horas));
}

// The excitation receives the building's outside: every surface by number, the windows
// with their shading records and the exterior walls and roofs.
void Edificio::prepararExcitacion() {
    if (!excitacion_) return;
    Excitacion::RecintoExterior exterior;
    for (int s = 0; s < todas_->dameNumSuperficies(); ++s)
        exterior.superficies.push_back(static_cast<PoliArea*>(todas_->dameSuperficie(s)));
    exterior.ventanas = superficieVentana_;
    exterior.muros = superficieMuro_;
    std::sort(exterior.muros.begin(), exterior.muros.end());
    exterior.datosVentanas = sombreadoVentana_;
    exterior.sombreadoVentana = [](float sx, float sy, float sz, const float* registro) {
        return calcularFraccionSoleada(sx, sy, sz, registro);
    };
    const ValoresPorDefecto& d = contexto_.defectos;
    SombrasRecinto::Malla malla{d.discrFi, d.discrTe, d.numPunMur, d.numPunVen};
    excitacion_->ponRecinto(std::move(exterior), ConstantesExteriores::de(d), malla);
    std::vector<float> reflectancias;
    for (int s = 0; s < todas_->dameNumSuperficies(); ++s) {
        const PropRadVariables* p = propiedadSuperficie_[size_t(s)];
        reflectancias.push_back(p ? p->dameReflectanciaSolar() : 0.0f);
    }
    excitacion_->ponModo(global_.dameModoPrograma(), reflectancias);
}

Edificio::Caras Edificio::crearCaras(const GeometriaCerramiento& g, const std::vector<Point3>& enEspacio) {
    const std::vector<Point3> enEdificio = g.aEdificio(enEspacio);
    return {guardarCara(g.caraExterior(enEdificio)), guardarCara(g.caraInterior(enEdificio)),
            guardarCara(g.caraExterior(enEspacio)), guardarCara(g.caraInterior(enEspacio))};
}

PoliArea* Edificio::guardarCara(const std::vector<Point3>& puntos) {
    lineas_.push_back(std::make_unique<PLinea>(int(puntos.size())));
    for (size_t i = 0; i < puntos.size(); ++i)
        lineas_.back()->ponPunto(int(i), Space3(puntos[i].x, puntos[i].y, puntos[i].z));
    caras_.push_back(std::make_unique<PoliArea>(1, CriterioGeometria::motor()));
    caras_.back()->ponContorno(0, lineas_.back().get());
    caras_.back()->calcularPlano();
    return caras_.back().get();
}

PropRadVariables* Edificio::crearPropiedades(const LeerBDL& registro, PropiedadesRadiantes::Superficie superficie) {
    PropiedadesRadiantes p = PropiedadesRadiantes::leer(registro, superficie, parametros_.iluminacionNatural);
    propiedades_.push_back(std::make_unique<PropRadVariables>(p.puntos, p.ficheroTra, p.ficheroRef, p.tra, p.ref,
                                                              *tablasAngulos_, aleatorio_));
    return propiedades_.back().get();
}

void Edificio::ponSuperficie(int s, PoliArea* cara, const std::string& nombre, PropRadVariables* propiedades) {
    todas_->ponSuperficie(s, cara);
    nombreSuperficie_[size_t(s)] = nombre;
    propiedadSuperficie_[size_t(s)] = propiedades;
}

void Edificio::anadirCaraZona(int zona, PoliArea* cara) {
    recintosZona_[size_t(zona)]->ponSuperficie(llenasZona_[size_t(zona)]++, cara);
}

void Edificio::anadirElemento(std::unique_ptr<Elemento> elemento, const Caras& caras,
                              PropRadVariables* propiedades) {
    carasElemento_[elemento.get()] = {caras, propiedades};
    elemento->ponPoligonosGlobales(*caras.exterior, *caras.interior);
    elemento->ponPoligonosLocales(*caras.exteriorLocal, *caras.interiorLocal);
    elementos_.push_back(elemento.get());
    propios_.push_back(std::move(elemento));
}

std::vector<float> Edificio::dameMultiplicadores() const {
    std::vector<float> m;
    for (const DatosEspacio& e : espacios_) m.push_back(e.multiplicador);
    return m;
}

const CondicionesOperacionales& Edificio::dameCondicionesOperacionales(int espacio) const {
    return *operacionales_.at(size_t(espacios_.at(size_t(espacio)).condicionesOperacionales));
}

const CondicionesSistemas& Edificio::dameCondicionesSistemas(int espacio) const {
    return *sistemas_.at(size_t(espacios_.at(size_t(espacio)).condicionesSistemas));
}

const std::vector<float>* Edificio::buscarSchedule(const std::string& nombre) const {
    return horarios_.existe(nombre) ? &horarios_.buscar(nombre) : nullptr;
}

std::string Edificio::dameCondicionesZona(int codigo) const {
    return nombresOperacionales_.at(size_t(espacios_.at(size_t(indiceZona(codigo))).condicionesOperacionales));
}

float Edificio::dameLatitud() const { return global_.dameLatitud(); }

std::string Edificio::dameRutaTMP(const std::string& nombre) const { return contexto_.directorios.dameRutaTMP(nombre); }

std::string Edificio::dameRutaLIB(const std::string& nombre) const { return contexto_.directorios.dameRutaLIB(nombre); }

const std::vector<float>& Edificio::radDirectaSinSombra() const { return excitacion_->dameSeries().radDirectaSinSombra; }
const std::vector<float>& Edificio::radDifusaDefecto() const { return excitacion_->dameSeries().radDifusaDefecto; }
const std::vector<float>& Edificio::radDirectaObstaculos() const {
    return excitacion_->dameSeries().radDirectaObstaculos;
}
const std::vector<float>& Edificio::radDifusaObstaculos() const { return excitacion_->dameSeries().radDifusaObstaculos; }

SeriesCara Edificio::dameSuperficie(int s) const {
    const SeriesSuperficie& e = excitacion_->dameSeriesSuperficie(s);
    return {e.radDirecta.data(), e.radDifusa.data(), e.anguloIncidencia.data(), e.tAire.data(),
            e.tRadiante.data(),  e.hConvExt.data(),  e.hRadExt.data()};
}

const std::vector<Elemento*>& Edificio::dameElementos(int indiceZona) const {
    return elementosZona_.at(size_t(indiceZona));
}

}  // namespace holva

namespace holva {

// Replace or add mode: interior walls leave, partitions stand on the slab edges that
// border one zone or two (indirect method only); then the elements go zone by zone, the
// walls are numbered and every edge gets its bridge. The ground's edges go to its walls
// in the indirect method only.
void Edificio::generarParticionesYAristas() {
    const bool indirecto = metodo_ == "INDIRECTO";
    if (indirecto && !parametros_.particionesPropias) {
        if (parametros_.particionesSobrescritas) AristasEdificio::quitarParticionesInteriores(elementos_);
        generarParticiones();
    }
    std::vector<bool> multiplicado;
    for (const DatosEspacio& e : espacios_) multiplicado.push_back(e.multiplicado != 0);
    if (indirecto) AristasEdificio::ordenarElementosPorZona(elementos_, multiplicado);
    for (std::vector<Elemento*>& z : elementosZona_) z.clear();
    for (Elemento* e : elementos_) {
        auto anadir = [&](int codigo) {
            if (codigo >= 0) return;   // an exterior face
            const auto k = size_t(indiceZona(codigo));
            if (k < elementosZona_.size()) elementosZona_[k].push_back(e);
        };
        anadir(e->dameCodigoCara(0));
        if (e->dameCodigoCara(1) != e->dameCodigoCara(0)) anadir(e->dameCodigoCara(1));
    }
    if (indirecto) {
        prepararElementosZonas();
    } else {
        for (size_t m = 0; m < espacios_.size(); ++m)
            if (espacios_[m].multiplicado == 0)
                Zona::repartirPilares(elementosZona_[m], espacios_[m].pilares, espacios_[m].alturaEfectiva,
                                      contexto_.defectos, descripcion_);
    }
    AristasEdificio::numerarMuros(elementos_);
    AristasEdificio aristas(elementos_, global_, contexto_.defectos, descripcion_);
    // Both methods carry the same bridges: the direct method once lost their heat.
    aristas.generarAristas();
    aristas.repartirPuentesTermicos();
    numAristas_ = int(aristas.dameAristas().size());
    aristas.asignarPerimetrosTerreno(indirecto);
}

void Edificio::generarParticiones() {
    AristasEdificio aristas(elementos_, global_, contexto_.defectos, descripcion_);
    std::vector<SegmentoParticion> segmentos = aristas.generarSegmentosParticion(parametros_.particionesAnadidas != 0);
    contarParticiones(segmentos, global_);
    std::vector<ParticionGenerada> generadas;
    for (const SegmentoParticion& s : segmentos) {
        if (!s.llevaParticion()) continue;
        const int a = s.zonas[0], b = s.zonas.size() == 2 ? s.zonas[1] : a;
        const double altura = 0.5 * (espacios_[size_t(a)].altura + espacios_[size_t(b)].altura);
        std::array<Point3, 4> v = verticesParticion(s.inicio, s.fin, altura);
        const double largo = std::hypot(double(s.fin.x) - s.inicio.x, double(s.fin.y) - s.inicio.y,
                                        double(s.fin.z) - s.inicio.z);
        ParArea par = parAreaRectangulo(largo, altura);
        auto muro = std::make_unique<Muro1D>(*entorno_, int(generadas.size()) + 1,
                                             std::array<float, 2>{float(par.area), float(par.perimetro)},
                                             std::array<int, 2>{codigoZona(a), codigoZona(b)});
        std::vector<Point3> cara(v.begin(), v.end()), reves(v.rbegin(), v.rend());
        Caras c{guardarCara(cara), guardarCara(reves), guardarCara(cara), guardarCara(reves)};
        generadas.push_back({muro->dameNombre(), espacios_[size_t(a)].nombrePlanta, espacios_[size_t(a)].nombre, v});
        anadirElemento(std::move(muro), c);
    }
    escribirParticiones(contexto_.directorios.dameRutaTMP("Particio.dat"), generadas);
}

std::vector<TablaElementos::Elemento> Edificio::dameFilasElementos() const {
    const std::vector<bool> habitable = dameHabitables();
    const ValoresPorDefecto& d = contexto_.defectos;
    std::vector<TablaElementos::Elemento> filas;
    for (const Elemento* e : elementos_) {
        TablaElementos::Elemento f;
        f.nombre = e->dameNombre();
        f.A = e->dameArea(0);
        f.codigo0 = e->dameCodigoCara(0);
        f.codigo1 = e->dameCodigoCara(1);
        const bool entreZonas = f.codigo0 < 0 && f.codigo1 < 0;
        float ua = 0;
        e->dameUAConSuperficies(ua, entreZonas ? d.hcInt + d.hrInt : d.hcExt + d.hrExt, d.hcInt + d.hrInt);
        f.U = f.A > 0 ? ua / f.A : 0;
        std::vector<Point3> cara = puntosCara(e->damePoligonoEdificio());
        Vector3d n = normalContorno(cara);
        TablaElementos::orientarElemento(n.x, n.y, n.z, e->capasInvertidas || e->esSueloTerreno, f.tilt,
                                         f.angNorte);
        TablaElementos::Clasificacion c;
        c.codigo0 = f.codigo0;
        c.codigo1 = f.codigo1;
        const int exterior = f.codigo0 >= 0 ? f.codigo0 : f.codigo1;
        c.ventanaExterior = exterior >= 0 && std::find(superficieVentana_.begin(), superficieVentana_.end(),
                                                       exterior) != superficieVentana_.end();
        c.clase = e->dameModelo();
        c.tipoMuro = e->dameTipo();
        c.trombe = e->esTrombe || e->dameModelo() == "trombe_wall";
        c.tilt = f.tilt;
        c.habitable0 = f.codigo0 >= 0 || habitable.at(size_t(indiceZona(f.codigo0)));
        c.habitable1 = f.codigo1 >= 0 || habitable.at(size_t(indiceZona(f.codigo1)));
        f.tipo = TablaElementos::tipoElemento(c);
        e->dameMasaSuperficial(f.p);
        e->dameFactorSolar(f.f);
        e->dameFactorSolarActual(f.fv);
        filas.push_back(f);
    }
    return filas;
}

void Edificio::escribirTablaElementos(const std::string& ruta) const {
    TablaElementos::escribir(ruta, dameFilasElementos(), dameFilasEspacios(), dameHabitables());
}

}  // namespace holva

namespace holva {

Edificio::~Edificio() = default;

// One zone per space that is not a multiplied copy: a weighting-factor zone, or a
// zonal zone for the direct method.
void Edificio::crearZonas() {
    zonas_.resize(espacios_.size());
    zonasZonales_.resize(espacios_.size());
    if (metodo_ == "DIRECTO") {
        crearZonasZonales();
        return;
    }
    entornoZona_ = std::make_unique<EntornoZona>(global_, contexto_.defectos, descripcion_);
    entornoZona_->horarios = &horarios_;
    if (excitacion_) {
        entornoZona_->tSeca = &excitacion_->dameClima().tSeca;
        entornoZona_->humedadExterior = &excitacion_->dameClima().humedadAbs;
    }
    entornoZona_->higrometria = {parametros_.higrometriaHR, parametros_.higrometriaG, parametros_.higrometriaN,
                                 parametros_.claseHigrometria};
    entornoZona_->carpetaTmp = contexto_.directorios.dameRutaTMP("");
    if (excitacion_) {
        excitacion_->ponCarpetaTrazas(contexto_.directorios.dameRutaTMP(""));
        entornoZona_->radiacionInterior = this;
    }
    entornoZona_->claseSuperficie = [this](int s) {
        if (std::find(superficieVentana_.begin(), superficieVentana_.end(), s) != superficieVentana_.end()) return 4;
        return std::find(superficieMuro_.begin(), superficieMuro_.end(), s) != superficieMuro_.end() ? 2 : 0;
    };
    for (size_t m = 0; m < espacios_.size(); ++m) {
        const DatosEspacio& e = espacios_[m];
        if (e.multiplicado != 0) continue;
        zonas_[m] = std::make_unique<Zona>(*entornoZona_, codigoZona(int(m)), e.nombre, e.pesoForjado, e.area,
                                           superior_[m], inferiores_[m],
                                           *operacionales_.at(size_t(e.condicionesOperacionales)),
                                           *sistemas_.at(size_t(e.condicionesSistemas)), e.pilares,
                                           e.alturaEfectiva);
    }
    entornoZona_->zonas = dameZonas();
}

void Edificio::crearZonasZonales() {
    auto copiarParticion = [this](const Elemento& e) -> std::unique_ptr<Elemento> {
        return std::make_unique<Muro1D>(Muro1D::CopiaZonal{}, *entorno_, descripcion_, e.dameNombre(),
                                        std::array<float, 2>{e.dameArea(0), e.dameArea(1)},
                                        std::array<int, 2>{e.dameCodigoCara(0), e.dameCodigoCara(1)});
    };
    entornoZonal_ = std::make_unique<EntornoZonal>(EntornoZonal{
        global_, contexto_.defectos, *this, comunZonas_, global_.dameNumHoras(), global_.damePasoTiempo(),
        contexto_.directorios.dameRutaRES(""), contexto_.directorios.dameRutaTMP(""),
        contaminantesZonas_, dameMultiplicadores(), copiarParticion});
    for (size_t m = 0; m < espacios_.size(); ++m) {
        const DatosEspacio& e = espacios_[m];
        if (e.multiplicado != 0) continue;
        zonasZonales_[m] = std::make_unique<ZonalZone>(
            *entornoZonal_, codigoZona(int(m)), e.nombre, e.area, alturaNeta(e.alturaEfectiva, contexto_.defectos.alturaForjado),
            elementos_, dominios_[m].get(),
            *operacionales_.at(size_t(e.condicionesOperacionales)), *sistemas_.at(size_t(e.condicionesSistemas)),
            inferiores_[m]);
    }
}

void Edificio::simular(TPrincipal* barra, const std::string& nombreDefectos) {
    if (metodo_ == "DIRECTO") {
        if (excitacion_) excitacion_->prepararMetodoDirecto();
        SimulacionDirecta::Datos datos{dameZonasZonales(), dameMultiplicadores(), global_.dameModoPrograma(),
                                       contexto_.directorios.dameRutaTMP(""), operacionales_.front().get(),
                                       sistemas_.front().get()};
        SimulacionDirecta(*entornoZonal_, std::move(datos)).simular();
        return;
    }
    simularMetodoIndirecto(barra, nombreDefectos);
}

void Edificio::prepararElementosZonas() {
    for (const std::unique_ptr<Zona>& z : zonas_)
        if (z) z->prepararElementos(elementos_);
}

std::vector<ZonalZone*> Edificio::dameZonasZonales() const {
    std::vector<ZonalZone*> z;
    for (const std::unique_ptr<ZonalZone>& p : zonasZonales_) z.push_back(p.get());
    return z;
}

const SeriesClima& Edificio::clima() const { return excitacion_->dameClima(); }

const SeriesSuperficie& Edificio::superficie(int codigo) const { return excitacion_->dameSeriesSuperficie(codigo); }

std::vector<Zona*> Edificio::dameZonas() const {
    std::vector<Zona*> z;
    for (const std::unique_ptr<Zona>& p : zonas_) z.push_back(p.get());
    return z;
}

std::vector<bool> Edificio::dameHabitables() const {
    std::vector<bool> h;
    for (const std::unique_ptr<Zona>& z : zonas_) h.push_back(z && z->esHabitable());
    return h;
}

std::vector<TablaElementos::Espacio> Edificio::dameFilasEspacios() const {
    std::vector<TablaElementos::Espacio> filas;
    for (size_t m = 0; m < espacios_.size(); ++m) {
        if (!zonas_[m]) continue;
        filas.push_back({espacios_[m].nombre, codigoZona(int(m)), zonas_[m]->esHabitable(), espacios_[m].area,
                         dameCondicionesOperacionales(int(m)).gananciaMediaSensible});
    }
    return filas;
}

const std::vector<float>& Edificio::dameTemperaturasAire(int indiceZona) const {
    static const std::vector<float> sinHoras;
    const Zona* z = zonas_.at(size_t(indiceZona)).get();
    return z ? z->dameTemperaturasAire() : sinHoras;   // direct-method zones step without whole-run series
}


}  // namespace holva

namespace holva {

// The zones' run; the progress display advances once per zone position and per zone.
void Edificio::simularMetodoIndirecto(TPrincipal* barra, const std::string&) {
    SimulacionIndirecta::Progreso progreso;
    if (barra) {
        auto estado = std::make_shared<std::pair<int, int>>(1, 0);
        progreso.ponMaximo = [estado](int maximo) { *estado = {std::max(maximo, 1), 0}; };
        progreso.avanzar = [estado, barra] { barra->ponPosicion(100 * ++estado->second / estado->first); };
    }
    simulacion_ = std::make_unique<SimulacionIndirecta>(global_, contexto_.defectos, dameZonas(),
                                                        dameMultiplicadores(), parametros_.tipoEdificio, progreso);
    simulacion_->simular();
}

}  // namespace holva

namespace holva {

// The zone's surfaces as its air sees them, in the zone's element order, with the
// building's outside and its shades; the excitation traces the sun through them.
void Edificio::calculada(int posicionZona, std::vector<float>& resultado0, std::vector<float>& resultado1) {
    RecintoRadiacion recinto;
    const int codigo = codigoZona(posicionZona);
    for (const Elemento* e : zonas_.at(size_t(posicionZona))->dameElementos()) {
        const auto& [caras, propiedades] = carasElemento_.at(e);
        recinto.zona.push_back({e->dameCodigoCara(1) == codigo ? caras.interior : caras.exterior, propiedades});
    }
    for (int s = 0; s < todas_->dameNumSuperficies(); ++s) {
        auto* cara = static_cast<PoliArea*>(todas_->dameSuperficie(s));
        if (!cara) continue;
        SuperficieRadiante r{cara, propiedadSuperficie_[size_t(s)]};
        bool sombra = false;
        for (int k = 0; k < llenasSombras_; ++k) sombra = sombra || sombras_->dameSuperficie(k) == cara;
        (sombra ? recinto.obstaculos : recinto.exteriores).push_back(r);
    }
    Excitacion::RepartoCalculado r = excitacion_->repartoCalculado(recinto);
    resultado0 = std::move(r.invierno);
    resultado1 = std::move(r.verano);
}

// The zone's surfaces grouped by direction, floor, roof, window orientation and
// furniture, shared out by the excitation's seasonal sums of each window group.
void Edificio::aproximada(const Grupos& grupos, std::vector<float>& resultado0, std::vector<float>& resultado1) {
    Radiacion::Zona zona;
    zona.areas = grupos.areas;
    zona.reflectancias = grupos.valor1;
    zona.transmitancias = grupos.valor2;
    for (int o : grupos.orientaciones) zona.orientaciones.push_back(float(o));
    zona.ratios = grupos.ratios;
    for (int j = 0; j < grupos.numOrientaciones; ++j) zona.areasVentana.push_back(grupos.areas.at(size_t(6 + j)));
    zona.fraccionMuebles = grupos.fraccionMobiliario;
    Excitacion::RepartoEstacional r = excitacion_->repartoAproximado(2, zona, grupos.codigosVentana);
    resultado0 = std::move(r.invierno);
    resultado1 = std::move(r.verano);
}

}  // namespace holva
