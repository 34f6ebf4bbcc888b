#pragma once

#include "engine/edificio/EspaciosEdificio.h"
#include "engine/edificio/ParametrosEdificio.h"
#include "engine/edificio/PropiedadesRadiantes.h"
#include "engine/edificio/TablaElementos.h"
#include "engine/elementos/Elemento.h"
#include "engine/elementos/Ventana.h"
#include "engine/zonas/DispositivosMuro.h"
#include "engine/zonas/Zona.h"
#include "engine/zonas/ZonalZone.h"
#include "platform/Aleatorio.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class PLinea;
class PoliArea;

namespace holva {

struct ContextoCalculo;
class CatalogoFuncionesTransferencia;
class ComunDispositivos;
class CondicionesOperacionales;
class CondicionesPolutantes;
class CondicionesSistemas;
class Excitacion;
class ExcitacionParaElementos;
class GeometriaCerramiento;
class ListaSchedule;
class PropRadVariables;
class TablasAngulos;
class Recinto;
class SimulacionIndirecta;
class TPrincipal;
class Zona;
struct ContaminantesSala;
struct EntornoZona;
class ZonalZone;

// The engine's building: built once per run from the description (floors, spaces and
// their elements, shades, virtual surfaces, conditions, zones, partitions and edges) and
// then run by the method of the description. It owns its elements, faces, enclosures,
// conditions and zones; zones refer to elements and never own them. A description that
// cannot be built ends the run (FinCalculo, exit 3) naming the record.
class Edificio : public ZonasElementos, public ServiciosVentana, public ExteriorDirecto, public RadiacionInteriorZona {
public:
    // `excitacion` is told the method, reads the weather and receives the enclosures; it
    // may be null to build the building alone (no weather, no excitation hand-over).
    // `contaminantes`: the description's pollutant conditions, null when it has none.
    Edificio(ContextoCalculo& contexto, Excitacion* excitacion, const ListaSchedule& horarios,
             const CondicionesPolutantes* contaminantes);
    ~Edificio() override;
    Edificio(const Edificio&) = delete;
    Edificio& operator=(const Edificio&) = delete;

    // The run by the calculation method: the direct method's zonal run for "DIRECTO",
    // the indirect run otherwise. `barra` may be null.
    void simular(TPrincipal* barra, const std::string& nombreDefectos);
    // The indirect method's run after simular() (its infiltration rate, closing loads,
    // comfort and summary hand-over); null before it and for the direct method.
    SimulacionIndirecta* dameSimulacionIndirecta() const { return simulacion_.get(); }

    // Spaces, by space index; a multiplied space keeps its index and has no zone.
    int dameNumEspacios() const { return int(espacios_.size()); }
    const std::vector<DatosEspacio>& dameEspacios() const { return espacios_; }
    const std::vector<std::string>& dameNombresEspacios() const { return nombresEspacios_; }
    const std::vector<std::string>& damePlantas() const { return plantas_; }
    bool esMultiplicado(int espacio) const { return espacios_.at(size_t(espacio)).multiplicado != 0; }
    float dameMultiplicador(int espacio) const { return espacios_.at(size_t(espacio)).multiplicador; }
    std::vector<float> dameMultiplicadores() const;
    // Zone of a space index, null for a multiplied space (and for the other method's).
    Zona* dameZona(int espacio) const { return zonas_.at(size_t(espacio)).get(); }
    ZonalZone* dameZonaZonal(int espacio) const { return zonasZonales_.at(size_t(espacio)).get(); }
    // Zones by position, null for a multiplied space.
    std::vector<Zona*> dameZonas() const;
    std::vector<ZonalZone*> dameZonasZonales() const;
    // The zonal-model room of a space, null for a multiplied space.
    Domain* dameDominio(int espacio) const { return dominios_.at(size_t(espacio)).get(); }
    // Top element name and bottom element names of a space (its zone reads them).
    const std::string& dameElementoSuperior(int espacio) const { return superior_.at(size_t(espacio)); }
    const std::vector<std::string>& dameElementosInferiores(int espacio) const {
        return inferiores_.at(size_t(espacio));
    }

    // Every element in construction order (generated partitions last).
    const std::vector<Elemento*>& dameElementos() const { return elementos_; }
    int dameNumElementos() const { return int(elementos_.size()); }
    // Edges found between the elements (indirect method).
    int dameNumAristas() const { return numAristas_; }

    // Enclosures: all surfaces by surface number, sunlit exterior faces, virtual surfaces,
    // shades, the inward faces of a zone, and the obstructions of one surface (null for
    // surfaces without one). Consumers go over the filled positions only.
    Recinto& dameRecintoTodas() const { return *todas_; }
    Recinto& dameRecintoSoleado() const { return *soleado_; }
    Recinto& dameRecintoVirtual() const { return *virtuales_; }
    Recinto& dameRecintoSombras() const { return *sombras_; }
    Recinto& dameRecintoZona(int espacio) const { return *recintosZona_.at(size_t(espacio)); }
    Recinto* dameRecintoObstrucciones(int superficie) const { return obstrucciones_.at(size_t(superficie)).get(); }
    int dameNumSuperficies() const { return numSuperficies_; }
    int dameNumSoleadas() const { return llenasSoleado_; }
    int dameNumVirtuales() const { return llenasVirtual_; }
    int dameNumSombras() const { return llenasSombras_; }
    int dameNumCarasZona(int espacio) const { return llenasZona_.at(size_t(espacio)); }
    const std::string& dameNombreSuperficie(int superficie) const { return nombreSuperficie_.at(size_t(superficie)); }
    bool esSuperficieVirtual(int superficie) const { return virtual_.at(size_t(superficie)) != 0; }
    int dameContadorVirtuales() const { return contadorVirtuales_; }
    // Windows for the excitation: surface numbers and their 16-value shading records.
    const std::vector<int>& dameSuperficiesVentana() const { return superficieVentana_; }
    const std::vector<std::array<float, 16>>& dameSombreadoVentanas() const { return sombreadoVentana_; }
    // Exterior walls and roofs: their surface numbers.
    const std::vector<int>& dameSuperficiesMuro() const { return superficieMuro_; }

    // Settings and conditions.
    const ParametrosEdificio& dameParametros() const { return parametros_; }
    const std::string& dameMetodo() const { return metodo_; }
    int dameZonaRadiacionInterior() const { return zonaRadiacionInterior_; }
    const CondicionesOperacionales& dameCondicionesOperacionales(int espacio) const;
    const CondicionesSistemas& dameCondicionesSistemas(int espacio) const;
    const EntornoElementos& dameEntornoElementos() const { return *entorno_; }
    // Trace files and folder shared by the devices of the run.
    ComunDispositivos& dameComunDispositivos() const { return *comunDispositivos_; }

    // The element table's rows: envelope elements and simulated spaces, from the zones'
    // categories (the zones must exist).
    std::vector<TablaElementos::Elemento> dameFilasElementos() const;
    std::vector<TablaElementos::Espacio> dameFilasEspacios() const;
    std::vector<bool> dameHabitables() const;
    // Writes the element table beside the description.
    void escribirTablaElementos(const std::string& ruta) const;

    // ZonasElementos: the air temperatures and the elements of zone k.
    const std::vector<float>& dameTemperaturasAire(int indiceZona) const override;
    const std::vector<Elemento*>& dameElementos(int indiceZona) const override;

    // ServiciosVentana.
    const std::vector<float>* buscarSchedule(const std::string& nombre) const override;
    std::string dameCondicionesZona(int codigoZona) const override;
    float dameLatitud() const override;
    std::string dameRutaTMP(const std::string& nombre) const override;
    std::string dameRutaLIB(const std::string& nombre) const override;
    const std::vector<float>& radDirectaSinSombra() const override;
    const std::vector<float>& radDifusaDefecto() const override;
    const std::vector<float>& radDirectaObstaculos() const override;
    const std::vector<float>& radDifusaObstaculos() const override;
    SeriesCara dameSuperficie(int s) const override;

    // ExteriorDirecto: the weather and the exterior surfaces' series of the run.
    const SeriesClima& clima() const override;
    const SeriesSuperficie& superficie(int codigo) const override;
    // RadiacionInteriorZona: the APPROACHED and CALCULATED interior sun of a zone.
    void aproximada(const Grupos& grupos, std::vector<float>& resultado0, std::vector<float>& resultado1) override;
    void calculada(int posicionZona, std::vector<float>& resultado0, std::vector<float>& resultado1) override;

    // The direct method's run context of the zones.
    EntornoZonal& dameEntornoZonal() const { return *entornoZonal_; }

private:
    // The four faces of a surface: outward and inward, in building coordinates and in the
    // space's frame.
    struct Caras {
        PoliArea *exterior = nullptr, *interior = nullptr, *exteriorLocal = nullptr, *interiorLocal = nullptr;
    };

    void prepararRecintos();
    void prepararExcitacion();
    void leerEspacio(const DatosEspacio& espacio, int indice, const ColocacionEdificio& colocacion,
                     const LeerBDL& seccion);
    void crearCerramiento(int tipo, const std::string& nombre, const DatosEspacio& espacio,
                          const ColocacionEdificio& colocacion);
    // Answers the window's area, which its host loses.
    double crearVentana(int tipoAnfitrion, const std::string& nombre, const GeometriaCerramiento& anfitrion);
    void crearMuroTrombe(const std::string& nombre, const DatosEspacio& espacio, const ColocacionEdificio& colocacion);
    void crearDispositivosMuro();
    void crearPanelRadiante(const std::string& nombre, const DatosEspacio& espacio,
                            const ColocacionEdificio& colocacion);
    void crearSombras(const std::string& tipo);
    void crearSuperficiesVirtuales();
    void crearCondiciones(const ListaSchedule& horarios);
    void simularMetodoIndirecto(TPrincipal* barra, const std::string& nombreDefectos);
    void crearZonas();
    void crearZonasZonales();
    // The zonal-model room of the space being read, from its SPACE record, with its height
    // and plan; its openings are placed while its elements are built.
    void crearDominio(const DatosEspacio& espacio, int indice);
    // The inlet and outlet the space being read puts on this element.
    void situarAberturas(const std::string& nombre, const GeometriaCerramiento& g, bool poligono);
    void generarParticionesYAristas();
    void generarParticiones();
    void prepararElementosZonas();
    int registrarClase(const GeometriaCerramiento& g, const std::string& nombre, bool panel, bool interior);
    int buscarZona(const std::string& nombre, const std::string& mensaje);

    // Faces of a surface in both frames, owned by the building.
    Caras crearCaras(const GeometriaCerramiento& g, const std::vector<Point3>& enEspacio);
    PoliArea* guardarCara(const std::vector<Point3>& puntos);
    PropRadVariables* crearPropiedades(const LeerBDL& registro, PropiedadesRadiantes::Superficie superficie);
    void anadirElemento(std::unique_ptr<Elemento> elemento, const Caras& caras,
                        PropRadVariables* propiedades = nullptr);
    void ponSuperficie(int superficie, PoliArea* cara, const std::string& nombre, PropRadVariables* propiedades);
    void anadirCaraZona(int zona, PoliArea* cara);

    ContextoCalculo& contexto_;
    Global2& global_;
    LeerBDL& descripcion_;
    Excitacion* excitacion_;
    const ListaSchedule& horarios_;
    std::string metodo_;
    ParametrosEdificio parametros_;
    Aleatorio aleatorio_;

    std::unique_ptr<CatalogoFuncionesTransferencia> catalogo_;
    std::unique_ptr<ExcitacionParaElementos> excitacionElementos_;
    std::unique_ptr<ContaminantesElementos> contaminantes_;
    const CondicionesPolutantes* contaminantesZonas_ = nullptr;
    std::unique_ptr<ContaminantesSala> contaminantesSala_;   // null without pollutant conditions
    std::unique_ptr<EntornoElementos> entorno_;
    std::unique_ptr<ComunDispositivos> comunDispositivos_;
    // The devices wall records name (roof ponds, evaporative towers, air radiators).
    std::unique_ptr<EntornoDispositivos> entornoDispositivos_;
    std::unique_ptr<DispositivosMuro> dispositivosMuro_;

    std::vector<DatosEspacio> espacios_;
    std::vector<std::string> nombresEspacios_, plantas_;
    std::vector<std::string> superior_;
    std::vector<std::vector<std::string>> inferiores_;
    int zonaRadiacionInterior_ = -1;
    int indiceEspacio_ = 0;   // the space being read

    std::vector<std::unique_ptr<Elemento>> propios_;
    std::vector<Elemento*> elementos_;
    std::vector<std::vector<Elemento*>> elementosZona_;
    int numAristas_ = 0;
    std::vector<std::unique_ptr<PLinea>> lineas_;
    std::vector<std::unique_ptr<PoliArea>> caras_;
    std::vector<std::unique_ptr<PropRadVariables>> propiedades_;
    std::unique_ptr<TablasAngulos> tablasAngulos_;   // read once for all the surfaces
    // Each element's faces as the building built them and its radiative properties.
    std::map<const Elemento*, std::pair<Caras, PropRadVariables*>> carasElemento_;

    int numSuperficies_ = 0;
    std::unique_ptr<Recinto> todas_, soleado_, virtuales_, sombras_;
    int llenasSoleado_ = 0, llenasVirtual_ = 0, llenasSombras_ = 0;
    std::vector<std::unique_ptr<Recinto>> recintosZona_;
    std::vector<int> llenasZona_;
    std::vector<std::unique_ptr<Recinto>> obstrucciones_;
    std::vector<std::string> nombreSuperficie_;
    std::vector<int> virtual_;
    std::vector<PropRadVariables*> propiedadSuperficie_;
    int contadorVirtuales_ = 0;
    std::vector<int> superficieVentana_, superficieMuro_;
    std::vector<std::array<float, 16>> sombreadoVentana_;

    std::vector<std::string> nombresOperacionales_, nombresSistemas_;
    std::vector<std::unique_ptr<CondicionesOperacionales>> operacionales_;
    std::vector<std::unique_ptr<CondicionesSistemas>> sistemas_;
    std::unique_ptr<EntornoZona> entornoZona_;
    std::vector<std::unique_ptr<Zona>> zonas_;
    std::unique_ptr<SimulacionIndirecta> simulacion_;
    std::vector<std::unique_ptr<ZonalZone>> zonasZonales_;
    ComunZonas comunZonas_;
    std::unique_ptr<EntornoZonal> entornoZonal_;
    std::vector<std::unique_ptr<Domain>> dominios_;
};

}  // namespace holva
