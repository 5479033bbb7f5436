#include "fpl/u_Condor_NaviconDLL.hpp"

namespace u_Condor_NaviconDLL {
std::string NaviconFolder;
void Reset() { NaviconFolder.clear(); }
}  // namespace u_Condor_NaviconDLL
