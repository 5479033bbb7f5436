// The correction that the landscape NorthernNorway needs: the positions that
// the landscape library returns for it are moved by a fixed transformation.
#pragma once

namespace u_NorthernNorway {

// Corrects the four landscape corners and Lat and Lon of every turnpoint in
// place. Not idempotent: call it once per flight plan read.
void ConvertNorthernNorway();

// Corrects one position (degrees) in place.
void CorrectPosition(double& lat, double& lon);

}  // namespace u_NorthernNorway
