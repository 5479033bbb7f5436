// The landscape coordinate library: turns a landscape's grid X/Y (metres) into
// latitude and longitude.
//
// On Windows the simulator's NaviCon.dll does this; on Linux a built-in
// landscape engine serves the same five operations behind this interface.
#pragma once

#include <string>

namespace u_Condor_NaviconDLL {

// The folder that holds the library (the Condor folder). Set by the
// conversion run before every flight plan reading.
extern std::string NaviconFolder;

// Loads the library and opens the landscape whose .trn file is TrnPath.
// Returns false when the library cannot be loaded or the landscape cannot be
// opened. Writes no log line, never throws.
bool LoadNavicon(const std::string& trnPath);

// Releases the library. Harmless when nothing is loaded.
void UnloadNavicon();

// The largest X and Y of the open landscape, metres.
// REQUIRES: the last LoadNavicon returned true and no UnloadNavicon followed.
double GetMaxX();
double GetMaxY();

// Longitude and latitude, decimal degrees (east and north positive), of the
// landscape point X, Y (metres). (0, 0) is the bottom-right corner.
// REQUIRES: as for GetMaxX.
double XYToLon(float x, float y);
double XYToLat(float x, float y);

// Back to the start-up state: nothing loaded, NaviconFolder empty. For tests.
void Reset();

}  // namespace u_Condor_NaviconDLL
