#pragma once
// Case tables read as words in ctest and in failure messages: every case
// struct with a `name` member is named and printed by it.

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace ravo::testing {

template <typename Case>
concept NamedCase = requires(const Case& c) {
    { c.name } -> std::convertible_to<std::string_view>;
};

// The name generator for INSTANTIATE_TEST_SUITE_P.
struct CaseName {
    template <NamedCase Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return std::string(std::string_view(info.param.name));
    }
};

// gtest looks for a printer only in the case's own namespace, and otherwise
// dumps its bytes; a suite brings this one in with
// `using ravo::testing::PrintTo;` beside its case structs.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os)
{
    *os << std::string_view(c.name);
}

}  // namespace ravo::testing
