#pragma once

#include "CheckFacts.h"
#include "NewProcessEnvironment.h"

// Reads the machine's and the user's variables from the registry, the environment a new
// program would get, the machine-wide Java_Home's folder, and each folder of the new Path
// for a java command. Reads only: nothing is written anywhere.
CheckFacts GatherFacts(const EnvironmentBlockFunctions& functions);
