// What the program sets in its environment for its own libraries stays out of what the
// programs it starts are given; what it was started with goes to them unchanged.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/own_environment.h"

namespace {

bool ChildrenSee(const char* entry) {
    const std::vector<char*> environment = platform::EnvironmentForChildren();
    for (char* const* e = environment.data(); *e; ++e) {
        if (std::strcmp(*e, entry) == 0) return true;
    }
    return false;
}

TEST(OwnEnvironment, WhatIsSetForUsAloneStaysOutOfChildren) {
    unsetenv("PELLIX_TEST_OWN_ONLY");
    setenv("PELLIX_TEST_GIVEN", "given", 1);
    platform::SetForThisProcessOnly("PELLIX_TEST_OWN_ONLY", "ours");
    platform::SetForThisProcessOnly("PELLIX_TEST_GIVEN", "ours");
    ASSERT_NE(getenv("PELLIX_TEST_OWN_ONLY"), nullptr);
    EXPECT_STREQ(getenv("PELLIX_TEST_OWN_ONLY"), "ours");
    EXPECT_STREQ(getenv("PELLIX_TEST_GIVEN"), "given") << "a variable we were given is kept";
    EXPECT_FALSE(ChildrenSee("PELLIX_TEST_OWN_ONLY=ours"));
    EXPECT_TRUE(ChildrenSee("PELLIX_TEST_GIVEN=given"));
    EXPECT_TRUE(platform::EnvironmentForChildren().back() == nullptr);
    unsetenv("PELLIX_TEST_OWN_ONLY");
    unsetenv("PELLIX_TEST_GIVEN");
}

} // namespace
