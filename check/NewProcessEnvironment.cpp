#include "NewProcessEnvironment.h"

#include "EnvironmentEntries.h"
#include "SystemLibrary.h"
#include "UniqueHandle.h"

#include <memory>

namespace {

// Frees a block with the DestroyEnvironmentBlock it came with.
struct BlockDestroyer {
    BOOL(WINAPI* destroy)(LPVOID block);
    void operator()(void* block) const { destroy(block); }
};

}  // namespace

EnvironmentBlockFunctions SystemEnvironmentBlockFunctions() {
    EnvironmentBlockFunctions functions;
    functions.create = SystemFunction<decltype(functions.create)>(L"userenv.dll", "CreateEnvironmentBlock");
    functions.destroy = SystemFunction<decltype(functions.destroy)>(L"userenv.dll", "DestroyEnvironmentBlock");
    return functions;
}

DWORD ReadNewProcessEnvironment(const EnvironmentBlockFunctions& functions,
                                std::vector<EnvironmentEntry>& entries) {
    entries.clear();
    if (functions.create == nullptr || functions.destroy == nullptr) return ERROR_PROC_NOT_FOUND;
    // The process token is a primary token: CreateEnvironmentBlock needs query and duplicate
    // access to it.
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, &opened)) return GetLastError();
    const UniqueHandle token(opened);

    LPVOID created = nullptr;
    if (!functions.create(&created, token.Get(), FALSE)) {
        const DWORD error = GetLastError();
        return error != ERROR_SUCCESS ? error : ERROR_GEN_FAILURE;
    }
    if (created == nullptr) return ERROR_GEN_FAILURE;
    const std::unique_ptr<void, BlockDestroyer> block(created, BlockDestroyer{functions.destroy});
    // Always UTF-16, whatever the program's character set.
    entries = ParseEnvironmentBlock(static_cast<const wchar_t*>(block.get()));
    return ERROR_SUCCESS;
}
