#include "EnvironmentStore.h"

int EnvironmentStore::ListVariables(bool, TextList&) {
    return -1;
}
