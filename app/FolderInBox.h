#pragma once

#include <string>

// The JDK folder that the edit box's text names. A path pasted with the quotes Explorer's
// "copy as path" puts around it loses that one pair; nothing else is trimmed. Empty when the
// box names no folder: it is empty, holds only spaces, or only quotes.
std::wstring FolderInBox(const std::wstring& boxText);
