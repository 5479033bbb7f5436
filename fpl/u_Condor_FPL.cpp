#include "fpl/u_Condor_FPL.hpp"

namespace u_Condor_FPL {
void Reset() {}
}  // namespace u_Condor_FPL
