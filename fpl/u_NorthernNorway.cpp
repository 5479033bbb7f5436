#include "fpl/u_NorthernNorway.hpp"
