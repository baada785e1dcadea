// kestrune-check: says whether a console opened now runs the JDK that the machine-wide
// Java_Home names, and if not, the first cause that stops it. Reads only; takes no options.
// Speaks Chinese where the console can show it, English elsewhere.
// Exit code 0: it does; 1: it does not; 2: what the check needs could not be read.
#include "ConsoleOutput.h"
#include "GatherFacts.h"
#include "ReportText.h"
#include "Verdict.h"

int main() {
    const bool ownConsole = StartedInOwnConsole();
    const CheckFacts facts = GatherFacts(SystemEnvironmentBlockFunctions());
    const Verdict verdict = JudgeFacts(facts);
    const Language language = ChooseLanguage(GetUserDefaultUILanguage(), ReportCodePage());
    WriteLines(ReportLines(facts, verdict, language));
    // Started by a double-click, the console would close with the program before anyone read it.
    if (ownConsole) WaitForKey(ClosePrompt(language));
    return verdict.exitCode;
}
