// The ground crew's accent from the aircraft position: rule tables tried in
// order, each match overwriting the region, a position matching none keeping
// the previous value.
#pragma once

namespace frame {

enum GroundRegionCode : int { kRegionUs = 0, kRegionEu = 1, kRegionUk = 2 };

// The rules applied on every update of the main panel.
int groundRegionPerFrame(float latitude, float longitude, int previous);
// The rules applied once at module load.
int groundRegionAtLoad(float latitude, float longitude, int previous);

}  // namespace frame
