// The save file against hostile files, killed saves and a second copy of the game.

#include "core/XMLUtility.h"
#include "core/userData.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Mode 2 and language e differ from the mode 5 that kPlay picks and the language c of a Chinese
// device, so the file left behind tells whether this record was read, ignored or overwritten.
const std::string kRecordMode2 = "<userData><lang>e</lang><mode>2</mode></userData>";

// Opens the settings, picks mode 5, goes back, starts a game and places a piece: two
// saves, and the proof that the game plays on.
constexpr const char* kPlay = "frames 1\nclick BUTTONSETTING\nclick BUTTONSETTING5BANDAO\n"
                              "click BUTTONSETTINGRETURN\nclick BASIC\nplace";
// The files after that play: the piece placed at the first try went into records.xml.
const std::vector<std::string> kFilesAfterPlay = {"records.xml", "save.bytes"};

userData savedRecord(const std::string& path) {
    return XMLUtility::Deserialize<userData>(path);
}

// One bad save file: make plants it before the game starts, and leftBehind inspects the directory
// after the play has ended.
struct HostileCase {
    const char* name;
    std::function<void(const TempDir&)> make;
    // Each entry is matched as the start of a line. Other lines may lie between, and an entry
    // given twice needs two separate lines.
    std::vector<std::string> logged; // lines the log must hold, in this order
    std::function<void(const TempDir&)> leftBehind;
    // Set for a case that depends on file permissions, which do not bind root.
    bool normalUserOnly = false;
};

// googletest finds this function through the argument's namespace and prints the name in its
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

// The file left is a plain save file with the mode the play chose and this language.
std::function<void(const TempDir&)> savedAs(const char* lang) {
    // Only the pointer is captured, so the caller must pass a string that outlives the case table,
    // such as a literal.
    return [lang](const TempDir& d) {
        // symlink_status does not follow links, so a link still in place fails here even if it
        // points to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / "save.bytes")));
        const userData saved = savedRecord(d / "save.bytes");
        EXPECT_EQ(saved.lang, lang);
        EXPECT_EQ(saved.mode, 5);
        EXPECT_EQ(d.names(), kFilesAfterPlay);
    };
}

class HostileSave : public testing::TestWithParam<HostileCase> {};

} // namespace

// Plants the hostile entry, plays through two saves, then checks the log, the game's state and the
// directory. The entry has to be there before the session is built, so that the launch finds it.
TEST_P(HostileSave, IsLoggedWithItsReasonLeavesASoundFileAndTheGamePlaysOn) {
    const HostileCase& c = GetParam();
    if (c.normalUserOnly && ::geteuid() == 0) {
        GTEST_SKIP() << "root may write a read-only file, so only a normal user sees it refused";
    }
    // Declared before the session, so it is destroyed after it: the directory outlives the game
    // that uses it.
    TempDir data;
    c.make(data);
    // A record treated as missing is made anew with language c, while a record that was read keeps
    // its e.
    GameSession s(data, {.deviceLanguage = "ChineseSimplified"});
    s.run(kPlay);
    // Each search resumes just after the previous match. That enforces the order and makes two
    // equal entries demand two lines.
    auto from = s.log().begin();
    for (const std::string& line : c.logged) {
        const auto found = std::find_if(
            from, s.log().end(), [&](const std::string& l) { return l.rfind(line, 0) == 0; });
        // The assertion has to end the test here, because stepping past the end of the log below
        // would be undefined.
        ASSERT_NE(found, s.log().end()) << "no line starting " << line;
        from = found + 1;
    }
    const auto state = s.state();
    // 20 is the piece count of mode 5, so this also shows that the choice in the settings took
    // effect despite the bad file.
    EXPECT_EQ(state["PiecesCount"], 20);
    EXPECT_EQ(state["CurrentCountry"], 1) << "one piece placed";
    c.leftBehind(data);
}

// The argument of savedAs tells two outcomes apart: c means the planted record was not used and a
// new one came from the device language, e means it was read and kept its language.
INSTANTIATE_TEST_SUITE_P(
    SaveFiles, HostileSave,
    testing::Values(
        HostileCase{
            "fifo",
            [](const TempDir& d) { ASSERT_EQ(::mkfifo((d / "save.bytes").c_str(), 0644), 0); },
            {"scoreobj nothing", "save file: not a regular file"},
            savedAs("c")},
        HostileCase{"link_to_dev_zero",
                    [](const TempDir& d) { fs::create_symlink("/dev/zero", d / "save.bytes"); },
                    {"scoreobj nothing", "save file: not a regular file"},
                    [](const TempDir& d) {
                        // /dev/zero never ends, so the type has to be checked before reading. The
                        // save then has to replace the link itself and leave the device it points
                        // to alone.
                        savedAs("c")(d);
                        EXPECT_TRUE(fs::is_character_file("/dev/zero"));
                    }},
        HostileCase{"huge",
                    [](const TempDir& d) {
                        // The valid record is extended with zero bytes to 100 << 20 = 104857600
                        // bytes, far above the limit of 65536.
                        fs::resize_file(d.write("save.bytes", kRecordMode2), 100 << 20);
                    },
                    {"scoreobj nothing", "save file: too large (more than 65536 bytes)"},
                    savedAs("c")},
        HostileCase{"symlink",
                    [](const TempDir& d) {
                        d.write("elsewhere/settings.xml", kRecordMode2);
                        // A relative target is resolved from the directory that holds the link,
                        // not from the working directory.
                        fs::create_symlink("elsewhere/settings.xml", d / "save.bytes");
                    },
                    {"PiecesCount:20"},
                    [](const TempDir& d) {
                        // Unlike the link to a device, a link to a regular file is followed: the
                        // save lands in the target and the link survives.
                        EXPECT_TRUE(fs::is_symlink(d / "save.bytes"));
                        EXPECT_EQ(savedRecord(d / "elsewhere/settings.xml").mode, 5);
                        // No temporary file may stay beside the target either.
                        EXPECT_EQ(d.names("elsewhere"), std::vector<std::string>{"settings.xml"});
                    }},
        HostileCase{
            "read_only",
            [](const TempDir& d) { ::chmod(d.write("save.bytes", kRecordMode2).c_str(), 0400); },
            {"save failed: cannot write ", "save failed: cannot write "},
            [](const TempDir& d) {
                // Renaming a new file over this one would need write permission on the directory
                // only, so the unchanged bytes and mode show that the read-only file was
                // respected.
                EXPECT_EQ(d.read("save.bytes"), kRecordMode2);
                EXPECT_EQ(fs::status(d / "save.bytes").permissions() & fs::perms::all,
                          fs::perms::owner_read);
                EXPECT_EQ(d.names(), kFilesAfterPlay);
            },
            true},
        HostileCase{"stale_temporary_files",
                    [](const TempDir& d) {
                        d.write("save.bytes", kRecordMode2);
                        // Both leftovers hold XML that breaks off. The expected log line is a
                        // prefix of the message for either name, so the order of removal does not
                        // matter.
                        d.write("save.bytes.tmp", "<userData><mode>");
                        d.write("save.bytes.tmp.4d2.1f2e3d4c", "<userData><lang>e</la");
                    },
                    {"removed the stale temporary file save.bytes.tmp",
                     "removed the stale temporary file save.bytes.tmp", "PiecesCount:20"},
                    savedAs("e")},
        HostileCase{"stale_temporary_symlink",
                    [](const TempDir& d) {
                        d.write("victim/file", "kept");
                        fs::create_symlink("victim/file", d / "save.bytes.tmp");
                    },
                    {"removed the stale temporary file save.bytes.tmp", "scoreobj nothing",
                     "save file: missing"},
                    [](const TempDir& d) {
                        // Removing the temporary name must unlink the link and not touch what it
                        // points to.
                        EXPECT_EQ(d.read("victim/file"), "kept");
                        // A plain exists would follow the link and answer for its target; this
                        // asks about the name itself.
                        EXPECT_FALSE(fs::exists(fs::symlink_status(d / "save.bytes.tmp")));
                        EXPECT_EQ(savedRecord(d / "save.bytes").mode, 5);
                    }},
        HostileCase{"invalid_utf8",
                    [](const TempDir& d) {
                        // The tag userData takes 10 bytes and the tag lang 6, so the first bad
                        // byte is at offset 16, counted from 0. The byte 0xff occurs in no UTF-8
                        // text.
                        d.write("save.bytes",
                                "<userData><lang>\xff\xfe</lang><mode>2</mode></userData>");
                    },
                    {"scoreobj nothing", "save file: not XML (invalid UTF-8 at offset 16)"},
                    savedAs("c")},
        HostileCase{"carriage_return",
                    [](const TempDir& d) {
                        d.write("save.bytes",
                                "<userData><lang>e&#13;</lang><mode>2</mode></userData>");
                    },
                    {"PiecesCount:20"},
                    [](const TempDir& d) {
                        // An XML reader turns a raw carriage return into a line feed, so the
                        // character survives the round trip only if it is written back as a
                        // reference.
                        EXPECT_NE(d.read("save.bytes").find("<lang>e&#13;</lang>"),
                                  std::string::npos);
                        EXPECT_EQ(savedRecord(d / "save.bytes").lang, "e\r");
                    }},
        HostileCase{
            "control_character",
            [](const TempDir& d) {
                // XML 1.0 forbids U+0001 even as a reference. The offset is that of the ampersand,
                // again after 16 bytes.
                d.write("save.bytes", "<userData><lang>&#01;</lang><mode>2</mode></userData>");
            },
            {"scoreobj nothing", "save file: not XML (reference to character U+0001 at offset 16)"},
            savedAs("c")},
        HostileCase{"raw_control_character",
                    [](const TempDir& d) {
                        d.write("save.bytes", "<userData><lang>\x1b</lang></userData>");
                    },
                    {"scoreobj nothing", "save file: not XML (character U+001B at offset 16)"},
                    savedAs("c")},
        HostileCase{
            "directory",
            [](const TempDir& d) { fs::create_directory(d / "save.bytes"); },
            {"scoreobj nothing", "save file: not a regular file", "save failed: cannot replace "},
            [](const TempDir& d) {
                // A file cannot be renamed over a directory, so the save fails and the directory
                // stays, while records.xml is still written.
                EXPECT_TRUE(fs::is_directory(d / "save.bytes"));
                EXPECT_EQ(d.names(), kFilesAfterPlay);
            }}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The two differ in both fields, so a mixture of one's language and the other's mode matches
// neither.
const userData kFirst{"e", 1}, kSecond{"c", 6};

// The record in the file, which must be one of the two.
bool isOneOfTheTwo(const std::string& path) {
    // A missing or half-written file shows up as an exception; its text is recorded, and false
    // lets the caller stop.
    try {
        const userData r = savedRecord(path);
        return (r.lang == kFirst.lang && r.mode == kFirst.mode) ||
               (r.lang == kSecond.lang && r.mode == kSecond.mode);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        return false;
    }
}

// A child process that saves `record` (or both, taking turns) `times` times, 0: until it is
// killed.
pid_t startSaving(const std::string& path, std::vector<userData> records, int times) {
    // The child has to leave through _exit: a normal exit could flush copied buffers a second time
    // and run clean-up that belongs to the parent.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // With two records, i = 0, 1, 2 saves the first, the second and the first again.
        for (long i = 0; times == 0 || i < times; ++i) {
            try {
                XMLUtility::Seialize(path, records[static_cast<std::size_t>(i) % records.size()]);
            } catch (const std::exception&) {
                ::_exit(1);
            }
        }
        ::_exit(0);
    }
    // Only the parent gets here, and it has to reap the child with waitpid.
    return pid;
}

// Whether the child has ended; `code` is its exit code then.
bool ended(pid_t pid, int& code) {
    int status = 0;
    // WNOHANG returns 0 at once while the child runs. Success reaps the child, so a later call for
    // the same pid would report false.
    if (::waitpid(pid, &status, WNOHANG) != pid) {
        return false;
    }
    // A child ended by a signal has no exit code and gives -1.
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

} // namespace

TEST(SaveFile, AKilledSaveLeavesAWholeRecordAndTheNextStartRemovesItsTemporaryFile) {
    TempDir data;
    const std::string path = data / "save.bytes";
    // The first kill may come before the child has saved anything, so a whole record must exist
    // beforehand.
    XMLUtility::Seialize(path, kFirst);
    // The fixed seed repeats the same delays in each run, though the point a kill hits still
    // depends on scheduling.
    std::mt19937 random(11);
    std::size_t leftBehind = 0;
    for (int round = 0; round < 150; ++round) {
        const pid_t saver = startSaving(path, {kFirst, kSecond}, 0);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        ASSERT_TRUE(isOneOfTheTwo(path)) << "round " << round;
        // Names other than save.bytes are temporary files of killed saves. The listing is taken
        // afresh each round, so the last count is what the next launch finds.
        leftBehind = data.names().size() - 1;
    }
    GameSession next(data);
    next.run("frames 1");
    EXPECT_EQ(std::count(next.log().begin(), next.log().end(), "scoreobj nothing"), 0);
    // Each leftover needs its own removal line: 4 extra names after the last round mean 4 lines.
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(
                  next.log().begin(), next.log().end(),
                  [](const std::string& l) { return l.rfind("removed the stale", 0) == 0; })),
              leftBehind);
    EXPECT_EQ(data.names(), std::vector<std::string>{"save.bytes"});
}

TEST(SaveFile, TwoWritersLeaveAWholeRecordAtEveryMoment) {
    TempDir data;
    const std::string path = data / "save.bytes";
    XMLUtility::Seialize(path, kFirst);
    const pid_t writers[2] = {startSaving(path, {kFirst}, 400), startSaving(path, {kSecond}, 400)};
    // ended yields -1 or an exit code from 0 up, so -2 marks a writer that was never reaped.
    int codes[2] = {-2, -2};
    bool done[2] = {false, false};
    int reads = 0;
    while (!done[0] || !done[1]) {
        ASSERT_TRUE(isOneOfTheTwo(path)) << "read " << reads;
        ++reads;
        for (int w = 0; w < 2; ++w) {
            // The short circuit keeps ended from being called again for a child already reaped,
            // which would turn done back to false.
            done[w] = done[w] || ended(writers[w], codes[w]);
        }
    }
    EXPECT_EQ(codes[0], 0) << "every save of the first writer succeeded";
    EXPECT_EQ(codes[1], 0);
    // Shows that the reader really overlapped with the writers, so the check in the loop was put
    // to use.
    EXPECT_GT(reads, 10);
    EXPECT_TRUE(isOneOfTheTwo(path));
    EXPECT_EQ(data.names(), std::vector<std::string>{"save.bytes"});
}
