/*
 * Checks reading files whole, as raw bytes or in text mode, saving them so that a failure keeps
 * the old content, and writing lines made of parts. Tests that write do so in a folder of their
 * own under ZENDA_TEST_TMP, emptied at the start, while the sample for reading comes from
 * ZENDA_TEST_DATA. Saved content is read back with leerFicheroBytes, since text mode would hide
 * differences in line ends. File failures arrive as ErrorFichero, whose path, message and noExiste
 * flag are part of what is checked.
 */
#include "platform/ErrorFichero.h"
#include "platform/MotivoFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/LineaTexto.h"
#include "platform/prueba/DiscoLleno.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Starting empty matters beyond the listings: mkfifo fails if the pipe of an earlier run is still
// there.
fs::path carpetaLimpia(const std::string& nombre) {
    const fs::path carpeta = fs::path(ZENDA_TEST_TMP) / nombre;
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    return carpeta;
}

// Writes without going through guardarFicheroSeguro, so the starting content doesn't depend on the
// code being tested. Binary mode keeps CR and LF as given.
void escribirBytes(const fs::path& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary) << bytes;
}

// Directory iteration has no fixed order, so the names are sorted to compare with a literal list.
std::vector<std::string> entradas(const fs::path& carpeta) {
    std::vector<std::string> nombres;
    for (const auto& e : fs::directory_iterator(carpeta)) nombres.push_back(e.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

}  // namespace

// Only a CR directly before an LF is dropped, in a single pass: in "a\r\r\nb" the first CR stays
// and the second goes, giving "a\r\nb", which is not converted again. The first 0x1A ends the
// text, and it and all that follows are lost.
TEST(FicheroTexto, ModoTexto) {
    struct Caso { std::string bytes, texto; };
    // The literal is split after \x1A because the b and a of "basura" are hex digits and would
    // join the escape. The case with a zero byte gives its lengths, 5 and 4, since a plain literal
    // would end at that byte.
    const Caso casos[] = {
        {"", ""},
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\rb", "a\rb"},                    // a lone CR stays
        {"a\r\r\nb", "a\r\nb"},
        {"a\r", "a\r"},
        {"uno\r\ndos\x1A" "basura\r\n", "uno\ndos"},
        {"\x1A" "todo", ""},
        {std::string("a\0b\r\n", 5), std::string("a\0b\n", 4)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(aModoTexto(c.bytes), c.texto);
    }
}

TEST(FicheroTexto, LeeFichero) {
    EXPECT_EQ(leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/modo_texto.txt"),
              "FLOOR = \"P01\"\n  HEIGHT = 3.5\n  ..\n");
    const std::string bytes = leerFicheroBytes(std::string(ZENDA_TEST_DATA) + "/modo_texto.txt");
    // Thirteen characters plus CR and LF make the 15 bytes; the raw read must keep the CR that the
    // text read above dropped.
    EXPECT_EQ(bytes.substr(0, 15), "FLOOR = \"P01\"\r\n");
    // The file does hold a 0x1A, so the text read above really exercised the cut.
    EXPECT_NE(bytes.find('\x1A'), std::string::npos);
}

TEST(FicheroTexto, FicheroGrandeBinario) {
    const fs::path carpeta = carpetaLimpia("grande");
    // The odd 17 bytes keep the size from being a multiple of any usual block, so the last read is
    // a partial one.
    std::string bytes(3 * 1024 * 1024 + 17, '\0');
    // Values run from 1 to 251 and repeat every 251 bytes. As 251 is prime, the pattern never
    // lines up with power-of-two blocks, and a block lost, repeated or swapped shows up.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) % 251 + 1);
    // Without CR and 0x1A text mode has nothing to change, so the same bytes serve as the expected
    // result of both reads.
    for (char& c : bytes) if (c == '\x1A' || c == '\r') c = 'x';
    escribirBytes(carpeta / "b.bin", bytes);
    EXPECT_EQ(leerFicheroBytes((carpeta / "b.bin").string()), bytes);
    EXPECT_EQ(leerFicheroTexto((carpeta / "b.bin").string()), bytes);
}

TEST(FicheroTexto, ErroresDeLectura) {
    const fs::path carpeta = carpetaLimpia("errores");
    const fs::path tuberia = carpeta / "tuberia";
    ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
    const fs::path enorme = carpeta / "enorme.inp";   // sparse: no disk space taken
    escribirBytes(enorme, "x");
    // One byte over the limit, the smallest size that must be refused.
    fs::resize_file(enorme, kTamanoMaximoFichero + 1);
    struct Caso { std::string ruta; bool noExiste; };
    const Caso casos[] = {
        {(carpeta / "no_esta.inp").string(), true},
        {(carpeta / "no_esta" / "x.inp").string(), true},
        {carpeta.string(), false},    // a folder
        {"", true},
        {"/dev/zero", false},         // would never end
        {tuberia.string(), false},    // would wait for a writer
        {enorme.string(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        try {
            leerFicheroTexto(c.ruta);
            // Not a fatal failure, so the remaining paths are still tried.
            ADD_FAILURE() << "no error";
        } catch (const ErrorFichero& e) {
            // True just for paths that lead to nothing, the empty one included. A folder, device,
            // pipe or oversized file is there but can't be read, and must not be reported as
            // missing.
            EXPECT_EQ(e.noExiste(), c.noExiste);
            EXPECT_EQ(e.dameRuta(), c.ruta);
            EXPECT_NE(std::string(e.what()).find(c.ruta), std::string::npos);
        }
    }
}

TEST(GuardarFicheroSeguro, CreaYSustituye) {
    const fs::path carpeta = carpetaLimpia("guardar");
    const std::string ruta = (carpeta / "proyecto.inp").string();

    guardarFicheroSeguro(ruta, std::string("primero\n"));
    EXPECT_EQ(leerFicheroBytes(ruta), "primero\n");

    ::chmod(ruta.c_str(), 0640);
    // The second save replaces an existing file and uses the overload that hands the stream to a
    // callback.
    guardarFicheroSeguro(ruta, [](std::FILE* f) { std::fprintf(f, "X = %.2f\n", 1.5); });
    EXPECT_EQ(leerFicheroBytes(ruta), "X = 1.50\n");
    struct stat info {};
    ASSERT_EQ(::stat(ruta.c_str(), &info), 0);
    // Replacing the file must carry over the mode set by chmod, because a new file renamed into
    // place brings its own. The mask drops the file type bits from st_mode.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entradas(carpeta), std::vector<std::string>{"proyecto.inp"});
}

// A save that fails half way leaves the old file as it was and no temporary behind.
TEST(GuardarFicheroSeguro, FalloConservaElAnterior) {
    const fs::path carpeta = carpetaLimpia("guardar_fallo");
    const std::string ruta = (carpeta / "libreria.lib").string();
    escribirBytes(ruta, "original\r\n");

    // The callback throws after it has written something, so the temporary has content to discard,
    // and the exception must still reach the caller.
    EXPECT_THROW(guardarFicheroSeguro(ruta, [](std::FILE* f) {
                     std::fputs("a medias", f);
                     throw std::runtime_error("registro roto");
                 }),
                 std::runtime_error);
    EXPECT_EQ(leerFicheroBytes(ruta), "original\r\n");
    EXPECT_EQ(entradas(carpeta), std::vector<std::string>{"libreria.lib"});

    // The target is a folder: the rename fails.
    fs::create_directory(carpeta / "carpeta.inp");
    EXPECT_THROW(guardarFicheroSeguro((carpeta / "carpeta.inp").string(), std::string("x")), ErrorFichero);
    EXPECT_TRUE(fs::is_directory(carpeta / "carpeta.inp"));
    // The temporary must also go when the failure comes at the very last step, after all the data
    // was written.
    EXPECT_EQ(entradas(carpeta), (std::vector<std::string>{"carpeta.inp", "libreria.lib"}));

    // The folder does not exist.
    try {
        guardarFicheroSeguro((carpeta / "falta" / "x.inp").string(), std::string("x"));
        ADD_FAILURE() << "no error";
    } catch (const ErrorFichero& e) {
        EXPECT_TRUE(e.noExiste());
    }
}

// Write errors the caller does not check (a full disk) are caught before the rename.
TEST(GuardarFicheroSeguro, ErrorDeEscrituraNoSustituye) {
    const fs::path carpeta = carpetaLimpia("guardar_error");
    const std::string ruta = (carpeta / "horarios.lib").string();
    escribirBytes(ruta, "original");
    // The callback ignores the error and returns normally. The stream's error flag stays set,
    // though, and that is what lets guardarFicheroSeguro refuse the replacement; without that
    // check "nuevo" would take the place of "original".
    EXPECT_THROW(guardarFicheroSeguro(ruta, [](std::FILE* f) {
                     std::fputs("nuevo", f);
                     std::fgetc(f);   // reading a write-only stream sets its error flag
                 }),
                 ErrorFichero);
    EXPECT_EQ(leerFicheroBytes(ruta), "original");
    EXPECT_EQ(entradas(carpeta), std::vector<std::string>{"horarios.lib"});
}

// A save that fails says why in Spanish, with the file: a folder on the way that is a
// file, a target that is a folder, a missing folder, a system folder, a full disk (a file size limit, as
// a full disk answers a write, whoever runs the test).
TEST(GuardarFicheroSeguro, ElFalloDiceElMotivo) {
    const fs::path carpeta = carpetaLimpia("guardar_motivo");
    escribirBytes(carpeta / "fichero", "x");
    fs::create_directory(carpeta / "carpeta.CTE");
    struct Caso { fs::path ruta; std::string motivo; };
    // The /proc case depends on the user: permissions stop an ordinary one, while root gets past
    // them and is refused for another reason, which must not be worded like the missing folder of
    // the case before.
    const Caso casos[] = {
        {carpeta / "fichero" / "p.CTE", "una parte de la ruta no es una carpeta"},
        {carpeta / "carpeta.CTE", "es una carpeta"},
        {carpeta / "falta" / "p.CTE", "no existe la carpeta o el fichero"},
        // A folder that is there and takes no file: not told as missing.
        {"/proc/p.CTE", ::geteuid() == 0 ? "la carpeta existe pero no admite ficheros nuevos"
                                         : "sin permiso de escritura o de lectura"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta.string());
        try {
            guardarFicheroSeguro(c.ruta.string(), std::string("datos"));
            ADD_FAILURE() << "no error";
        } catch (const ErrorFichero& e) {
            EXPECT_EQ(std::string(e.what()), "No se puede guardar el fichero " + c.ruta.string() + " (" + c.motivo + ")");
            // rutaConMotivo gives the same path and reason without the leading sentence, for
            // callers that word their own message.
            EXPECT_EQ(rutaConMotivo(e), c.ruta.string() + " (" + c.motivo + ")");
        }
    }
    const std::string lleno = (carpeta / "lleno.CTE").string();
    escribirBytes(lleno, "anterior");
    try {
        // Declared inside the try block so that it is destroyed before the handler runs. The 4096
        // bytes saved next are well over its 1024.
        prueba::DiscoLleno disco(1024);
        guardarFicheroSeguro(lleno, std::string(4096, 'x'));
        ADD_FAILURE() << "no error";
    } catch (const ErrorFichero& e) {
        // The closing parenthesis is left out of the search because the reason may go on after
        // these words. \xE1 is the accented a in Windows-1252.
        EXPECT_NE(std::string(e.what()).find("(el disco est\xE1 lleno"), std::string::npos) << e.what();
    }
    EXPECT_EQ(leerFicheroBytes(lleno), "anterior");
    struct Codigo { int codigo; const char* motivo; };
    const Codigo codigos[] = {{EACCES, "sin permiso"}, {EPERM, "sin permiso"}, {ENOSPC, "el disco est\xE1 lleno"},
                              {EROFS, "s\xF3lo lectura"}, {ENOTDIR, "no es una carpeta"}};
    // Codes are passed directly because some, such as EROFS, are hard to provoke in a test folder.
    // Only a fragment of each text is required.
    for (const Codigo& c : codigos) EXPECT_NE(motivoFichero(c.codigo).find(c.motivo), std::string::npos) << c.codigo;
}

// A line of parts is their bytes in order and one LF, however long the parts are
// (longer than the line's own buffer included) and whatever bytes they hold.
TEST(FicheroTexto, EscribirLinea) {
    // Chosen around the line's buffer: 300 is longer than it, while 250 + 5 + 1 gives 256 bytes
    // before the LF, to try the edge where it fills up.
    const std::string largo(300, 'x'), casiLleno(250, 'y');
    struct Caso { const char* nombre; std::vector<std::string> partes; };
    const std::vector<Caso> casos = {
        {"sin partes", {}},
        {"partes vacias", {"", "a", ""}},
        {"registro", {"                  X             = ", "           0.5"}},
        {"bytes 0 y 255", {std::string("a\0b", 3), "\xFF"}},
        {"parte mas larga que el buffer", {"ab", largo, "cd"}},
        {"el buffer se llena justo", {casiLleno, std::string(5, 'z'), "q"}},
        {"varias largas", {largo, largo, casiLleno, largo}},
    };
    const std::string ruta = (carpetaLimpia("linea") / "linea.txt").string();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string esperado;
        for (const std::string& p : c.partes) esperado += p;
        esperado += '\n';
        guardarFicheroSeguro(ruta, [&](std::FILE* f) {
            // A braced list has its length fixed in the source, hence one branch per count. The
            // table has cases of 0, 2, 3 and 4 parts; a case with another count needs a branch
            // here and in escribirTodas, as the default reads four elements.
            switch (c.partes.size()) {
                case 0: escribirLinea(f, {}); break;
                case 2: escribirLinea(f, {c.partes[0], c.partes[1]}); break;
                case 3: escribirLinea(f, {c.partes[0], c.partes[1], c.partes[2]}); break;
                default: escribirLinea(f, {c.partes[0], c.partes[1], c.partes[2], c.partes[3]}); break;
            }
        });
        EXPECT_EQ(leerFicheroBytes(ruta), esperado);
    }
    // Lines after the first go straight into the stream's buffer: written one after
    // another across many of its fills, and into a stream in memory.
    auto escribirTodas = [&](std::FILE* f) {
        for (int vuelta = 0; vuelta < 300; ++vuelta)
            for (const Caso& c : casos) {
                const std::vector<std::string>& p = c.partes;
                if (p.size() == 3) escribirLinea(f, {p[0], p[1], p[2]});
                else if (p.size() == 4) escribirLinea(f, {p[0], p[1], p[2], p[3]});
                else if (p.size() == 2) escribirLinea(f, {p[0], p[1]});
                else escribirLinea(f, {});
            }
    };
    std::string esperadas;
    for (int vuelta = 0; vuelta < 300; ++vuelta)
        for (const Caso& c : casos) {
            for (const std::string& parte : c.partes) esperadas += parte;
            esperadas += '\n';
        }
    guardarFicheroSeguro(ruta, escribirTodas);
    // Guards the test itself: 300 rounds of the seven cases must exceed 4 x 65536 = 262144 bytes,
    // or the stream's buffer might not be filled often enough to matter.
    EXPECT_GT(esperadas.size(), std::size_t(4) << 16);
    // Compared inside EXPECT_TRUE so that a failure doesn't print both texts, each hundreds of
    // kilobytes long.
    EXPECT_TRUE(leerFicheroBytes(ruta) == esperadas);
    char* memoria = nullptr;
    std::size_t tamano = 0;
    // A memory stream has no file descriptor behind it, so this also covers writing with nothing
    // but the stream's own buffer.
    std::FILE* f = open_memstream(&memoria, &tamano);
    ASSERT_NE(f, nullptr);
    escribirTodas(f);
    // memoria and tamano are only brought up to date by a flush or a close, so this must come
    // before the comparison. The buffer outlives the stream and is the caller's to free.
    std::fclose(f);
    EXPECT_TRUE(std::string(memoria, tamano) == esperadas);
    std::free(memoria);
}
