// Whether the settings file may be read and written where it lies. Every
// case is judged without opening anything: a FIFO would hold the check.
#include "storage/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "case_name.h"
#include "scratch_dir.h"

namespace ravo {
namespace {

namespace fs = std::filesystem;
using ravo::testing::PrintTo;
using ravo::testing::ScratchDir;

// A device node of the test's own, never one of /dev: the same kind as
// /dev/null. False where the machine does not allow it.
bool makeNode(const fs::path& path) { return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; }

// One kind of thing that can lie at the settings path: how to make it in a fresh folder, and the
// answer the check must then give for it.
struct SettingsCase {
    const char* name;
    // Makes what lies at `conf` in `dir`; false to skip the case.
    std::function<bool(const ScratchDir& dir, const fs::path& conf)> make;
    bool usable;
};

class SettingsFile : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFile, IsUsableOnlyWhenMissingOrARegularFileOrALinkToOne)
{
    ScratchDir dir;
    const fs::path conf = dir / "ravo.conf";
    // Making a device node normally needs a privilege, so a false from the maker skips the case
    // instead of failing it.
    if (!GetParam().make(dir, conf)) GTEST_SKIP() << "this machine does not allow making a device node";
    // Taken without following links, so a link is recorded as a link, and a link loop or a missing
    // file gives a type here instead of throwing.
    fs::file_status before = fs::symlink_status(conf);
    EXPECT_EQ(settingsFileUsable(conf), GetParam().usable);
    // Only the kind of entry is compared, not its contents: for the missing file both sides are
    // "not found", so a check that created the file would fail here.
    EXPECT_EQ(fs::symlink_status(conf).type(), before.type()) << "the check changes nothing";
}

const auto regular = [](const ScratchDir& dir, const char* name) { dir.write(name, "[assists]\n"); };

INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsFile,
    ::testing::Values(
        SettingsCase{"Missing", [](const ScratchDir&, const fs::path&) { return true; }, true},
        SettingsCase{"Regular",
                     [](const ScratchDir& dir, const fs::path&) {
                         regular(dir, "ravo.conf");
                         return true;
                     },
                     true},
        SettingsCase{"LinkToARegularFile",
                     [](const ScratchDir& dir, const fs::path& conf) {
                         regular(dir, "elsewhere.conf");
                         // A relative target is looked up from the link's own folder, not from the
                         // working directory, so this reaches the file just written.
                         fs::create_symlink("elsewhere.conf", conf);
                         return true;
                     },
                     true},
        SettingsCase{"LinkToALinkToARegularFile",
                     [](const ScratchDir& dir, const fs::path& conf) {
                         regular(dir, "elsewhere.conf");
                         fs::create_symlink("elsewhere.conf", dir / "middle");
                         // Two hops, conf to middle to elsewhere.conf, the first by a full path
                         // and the second by a relative one.
                         fs::create_symlink(dir / "middle", conf);
                         return true;
                     },
                     true},
        SettingsCase{"Fifo", [](const ScratchDir&, const fs::path& conf) { return ::mkfifo(conf.c_str(), 0644) == 0; },
                     false},
        SettingsCase{"LinkToAFifo",
                     [](const ScratchDir& dir, const fs::path& conf) {
                         // The link may come before its target, as making a link does not look at
                         // what it names.
                         fs::create_symlink("pipe", conf);
                         return ::mkfifo((dir / "pipe").c_str(), 0644) == 0;
                     },
                     false},
        SettingsCase{"DeviceNode", [](const ScratchDir&, const fs::path& conf) { return makeNode(conf); }, false},
        SettingsCase{"LinkToADeviceNode",
                     [](const ScratchDir& dir, const fs::path& conf) {
                         // If the node cannot be made, this link is left dangling, but the false
                         // returned below skips the case before anything is judged.
                         fs::create_symlink(dir / "node", conf);
                         return makeNode(dir / "node");
                     },
                     false},
        SettingsCase{"Directory", [](const ScratchDir&, const fs::path& conf) { return fs::create_directory(conf); },
                     false},
        SettingsCase{"LinkToNothing",
                     [](const ScratchDir&, const fs::path& conf) {
                         // Nothing ever makes gone.conf. Following the link finds nothing, just as
                         // in the case Missing, yet the answer expected is the opposite one.
                         fs::create_symlink("gone.conf", conf);
                         return true;
                     },
                     false},
        SettingsCase{"LinkLoop",
                     [](const ScratchDir& dir, const fs::path& conf) {
                         // conf leads to other, and other back to ravo.conf, which is conf itself,
                         // so following them never arrives at a file.
                         fs::create_symlink("other", conf);
                         fs::create_symlink("ravo.conf", dir / "other");
                         return true;
                     },
                     false}),
    ravo::testing::CaseName());

// A file where its folder should be: the settings could neither be read
// nor written there.
TEST(SettingsFileUnderAFile, IsNotUsable)
{
    ScratchDir dir;
    // With a regular file as the parent, the lookup fails as "not a directory", which
    // std::filesystem also reports as not found; the answer must still differ from that for a file
    // merely missing.
    dir.write("ravo", "not a folder");
    EXPECT_FALSE(settingsFileUsable(dir / "ravo" / "ravo.conf"));
}

}  // namespace
}  // namespace ravo
