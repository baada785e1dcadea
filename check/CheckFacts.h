#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How a registry value is stored, as far as the environment is concerned: Windows expands
// %NAME% references only in REG_EXPAND_SZ values and ignores other types.
enum class StoredType { String, ExpandString, Other };

// One variable as the registry holds it, unexpanded.
struct StoredVariable {
    std::wstring name;
    StoredType type = StoredType::String;
    uint32_t rawType = 1;  // the registry's own type number, for the report
    std::wstring text;     // up to the first NUL
};

// One variable of an environment block.
struct EnvironmentEntry {
    std::wstring name;
    std::wstring value;
};

// Whether something could be read; code is the Windows error when it could not.
struct ReadResult {
    bool failed = false;
    uint32_t code = 0;
};

// The folder the machine-wide Java_Home names and what lies in it.
struct JdkFolderFacts {
    std::wstring folder;   // Java_Home's value as new programs would expand it
    bool hasJava = false;  // bin\java.exe
    bool hasJavac = false; // bin\javac.exe
    std::wstring version;  // JAVA_VERSION of its release file; empty when there is none
    std::wstring javaExe;  // <folder>\bin\java.exe, in the form found files are compared in
};

// One entry of the new program's Path and the java command found in it.
struct PathEntryFacts {
    std::wstring text;      // as in the environment, surrounding quotes removed
    std::wstring javaFile;  // the java command found there; empty when none
    // The entry still holds %NAME% of a variable the environment has, so nobody expanded it;
    // then whether the folder it would name when expanded holds a java command.
    bool unexpanded = false;
    bool javaWhenExpanded = false;
};

// Everything the verdict and the report are made from.
struct CheckFacts {
    ReadResult machineKey;  // HKLM\...\Session Manager\Environment
    ReadResult userKey;     // HKCU\Environment; a missing key is no failure
    ReadResult environment; // the environment block of a new program
    std::vector<StoredVariable> machine;
    std::vector<StoredVariable> user;
    std::vector<EnvironmentEntry> newProcess;
    JdkFolderFacts jdk;
    std::vector<PathEntryFacts> path;
};
