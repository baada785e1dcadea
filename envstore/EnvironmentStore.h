#pragma once

#include "MessagePreTranslation.h"
#include "Text.h"

#include <memory>
#include <utility>

// Reads, writes, removes, counts and lists the environment variables of the machine-wide
// scope ("system", forUser false) or the current user's scope ("user", forUser true)
// through the "WScript.Shell" Automation object, and answers questions about the process.
//
// Every shell operation initialises COM on the calling thread, creates its own shell
// object and scope collection and releases them before it returns; nothing is cached.
// The virtual operations keep this slot order.
class EnvironmentStore {
public:
    EnvironmentStore() = default;
    // preTranslate: what the thread's message loop does with a message before translating it
    // (a window's own keys), which ListVariables then does as well with the messages it handles.
    explicit EnvironmentStore(MessagePreTranslation preTranslate) : preTranslate_(std::move(preTranslate)) {}
    // A copy is a new, independent store: it has run no operation of its own. It handles
    // messages as the original does.
    EnvironmentStore(const EnvironmentStore& other) : preTranslate_(other.preTranslate_) {}
    EnvironmentStore& operator=(const EnvironmentStore&) = delete;

    // Balances the thread's COM initialisation once when an operation of this store did it.
    virtual ~EnvironmentStore();
    virtual std::unique_ptr<EnvironmentStore> Copy() const;

    // The variable's value in the scope; when that is empty or unreadable, the value in this
    // process's environment; "" when neither has one or the shell object cannot be created.
    virtual Text ReadVariable(bool forUser, const Text& name);
    // True when the scope collection accepted the write.
    virtual bool WriteVariable(bool forUser, const Text& name, const Text& value);
    // True when the scope collection carried out the removal.
    virtual bool RemoveVariable(bool forUser, const Text& name);
    // The number of variables of the scope; 0 when it cannot be read, -1 without a shell object.
    virtual int CountVariables(bool forUser = false);
    // Appends the elements of the scope's enumeration (normally "NAME=value") to entries and
    // returns its size; -1 without a shell object, and the size unchanged when the scope's
    // collection or enumerator cannot be had. Handles the thread's pending window messages
    // after each element as the message loop would, so window handlers can run nested inside it.
    virtual int ListVariables(bool forUser, TextList& entries);
    // Replaces args with the process's command-line arguments (program path left out),
    // in code page 936 whatever the ANSI code page is; returns their number.
    virtual int ReadCommandLine(TextList& args);
    // The answers below come back whole at any length; "" when Windows cannot give them.
    virtual Text ReadCurrentDirectory();
    // The executable's full path, or its file name when fullPath is false.
    virtual Text ReadModulePath(bool fullPath = false);
    // The process's "COMSPEC" value.
    virtual Text ReadCommandInterpreter();

    // The scope may be left out; it then means the machine-wide one.
    Text ReadVariable(const Text& name) { return ReadVariable(false, name); }
    bool WriteVariable(const Text& name, const Text& value) { return WriteVariable(false, name, value); }
    bool RemoveVariable(const Text& name) { return RemoveVariable(false, name); }
    int ListVariables(TextList& entries) { return ListVariables(false, entries); }

    // Reads the variable from the scope collection alone, with no fallback. False when the
    // read failed or the value holds characters the ANSI code page cannot represent, so a
    // caller that writes the value back never writes a substitute or a damaged text; value
    // is then empty.
    bool ReadScopeVariable(bool forUser, const Text& name, Text& value);

private:
    void InitializeCom();

    MessagePreTranslation preTranslate_;
    bool comInitialized_ = false;
};
