// Whole-file writes and bounded reads of files the user may have tampered with.

#include "engine/AtomicFile.h"
#include "engine/FileBytes.h"
#include "engine/MappedFile.h"
#include "support/engine/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The expected "more than 1000 bytes" text below spells this number out, so the two change
// together.
constexpr std::size_t kBound = 1000;

// A null reason means the read must succeed; `failure` is compared only when there is a reason.
struct ReadCase {
    const char* name;
    std::function<void(const TempDir&)> make; // makes "f"
    const char* reason;                       // nullptr: read
    engine::ReadFailure failure = engine::ReadFailure::None;
    bool normalUserOnly = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadRegularFile : public testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(ReadRegularFile, ReadsOnlyWhatIsARegularFileWithinTheBoundAndSaysWhyNot) {
    const ReadCase& c = GetParam();
    if (c.normalUserOnly && ::geteuid() == 0) {
        GTEST_SKIP() << "root reads and writes every file whatever its permissions";
    }
    TempDir dir;
    c.make(dir);
    const auto read = engine::readRegularFile(dir / "f", kBound);
    if (c.reason) {
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error(), c.reason);
        EXPECT_EQ(read.reason(), c.failure);
    } else {
        ASSERT_TRUE(read) << read.error();
        // dir.read goes through a link as well, so the linked case is compared with the content of
        // its target.
        EXPECT_EQ(read.value(), dir.read("f"));
    }
}

// Opening a FIFO in the ordinary way waits for a writer, and /dev/zero never ends, so a reader
// that did not check the kind of file could hang on these cases. Mode 0200 lets the owner write
// but not read. The names become part of the test names, so they keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadRegularFile,
    testing::Values(
        ReadCase{"missing", [](const TempDir&) {}, "missing", engine::ReadFailure::Missing},
        ReadCase{"at_the_bound", [](const TempDir& d) { d.write("f", std::string(kBound, 'x')); },
                 nullptr},
        ReadCase{"over_the_bound",
                 [](const TempDir& d) { d.write("f", std::string(kBound + 1, 'x')); },
                 "too large (more than 1000 bytes)", engine::ReadFailure::TooLarge},
        ReadCase{"link_to_a_file",
                 [](const TempDir& d) {
                     d.write("real", "content");
                     // The target is relative to the link's own folder, not to the working
                     // directory.
                     fs::create_symlink("real", d / "f");
                 },
                 nullptr},
        ReadCase{"dangling_link", [](const TempDir& d) { fs::create_symlink("nowhere", d / "f"); },
                 "missing", engine::ReadFailure::Missing},
        ReadCase{"fifo", [](const TempDir& d) { ASSERT_EQ(::mkfifo((d / "f").c_str(), 0600), 0); },
                 "not a regular file", engine::ReadFailure::NotRegular},
        ReadCase{"link_to_dev_zero",
                 [](const TempDir& d) { fs::create_symlink("/dev/zero", d / "f"); },
                 "not a regular file", engine::ReadFailure::NotRegular},
        ReadCase{"directory", [](const TempDir& d) { fs::create_directory(d / "f"); },
                 "not a regular file", engine::ReadFailure::NotRegular},
        ReadCase{"unreadable", [](const TempDir& d) { ::chmod(d.write("f", "x").c_str(), 0200); },
                 "unreadable (Permission denied)", engine::ReadFailure::Unreadable, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFile, ReplacesTheWholeFileKeepingItsPermissionsAndLeavesNothingElse) {
    TempDir dir;
    const std::string path = dir.write("f", "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(engine::writeFileAtomically(path, "new content"));
    EXPECT_EQ(dir.read("f"), "new content");
    // This is 0640 spelled out. A file renamed into place brings its own mode, so the old one
    // survives only if it is carried over.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(engine::writeFileAtomically(dir / "made", ""));
    // A temporary file left by either write would show up in this list.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"f", "made"}));
}

TEST(AtomicFile, WritesThroughLinksBesideTheirTargetAndKeepsTheLinks) {
    TempDir dir;
    dir.write("elsewhere/real", "old");
    fs::create_symlink("elsewhere/real", dir / "hop");
    fs::create_symlink("hop", dir / "f"); // relative links, two of them
    // The target does not exist but its folder does, so a write through this link has to create
    // the file there.
    fs::create_symlink(dir / "elsewhere/none", dir / "dangling");
    ASSERT_TRUE(engine::writeFileAtomically(dir / "f", "new"));
    ASSERT_TRUE(engine::writeFileAtomically(dir / "dangling", "made"));
    EXPECT_TRUE(fs::is_symlink(dir / "f"));
    EXPECT_TRUE(fs::is_symlink(dir / "hop"));
    EXPECT_EQ(dir.read("elsewhere/real"), "new");
    EXPECT_EQ(dir.read("elsewhere/none"), "made");
    // Listed in the target's folder, since that is where a temporary file beside the target would
    // remain.
    EXPECT_EQ(dir.names("elsewhere"), (std::vector<std::string>{"none", "real"}));
    // A link to what is no regular file is replaced itself; /dev/zero stays as it is.
    fs::create_symlink("/dev/zero", dir / "zero");
    ASSERT_TRUE(engine::writeFileAtomically(dir / "zero", "record"));
    EXPECT_FALSE(fs::is_symlink(dir / "zero"));
    EXPECT_EQ(dir.read("zero"), "record");
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    TempDir dir;
    fs::create_directory(dir / "f"); // a directory cannot be renamed over
    const auto failed = engine::writeFileAtomically(dir / "f", "lost");
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.error().find("cannot replace " + (dir / "f")), std::string::npos)
        << failed.error();
    // The directory is still there, and nothing was left next to it.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"f"});
    EXPECT_FALSE(engine::writeFileAtomically(dir / "missing/dir/file", "x"));
}

TEST(AtomicFile, AFileTheUserMayNotWriteIsRefusedNotReplaced) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes every file whatever its permissions";
    }
    TempDir dir;
    const std::string readOnly = dir.write("readonly", "kept");
    ::chmod(readOnly.c_str(), 0400);
    // Renaming over a file needs write permission on its folder only, so a mode of 0400 would not
    // by itself stop the replacement; the refusal has to come from checking the file.
    const auto refused = engine::writeFileAtomically(readOnly, "lost");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "cannot write " + readOnly + ": Permission denied");
    EXPECT_EQ(dir.read("readonly"), "kept");
    EXPECT_EQ(fs::status(readOnly).permissions() & fs::perms::all, fs::perms::owner_read);
}

TEST(AtomicFile, StaleTemporaryFilesAreRemovedWithoutFollowingLinks) {
    TempDir dir;
    dir.write("f", "record");
    dir.write("f.tmp", "left by an older version");
    dir.write("f.tmp.1a2b.00c0ffee", "left by a killed write");
    dir.write("victim", "kept");
    fs::create_symlink("victim", dir / "f.tmp.3c4d.0badf00d");
    dir.write("f.tmpfile", "not ours");
    dir.write("g.tmp", "not ours");
    const auto removed = engine::removeStaleTemporaryFiles(dir / "f");
    ASSERT_TRUE(removed) << removed.error();
    // The three are "f.tmp", the one with the suffix "1a2b.00c0ffee" and the link. "f.tmpfile"
    // shares the prefix but has no dot after "tmp", and "g.tmp" belongs to another file.
    EXPECT_EQ(removed->size(), 3u);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"f", "f.tmpfile", "g.tmp", "victim"}));
    // The link was removed itself; the file it pointed to was not touched.
    EXPECT_EQ(dir.read("victim"), "kept");
}

TEST(PlainFile, AWriteThatFailsIsAnErrorAndLeavesNoCutFile) {
    TempDir dir;
    ASSERT_TRUE(engine::writeFile(dir / "out", "bytes"));
    EXPECT_EQ(dir.read("out"), "bytes");
    // On Linux each write to /dev/full fails as if the disk were full, which gives a write error
    // without filling one.
    const auto full = engine::writeFile("/dev/full", std::string(100000, 'x'));
    ASSERT_FALSE(full);
    EXPECT_EQ(full.error(), "cannot write /dev/full: No space left on device");
    // Clearing away a cut file must not extend to a device.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_FALSE(engine::writeFile(dir / "no/such/dir", "x"));
}

TEST(PlainFile, ReadsTheWholeFileInOnePieceWhateverItsBytes) {
    TempDir dir;
    std::string bytes(300000, '\0'); // longer than one read, with NULs and every byte value
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // 7 and 256 share no factor, so every run of 256 bytes holds each value once: 0, 7, 14 and
        // so on.
        bytes[i] = static_cast<char>(i * 7 % 256);
    }
    dir.write("blob", bytes);
    dir.write("empty", "");
    const auto blob = engine::readFile(dir / "blob");
    ASSERT_TRUE(blob) << blob.error();
    EXPECT_EQ(blob.value(), bytes);
    const auto empty = engine::readFile(dir / "empty");
    ASSERT_TRUE(empty) << empty.error();
    // An empty file is a successful read of nothing, unlike the missing file below.
    EXPECT_EQ(empty.value(), "");
    EXPECT_FALSE(engine::readFile(dir / "missing"));
    EXPECT_FALSE(engine::readFile(dir.path())) << "a folder is no file";
    // A file that gives no size (as those under /proc) is read to its end as well.
    const auto pipe = engine::readFile("/proc/self/status");
    ASSERT_TRUE(pipe) << pipe.error();
    EXPECT_NE(pipe.value().find("Name:"), std::string::npos);
}

TEST(MappedFile, KeepsTheBytesReadableWhenGivenBackAndWhenMoved) {
    TempDir dir;
    std::string bytes(300000, '\0'); // several pages
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The pattern repeats every 251 bytes, out of step with 4096-byte pages: byte 0 is 0 and
        // byte 4096 is 36. A page read from the wrong offset would therefore show.
        bytes[i] = static_cast<char>(i * 13 % 251);
    }
    dir.write("blob", bytes);
    dir.write("small", "abc");
    // Copies the bytes out, so each comparison reads the whole mapping.
    const auto text = [](const engine::MappedFile& file) {
        const auto b = file.bytes();
        return std::string(reinterpret_cast<const char*>(b.data()), b.size());
    };
    auto mapped = engine::MappedFile::open(dir / "blob");
    ASSERT_TRUE(mapped) << mapped.error();
    EXPECT_EQ(text(mapped.value()), bytes);
    mapped->letGo();
    EXPECT_EQ(text(mapped.value()), bytes) << "read again from the file";

    auto small = engine::MappedFile::open(dir / "small");
    ASSERT_TRUE(small) << small.error();
    // Move construction here, move assignment over an object that already holds a mapping below.
    engine::MappedFile held = std::move(small.value());
    EXPECT_EQ(text(held), "abc");
    held = std::move(mapped.value()); // the small file's mapping goes, the blob's moves
    EXPECT_EQ(text(held), bytes);
    // The mapping has one owner: after the move the source gives no bytes.
    EXPECT_TRUE(mapped->bytes().empty());
}

TEST(MappedFile, GivesNoBytesForAnEmptyFileAndSaysWhyItCannotMapOthers) {
    TempDir dir;
    dir.write("empty", "");
    const auto empty = engine::MappedFile::open(dir / "empty");
    // mmap refuses a length of zero, so an empty file has to succeed without a mapping.
    ASSERT_TRUE(empty) << empty.error();
    EXPECT_TRUE(empty->bytes().empty());
    const auto missing = engine::MappedFile::open(dir / "missing");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), "cannot open " + dir / "missing");
    // Linux lets a folder be opened for reading but not read as a file, hence "cannot read" here
    // and "cannot open" above.
    const auto folder = engine::MappedFile::open(dir.path());
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.error(), "cannot read " + dir.path());
}
