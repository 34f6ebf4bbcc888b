#include "Version.h"

#include <memory>

namespace {
std::unique_ptr<Version> version;
}

Version& dameVersion() {
    if (!version) version = std::make_unique<Version>();
    return *version;
}

void liberarVersion() { version.reset(); }
