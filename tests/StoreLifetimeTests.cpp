// What a store does to the thread's COM initialisation, and what a copy is.
#include "EnvironmentStore.h"
#include "ShellDoubleFixture.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <thread>
#include <typeinfo>

namespace {

bool InSingleThreadedApartment() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    // The first single-threaded apartment of the process counts as its main one.
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) &&
           (type == APTTYPE_STA || type == APTTYPE_MAINSTA);
}

// How many CoUninitialize calls it takes until the thread is no longer in its apartment.
int PendingInitialisations() {
    int count = 0;
    while (InSingleThreadedApartment() && count < 100) {
        CoUninitialize();
        ++count;
    }
    return count;
}

// Runs the check on a new thread, whose COM starts uninitialised.
template <class Check>
void OnFreshThread(Check check) {
    std::thread thread(check);
    thread.join();
}

// The store's five operations of a configure run, against a double registered on this thread.
void RunFiveOperations(EnvironmentStore& store) {
    store.WriteVariable(false, "Java_Home", "C:\\jdk");
    store.ReadVariable(false, "Path");
    store.WriteVariable(false, "Path", "C:\\bin;");
    store.WriteVariable(false, "CLASSPATH", ".");
    store.ReadVariable(false, "Java_Home");
}

}  // namespace

TEST(StoreLifetime, StoreWithoutOperationsLeavesComAlone) {
    OnFreshThread([] {
        EXPECT_EQ(S_OK, CoInitialize(nullptr));
        { EnvironmentStore store; }
        EXPECT_EQ(1, PendingInitialisations());
    });
}

TEST(StoreLifetime, FiveOperationsAreBalancedByOneUninitialisation) {
    OnFreshThread([] {
        EXPECT_EQ(S_OK, CoInitialize(nullptr));
        auto backend = std::make_shared<MemoryBackend>();
        auto log = std::make_shared<CallLog>();
        {
            ShellRegistration registration(backend, log);
            ASSERT_TRUE(SUCCEEDED(registration.Result()));
            {
                EnvironmentStore store;
                RunFiveOperations(store);
            }
            EXPECT_EQ(10u, log->Calls().size());
        }
        // The test's own initialisation, and four of the store's five.
        EXPECT_EQ(5, PendingInitialisations());
    });
}

TEST(StoreLifetime, OneOperationOnAnUninitialisedThreadLeavesItUninitialised) {
    OnFreshThread([] {
        {
            EnvironmentStore store;
            store.CountVariables(false);
            EXPECT_TRUE(InSingleThreadedApartment());
        }
        EXPECT_FALSE(InSingleThreadedApartment());
    });
}

TEST(StoreLifetime, CopyIsAnIndependentStoreOfTheSameClass) {
    OnFreshThread([] {
        EXPECT_EQ(S_OK, CoInitialize(nullptr));
        auto backend = std::make_shared<MemoryBackend>();
        auto log = std::make_shared<CallLog>();
        {
            ShellRegistration registration(backend, log);
            ASSERT_TRUE(SUCCEEDED(registration.Result()));
            EnvironmentStore store;
            store.ReadVariable(false, "A");
            {
                // Copies that ran nothing owe nothing when they go.
                const std::unique_ptr<EnvironmentStore> copy = store.Copy();
                ASSERT_TRUE(copy);
                EXPECT_EQ(typeid(EnvironmentStore), typeid(*copy));
                const EnvironmentStore constructed(store);
            }
            {
                // A copy that ran an operation balances its own initialisation.
                const std::unique_ptr<EnvironmentStore> copy = store.Copy();
                EXPECT_TRUE(copy->WriteVariable(true, "A", "from the copy"));
            }
            EXPECT_EQ(L"from the copy", backend->Get(L"user", L"A"));
        }
        // The test's own initialisation is all that is left.
        EXPECT_EQ(1, PendingInitialisations());
    });
}
