#include "FolderInBox.h"

std::wstring FolderInBox(const std::wstring& boxText) {
    std::wstring folder = boxText;
    // No Windows file name holds '"', so a lone one names nothing either.
    if (folder == L"\"") return {};
    if (folder.size() >= 2 && folder.front() == L'"' && folder.back() == L'"') {
        folder = folder.substr(1, folder.size() - 2);
    }
    // Spaces as typed on a Chinese keyboard count too: U+3000 is the full-width space.
    if (folder.find_first_not_of(L" \t\x3000") == std::wstring::npos) return {};
    return folder;
}
