#pragma once

#include "Text.h"

// The JDK folder for the full path of a chosen java.exe: the path without its last "\",
// the file name after it and the four bytes before it, so ...\jdk\bin\java.exe gives
// ...\jdk. The cut counts bytes and looks at no name; when fewer than one byte would be
// left, the result is empty. The last "\" is found by the characters of the system's ANSI
// code page.
Text DeriveJdkFolder(const Text& javaPath);
