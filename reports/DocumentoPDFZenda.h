#pragma once

#include "MaquetaPDF.h"
#include "library/InformeLibreria.h"
#include "results/ResEdificioZenda.h"

#include <string>
#include <vector>

// Folders of a verification report: where the PDF goes, the logos and the requirement log.
struct CarpetasInforme {
    std::string doc;
    std::string lib;
    std::string tmp;
};

// Writer of the building verification report (and of the energy-rating report): the
// cover with its reference, a header band and footer on every other page, numbered
// headings, ruled tables, images, and its own chapters: general data, verdict, spaces,
// library elements, humidity, results by space, checklist, notes and the
// minimum-requirements chapter. Library, model and results classes write their rows
// through the public row writers.
class DocumentoPDFZenda : public MaquetaPDF, public InformeLibreria {
public:
    // Draws through `pdf` (not owned) in the given edition; `chile` selects the Chile variant.
    DocumentoPDFZenda(PDF& pdf, CarpetasInforme carpetas, int edicion, bool chile);
    DocumentoPDFZenda(CarpetasInforme carpetas, int edicion, bool chile);
    ~DocumentoPDFZenda() override;

    // Opens "<nombre>.pdf" in the documents folder. A name holding a path separator or
    // ".." is refused; after a failure nothing is drawn or written.
    bool abrir(const std::string& nombre);
    // False, after the message, when the file could not be written whole (the previous
    // one is kept).
    bool cerrar();
    void escribirPortada(const ListaTextos& textos);
    void nuevaPagina();
    void terminarPagina();
    const std::string& dameReferencia() const { return referencia_; }

    void escribirTitulo(const std::string& texto, int nivel);
    void escribirTituloEnPosicion(const std::string& texto, int nivel, float x, float y);
    // Widths are fractions of the table width; styles "Black", "Black-Izq", "Normal-dch",
    // anything else normal left-aligned.
    void escribirFilaTabla(const ListaTextos& textos, const ListaTextos& anchos,
                           const ListaTextos& estilos) override;
    void escribirFilaTablaAltura(const ListaTextos& textos, const ListaTextos& anchos,
                                 const ListaTextos& estilos, float factor);
    void trazarSeparador() override;
    void bajarLinea() override;
    void insertarImagen(const std::string& ruta, float escala);
    bool comprobarSaltoPagina();
    bool comprobarSaltoPaginaImagen();
    void recalcularMargenes();

    void escribirTextoSangrado(const std::string& etiqueta, const std::string& texto,
                               double sangria) override;
    void escribirFilaSinBorde(const ListaTextos& textos, const std::vector<double>& anchos) override;
    // A text as one or more such rows, cut at blanks to the page's width.
    void escribirParrafoSinBorde(const std::string& texto);

    // Chapters and tables of the report.
    void escribirDatosGenerales(const ListaTextos& datos);
    void escribirVerificacion(bool cumple, const ListaTextos& valores);
    // The reasons of a verdict that failed on a requirement, under the verdict: each
    // requirement in bold followed by its elements.
    void escribirMotivosVerificacion(const std::vector<MotivosRequisito>& motivos);
    void escribirSeccionEspacios();
    void escribirFilasEspacios(const ListaTextos& fila);
    void escribirNotaHumedad();
    void escribirSeccionHumedad();
    void escribirFilasHumedad(const ListaTextos& fila);
    void escribirSeccionResultados();
    void escribirSeccionResultadosEspacios();
    void escribirFilasResultadosEspacios(const std::vector<ListaTextos>& columnas);
    void escribirSeccionComposicion() override;
    void escribirFilasComposicion(const ListaTextos& filas, const ListaTextos& materiales,
                                  const ListaTextos& espesores) override;
    void escribirSeccionMateriales() override;
    void escribirFilasMateriales(const ListaTextos& filas) override;
    void escribirSeccionAcristalamientos() override;
    void escribirFilasAcristalamientos(const ListaTextos& filas) override;
    void escribirSeccionMarcos() override;
    void escribirFilasMarcos(const ListaTextos& filas) override;
    void escribirListaComprobacion(const ListaTextos& puentesTermicos);
    void escribirNotaParticiones();
    void escribirNotaPuentesTermicos();
    void escribirNotaSistemasRendimientoConstante();
    void escribirNotaJustificarRendimientos();

    // Minimum-requirements chapter from "<proyecto>.log" of the temporary folder; it ends
    // its page unless pasarPagina is false (a report that may end with it).
    void leerLogRequerimientos(const std::string& proyecto, bool pasarPagina = true);
    void escribirRequerimientosMinimos(const ListaTextos& nombres, const ListaTextos& tipos,
                                       const ListaTextos& detalles, bool pasarPagina = true);
    void escribirAvisoRequerimiento(int codigo);

    // Records of a requirement log: names, kinds and details in file order.
    struct Requerimientos {
        ListaTextos nombres, tipos, detalles;
    };
    static Requerimientos leerRequerimientos(const std::string& texto);

    const ListaTextos& dameNombresJustificar() const { return nombresJustificar_; }
    const ListaTextos& dameTiposJustificar() const { return tiposJustificar_; }

    float limiteInferior = 0.0f;
    float yActual = 0.0f;
    float yFila = 0.0f;
    float xActual = 0.0f;
    float altoLinea = 0.8f * cm;   // L

    static constexpr float arribaCuerpo = 842 - 4.8f * cm;

private:
    void iniciar();
    void escribirCabeceraPagina(int numero);
    // Parts of the cover, top to bottom.
    void tituloPortada();
    void logoPortada();
    void datosPortada();
    void piePortada();
    std::string prefijoTitulo(int nivel);
    float xr() const { return 595 - margenTabla_; }
    void cabeceraTabla(const Tabla& tabla, float y);
    void filaTabla(const Tabla& tabla, const ListaTextos& textos);
    void seccion(const std::string& titulo, int nivel, const Tabla& tabla);
    void bajarConSalto(float cm);
    void nota(const char* fuente, float tamano, const std::vector<std::string>& lineas,
              float bajada);
    void registrarJustificar(const std::string& nombre, const char* tipo, bool sinRepetir);
    void cabeceraListaComprobacion();
    void cerrarTabla(float y);

    CarpetasInforme carpetas_;
    int edicion_;
    bool chile_;
    int numeroPagina_ = 1;
    ListaTextos nombresJustificar_;
    ListaTextos tiposJustificar_;
    float anchoTabla_ = 0.0f;
    float margenTabla_ = 0.0f;
    std::string proyecto_, fecha_, localidad_, comunidad_, referencia_;
    const Tabla* tablaActual_ = nullptr;   // header repeated after a page break

    // Heading numbers of this document.
    int contadorCapitulo = 0;
    int contadorSeccion = 0;
    int contadorSubseccion = 0;
};
