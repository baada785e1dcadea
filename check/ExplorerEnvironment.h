#pragma once

#include "CheckFacts.h"

#include <string>

// Whether name, the executable file of a process, is Explorer's: explorer.exe, letter case aside.
bool IsExplorerFile(const std::wstring& name);

// Consoles opened from the desktop or the Start menu get Explorer's environment, which
// Explorer rebuilds only when a change is announced to it. When Explorer started this
// program (a double-click), this program's own environment is Explorer's: then sets
// facts.startedByExplorer and keeps its own Java_Home and Path in facts.explorerGave.
// Started any other way, it leaves facts as they are.
void NoteExplorersEnvironment(CheckFacts& facts);
