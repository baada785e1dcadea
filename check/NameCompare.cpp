#include "NameCompare.h"

namespace {

wchar_t FoldAscii(wchar_t c) {
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

std::wstring WithoutTrailingBackslashes(const std::wstring& path) {
    size_t end = path.size();
    while (end > 0 && path[end - 1] == L'\\') --end;
    // "C:\" keeps its backslash, so that it is not taken for the drive's current folder.
    if (end == 2 && path.size() > 2 && path[1] == L':') end = 3;
    return path.substr(0, end);
}

}  // namespace

bool SameName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return SameName(WithoutTrailingBackslashes(a), WithoutTrailingBackslashes(b));
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name) {
    if (folder.empty() || folder.back() == L'\\') return folder + name;
    return folder + L'\\' + name;
}
