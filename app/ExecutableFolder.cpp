#include "ExecutableFolder.h"

std::wstring ExecutableFolder(const std::wstring& modulePath) {
    const std::wstring::size_type separator = modulePath.rfind(L'\\');
    if (separator == std::wstring::npos) return {};
    const bool driveRoot = separator > 0 && modulePath[separator - 1] == L':';
    return modulePath.substr(0, driveRoot ? separator + 1 : separator);
}
