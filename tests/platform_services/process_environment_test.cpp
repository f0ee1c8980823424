// What the program sets in its environment for its own libraries stays out of what the
// programs it starts are given; what it was started with goes to them unchanged.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/base/process_environment.h"

namespace {

bool ChildrenSee(const char* entry) {
    for (const std::string& e : platform::EnvironmentForChildren()) {
        if (e == entry) return true;
    }
    return false;
}

TEST(ProcessEnvironment, WhatIsSetForUsAloneStaysOutOfChildren) {
    unsetenv("PELLIX_TEST_OWN_ONLY");
    setenv("PELLIX_TEST_GIVEN", "given", 1);
    platform::SetForThisProcessOnly("PELLIX_TEST_OWN_ONLY", "ours");
    platform::SetForThisProcessOnly("PELLIX_TEST_GIVEN", "ours");
    ASSERT_NE(getenv("PELLIX_TEST_OWN_ONLY"), nullptr);
    EXPECT_STREQ(getenv("PELLIX_TEST_OWN_ONLY"), "ours");
    EXPECT_STREQ(getenv("PELLIX_TEST_GIVEN"), "given") << "a variable we were given is kept";
    EXPECT_FALSE(ChildrenSee("PELLIX_TEST_OWN_ONLY=ours"));
    EXPECT_TRUE(ChildrenSee("PELLIX_TEST_GIVEN=given"));
    unsetenv("PELLIX_TEST_OWN_ONLY");
    unsetenv("PELLIX_TEST_GIVEN");
}

} // namespace
