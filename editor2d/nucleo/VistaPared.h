#pragma once

#include "Vista.h"

// Base of the views of walls with openings (the exterior wall, the roof).
class VistaPared : public Vista {
protected:
    using Vista::Vista;
};
