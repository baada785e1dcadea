#include "PathJoin.h"

Text JoinPath(const Text& oldPath, const Text& entries) {
    if (oldPath.empty() || oldPath.back() == ';') return oldPath + entries;
    return oldPath + ';' + entries;
}
