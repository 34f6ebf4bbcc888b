#pragma once

#include "platform/PuertoUIGuion.h"
#include "reports/PDFGrabado.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A document's tests: a recording PDF writer, the scripted UI port and a logo folder
// without logos.
struct EntornoDocumento : ::testing::Test {
    PDFGrabado pdf;
    PuertoUIGuion guion;
    std::string sinLogos = ZENDA_TEST_TMP "/sinlogos";
    void SetUp() override {
        std::filesystem::create_directories(sinLogos);
        ponPuertoUI(&guion);
    }
    void TearDown() override { ponPuertoUI(nullptr); }
};
