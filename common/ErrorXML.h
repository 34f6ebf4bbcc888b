#pragma once

#include <stdexcept>
#include <string>

// An XML file that the parser rejects. The message names the file, the fault and its
// byte offset.
class ErrorXML : public std::runtime_error {
public:
    ErrorXML(const std::string& mensaje, const std::string& ruta);

    const std::string& dameRuta() const { return ruta_; }

private:
    std::string ruta_;
};
