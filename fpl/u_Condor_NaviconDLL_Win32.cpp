// The Windows binding: the simulator's NAVICON.DLL, loaded from NaviconFolder
// at each LoadNavicon and released by UnloadNavicon.
#include <windows.h>

#include <limits>

#include "fpl/u_Condor_NaviconDLL.hpp"

namespace u_Condor_NaviconDLL {

std::string NaviconFolder;

namespace {

// The library's exports, all stdcall. Its results are single-precision
// floats: on x86-64 a float comes back in the low half of XMM0, so declaring
// a double would read garbage there. NaviConInit answers with a one-byte
// Boolean; the rest of the register is not part of the answer.
using NaviConInitFunction = unsigned char(WINAPI*)(const char* trnPath);
using GetMaxFunction = float(WINAPI*)();
using XYToFunction = float(WINAPI*)(float x, float y);

constexpr double NoLandscape = std::numeric_limits<double>::quiet_NaN();

HMODULE Library = nullptr;
GetMaxFunction GetMaxXEntry = nullptr;
GetMaxFunction GetMaxYEntry = nullptr;
XYToFunction XYToLonEntry = nullptr;
XYToFunction XYToLatEntry = nullptr;

// The export Name of the loaded library as a function of type Function.
template <typename Function>
Function Resolve(const char* name) {
  // GetProcAddress returns every export as FARPROC, a function pointer of
  // its own type; the library's documentation gives each one's real type.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(Library, name)));
}

void ForgetEntries() {
  GetMaxXEntry = nullptr;
  GetMaxYEntry = nullptr;
  XYToLonEntry = nullptr;
  XYToLatEntry = nullptr;
}

}  // namespace

bool LoadNavicon(const std::string& trnPath) {
  UnloadNavicon();
  Library = ::LoadLibraryA((NaviconFolder + "\\" + "NAVICON.DLL").c_str());
  if (Library == nullptr) {
    return false;
  }
  const auto init = Resolve<NaviConInitFunction>("NaviConInit");
  GetMaxXEntry = Resolve<GetMaxFunction>("GetMaxX");
  GetMaxYEntry = Resolve<GetMaxFunction>("GetMaxY");
  XYToLonEntry = Resolve<XYToFunction>("XYToLon");
  XYToLatEntry = Resolve<XYToFunction>("XYToLat");
  // A library without all five exports is not the landscape library: it
  // counts as one that cannot be loaded, rather than being called at a null
  // address later.
  if (init == nullptr || GetMaxXEntry == nullptr || GetMaxYEntry == nullptr ||
      XYToLonEntry == nullptr || XYToLatEntry == nullptr) {
    UnloadNavicon();
    return false;
  }
  if (init(trnPath.c_str()) == 0) {
    UnloadNavicon();
    return false;
  }
  return true;
}

void UnloadNavicon() {
  ForgetEntries();
  if (Library != nullptr) {
    ::FreeLibrary(Library);
    Library = nullptr;
  }
}

double GetMaxX() {
  return GetMaxXEntry != nullptr ? GetMaxXEntry() : NoLandscape;
}

double GetMaxY() {
  return GetMaxYEntry != nullptr ? GetMaxYEntry() : NoLandscape;
}

double XYToLon(float x, float y) {
  return XYToLonEntry != nullptr ? XYToLonEntry(x, y) : NoLandscape;
}

double XYToLat(float x, float y) {
  return XYToLatEntry != nullptr ? XYToLatEntry(x, y) : NoLandscape;
}

void Reset() {
  UnloadNavicon();
  NaviconFolder.clear();
}

}  // namespace u_Condor_NaviconDLL
