#pragma once

#include "Text.h"

// The JDK folder for the full path of a chosen java.exe: the path without its last "\",
// the file name after it and the four bytes before it, so ...\jdk\bin\java.exe gives
// ...\jdk. The cut counts bytes and looks at no name; when fewer than one byte would be
// left, the result is empty.
Text DeriveJdkFolder(const Text& javaPath);
