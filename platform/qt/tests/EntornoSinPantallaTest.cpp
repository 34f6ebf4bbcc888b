/*
 * Runs prepararEntornoSinPantalla from different starting environments and checks what it leaves
 * in the two variables. In each loop turn, Variable objects set up the case's environment and put
 * the earlier one back when the turn ends. When the case gives no runtime folder, the folder
 * itself is also checked on disk.
 */
#include "platform/qt/EntornoSinPantalla.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

// Sets or clears one environment variable for the life of the object.
class Variable {
public:
    // The old value is read in the initialiser list, before the body overwrites the variable.
    Variable(const char* nombre, std::optional<QByteArray> valor) : nombre_(nombre), antes_(leer(nombre)) {
        poner(valor);
    }
    ~Variable() { poner(antes_); }

private:
    // qgetenv gives an empty array for both an unset and an empty variable, so nullopt marks the
    // unset one and poner can remove it again.
    static std::optional<QByteArray> leer(const char* nombre) {
        return qEnvironmentVariableIsSet(nombre) ? std::optional(qgetenv(nombre)) : std::nullopt;
    }
    void poner(const std::optional<QByteArray>& valor) {
        if (valor)
            qputenv(nombre_, *valor);
        else
            qunsetenv(nombre_);
    }
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* nombre_;
    std::optional<QByteArray> antes_;
};

}  // namespace

// A platform or runtime folder the caller set is kept; what is missing is supplied, the
// runtime folder private to the user.
TEST(EntornoSinPantalla, CompletaSoloLoQueFalta) {
    struct Caso {
        const char* que;
        std::optional<QByteArray> plataforma, carpeta;
        QByteArray plataformaDespues;
    };
    // The first two cases lead to the same folder, so the second finds it already made and takes
    // the path where mkdir fails.
    const Caso casos[] = {
        {"nada dado", std::nullopt, std::nullopt, "offscreen"},
        {"plataforma dada", QByteArray("xcb"), std::nullopt, "xcb"},
        {"carpeta dada", std::nullopt, QByteArray("/run/user/1234"), "offscreen"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Variable plataforma("QT_QPA_PLATFORM", c.plataforma);
        Variable carpeta("XDG_RUNTIME_DIR", c.carpeta);
        prepararEntornoSinPantalla();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.plataformaDespues);
        // A given folder need not exist on this machine: only the variable is compared.
        if (c.carpeta) {
            EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), *c.carpeta);
            continue;
        }
        const QByteArray dada = qgetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(dada, QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(getuid()));
        struct stat datos {};
        ASSERT_EQ(::stat(dada.constData(), &datos), 0);
        EXPECT_TRUE(S_ISDIR(datos.st_mode));
        EXPECT_EQ(datos.st_uid, getuid());
        EXPECT_EQ(datos.st_mode & 0777, 0700u);
    }
}
