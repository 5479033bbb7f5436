// The landscape coordinate library: turns a landscape's grid X/Y (metres) into
// latitude and longitude.
//
// On Windows the simulator's NaviCon.dll does this; on Linux the built-in
// landscape engine (u_LandscapeEngine) serves the same operations behind this
// interface, reading the landscape's .trn header itself.
#pragma once

#include <string>

namespace u_Condor_NaviconDLL {

// The folder that holds the library (the Condor folder). Set by the
// conversion run before every flight plan reading. On Windows the library is
// NaviconFolder + "\" + "NAVICON.DLL", joined as they are; on Linux nothing is
// loaded from it: the built-in engine needs no library file.
extern std::string NaviconFolder;

// Loads the library and opens the landscape whose .trn file is TrnPath,
// replacing whatever was open. Returns false when the library cannot be loaded
// (on Windows also when it lacks one of the five exports) or the landscape
// cannot be opened (file missing or unreadable, header refused); nothing is
// open then. Writes no log line, never throws.
bool LoadNavicon(const std::string& trnPath);

// Releases the library and closes the landscape. Harmless when nothing is
// loaded, also after a LoadNavicon that returned false.
void UnloadNavicon();

// The largest X and Y of the open landscape, metres.
// REQUIRES: the last LoadNavicon returned true and no UnloadNavicon followed.
// A call without an open landscape returns NaN.
double GetMaxX();
double GetMaxY();

// Longitude and latitude, decimal degrees (east and north positive), of the
// landscape point X, Y (metres). (0, 0) is the bottom-right corner. Points
// outside the landscape are converted too. Never throws.
// REQUIRES: as for GetMaxX (NaN without an open landscape).
double XYToLon(float x, float y);
double XYToLat(float x, float y);

// Back to the start-up state: nothing loaded, NaviconFolder empty. For tests.
void Reset();

}  // namespace u_Condor_NaviconDLL
