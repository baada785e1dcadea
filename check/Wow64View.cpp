#include "Wow64View.h"

#include "EnvironmentEntries.h"
#include "Expansion.h"
#include "NameCompare.h"

#include <algorithm>

namespace {

// The pieces of text between ';', empty ones kept, so that joining them gives the text back.
std::vector<std::wstring> Pieces(const std::wstring& text) {
    std::vector<std::wstring> pieces;
    size_t start = 0;
    for (size_t end; (end = text.find(L';', start)) != std::wstring::npos; start = end + 1) {
        pieces.push_back(text.substr(start, end - start));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

bool StartsWithName(const std::wstring& text, size_t at, const std::wstring& name) {
    return text.size() >= at + name.size() && SameName(text.substr(at, name.size()), name);
}

bool ReferencesAny(const std::wstring& text, const std::vector<std::wstring>& names) {
    for (size_t at = text.find(L'%'); at != std::wstring::npos; at = text.find(L'%', at + 1)) {
        for (const std::wstring& name : names) {
            if (StartsWithName(text, at + 1, name + L"%")) return true;
        }
    }
    return false;
}

}  // namespace

std::wstring NativeSystemPath(const std::wstring& path, const std::wstring& windowsFolder) {
    if (windowsFolder.empty()) return path;
    const std::wstring system = JoinPath(windowsFolder, L"System32");
    if (!StartsWithName(path, 0, system)) return path;
    if (path.size() > system.size() && path[system.size()] != L'\\') return path;  // System32x
    return JoinPath(windowsFolder, L"Sysnative") + path.substr(system.size());
}

std::vector<EnvironmentEntry> NativeEnvironment(const std::vector<EnvironmentEntry>& block,
                                                const std::vector<StoredVariable>& machine,
                                                const std::vector<StoredVariable>& user) {
    // The variables whose 64-bit value differs from the one this program was given.
    std::vector<EnvironmentEntry> native = block;
    std::vector<std::wstring> changed;
    const std::pair<const wchar_t*, const wchar_t*> pairs[] = {{L"ProgramFiles", L"ProgramW6432"},
                                                               {L"CommonProgramFiles", L"CommonProgramW6432"}};
    for (const auto& pair : pairs) {
        const std::wstring* value64 = FindEntry(block, pair.second);
        const std::wstring* value32 = FindEntry(block, pair.first);
        if (value64 == nullptr || value32 == nullptr || *value64 == *value32) continue;
        for (EnvironmentEntry& entry : native) {
            if (SameName(entry.name, pair.first)) entry.value = *value64;
        }
        changed.push_back(pair.first);
    }
    if (changed.empty()) return native;

    // A piece of a value that Windows expanded from a stored piece naming one of them is
    // expanded again with the 64-bit values; the stored piece must give exactly what the
    // block holds, so that a folder typed out as "C:\Program Files (x86)\..." stays.
    for (EnvironmentEntry& entry : native) {
        if (std::find_if(std::begin(pairs), std::end(pairs), [&](const auto& pair) {
                return SameName(entry.name, pair.first);
            }) != std::end(pairs)) {
            continue;
        }
        std::vector<std::wstring> storedPieces;
        for (const std::vector<StoredVariable>* scope : {&machine, &user}) {
            const StoredVariable* stored = FindVariable(*scope, entry.name);
            if (stored == nullptr || stored->type != StoredType::ExpandString) continue;
            for (const std::wstring& piece : Pieces(stored->text)) {
                if (ReferencesAny(piece, changed)) storedPieces.push_back(piece);
            }
        }
        if (storedPieces.empty()) continue;
        std::vector<std::wstring> pieces = Pieces(entry.value);
        std::wstring value;
        for (size_t i = 0; i < pieces.size(); ++i) {
            for (const std::wstring& stored : storedPieces) {
                if (ExpandReferences(stored, block) == pieces[i]) {
                    pieces[i] = ExpandReferences(stored, native);
                    break;
                }
            }
            value += (i == 0 ? L"" : L";") + pieces[i];
        }
        entry.value = value;
    }
    return native;
}
