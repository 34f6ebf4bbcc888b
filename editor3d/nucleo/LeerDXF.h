#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class LectorGruposDXF;

// The line geometry a plan underlay draws: points in metres relative to the lower-left
// corner of the drawing's extent, 0.00005 above z = 0, and two-point segments between them.
struct DibujoDXF {
    std::vector<std::array<float, 3>> puntos;
    std::vector<std::array<int, 2>> segmentos;
};

// Reads the ASCII form of a DXF drawing into line geometry for a plan underlay: lines,
// light-weight polylines, polylines, circles and arcs of the ENTITIES section whose layer is
// in the layer list. A first pass takes the entities' extent, a second one draws them. A
// drawing that cannot be read, or holds more segments than the capacity, is told through
// the UI port and gives no drawing at all. One object reads one file once.
class LeerDXF {
public:
    static constexpr std::size_t capacidadMaxima = 1000000;   // segments of one drawing
    static constexpr int segmentosCurva = 72;                 // per circle or arc

    // Lets the user untick layers of the drawing's list (the layer chooser).
    using ElegirCapas = std::function<void(std::vector<std::string>& capas)>;
    // Lets the user pick another file when a plan's drawing is missing ("" when cancelled).
    using BuscarFichero = std::function<std::string()>;

    explicit LeerDXF(std::size_t capacidad = capacidadMaxima);

    // The 3D editor's loading: the drawing's layer table is read and offered to `elegir`.
    // `unidad` is the metres per drawing unit.
    std::optional<DibujoDXF> leerFichero(const std::string& nombreFichero, float unidad, const ElegirCapas& elegir);

    // The drawing of a PLANE record: `nombreFichero` (see rutaFicheroPlano) becomes the full
    // path; when it is missing the user may pick another file, which is copied into the
    // plans folder and whose bare name `nombreFichero` takes.
    std::optional<DibujoDXF> leerFicheroPlano(std::string& nombreFichero, float unidad,
                                              const std::vector<std::string>& capasElegidas, bool leerTablaCapas,
                                              const BuscarFichero& buscar = {});

    // The 2D plan editor's variant: checks that the drawing can be opened and read. It draws
    // nothing (its extent is never taken). False when the file cannot be opened or read.
    bool dibujarEnBitmap(const std::string& nombreFichero, const BuscarFichero& buscar = {});

    // After reading: the extent in metres (0 when the header has no $EXTMAX or the drawing
    // no entity) and the layer list (the file's table, less the unticked layers).
    std::array<float, 2> extMin{}, extMax{};
    std::vector<std::string> capas;

private:
    struct Extension {
        float maxX = -10000, minX = 10000, maxY = -10000, minY = 10000;
        void ampliarX(float x);
        void ampliarY(float y);
    };
    enum class Entrada { editor, plano };

    std::optional<DibujoDXF> leer(const std::string& ruta, const std::string& texto, Entrada entrada,
                                  const ElegirCapas& elegir, const std::vector<std::string>& capasElegidas,
                                  bool leerTablaCapas);
    void calcularExtension(const std::string& texto);
    void leerCabecera(LectorGruposDXF& g);
    void leerTablas(LectorGruposDXF& g);
    void leerEntidades(LectorGruposDXF& g);

    void extensionLinea(LectorGruposDXF& g);
    void extensionPolilineaLigera(LectorGruposDXF& g);
    void extensionPolilinea(LectorGruposDXF& g);
    void extensionCirculo(LectorGruposDXF& g);
    void extensionArco(LectorGruposDXF& g);

    void leerLinea(LectorGruposDXF& g);
    void leerPolilineaLigera(LectorGruposDXF& g);
    void leerPolilinea(LectorGruposDXF& g);
    void leerCirculo(LectorGruposDXF& g);
    void leerArco(LectorGruposDXF& g);

    void prepararCapasVisibles();
    bool capaVisible(const std::string& capa) const;
    int anadirPunto(float x, float y);
    bool anadirSegmento(int desde, int hasta);
    // Points of an arc of `segmentosCurva` steps from `inicio` over `barrido` (radians).
    template <class F>
    static void recorrerArco(float cx, float cy, float r, float inicio, float barrido, F&& punto);
    // A segment from `previo` (when there is one) to a new point, which `previo` becomes.
    bool seguirTrazo(std::optional<int>& previo, float x, float y);
    void trazarArco(float cx, float cy, float r, float inicio, float barrido);
    void cerrar(int banderas, bool visible, std::optional<int> primero, std::optional<int> ultimo);
    bool ponerUnidad(float unidad);
    // The file's text, or none after telling the user it cannot be opened.
    static std::optional<std::string> abrir(const std::string& ruta);

    std::size_t capacidad_;
    float escalaX_ = 1, escalaY_ = 1;   // drawing units per metre
    bool hayExtMax_ = false;
    bool abortado_ = false;
    Extension ext_;
    DibujoDXF dibujo_;
    std::unordered_set<std::string> capasVisibles_;   // the layer list's names, lower case
};

// The file a PLANE record names, as a path to open: a full path as it is, a bare name in
// the plans folder; none, after telling the user, for any other relative path.
std::optional<std::string> rutaFicheroPlano(const std::string& fichero);
