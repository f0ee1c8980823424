// Names the cases of a parameterised suite after the `name` field of each case, so a case
// keeps its name from one build to the next and can be rerun with `ctest -R`.
#pragma once

#include <gtest/gtest.h>

#include <string>

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}
