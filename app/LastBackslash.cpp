#include "LastBackslash.h"

#include <windows.h>

Text::size_type LastBackslash(const Text& path, unsigned codePage) {
    Text::size_type last = Text::npos;
    for (Text::size_type i = 0; i < path.size(); ++i) {
        const auto byte = static_cast<BYTE>(path[i]);
        if (IsDBCSLeadByteEx(codePage, byte)) {
            ++i;  // the trail byte belongs to this character; a lead byte at the end ends the scan
        } else if (byte == '\\') {
            last = i;
        }
    }
    return last;
}
