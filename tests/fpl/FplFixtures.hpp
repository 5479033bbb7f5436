// Fixtures for the flight plan import tests: a Condor folder holding
// landscape headers.
#pragma once

#include <string>

#include "support/TestSupport.hpp"

namespace fpl_fixtures {

using test_support::EncodeTrnHeader;
using test_support::TrnHeader;

// Writes CondorFolder/landscapes/Name/Name.trn holding Header.
inline void WriteLandscape(const std::string& condorFolder, const std::string& name,
                           const TrnHeader& header = {}) {
  test_support::WriteFile(condorFolder + "/landscapes/" + name + "/" + name + ".trn",
                          EncodeTrnHeader(header));
}

}  // namespace fpl_fixtures
