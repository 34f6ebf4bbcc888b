// The project reader's record walk: ownership by order, kinds grouped, broken records.
#include "EdificioGenerado.h"
#include "EntornoApp.h"
#include "app/AperturaProyecto.h"
#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "climate/Descripcion.h"
#include "library/GestorBD.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "model/Edificio.h"
#include "model/Muro.h"
#include "model/PuentesTermicos.h"
#include "platform/Texto1252.h"
#include "platform/prueba/DiscoLleno.h"


using namespace prueba;

namespace {

class LectorProyectoTest : public EntornoApp {
protected:
    // The model as "kind name" lines, nested by two blanks.
    static std::string arbol() {
        std::string r;
        std::function<void(ObjetoBase*, int)> bajar = [&](ObjetoBase* o, int nivel) {
            for (int i = 0; i < o->dameNumeroHijos(); ++i) {
                ObjetoBase* h = o->dameHijo(i);
                r += std::string(2 * nivel, ' ') + std::to_string(h->dameTipo()) + " " + h->dameNombre() + "\n";
                bajar(h, nivel + 1);
            }
        };
        bajar(Edificio::dameInstancia("Edificio"), 0);
        return r;
    }

    std::string copiar(const std::string& fixture) {
        const std::string destino = ruta("Datos", fixture);
        fs::copy_file(datos(fixture), destino, fs::copy_options::overwrite_existing);
        return destino;
    }
};

}  // namespace

// Walls come grouped by kind whatever their order in the file; a window belongs to the
// wall before it up to the wall delimiter's next header (a wall in contact with the
// ground ends none, and never owns a window); a window after the last wall belongs to it.
TEST_F(LectorProyectoTest, RegistrosIntercalados) {
    LectorProyecto lector(*proyecto, *carpetas);
    EXPECT_TRUE(lector.leerProyecto(copiar("intercalado.CTE"))) << textosMensajes();
    EXPECT_EQ(arbol(),
              "1 P01\n"
              "  2 E1\n"
              "    3 E1_M1\n"
              "      4 E1_M1_V1\n"
              "      4 E1_T_V\n"
              "    3 E1_M2\n"
              "    5 E1_MI\n"
              "    6 E1_T\n"
              "    8 E1_Techo\n"
              "  2 E2\n"
              "    3 E2_M1\n"
              "      4 E2_M1_V1\n"
              "    8 E2_Techo\n"
              "      4 E2_Techo_V\n");
    EXPECT_EQ(dameBdPoligonos()->dameNumeroHijos(), 3);
    EXPECT_EQ(proyecto->dameNombres().dameNombreProyecto(), "intercalado");
}

// The reader tells how far it is after every floor, counting up to the floors in the file.
TEST_F(LectorProyectoTest, AvancePorPlantas) {
    const std::string fichero = ruta("Datos", "Generado.CTE");
    escribir(fichero, proyectoGenerado(leer(ZENDA_EJEMPLO), 3));
    LectorProyecto lector(*proyecto, *carpetas);
    std::vector<std::pair<int, int>> avances;
    lector.ponAvance([&](int hechas, int total) { avances.emplace_back(hechas, total); });
    ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
    EXPECT_EQ(avances, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

// Every wall stands where it stands when placed again on its own after the reading: the
// frame the reader takes once per space is that space's, whatever floor it is on.
TEST_F(LectorProyectoTest, MurosColocadosComoUnoSolo) {
    const std::string fichero = ruta("Datos", "Generado.CTE");
    escribir(fichero, proyectoGenerado(leer(ZENDA_EJEMPLO), 3));
    LectorProyecto lector(*proyecto, *carpetas);
    ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
    auto vertices = [](Muro* m) {
        std::vector<float> v;
        for (int k = 0; k < m->dameNumeroVertices(); ++k) {
            float x, y, z;
            m->dameVertice(k, x, y, z);
            v.insert(v.end(), {x, y, z});
        }
        return v;
    };
    int muros = 0;
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    for (int p = 0; p < edificio->dameNumeroHijos(); ++p)
        for (int e = 0; e < edificio->dameHijo(p)->dameNumeroHijos(); ++e) {
            ObjetoBase* espacio = edificio->dameHijo(p)->dameHijo(e);
            for (int h = 0; h < espacio->dameNumeroHijos(); ++h) {
                auto* m = dynamic_cast<Muro*>(espacio->dameHijo(h));
                ASSERT_NE(m, nullptr);
                SCOPED_TRACE(m->dameNombre());
                const std::vector<float> leidos = vertices(m);
                EXPECT_FALSE(leidos.empty());
                m->calcularCoordenadas();
                EXPECT_EQ(vertices(m), leidos);
                ++muros;
            }
        }
    EXPECT_GE(muros, 3 * 11);
}

// A record that cannot be loaded is logged with its name and stops the rest of its kind
// in its scope; the other kinds of the same space, and what came before, are kept.
TEST_F(LectorProyectoTest, RegistroQueNoSeCarga) {
    LectorProyecto lector(*proyecto, *carpetas);
    EXPECT_FALSE(lector.leerProyecto(copiar("registro_roto.CTE")));
    const std::string a = arbol();
    EXPECT_NE(a.find("  2 E2\n    8 E2_Techo\n      4 E2_Techo_V\n"), std::string::npos) << a;
    EXPECT_EQ(a.find("E2_M3"), std::string::npos) << a;
    EXPECT_NE(a.find("    3 E1_M1\n"), std::string::npos) << a;
    bool registrado = false;
    for (const std::string& m : dameFicheroLog()->dameMensajes())
        if (m.find("E2_M\x01 no se ha podido cargar (l\xEDnea ") != std::string::npos) registrado = true;
    EXPECT_TRUE(registrado);
}

// The first read leaves a backup copy; later reads never overwrite it.
TEST_F(LectorProyectoTest, CopiaDeSeguridad) {
    const std::string fichero = copiar("intercalado.CTE");
    const std::string original = leer(fichero);
    LectorProyecto lector(*proyecto, *carpetas);
    ASSERT_TRUE(lector.leerProyecto(fichero));
    const std::string bak = ruta("Datos", "intercalado.BAK");
    EXPECT_EQ(leer(bak), original);
    escribir(fichero, original + "$ cambiado\n");
    ASSERT_TRUE(lector.leerProyecto(fichero));
    EXPECT_EQ(leer(bak), original);
}

// A disk that fills while the backup is written (a file size limit, as a full disk
// answers): no cut copy is left, the user is told, the project is read all the same, and
// the next read makes the whole copy.
TEST_F(LectorProyectoTest, CopiaDeSeguridadConDiscoLleno) {
    const std::string fichero = copiar("intercalado.CTE");
    const std::string original = leer(fichero);
    ASSERT_GT(original.size(), 1024u);
    const std::string bak = ruta("Datos", "intercalado.BAK");
    fs::remove(bak);
    LectorProyecto lector(*proyecto, *carpetas);
    bool leido = false;
    {
        prueba::DiscoLleno lleno(512);
        leido = lector.leerProyecto(fichero);
    }
    EXPECT_TRUE(leido) << textosMensajes();
    EXPECT_FALSE(fs::exists(bak));
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_NE(guion.ultimoMensaje().texto.find("no se ha hecho la copia de seguridad"), std::string::npos);
    for (const auto& e : fs::directory_iterator(ruta("Datos", "")))
        EXPECT_EQ(e.path().filename().string().find("intercalado.BAK"), std::string::npos) << e.path();
    ASSERT_TRUE(lector.leerProyecto(fichero));
    EXPECT_EQ(leer(bak), original);
    EXPECT_EQ(leer(fichero), original);
}

// A project saved in UTF-8 is refused with a message, before anything is read or copied.
TEST_F(LectorProyectoTest, ProyectoEnUtf8) {
    const std::string fichero = ruta("Datos", "utf8.CTE");
    const std::string texto = utf8DesdeWin1252(leer(datos("intercalado.CTE")) + "$ Se\xF1or\xEDo\n");
    escribir(fichero, texto);
    LectorProyecto lector(*proyecto, *carpetas);
    EXPECT_FALSE(lector.leerProyecto(fichero));
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_NE(guion.ultimoMensaje().texto.find("est\xE1 guardado en UTF-8"), std::string::npos);
    EXPECT_FALSE(fs::exists(ruta("Datos", "utf8.BAK")));
    EXPECT_EQ(leer(fichero), texto);
}

TEST_F(LectorProyectoTest, FicheroQueFalta) {
    LectorProyecto lector(*proyecto, *carpetas);
    const std::string falta = ruta("Datos", "no-existe.CTE");
    EXPECT_FALSE(lector.leerProyecto(falta));
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "No se puede abrir el fichero: " + falta + ".\n");
    EXPECT_FALSE(fs::exists(ruta("Datos", "no-existe.BAK")));
}

// "Nuevo" empties the model and starts from the installed defaults.
TEST_F(LectorProyectoTest, NuevoProyecto) {
    LectorProyecto lector(*proyecto, *carpetas);
    ASSERT_TRUE(lector.leerProyecto(copiar("intercalado.CTE")));
    ASSERT_TRUE(lector.nuevoProyecto()) << textosMensajes();
    EXPECT_EQ(Edificio::dameInstancia("Edificio")->dameNumeroHijos(), 0);
    EXPECT_EQ(dameBdPoligonos()->dameNumeroHijos(), 0);
    EXPECT_EQ(proyecto->dameFichero(), "Defecto");
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}

// A new project saved, read back and saved again gives the same file: with no locality
// chosen, the description keeps its own spelling of none.
TEST_F(LectorProyectoTest, NuevoProyectoGuardadoLeidoYGuardado) {
    LectorProyecto lector(*proyecto, *carpetas);
    ASSERT_TRUE(lector.nuevoProyecto()) << textosMensajes();
    const std::string primero = ruta("Datos", "Nuevo1.CTE"), segundo = ruta("Datos", "Nuevo2.CTE");
    ASSERT_TRUE(EscritorProyecto(*proyecto, *carpetas).guardarProyecto(primero)) << textosMensajes();
    ASSERT_TRUE(lector.leerProyecto(primero)) << textosMensajes();
    EXPECT_FALSE(proyecto->dameDescripcion().tieneLocalidad());
    ASSERT_TRUE(EscritorProyecto(*proyecto, *carpetas).guardarProyecto(segundo)) << textosMensajes();
    EXPECT_NE(leer(segundo).find("COMON-LOCALITY = \"\"\n"), std::string::npos);
    EXPECT_TRUE(leer(primero) == leer(segundo));
}

// A new project can be calculated as an opened one: the catalogue's closures and opening
// types are on offer in its library, and once its locality is chosen its thermal bridges
// are those an opened project of that zone has. Nothing of the project closed (its
// altitude) is inherited.
TEST_F(LectorProyectoTest, NuevoProyectoComoUnoAbierto) {
    const char* const tipos[] = {"For", "EsqSal", "EsqEnt", "CEsqSal", "CEsqEnt", "CPil", "CHue", "UniSol"};
    auto valores = [&] {
        std::vector<std::string> v;
        for (const char* t : tipos)
            for (const char* palabra : {" trans", " efe"}) {
                std::string x;
                proyecto->damePuentes().dameTexto(std::string(t) + palabra, x);
                v.push_back(std::string(t) + palabra + "=" + x);
            }
        return v;
    };
    LectorProyecto lector(*proyecto, *carpetas);
    ASSERT_TRUE(lector.nuevoProyecto()) << textosMensajes();
    GestorBD& libreria = proyecto->dameLibreria();
    EXPECT_GT(libreria.dameCerramientos()->dameNumeroHijos(), 20);
    EXPECT_GT(libreria.dameHuecos()->dameNumeroHijos(), 5);
    // A closure brings its layers' materials.
    ListaTextos capas;
    libreria.dameCerramientos()->dameHijo(0)->dameLista("Materiales", capas);
    ASSERT_FALSE(capas.empty());
    for (const std::string& m : capas) EXPECT_NE(libreria.buscar(13, m), nullptr) << m;
    EXPECT_FALSE(libreria.esEstandar());

    // What the description's "Aceptar" does with the chosen locality.
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    edificio->ponTexto("Localidad", "Madrid");
    std::string zona;
    edificio->dameTexto("Zona", zona);
    proyecto->damePuentes().asignarPorZona(zona);
    const auto nuevo = valores();
    for (const std::string& v : nuevo) EXPECT_EQ(v.find("efe=0.00"), std::string::npos) << v;
    edificio->ponTexto("Altitud", "650");

    abrirEjemplo();
    EXPECT_EQ(nuevo, valores());
    ASSERT_TRUE(lector.nuevoProyecto());
    float altitud = -1;
    Edificio::dameInstancia("Edificio")->dameReal("Altitud", altitud);
    EXPECT_EQ(altitud, 0.0f);
}

// The library comes back from the library manager's file; a file that cannot be read
// leaves the project library as it was.
TEST_F(LectorProyectoTest, LibreriaDevuelta) {
    abrirEjemplo();
    LectorProyecto lector(*proyecto, *carpetas);
    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.escribirLibreriaProyecto("Libreria.lib"));
    const std::string antes = leer(ruta("Temporal", "Libreria.lib"));

    EXPECT_FALSE(lector.recargarLibreria("NoExiste.lib"));
    EXPECT_EQ(guion.ultimoMensaje().texto, "No se puede abrir la libreria.\n");
    ASSERT_TRUE(escritor.escribirLibreriaProyecto("Otra.lib"));
    EXPECT_EQ(leer(ruta("Temporal", "Otra.lib")), antes);

    std::string cambiada = antes;
    cambiada.replace(cambiada.find(" CAMBIO = NO"), 12, " CAMBIO = SI");
    escribir(ruta("Temporal", "Libreria.lib"), cambiada);
    dameCambios().limpiar();
    ASSERT_TRUE(lector.recargarLibreria("Libreria.lib"));
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
    ASSERT_TRUE(escritor.escribirLibreriaProyecto("Otra.lib"));
    EXPECT_EQ(leer(ruta("Temporal", "Otra.lib")), antes);
}

// A project without thermal-bridge records takes its zone's bridges from the standard
// library (the example is in D3): a salient corner loses more than the inside areas
// count (psi > 0), a re-entrant one less (psi < 0); every FRSI lies in (0, 1).
TEST_F(LectorProyectoTest, PuentesTermicosDeLaZona) {
    abrirEjemplo();
    struct Caso {
        const char* tipo;
        const char* psi;
        const char* frsi;
    };
    const Caso casos[] = {
        {"For", "0.70", "0.74"},     {"EsqSal", "0.60", "0.72"}, {"EsqEnt", "0.60", "0.72"},
        {"CEsqSal", "0.10", "0.82"}, {"CEsqEnt", "-0.10", "0.90"}, {"CPil", "0.95", "0.67"},
        {"CHue", "0.28", "0.72"},    {"UniSol", "0.50", "0.72"},
    };
    PuentesTermicos& puentes = proyecto->damePuentes();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        std::string psi, frsi;
        puentes.dameTexto(std::string(c.tipo) + " trans", psi);
        puentes.dameTexto(std::string(c.tipo) + " efe", frsi);
        EXPECT_EQ(psi, c.psi);
        EXPECT_EQ(frsi, c.frsi);
        EXPECT_GT(std::stod(frsi), 0.0);
        EXPECT_LT(std::stod(frsi), 1.0);
    }
    float saliente = 0, entrante = 0;
    puentes.dameReal("CEsqSal trans", saliente);
    puentes.dameReal("CEsqEnt trans", entrante);
    EXPECT_GT(saliente, 0.0f);
    EXPECT_LT(entrante, 0.0f);
}

// A project of the regulation-check edition whose spaces name their use only (SPACE-TYPE,
// no SYSTEM-CONDITIONS line), read straight into the demand edition: each space keeps
// the use it names as its condition, the project conditions hold it, and the demand
// input is written with no space badly defined. A space that names its system
// condition takes that one.
TEST_F(LectorProyectoTest, ProyectoDeCumplimientoEnLaEdicionDeDemanda) {
    dameVersion().ponCodigoVersion(1);
    std::string texto = leer(ZENDA_EJEMPLO);
    const std::string espacio2 = "\"P01_E02\" = SPACE\n";
    const size_t p = texto.find(espacio2);
    ASSERT_NE(p, std::string::npos);
    texto.insert(p + espacio2.size(), "            SYSTEM-CONDITIONS = \"Intensidad Baja - 8h\"\n");
    const std::string copia = ruta("Datos", "Ejemplo.CTE");
    escribir(copia, texto);
    LectorProyecto lector(*proyecto, *carpetas);
    ASSERT_TRUE(lector.leerProyecto(copia)) << textosMensajes();
    struct Caso { const char* espacio; const char* condicion; };
    const Caso casos[] = {{"P01_E01", "Residencial"}, {"P01_E02", "Intensidad Baja - 8h"}};
    ObjetoBase* planta = Edificio::dameInstancia("Edificio")->dameHijo(0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.espacio);
        ObjetoBase* e = static_cast<Contenedor*>(planta)->buscarPorNombre(c.espacio);
        ASSERT_NE(e, nullptr);
        std::string condicion, sistema;
        e->dameTexto("CondicionesOperacionales", condicion);
        e->dameTexto("SistemaCondiciones", sistema);
        EXPECT_EQ(condicion, c.condicion);
        EXPECT_EQ(sistema, c.condicion);
        EXPECT_NE(bdCondicionOperacion::dameInstancia(3)->buscarPorNombre(c.condicion), nullptr);
    }
    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.escribirEntradaCargas(-1));
    EXPECT_TRUE(dameFicheroLog()->esCorrecto());
    const std::string demanda = leer(ruta("Datos", "Demanda.inp"));
    EXPECT_NE(demanda.find("SYSTEM-CONDITIONS = \"Residencial\""), std::string::npos);
    EXPECT_NE(demanda.find("\"Residencial\" = SPACE-CONDITIONS"), std::string::npos);
    dameVersion().ponCodigoVersion(0);
}

// A space's HEIGHT and AIR-CHANGES/HR and an exterior wall's ABSORPTANCE: absent, each
// keeps its default and the project reads; given, it must be one finite number within its
// range, or the project is not read whole and the log names the record, key and value.
TEST_F(LectorProyectoTest, ValoresDelModeloFueraDeRango) {
    const std::string ejemplo = leer(ZENDA_EJEMPLO);
    struct Clave { std::string linea, registro, prefijo; std::vector<std::string> fuera; };
    const Clave claves[] = {
        {"                   HEIGHT        =            2.7\n", "\"P01_E01\"", "ESPACIO: ", {"10000", "-1"}},
        {"           AIR-CHANGES/HR        = 1.000000\n", "\"P01_E01\"", "ESPACIO: ", {"1e11", "-0.5"}},
        {"                  ABSORPTANCE   =            0.6\n", "\"P01_E01_PE001\"", "MURO EXTERIOR: ", {"5", "-3"}},
    };
    for (const Clave& k : claves) {
        const std::string clave = k.linea.substr(k.linea.find_first_not_of(' '),
                                                 k.linea.find(' ', k.linea.find_first_not_of(' ')) -
                                                     k.linea.find_first_not_of(' '));
        std::vector<std::string> valores = {"", "abc", "nan", "inf", "-inf"};
        valores.insert(valores.end(), k.fuera.begin(), k.fuera.end());
        for (const std::string& v : valores) {
            SCOPED_TRACE(clave + " = " + (v.empty() ? "(falta)" : v));
            std::string texto = ejemplo;
            const std::size_t p = texto.find(k.linea);
            ASSERT_NE(p, std::string::npos);
            texto.replace(p, k.linea.size(), v.empty() ? "" : k.linea.substr(0, k.linea.find('=') + 1) + " " + v + "\n");
            const std::string copia = ruta("Datos", "Ejemplo.CTE");
            escribir(copia, texto);
            LectorProyecto lector(*proyecto, *carpetas);
            const bool leido = lector.leerProyecto(copia);
            EXPECT_EQ(leido, v.empty()) << textosMensajes();
            if (v.empty()) continue;
            const std::string mensaje = k.prefijo + k.registro + ": " + clave + " = " + v + " no es v\xE1lido";
            const auto& log = dameFicheroLog()->dameMensajes();
            EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                    [&](const std::string& m) { return m.find(mensaje) != std::string::npos; }),
                      1)
                << textosMensajes();
        }
    }
}

// A saved project cut short is told, naming the file, before anything is read: cut in half,
// just before its end line, inside that line. A whole file is not, nor one whose end line
// is there but the code line after it is missing (its data section is whole), nor CR LF
// line ends; a file with no data section at all is left to the reader.
TEST_F(LectorProyectoTest, ProyectoCortadoSeDetectaAntesDeLeer) {
    abrirEjemplo();
    EscritorProyecto escritor(*proyecto, *carpetas);
    const std::string guardado = ruta("Datos", "Entero.CTE");
    ASSERT_TRUE(escritor.guardarProyecto(guardado));
    const std::string entero = leer(guardado);
    const std::size_t fin = entero.find("$      Fin del Fichero de Datos");
    const std::size_t codigo = entero.find("\n$CODE = ");
    ASSERT_NE(fin, std::string::npos);
    ASSERT_NE(codigo, std::string::npos) << "a saved project ends with its code line";
    ASSERT_LT(fin, codigo);
    std::string conCRLF;
    for (char c : entero) conCRLF += c == '\n' ? std::string("\r\n") : std::string(1, c);
    struct Caso {
        const char* nombre;
        std::string texto;
        bool incompleto;
    };
    const Caso casos[] = {
        {"entero", entero, false},
        {"entero con CR LF", conCRLF, false},
        {"sin la l\xEDnea del c\xF3" "digo", entero.substr(0, codigo + 1), false},
        {"la mitad", entero.substr(0, entero.size() / 2), true},
        {"justo antes de la l\xEDnea de fin", entero.substr(0, fin), true},
        {"dentro de la l\xEDnea de fin", entero.substr(0, fin + 20), true},
        {"sin secci\xF3n de datos", "\"Edificio\" = BUILD-PARAMETERS\n  ..\n", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string fichero = ruta("Datos", "Cortado.CTE");
        escribir(fichero, c.texto);
        const std::string motivo = comprobarProyectoCompleto(fichero);
        EXPECT_EQ(!motivo.empty(), c.incompleto) << motivo;
        if (c.incompleto) {
            EXPECT_EQ(motivo.rfind("El fichero " + fichero + " est\xE1 incompleto", 0), 0u) << motivo;
            EXPECT_NE(motivo.find("Fin del Fichero de Datos"), std::string::npos) << motivo;
        }
        EXPECT_EQ(leer(fichero), c.texto) << "the file is only read";
    }
    EXPECT_EQ(comprobarProyectoCompleto(ruta("Datos", "NoExiste.CTE")), "");
}
