#pragma once

#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "reports/PDFGrabado.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A document's tests: a recording PDF writer, the scripted UI port and a logo folder
// without logos.
struct EntornoDocumento : ::testing::Test {
    PDFGrabado pdf;
    PuertoUIGuion guion;
    ContextoProceso contexto;
    PuertoUIInstalado instalado{guion};
    std::string sinLogos = ZENDA_TEST_TMP "/sinlogos";
    void SetUp() override {
        std::filesystem::create_directories(sinLogos);
    }
};
