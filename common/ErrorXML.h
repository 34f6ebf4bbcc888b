#pragma once

#include <stdexcept>
#include <string>

// An XML file that the parser rejects. The message names the file and, in Spanish, the
// fault and its line and column; `dameDetalle` is that last part alone.
class ErrorXML : public std::runtime_error {
public:
    ErrorXML(const std::string& mensaje, const std::string& ruta, const std::string& detalle = std::string());

    const std::string& dameRuta() const { return ruta_; }
    const std::string& dameDetalle() const { return detalle_; }

private:
    std::string ruta_;
    std::string detalle_;
};
