// Started by the process information tests with a known command line, environment and
// location. Prints every answer of the store's process information operations, one
// "key=hex bytes" line each, so the tests see the exact bytes.
#include "EnvironmentStore.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Hex(const Text& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char byte : text) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

void Print(const char* key, const std::string& value) {
    std::printf("%s=%s\n", key, value.c_str());
}

}  // namespace

int main() {
    EnvironmentStore store;
    // The list holds texts before the call; the operation must replace them.
    TextList args = {"old1", "old2", "old3", "old4", "old5"};
    const int count = store.ReadCommandLine(args);
    Print("acp", std::to_string(GetACP()));
    Print("count", std::to_string(count));
    Print("size", std::to_string(args.size()));
    for (const Text& arg : args) Print("arg", Hex(arg));
    Print("directory", Hex(store.ReadCurrentDirectory()));
    Print("path", Hex(store.ReadModulePath(true)));
    Print("name", Hex(store.ReadModulePath(false)));
    Print("defaultName", Hex(store.ReadModulePath()));
    Print("comspec", Hex(store.ReadCommandInterpreter()));
    // The shell operations too, for the runs in which their library cannot be loaded.
    TextList variables;
    Print("shellCount", Hex(std::to_string(store.CountVariables(false))));
    Print("shellList", Hex(std::to_string(store.ListVariables(false, variables))));
    Print("shellRead", Hex(store.ReadVariable(false, "COMSPEC")));
    Print("end", "");
    return 0;
}
