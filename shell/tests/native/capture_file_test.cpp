// The capture file's handling, with writers that stand in for the screen grab.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "core/capture_file.hpp"
#include "temp_dir.hpp"

namespace zarn {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

// Builds a writer that captures its text by value and writes exactly those bytes. It reports
// success without checking the stream, so only the capture's own read of the file can fail.
CaptureWriter writes(std::string content) {
    return [content](const std::filesystem::path& file) -> Result<void> {
        std::ofstream(file, std::ios::binary) << content;
        return {};
    };
}

TEST(CaptureDirectory, FollowsTheCacheConvention) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;  // nullptr: no folder can be named
    };
    // Taken together, the rows expect XDG_CACHE_HOME to count only when it is a non-empty absolute
    // path, with HOME/.cache used otherwise. With no HOME, or an empty one, the lookup fails.
    const Case cases[] = {
        {"/var/cache/me", "/home/me", "/var/cache/me/ai.zarnhq.desktop"},
        {nullptr, "/home/me", "/home/me/.cache/ai.zarnhq.desktop"},
        {"", "/home/me", "/home/me/.cache/ai.zarnhq.desktop"},           // empty: unset
        {"relative/cache", "/home/me", "/home/me/.cache/ai.zarnhq.desktop"},  // relative: ignored
        {nullptr, nullptr, nullptr},
        {nullptr, "", nullptr},
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_CACHE_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        const auto folder = capture_directory();
        if (c.expected) {
            ASSERT_TRUE(folder.ok()) << c.expected;
            EXPECT_EQ(folder.value(), c.expected);
        } else {
            EXPECT_FALSE(folder.ok());
        }
    }
}

TEST(CaptureFile, AnswersWhatTheWriterWroteAsBase64AndKeepsTheFile) {
    TempDir root;
    // Two parent levels that don't exist yet, so the capture has to create the whole chain.
    const auto folder = root.path() / "a" / "b" / "ai.zarnhq.desktop";
    // Fixing the umask makes the folder's mode predictable: 0777 & ~022 = 0755. It is put back
    // straight after the capture so later tests keep the process's usual mask.
    const mode_t old_mask = umask(022);
    const auto result = capture_to_base64(folder, writes("hello"));
    umask(old_mask);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result.value(), "aGVsbG8=");
    EXPECT_TRUE(std::filesystem::exists(folder / "zarn-screen.png"));
    // 0777 before the umask.
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms(0755));
}

TEST(CaptureFile, ARemovedFolderIsCreatedAgain) {
    TempDir root;
    const auto folder = root.path() / "ai.zarnhq.desktop";
    ASSERT_TRUE(capture_to_base64(folder, writes("one")).ok());
    // remove_all takes the folder and the file inside it, so the second call has to make both
    // again.
    std::filesystem::remove_all(folder);
    const auto again = capture_to_base64(folder, writes("two"));
    ASSERT_TRUE(again.ok()) << again.error().message;
    EXPECT_EQ(again.value(), "dHdv");
}

TEST(CaptureFile, AWriterThatWritesNothingFailsWithNotFoundEvenWithAnOldFile) {
    TempDir folder;
    // A file from an earlier run sits where the capture goes. The test passes only if that stale
    // content is never read back as the answer when the writer writes nothing.
    std::ofstream(folder.path() / "zarn-screen.png") << "an earlier capture";
    const auto result = capture_to_base64(folder.path(), [](const auto&) -> Result<void> { return {}; });
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, std::strerror(ENOENT));
}

TEST(CaptureFile, AFailingWriterPassesItsMessageOn) {
    TempDir folder;
    const auto result =
        capture_to_base64(folder.path(), [](const auto&) -> Result<void> { return make_error("grab failed"); });
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, "grab failed");
}

TEST(CaptureFile, AFolderThatCannotBeCreatedFailsWithTheSystemText) {
    TempDir root;
    std::ofstream(root.path() / "plain-file") << "x";
    // One component of the path is a regular file, so the folder can't be created under it, and
    // the answer is the system's own ENOTDIR text.
    const auto result = capture_to_base64(root.path() / "plain-file" / "cache", writes("x"));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, std::strerror(ENOTDIR));
}

// A capture file its reader may not open. Root reads any file whatever its
// mode, so as root the capture runs in a child that has become "nobody".
TEST(CaptureFile, AnUnreadableFileFailsWithPermissionDenied) {
    TempDir folder;
    // Opened wide so that the child, once it is no longer root, can still create the capture file
    // in this folder.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    const auto unreadable_capture = [&]() -> std::string {
        const auto result = capture_to_base64(folder.path(), [](const std::filesystem::path& file) -> Result<void> {
            std::ofstream(file) << "png";
            // Removing every permission after writing leaves a file that exists but can't be
            // opened by a reader who isn't root.
            std::filesystem::permissions(file, std::filesystem::perms::none);
            return {};
        });
        // A capture that succeeds anyway shows up as a message with a prefix, so the comparison
        // fails with a readable value.
        return result.ok() ? "succeeded: " + result.value() : result.error().message;
    };

    if (geteuid() != 0) {
        EXPECT_EQ(unreadable_capture(), std::strerror(EACCES));
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    // The pipe carries the child's result text back to the parent, where the GoogleTest checks
    // run.
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        // The group changes first, because once the user is no longer root the process may not
        // change its group. Exit code 2 marks a failed privilege drop and 3 a short write; _exit
        // skips the parent's exit handlers.
        if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(2);
        const std::string message = unreadable_capture();
        const bool sent = write(channel[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
        _exit(sent ? 0 : 3);
    }
    // The parent closes its own write end, or the read loop would never see end of file after the
    // child exits.
    close(channel[1]);
    std::string message;
    char buffer[256];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) message.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    EXPECT_EQ(message, std::strerror(EACCES));
}

} // namespace
} // namespace zarn
