#include "EnvironmentStore.h"

int EnvironmentStore::ReadCommandLine(TextList& args) {
    args.clear();
    return 0;
}

Text EnvironmentStore::ReadCurrentDirectory() {
    return {};
}

Text EnvironmentStore::ReadModulePath(bool) {
    return {};
}

Text EnvironmentStore::ReadCommandInterpreter() {
    return {};
}
