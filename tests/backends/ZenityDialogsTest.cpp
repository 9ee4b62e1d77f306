/*
 * Runs the native dialogs against a shell script named zenity, whose output and exit status each
 * test chooses with answerWith. The fixture points PATH at a temporary folder, which also serves
 * as the place for saved files, and await turns the jobs until the dialog's callback has come.
 */
#include "backends/native/ZenityDialogs.h"

#include "RealTime.h"
#include "TemporaryFolder.h"
#include "support/scripted/Files.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

namespace fs = std::filesystem;

/// The only zenity on the path is a script that gives a prepared answer.
struct ZenityDialogsTest : testing::Test {
    ZenityDialogsTest() { setenv("PATH", folder.path.c_str(), true); }
    ~ZenityDialogsTest() override { setenv("PATH", path.c_str(), true); }

    void answerWith(const std::string& output, int status = 0)
    {
        // With PATH cut down to one folder the script can use only what the shell has built in,
        // which echo and exit are. The output stands in single quotes and so must not contain one.
        writeFile(folder.path / "zenity", toBytes("#!/bin/sh\necho '" + output + "'\nexit " + std::to_string(status)));
        fs::permissions(folder.path / "zenity", fs::perms::owner_all);
    }

    SaveOutcome save()
    {
        return await<SaveOutcome>(jobs, [&](auto done) { return dialogs.save("a.jpg", toBytes("photo"), done); });
    }

    // Initialised before the constructor's body replaces PATH, so it holds the old value for the
    // destructor.
    const std::string path = getenv("PATH");
    TemporaryFolder folder;
    Jobs jobs;
    LocalFiles files{folder.path};
    ZenityDialogs dialogs{jobs, files};
};

TEST_F(ZenityDialogsTest, PickedFilesMayHaveAnyName)
{
    // Two slashes part the paths, and the third begins the second path. Neither a bar nor a line
    // break inside a name may split it.
    answerWith("/music/a|b.mp3///music/c\nd.mp3");
    const auto picked =
        await<std::vector<PickedFile>>(jobs, [&](auto done) { return dialogs.open({.multiple = true}, done); });
    ASSERT_EQ(picked.size(), 2U);
    EXPECT_EQ(picked[0].name, "a|b.mp3");
    EXPECT_EQ(files.resolve(picked[1].url), "/music/c\nd.mp3");
}

TEST_F(ZenityDialogsTest, ASaveTellsWhatBecameOfIt)
{
    EXPECT_EQ(save(), SaveOutcome::Failed); // there is no zenity yet
    answerWith("", 1);
    EXPECT_EQ(save(), SaveOutcome::Cancelled);
    // The dialog succeeds here, but the chosen folder does not exist, so it is the writing that
    // fails.
    answerWith(folder.path / "nowhere/a.jpg");
    EXPECT_EQ(save(), SaveOutcome::Failed);
    answerWith(folder.path / "a.jpg");
    EXPECT_EQ(save(), SaveOutcome::Saved);
    EXPECT_EQ(readFile(folder.path / "a.jpg"), toBytes("photo"));
}

TEST_F(ZenityDialogsTest, ThePhotoLibraryNeverReplacesAPhoto)
{
    // The pictures folder is looked up in user-dirs.dirs under this directory, which keeps the
    // test out of the real one.
    setenv("XDG_CONFIG_HOME", folder.path.c_str(), true);
    writeFile(folder.path / "user-dirs.dirs", toBytes("XDG_PICTURES_DIR=\"" + (folder.path / "Images").string() + '"'));
    for (const char* content : {"first", "second"})
        await<SaveOutcome>(jobs,
                           [&](auto done) { return dialogs.addToPhotoLibrary("../me.jpg", toBytes(content), done); });
    unsetenv("XDG_CONFIG_HOME");

    // The "../" of the suggested name is gone, and the second photo gets a number instead of
    // replacing the first.
    EXPECT_EQ(readFile(folder.path / "Images/me.jpg"), toBytes("first"));
    EXPECT_EQ(readFile(folder.path / "Images/me 2.jpg"), toBytes("second"));
}

} // namespace
} // namespace glimmora
