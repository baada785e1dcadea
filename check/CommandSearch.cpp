#include "CommandSearch.h"

#include "NameCompare.h"

namespace {

// The pieces of text between separators, none of them empty; quotes group when asked.
std::vector<std::wstring> Split(const std::wstring& value, bool quotesGroup) {
    std::vector<std::wstring> pieces;
    std::wstring piece;
    bool quoted = false;
    for (const wchar_t c : value) {
        if (quotesGroup && c == L'"') {
            quoted = !quoted;
        } else if (c == L';' && !quoted) {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

}  // namespace

std::vector<std::wstring> SplitPathList(const std::wstring& value) {
    return Split(value, true);
}

std::vector<std::wstring> CommandExtensions(const std::wstring* pathext) {
    std::vector<std::wstring> extensions;
    if (pathext != nullptr) extensions = Split(*pathext, false);
    if (extensions.empty()) extensions = {L".COM", L".EXE", L".BAT", L".CMD"};
    return extensions;
}

std::wstring FirstCommandFile(const std::vector<std::wstring>& names, const std::wstring& command,
                              const std::vector<std::wstring>& extensions) {
    for (const std::wstring& extension : extensions) {
        for (const std::wstring& name : names) {
            if (SameName(name, command + extension)) return name;
        }
    }
    return {};
}
