#pragma once

#include <windows.h>

// The program from OLE's initialisation to the end of its message loop: enters the
// executable's folder, creates and shows the main window and runs the loop. Returns the
// exit code: 0 once the window has closed, -1 when it could not be created (after the user
// has closed the error box that says so) or its thread's messages could not be read.
int RunProgram(HINSTANCE instance);
