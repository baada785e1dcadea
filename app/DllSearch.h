#pragma once

// Lets DLLs load from the system folder only, so a DLL planted beside the program (say in a
// download folder) is never loaded. Systems without SetDefaultDllDirectories keep their
// usual search and the program still starts.
void RestrictDllSearchToSystem();
