#pragma once

// What the configure action writes, in the machine-wide scope. The references to Java_Home
// are stored as they are; Windows expands them when it builds a process's environment.
inline constexpr char kJavaHomeName[] = "Java_Home";
inline constexpr char kPathName[] = "Path";
inline constexpr char kClassPathName[] = "CLASSPATH";
inline constexpr char kJdkPathEntries[] = "%Java_Home%\\bin;%Java_Home%\\jre\\bin;";
inline constexpr char kJdkClassPath[] =
    ".;%Java_Home%\\bin;%Java_Home%\\lib\\dt.jar;%Java_Home%\\lib\\tools.jar";

// The messages reach Windows as UTF-16, so they read right whatever the system's code page.
inline constexpr wchar_t kConfiguredMessage[] = L"配置成功！！";
inline constexpr wchar_t kNotConfiguredMessage[] = L"配置失败，请用管理员权限运行！！";
// A folder name this system's code page cannot hold would be stored with look-alikes or "?".
inline constexpr wchar_t kUnstorableFolderMessage[] = L"目录名含有本系统无法保存的字符，未做任何修改。";
// A box that is empty or holds only spaces names no folder; nothing is written.
inline constexpr wchar_t kNoFolderMessage[] = L"请先填写jdk目录，或点击“打开目录”选择JDK中的java.exe。";
