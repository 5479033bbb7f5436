// Identifiers of the program's resources, shared by tasklume.rc and the code.
#pragma once

#define TASKLUME_ICON 1
