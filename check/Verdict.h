#pragma once

#include "CheckFacts.h"

#include <cstddef>

// What stops new consoles from running the JDK the machine-wide Java_Home names; the
// first cause found, in the order a user would have to fix them.
enum class Cause {
    None,                // they run it: exit code 0
    CannotRead,          // the registry or the new environment could not be read: exit code 2
    NoJavaHome,          // no machine-wide Java_Home, an empty one, or one that is not text
    NoJavaExe,           // its folder has no bin\java.exe
    OverriddenJavaHome,  // a user-scope Java_Home gives new programs another folder
    OtherJavaHome,       // new programs get another Java_Home, with no user variable to blame
    OtherJavaFirst,      // an earlier Path entry holds a java command
    PathNotExpanded,     // the entry that would hold the JDK's java was never expanded
    NoJavaOnPath,        // no Path entry holds a java command
    NoJavac,             // java runs, but the folder is a runtime without bin\javac.exe
};

struct Verdict {
    int exitCode = 0;
    Cause cause = Cause::None;
    size_t entry = 0;  // index in CheckFacts::path for the causes that name a Path entry
};

// The verdict on the facts gathered: exit code 0 only when new programs get
// <Java_Home>\bin\java.exe as the java that runs and that folder as their own Java_Home.
Verdict JudgeFacts(const CheckFacts& facts);
