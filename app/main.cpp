#include "Startup.h"
#include "SystemLibrary.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    RestrictDllSearchToSystem();
    return RunProgram(instance);
}
