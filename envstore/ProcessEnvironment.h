#pragma once

#include "Text.h"

// The variable's value in this process's environment block, whole at any length;
// "" when it is absent or empty.
Text ReadProcessVariable(const Text& name);
