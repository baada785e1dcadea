// EnvironmentStore's variable operations against the shell double, through real COM.
#include "EnvironmentStore.h"
#include "ShellDoubleFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

using StoreCore = ShellDoubleTest;

TEST_F(StoreCore, WritesThenReadsAVariableOfTheMachineWideScope) {
    EnvironmentStore store;
    EXPECT_TRUE(store.WriteVariable(false, "Java_Home", "C:\\Java\\jdk1.8.0_241"));
    EXPECT_EQ(L"C:\\Java\\jdk1.8.0_241", backend->Get(L"system", L"Java_Home"));
    EXPECT_EQ("C:\\Java\\jdk1.8.0_241", store.ReadVariable(false, "Java_Home"));
    EXPECT_THAT(Calls(), ElementsAre(L"Environment get (system)", L"Item put (Java_Home) = C:\\Java\\jdk1.8.0_241",
                                     L"Environment get (system)", L"Item get (Java_Home)"));
}
