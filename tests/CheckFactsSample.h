#pragma once

#include "CheckFacts.h"

#include <string>

// The facts kestrune-check gathers on a machine where all is right: the machine-wide Java_Home
// names jdk (REG_SZ), the machine Path (REG_EXPAND_SZ) ends in %Java_Home%\bin, and new
// programs get both, with jdk\bin\java.exe as the java that runs. Tests change one thing.
inline CheckFacts AllRightFacts(const std::wstring& jdk) {
    CheckFacts facts;
    facts.machine = {{L"Java_Home", StoredType::String, 1, jdk},
                     {L"Path", StoredType::ExpandString, 2, L"C:\\windows;%Java_Home%\\bin"}};
    facts.newProcess = {{L"Java_Home", jdk}, {L"Path", L"C:\\windows;" + jdk + L"\\bin"}};
    facts.jdk = {jdk, true, true, L"17.0.2", jdk + L"\\bin\\java.exe"};
    facts.path = {{L"C:\\windows", L"", false, false}, {jdk + L"\\bin", jdk + L"\\bin\\java.exe", false, false, true, true}};
    return facts;
}
