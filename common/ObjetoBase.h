#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

class Contenedor;
class DocumentoPDF;
class DocumentoPDFZenda;
class DocumentoXML;
class LeerBDL;
class Vista;

// State word kept beside every editable property; forms colour the edit box with it.
using Estado = std::uint32_t;
inline constexpr Estado clGreen = 0x008000;  // default, not given
inline constexpr Estado clBlue = 0xFF0000;   // read from a file
inline constexpr Estado clBlack = 0x000000;  // typed and accepted
inline constexpr Estado clRed = 0x0000FF;    // typed and rejected: the default was stored

// A list of texts (names, report rows, list properties), in order.
using ListaTextos = std::vector<std::string>;

// One plan vertex of a polygon property ("Vertices").
struct ParCoordenadas {
    float x = 0;
    float y = 0;
};

// Root of every model, library, schedule, HVAC and result object: identity fields,
// properties read and written by Spanish name, and the readers and writers of every
// file format. The base versions of the virtual operations do nothing and leave their
// outputs untouched; each class answers only the names and formats that concern it.
class ObjetoBase {
public:
    explicit ObjetoBase(const std::string& nombre);
    virtual ~ObjetoBase();

    ObjetoBase(const ObjetoBase&) = delete;
    ObjetoBase& operator=(const ObjetoBase&) = delete;

    // Identity.
    bool tieneNombre(const std::string& texto) const { return texto == nombre; }
    std::string dameNombre() const { return nombre; }
    unsigned char dameTipo() const { return tipo; }
    unsigned char dameTipoLista() const { return tipoLista; }
    const std::string& dameIdentificador() const { return identificador; }
    const std::string& dameNombreCompleto() const { return nombreCompleto; }
    const std::string& dameGrupo() const { return grupo; }
    const std::string& dameNombreVastron() const { return nombreVastron; }
    ObjetoBase* damePadre() const { return padre; }
    Vista* dameVista() const { return vista; }
    bool esLibreria() const { return libreria != 0; }
    void marcarLibreria() { libreria = 1; }
    bool estaUtilizado() const { return utilizado != 0; }

    // Renames the object; a name that would break a record (double quote, line end,
    // control byte) is refused with a message and the old name kept.
    bool ponNombre(const std::string& texto);

    // Sticky flag of the form protocol: set by every rejected value, cleared by the caller.
    bool dameErrorEntrada() const { return errorEntrada != 0; }
    void limpiarErrorEntrada() { errorEntrada = 0; }

    // Range-tested parsing of typed numbers ("1.5" and "1,5" alike). A text that is no
    // number gives the default silently; a number out of range gives the default after
    // a message captioned "Error".
    float leerRealConRango(const std::string& texto, float minimo, float maximo, float defecto);
    int leerEnteroConRango(const std::string& texto, int minimo, int maximo, int defecto);

    // Range setters: store the parsed value and mark it clBlack, or store the default
    // and mark it clRed when the text was rejected.
    void ponRealComprobado(float& valor, Estado& estado, const std::string& texto,
                           float minimo, float maximo, float defecto);
    void ponEnteroComprobado(int& valor, Estado& estado, const std::string& texto,
                             int minimo, int maximo, int defecto);
    // Text setter: clBlack when changed, clGreen when equal to the default text.
    void ponTextoEstado(std::string& valor, Estado& estado, const std::string& texto,
                        const std::string& textoDefecto);

    // Keyword reading from the object's record; a found keyword marks the value clBlue,
    // a missing one leaves value and state as they were.
    // A number keyword whose value is no number the field holds (a word, out of range, not
    // finite) is noted in the validation log and leaves the field as it was.
    void leerReal(LeerBDL* lector, const std::string& clave, float& valor, Estado& estado);
    void leerEntero(LeerBDL* lector, const std::string& clave, int& valor, Estado& estado);
    void leerTexto(LeerBDL* lector, const std::string& clave, std::string& valor, Estado& estado);
    void leerListaTextos(LeerBDL* lector, const std::string& clave, ListaTextos& lista,
                         Estado& estado);
    void leerListaReales(LeerBDL* lector, const std::string& clave, ListaTextos& lista);

    // Splits one result line at commas into `items`; answers the number of commas (the
    // index of the last item). Blanks and tabs after a comma are skipped.
    static int separarPorComas(const std::string& texto, std::vector<std::string>& items);

    // True when the text can stand between the double quotes of a record name.
    static bool esNombreDeRegistro(const std::string& texto);
    // As esNombreDeRegistro, telling the user through the UI port when it is not.
    static bool comprobarNombreDeRegistro(const std::string& texto);

    // Named properties.
    virtual double dameValorReal(const std::string& propiedad);
    virtual void dameTexto(const std::string& propiedad, std::string& valor);
    virtual void dameReal(const std::string& propiedad, float& valor);
    virtual void dameVertices(const std::string& propiedad, std::vector<ParCoordenadas>& vertices);
    virtual void dameEntero(const std::string& propiedad, int& valor);
    virtual void dameBooleano(const std::string& propiedad, unsigned char& valor);
    virtual void dameEstado(const std::string& propiedad, Estado& estado);
    virtual void dameLista(const std::string& propiedad, ListaTextos& lista);
    virtual void dameByte(const std::string& propiedad, unsigned char& valor);
    virtual double dameArea();
    virtual double dameAreaHabitable();
    virtual void dameEmisionesIluminacion(float& emisiones, float& emisionesReferencia);
    virtual void dameConsumoIluminacion(float& consumo, float& consumoReferencia);
    virtual void listarHijosConValor(ListaTextos& lista, const std::string& propiedad,
                                     const std::string& valor);
    virtual void ponTexto(const std::string& propiedad, const std::string& valor);
    virtual void ponReal(const std::string& propiedad, float valor);
    virtual void ponEntero(const std::string& propiedad, int valor);
    virtual void ponBooleano(const std::string& propiedad, unsigned char valor);
    virtual void ponVertice(const std::string& propiedad, int indice, float valor);
    virtual void ponLista(const std::string& propiedad, const ListaTextos& lista);

    // Model operations answered by some classes.
    virtual void listarEspacios(ListaTextos& lista);
    virtual ObjetoBase* crearSuperficie(const std::string& clase, int opcion);
    virtual void recibirObjeto(ObjetoBase* objeto);
    virtual int dameNumeroDemandasACS();
    virtual std::string dameNombreDemandaACS(int indice);

    // Property forms.
    virtual void mostrarEnFormulario();
    virtual void leerDeFormulario();
    virtual void actualizarControles();

    // Readers.
    virtual void leer(LeerBDL* lector);
    virtual void leerConOpcion(LeerBDL* lector, unsigned char opcion);
    virtual void leerFormatoCorto(LeerBDL* lector);
    virtual void leerFormatoCortoCapas(LeerBDL* lector);
    virtual void leerCondicionesEspacio(LeerBDL* lector);
    virtual void leerCondicionesSistema(LeerBDL* lector);
    virtual void leerFicheroTexto(FILE* f);
    virtual void guardarLibreria();

    // Writers.
    virtual void escribir(FILE* f);
    virtual void escribirProyecto(FILE* f, unsigned char opcion = 0);
    virtual void escribirCondicionCTE(FILE* f, unsigned char opcion);
    virtual void escribirVastron(FILE* f);
    virtual void escribirCuerpoCondiciones(FILE* f, unsigned char opcion);
    virtual void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML);
    virtual void escribirPDF(DocumentoPDF& documento);
    virtual void escribirPDFZenda(DocumentoPDFZenda& documento);
    virtual void escribirPDFZendaACS(DocumentoPDFZenda& documento);
    virtual void escribirPDFZendaResumen(DocumentoPDFZenda& documento);
    virtual void escribirXMLElemento(DocumentoXML& documento, pugi::xml_node padreXML);
    virtual void escribirXMLDatos(DocumentoXML& documento, pugi::xml_node padreXML,
                                  unsigned char prefijarNombres);
    virtual void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML);
    virtual void escribirVastronEdificio(FILE* f);
    virtual void escribirReducido(FILE* f);
    virtual void escribirFicheroTexto(FILE* f);

    // 3D drawings (through the scene port).
    virtual void borrarActor3D();
    virtual std::string damePoligono();

    // Children. Only containers have them: the base versions of anadirHijo,
    // eliminarHijo and dameHijo throw std::logic_error.
    virtual void anadirHijo(std::unique_ptr<ObjetoBase> hijo);
    virtual std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* hijo);
    virtual int dameNumeroHijos() const;
    virtual ObjetoBase* dameHijo(int indice) const;
    virtual ObjetoBase* buscarPorNombre(const std::string& texto);
    virtual ObjetoBase* buscarPorNombreCompleto(const std::string& texto);
    virtual ObjetoBase* buscarPorIdentificador(const std::string& texto);

    // Copies and libraries.
    virtual void copiar(ObjetoBase* origen);
    virtual std::string copiarAProyecto(ObjetoBase* origen, unsigned char nombreUnico);
    virtual std::string copiarAReferencia(ObjetoBase* origen, unsigned char nombreUnico);
    virtual void importarTablasAsociadas(const std::string& nombreEquipo);
    virtual bool estaEnUso();
    virtual void reiniciarUtilizados();
    virtual bool esDelEdificio();
    virtual void ponBdMateriales(Contenedor* materiales);
    virtual void ponBdHueco(Contenedor* marcos, Contenedor* acristalamientos);
    virtual bool usaElemento(const std::string& nombreEntrada);
    virtual int dameNumeroCapas();
    virtual void marcarUtilizados();

    // Reports.
    virtual void dameFilasInforme(ListaTextos& filas);
    virtual void dameFilasInformeMarco(ListaTextos& filas);
    virtual void dameFilasInformeAcristalamiento(ListaTextos& filas);
    virtual void dameFormatoTablaPDF(ListaTextos& formatos, ListaTextos& anchos);
    virtual void dameTitulosTablaPDF(ListaTextos& titulos);

    // Checks and geometry.
    virtual int tieneErrores();  // 0: no fault; base answers 1
    virtual bool validarNombre(const std::string& texto);
    virtual int calcularArea(float& area);
    virtual void ponCondicionHijos(const std::string& condicion);

    // Views.
    virtual void ponVista(Vista* v);
    virtual void quitarVista();

    virtual int dameActor();  // the unique number that keys the 3D drawings

protected:
    unsigned char errorEntrada = 0;
    std::string nombre;
    std::string identificador;
    std::string nombreCompleto;
    std::string grupo;
    std::string nombreVastron;
    unsigned char tipo = 0;
    unsigned char tipoLista = 0;
    ObjetoBase* padre = nullptr;  // not owned
    unsigned char error = 0;
    Vista* vista = nullptr;       // not owned
    unsigned char libreria = 0;
    unsigned char utilizado = 0;
    Estado estadoGrupo = clGreen;
    Estado estadoNombreCompleto = clGreen;
    int codigoUnico = 0;          // drawable classes take the next unique number

    // Every change of `nombre` goes through here: the containers above index their tree
    // by name and must hear of it.
    void cambiarNombre(const std::string& texto);

private:
    friend class Contenedor;
};
