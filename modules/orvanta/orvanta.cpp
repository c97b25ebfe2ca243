// `Orvanta`, the button edition: the exported import table, gauge table and
// host attachment, the crew module's entry points instantiated with the
// button edition's hooks.
#include "modules/common/export.h"
#include "modules/common/gauge_glue.h"
#include "modules/common/module_entry.h"
#include "modules/orvanta/button_edition.h"
#include "modules/orvanta/orvanta_gauges.h"

extern "C" {
CREW_EXPORT gauge::ImportTable ImportTable = modules::kCrewImports;
}

namespace {
using Module = modules::CrewModule<modules::ButtonEdition, ImportTable>;
}

CrewState& modules::moduleState() { return Module::state(); }

extern "C" {

CREW_EXPORT gauge::Linkage Linkage = modules::orvantaLinkage(&Module::initialize, &Module::deinitialize);

CREW_EXPORT void CrewHostAttach(const CrewHostApi* api) { Module::attachHost(api); }

}  // extern "C"
