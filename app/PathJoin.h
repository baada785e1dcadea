#pragma once

#include "Text.h"

// The old Path followed by the new entries. A ";" goes between them only when the old Path
// is not empty and does not already end with one, so every old entry stays whole.
Text JoinPath(const Text& oldPath, const Text& entries);
