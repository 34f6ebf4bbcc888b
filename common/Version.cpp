#include "Version.h"

#include "platform/ContextoProceso.h"

Version& dameVersion() { return ContextoProceso::actual().dame<Version>(); }
