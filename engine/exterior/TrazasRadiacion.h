#pragma once

#include <cstdio>
#include <string>

namespace holva {

// The trace files of the interior solar tracing, radDirecta.sal and Iluminacion.sal in
// the TMP folder: started (emptied) the first time a zone traces, then shared by every
// zone of the run. Without a folder nothing is written.
class TrazasRadiacion {
public:
    explicit TrazasRadiacion(std::string carpetaTMP = {}) : carpeta_(std::move(carpetaTMP)) {}
    ~TrazasRadiacion();
    TrazasRadiacion(const TrazasRadiacion&) = delete;
    TrazasRadiacion& operator=(const TrazasRadiacion&) = delete;

    // radDirecta.sal, opened on the first call (null without a folder). A file that cannot
    // be created ends the run (FinCalculo, exit 3).
    std::FILE* radDirecta();
    void vaciar();   // flushes what was written

private:
    std::FILE* abrir(const char* nombre);

    std::string carpeta_;
    bool abiertas_ = false;
    std::FILE* radDirecta_ = nullptr;
    std::FILE* iluminacion_ = nullptr;
};

}  // namespace holva
