#include "ExecutableFolder.h"

#include "LastBackslash.h"

Text ExecutableFolder(const Text& modulePath) {
    const Text::size_type separator = LastBackslash(modulePath);
    if (separator == Text::npos) return Text();
    const bool driveRoot = separator > 0 && modulePath[separator - 1] == ':';
    return modulePath.substr(0, driveRoot ? separator + 1 : separator);
}
