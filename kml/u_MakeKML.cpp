#include "kml/u_MakeKML.hpp"

namespace u_MakeKML {
std::string KmlFolder;
void Reset() { KmlFolder.clear(); }
}  // namespace u_MakeKML
