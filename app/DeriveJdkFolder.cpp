#include "DeriveJdkFolder.h"

#include "LastBackslash.h"

#include <windows.h>

Text DeriveJdkFolder(const Text& javaPath) {
    const Text::size_type separator = LastBackslash(javaPath, CP_ACP);
    // "\bin" before the file name is four bytes; keep what lies before them.
    constexpr Text::size_type kFolderAndSeparator = 4;
    if (separator == Text::npos || separator <= kFolderAndSeparator) return Text();
    return javaPath.substr(0, separator - kFolderAndSeparator);
}
