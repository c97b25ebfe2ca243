// Marks the symbols a gauge module exports to its host. Use inside extern "C".
#pragma once

#if defined(_WIN32)
#define CREW_EXPORT __declspec(dllexport)
#else
#define CREW_EXPORT __attribute__((visibility("default")))
#endif
