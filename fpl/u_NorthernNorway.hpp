// The correction that the landscape NorthernNorway needs: the positions that
// the landscape library returns for it are moved by a fixed transformation.
#pragma once

namespace u_NorthernNorway {

// Corrects the two landscape corners (u_Condor_FPL's TopLeft and BottomRight
// values) and Lat and Lon of every record of Tasks in place, each on its own.
// Not idempotent: call it once per flight plan read. Never fails.
void ConvertNorthernNorway();

// Corrects one position (decimal degrees) in place: about 598.5 km north, the
// longitude rescaled to keep its distance east in km, then fixed offsets.
void CorrectPosition(double& lat, double& lon);

}  // namespace u_NorthernNorway
