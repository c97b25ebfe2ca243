// `Orvelle`, the voice edition: the exported import table, gauge table and
// host attachment, the crew module's entry points instantiated with the voice
// edition's hooks.
#include "modules/common/export.h"
#include "modules/common/gauge_glue.h"
#include "modules/common/module_entry.h"
#include "modules/orvelle/orvelle_gauges.h"
#include "modules/orvelle/voice_edition.h"

extern "C" {
CREW_EXPORT gauge::ImportTable ImportTable = modules::kCrewImports;
}

namespace {
using Module = modules::CrewModule<modules::VoiceEdition, ImportTable>;
}

CrewState& modules::moduleState() { return Module::state(); }

extern "C" {

CREW_EXPORT gauge::Linkage Linkage = modules::orvelleLinkage(&Module::initialize, &Module::deinitialize);

CREW_EXPORT void CrewHostAttach(const CrewHostApi* api) { Module::attachHost(api); }

}  // extern "C"
