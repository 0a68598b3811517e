#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace ravo::testing {

// Root writes anywhere: a test of a place the game may not write runs its
// checks in a child as "nobody" when the tests run as root, and in place
// otherwise. `open` is made readable and searchable for others first.
template <typename Checks>
void asNobody(const std::filesystem::path& open, Checks checks)
{
    namespace fs = std::filesystem;
    if (::geteuid() != 0) {
        checks();
        return;
    }
    fs::permissions(open, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
            checks();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "")
        << "as nobody (2: could not become nobody, 1: a check failed)";
}

}  // namespace ravo::testing
