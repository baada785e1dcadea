// Times ListVariables on scopes of 10, 1,000 and 10,000 variables served by the shell
// test double, against the same walk made directly through IEnumVARIANT::Next without
// handling messages, and against that walk with one look at the message queue after each
// Next, and prints the cost per element of the three and the ratios of the listing to both.
#include "ListingBenchmark.h"

#include "AnsiText.h"
#include "AutomationCall.h"
#include "EnvironmentStore.h"
#include "MemoryBackend.h"
#include "ShellRegistration.h"
#include "ShellScope.h"
#include "Variant.h"

#include <windows.h>
#include <objbase.h>
#include <oaidl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The same opening as ListVariables (shell object, scope collection, "_NewEnum"), then
// Next called directly, each string element converted and appended, no messages handled.
// With lookAtQueue, one PeekMessage on the queue after each Next, as the least a walk that
// keeps the window answering has to do.
int WalkDirectly(bool lookAtQueue, TextList& entries) {
    ShellScope scope;
    if (!OpenShellScope(false, scope)) return -1;
    ComPtr<IUnknown> enumeration;
    CallForObject(scope.collection.Get(), "_NewEnum", CallKind::Method, {}, enumeration);
    ComPtr<IEnumVARIANT> enumerator;
    if (FAILED(enumeration.As(enumerator))) return static_cast<int>(entries.size());
    Variant element;
    ULONG fetched = 0;
    MSG message;
    while (enumerator->Next(1, element.Put(), &fetched) == S_OK && fetched == 1) {
        entries.push_back(AnsiFromWide(V_BSTR(element.Get()), SysStringLen(V_BSTR(element.Get()))));
        if (lookAtQueue) PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    }
    return static_cast<int>(entries.size());
}

double Seconds(const LARGE_INTEGER& start, const LARGE_INTEGER& end) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Microseconds per walk, the best of three trials; each trial walks the scope often enough
// to fetch about 20,000 elements (at most 200 walks). false when a walk missed variables.
bool TimePerWalk(int variables, const std::function<int(TextList&)>& walk, double& microseconds) {
    const int walks = std::clamp(20000 / variables, 3, 200);
    microseconds = 0;
    for (int trial = 0; trial < 3; ++trial) {
        LARGE_INTEGER start;
        LARGE_INTEGER end;
        QueryPerformanceCounter(&start);
        for (int i = 0; i < walks; ++i) {
            TextList entries;
            if (walk(entries) != variables) return false;
        }
        QueryPerformanceCounter(&end);
        const double perWalk = Seconds(start, end) * 1e6 / walks;
        if (trial == 0 || perWalk < microseconds) microseconds = perWalk;
    }
    return true;
}

struct Timing {
    int variables;
    double listing;  // microseconds per walk
    double direct;
    double looking;  // the direct walk with one look at the queue per element
};

}  // namespace

int RunListingBenchmark() {
    if (FAILED(CoInitialize(nullptr))) return 1;
    std::printf("%9s %15s %15s %15s %16s %16s %16s %8s %8s\n", "variables", "listing us/walk",
                "direct us/walk", "look us/walk", "listing ns/elem", "direct ns/elem", "look ns/elem",
                "/direct", "/look");
    std::vector<Timing> timings;
    for (int variables : {10, 1000, 10000}) {
        auto backend = std::make_shared<MemoryBackend>();
        for (int i = 0; i < variables; ++i) {
            backend->Set(L"system", L"VARIABLE_" + std::to_wstring(i),
                         L"C:\\Program Files\\Tool\\bin;" + std::to_wstring(i));
        }
        // No call log: recording every call would be timed as well.
        const ShellRegistration registration(backend, nullptr);
        if (FAILED(registration.Result())) {
            std::printf("cannot register the shell double: 0x%08lx\n", registration.Result());
            return 1;
        }
        EnvironmentStore store;
        Timing timing = {variables, 0, 0, 0};
        if (!TimePerWalk(variables, [&](TextList& entries) { return store.ListVariables(false, entries); },
                         timing.listing) ||
            !TimePerWalk(variables, [](TextList& entries) { return WalkDirectly(false, entries); },
                         timing.direct) ||
            !TimePerWalk(variables, [](TextList& entries) { return WalkDirectly(true, entries); },
                         timing.looking)) {
            std::printf("%9d  a walk did not list every variable\n", variables);
            return 1;
        }
        std::printf("%9d %15.0f %15.0f %15.0f %16.0f %16.0f %16.0f %8.2f %8.2f\n", variables, timing.listing,
                    timing.direct, timing.looking, timing.listing * 1e3 / variables,
                    timing.direct * 1e3 / variables, timing.looking * 1e3 / variables,
                    timing.listing / timing.direct, timing.listing / timing.looking);
        timings.push_back(timing);
    }
    // The cost of one more element, without the fixed cost of creating the objects.
    const Timing& small = timings[1];
    const Timing& large = timings[2];
    const double elements = large.variables - small.variables;
    const double listing = (large.listing - small.listing) * 1e3 / elements;
    const double direct = (large.direct - small.direct) * 1e3 / elements;
    const double looking = (large.looking - small.looking) * 1e3 / elements;
    std::printf("each element from 1,000 to 10,000: listing %.0f ns, direct %.0f ns, direct with one look at"
                " the queue %.0f ns\n",
                listing, direct, looking);
    std::printf("ratio of the listing to the direct walk %.2f, to the walk with one look per element %.2f"
                " (aim: at most 1.1)\n",
                listing / direct, listing / looking);
    CoUninitialize();
    return 0;
}
