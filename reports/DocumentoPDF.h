#pragma once

#include "MaquetaPDF.h"
#include "usage/InformeUso.h"

#include <string>
#include <vector>

// Writer of the description and demand reports: A4 pages in portrait or landscape, the
// cover, header and footer, numbered headings and figure captions, boxed table rows
// laid out from texts and width fractions, texts fitted to their cells, colour legends,
// images and the page-break tests. Sections write themselves through these operations.
class DocumentoPDF : public MaquetaPDF, public InformeUso {
public:
    // Draws through `pdf` (not owned); logos are looked up in `carpetaLogos`.
    DocumentoPDF(PDF& pdf, std::string carpetaLogos);
    // Draws into a PDF file of its own.
    explicit DocumentoPDF(std::string carpetaLogos);
    ~DocumentoPDF() override;

    // 1 when the file was created. Otherwise 0, one message, and nothing of this
    // document is drawn or written afterwards.
    int abrir(const std::string& fichero);
    // False, after the message, when the file could not be written whole.
    bool cerrar();
    // Entry 0 the project name, entry 1 the report's subtitle.
    void escribirPortada(const ListaTextos& textos);
    void nuevaPagina() override;
    void terminarPagina() override;
    // 1 landscape, anything else portrait; takes effect with the next page.
    void fijarOrientacion(int modo);

    // Level 0, 1 or 2.
    void escribirTitulo(const std::string& texto, int nivel);
    void escribirTituloEnPosicion(const std::string& texto, int nivel, float x, float y);
    void escribirPieFigura(const std::string& texto);
    void escribirTextoSangrado(const std::string& texto1, const std::string& texto2,
                               double sangria);
    void escribirTextoSangradoTamano(const std::string& etiqueta, const std::string& texto,
                                     double sangria, int tamano) override;
    void escribirLeyendaColor(const std::string& texto, float rojo, float verde, float azul);
    void fijarColor(float rojo, float verde, float azul);

    void escribirCabeceraTabla(const ListaTextos& textos,
                               const std::vector<double>& anchos) override;
    void escribirCabeceraTablaPrimeraLibre(const ListaTextos& textos,
                                           const std::vector<double>& anchos);
    void escribirCabeceraTablaMarcada(const ListaTextos& textos, const std::vector<double>& anchos,
                                      const ListaTextos& marcas) override;
    void escribirFilaTabla(const ListaTextos& textos, const std::vector<double>& anchos) override;
    void escribirFilaTablaMarcada(const ListaTextos& textos, const std::vector<double>& anchos,
                                  const ListaTextos& marcas) override;
    void escribirFilaSinBorde(const ListaTextos& textos, const std::vector<double>& anchos);

    // Chapter "DESCRIPCI\xD3N GEOM\xC9TRICA Y CONSTRUCTIVA": one ruled table each for the
    // spaces, closures, openings, facade obstacles, louvres, glazings, frames, closure
    // compositions and materials. Section writers write the heading and the header, header
    // writers the header band (again at the top of a new page), row writers one row from
    // the texts the model and library objects make. Empty rows write nothing.
    void recalcularMargenes();
    // Chapter "DATOS GENERALES" on a page just begun: a row for each of the project
    // description's report rows (name, locality, address, author, rating author, e-mail,
    // community or, in the Chile variant, region, telephone).
    void escribirDatosGenerales(const ListaTextos& filas, bool chile);
    void escribirSeccionEspacios();
    void escribirCabeceraEspacios();
    void escribirFilasEspacios(const ListaTextos& fila);
    void escribirSeccionCerramientosExteriores();
    void escribirCabeceraCerramientosExteriores();
    void escribirFilasCerramientosExteriores(const ListaTextos& fila);
    void escribirSeccionCerramientosTerreno();
    void escribirCabeceraCerramientosTerreno();
    void escribirFilasCerramientosTerreno(const ListaTextos& fila);
    void escribirSeccionCerramientosInteriores();
    void escribirCabeceraCerramientosInteriores();
    void escribirFilasCerramientosInteriores(const ListaTextos& fila);
    void escribirSeccionHuecos();
    void escribirCabeceraHuecos();
    void escribirFilasHuecos(const ListaTextos& fila);
    void escribirSeccionObstaculos();
    void escribirCabeceraObstaculos();
    void escribirFilasObstaculos(const ListaTextos& fila);
    void escribirSeccionLamas();
    void escribirCabeceraLamas();
    void escribirFilasLamas(const ListaTextos& fila);
    void escribirSeccionAcristalamientos();
    void escribirCabeceraAcristalamientos();
    void escribirFilasAcristalamientos(const ListaTextos& fila);
    void escribirSeccionMarcos();
    void escribirCabeceraMarcos();
    void escribirFilasMarcos(const ListaTextos& fila);
    void escribirSeccionComposicion();
    void escribirCabeceraComposicion();
    // The closure (name, U, weight), the material and the thickness of every layer.
    void escribirFilasComposicion(const ListaTextos& cerramiento, const ListaTextos& materiales,
                                  const ListaTextos& espesores);
    void escribirSeccionMateriales();
    void escribirCabeceraMateriales();
    void escribirFilasMateriales(const ListaTextos& fila);

    void insertarImagen(const std::string& ruta, float escala);
    bool comprobarSaltoPagina();
    bool comprobarSaltoPaginaImagen();
    void ponAltoLinea(double puntos) override { altoLinea = static_cast<float>(puntos); }


    float altoLinea = 0.6f * cm;   // public: callers change it between calls
    float yActual = 0.0f;
    float xActual = 0.0f;
    float yTabla = 0.0f;
    float limiteInferior = 0.0f;

    int dameAnchoPagina() const { return anchoPagina_; }
    int dameAltoPagina() const { return altoPagina_; }
    int dameNumeroPagina() const { return numeroPagina_; }
    int dameContadorCapitulo() const { return contadorCapitulo; }


private:
    float derechaTabla() const { return margenTabla_ + anchoTabla_; }
    void cabeceraDescripcion(const Tabla& tabla);
    void seccionDescripcion(const std::string& titulo, int nivel, const Tabla& tabla);
    // Begins the row's band (after a page break, the table's header first); false for
    // an empty row.
    bool empezarFilaDescripcion(const Tabla& tabla, const ListaTextos& fila);
    void filaDescripcion(const Tabla& tabla, const ListaTextos& textos);
    void datosCerramiento(const ListaTextos& cerramiento);
    float margenTabla_ = 0.0f;   // L: the tables' left edge
    float anchoTabla_ = 0.0f;
    float anchoUtil() const { return static_cast<float>(anchoPagina_) - 2 * margen; }
    void escribirCabeceraPagina(int numero);
    void filaEnCaja(const char* fuente, const ListaTextos& textos,
                    const std::vector<double>& anchos, float sangria, float bajada,
                    bool centrada);
    void filaMarcada(const char* fuente, const ListaTextos& textos,
                     const std::vector<double>& anchos, const ListaTextos& marcas);
    void reglasColumnas(const std::vector<float>& bordes, float yBanda, bool ultima);
    std::vector<float> bordesColumnas(const std::vector<double>& anchos, float x0) const;
    std::string prefijoTitulo(int nivel, bool puntoFinal);
    int numeroPagina_ = 1;
    std::string proyecto_;
    std::string fecha_;
    int anchoPagina_ = 595;
    int altoPagina_ = 842;
    std::string tituloCabecera_;

    // Heading and figure numbers of this document.
    int contadorCapitulo = 0;
    int contadorSeccion = 0;
    int contadorSubseccion = 0;
    int contadorFigura = 0;
};
