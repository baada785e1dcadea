#pragma once

#include <string>

// The value of JAVA_VERSION in the text of a JDK's "release" file (lines such as
// JAVA_VERSION="17.0.2"), without its quotes; empty when the file names none. Only
// printable ASCII is kept, as a version needs nothing else.
std::wstring JavaVersionFromRelease(const std::string& text);
