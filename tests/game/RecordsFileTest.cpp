// records.xml against damaged and foreign files, and a newer version's file.

#include "content/Modes.h"
#include "engine/XmlTree.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// A version 1 file whose one mode is 4, the mode that playLakes plays. The text goes in unescaped,
// so a case can pass elements, bad values or nothing at all.
std::string recordsWith(const std::string& mode4) {
    return kDeclaration + "<records version=\"1\">\n  <mode number=\"4\">" + mode4 +
           "</mode>\n</records>\n";
}

// Starts the game on `data`, finishes a game of lakes and gives the session.
std::unique_ptr<GameSession> playLakes(const TempDir& data) {
    // Files the game is meant to find must be in `data` before this call, since the session starts
    // on them here. The session is handed back still open, so that the caller can look at its log
    // and state after the last piece.
    auto s = std::make_unique<GameSession>(data);
    s->run("frames 1\n" + GameSession::chooseMode(4) + "click BASIC");
    s->placeAll();
    return s;
}

// `depth` elements nested inside one another.
std::string nested(int depth) {
    // The two halves grow side by side, so depth 2 gives <u><u></u></u> and depth 0 an empty
    // string. Each level costs 7 bytes, which makes 210,000 bytes at depth 30,000.
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<u>";
        close += "</u>";
    }
    return open + close;
}

struct DamagedCase {
    const char* name;
    std::function<void(const TempDir&)> make;
    const char* reason;               // how the logged reason begins
    // Left empty where nothing in the file can be used; the test then expects a time for mode 4
    // alone, from the game it plays.
    std::map<int, int> keptBest = {}; // the best times of modes that read well, carried over
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamagedCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedRecords : public testing::TestWithParam<DamagedCase> {};

// What the file held, to compare with what was set aside.
std::string contentOf(const fs::path& path) {
    // The type is checked before anything is opened: opening a FIFO to read blocks until a writer
    // comes, and the test would hang. Such files are compared by kind alone.
    if (!fs::is_regular_file(path)) {
        return fs::is_fifo(path) ? "(a FIFO)" : "(not a file)";
    }
    // A long file is compared by its size only, which keeps a failure message readable. The huge
    // case gives "20971520 bytes", the deeply nested one "210031 bytes".
    if (fs::file_size(path) > 1000) {
        return std::to_string(fs::file_size(path)) + " bytes";
    }
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST_P(DamagedRecords, IsSetAsideWithItsReasonAndAFreshBookBegins) {
    const DamagedCase& c = GetParam();
    TempDir data;
    c.make(data);
    // Taken before the game starts, because the start moves the file away and the finished game
    // writes a new one under the same name.
    const std::string before = contentOf(data / "records.xml");
    const auto s = playLakes(data);

    const std::string logged = "records.xml set aside as records.xml.damaged-1: ";
    // rfind with position 0 can match only at the start of the line, so this is a prefix test. The
    // number 1 in the prefix holds because the folder is new and has no earlier copy.
    const auto line = std::find_if(s->log().begin(), s->log().end(),
                                   [&](const std::string& l) { return l.rfind(logged, 0) == 0; });
    // Has to be fatal: the next line dereferences the iterator.
    ASSERT_NE(line, s->log().end());
    EXPECT_EQ(line->substr(logged.size()).rfind(c.reason, 0), 0u) << *line;
    EXPECT_EQ(contentOf(data / "records.xml.damaged-1"), before) << "kept for the user";

    // The game played on and its record went into a fresh, sound file beside what read well.
    const auto state = s->state();
    // No piece is left to place, so the game ran to its end in spite of the damaged file.
    EXPECT_EQ(state["CurrentCountry"], -1);
    const int seconds = state["game"]["review"]["seconds"];
    // In the case that keeps 370 s for mode 4 this also requires the played game to take no longer
    // than that; otherwise the kept time would stand as the best.
    EXPECT_EQ(state["records"]["modes"][4]["best"], seconds);
    std::map<int, int> best = c.keptBest;
    // The right side of an assignment is evaluated first, so contains(4) looks at the map before
    // best[4] on the left adds an entry. A kept time of 370 and a game of 200 s give 200; with no
    // kept time the game's own seconds count.
    best[4] = best.contains(4) ? std::min(best[4], seconds) : seconds;
    // A second session on the same folder has only the files to go by, so it shows what was really
    // written and not what the first one holds in memory.
    GameSession next(data);
    next.run("frames 1");
    EXPECT_FALSE(next.loggedStarting("records.xml set aside")) << "the fresh file reads";
    for (int m = 0; m < content::kModeCount; ++m) {
        const auto written = next.state()["records"]["modes"][m]["best"];
        // Asking first matters, since best[m] would add a zero for a mode that has no time. Modes
        // outside the map must read as null, so a time from a rejected entry cannot slip through.
        if (best.contains(m)) {
            EXPECT_EQ(written, best[m]) << "mode " << m;
        } else {
            EXPECT_TRUE(written.is_null()) << "mode " << m;
        }
    }
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    RecordFiles, DamagedRecords,
    testing::Values(
        DamagedCase{"empty", [](const TempDir& d) { d.write("records.xml", ""); }, "not XML ("},
        DamagedCase{"truncated",
                    [](const TempDir& d) {
                        d.write("records.xml",
                                recordsWith("<bestSeconds>12</bestSeconds>").substr(0, 70));
                    },
                    "not XML ("},
        DamagedCase{"not_xml", [](const TempDir& d) { d.write("records.xml", "best 01:23\n"); },
                    "not XML ("},
        DamagedCase{"control_character",
                    [](const TempDir& d) {
                        // The escape ends at the "<", which is no hex digit; a digit or a letter
                        // from a to f there would be read as part of it. XML 1.0 does not allow
                        // this character in text.
                        d.write("records.xml", recordsWith("<bestSeconds>1\x02</bestSeconds>"));
                    },
                    "not XML ("},
        DamagedCase{
            "foreign",
            [](const TempDir& d) { d.write("records.xml", "<userData><lang>e</lang></userData>"); },
            "the root element is userData, not records"},
        DamagedCase{"no_version",
                    [](const TempDir& d) { d.write("records.xml", "<records><mode/></records>"); },
                    "no version number"},
        DamagedCase{"time_not_a_number",
                    [](const TempDir& d) {
                        d.write("records.xml", recordsWith("<bestSeconds>fast</bestSeconds>"));
                    },
                    "mode 4: bestSeconds is not one whole number"},
        DamagedCase{"negative_time",
                    [](const TempDir& d) {
                        d.write("records.xml", recordsWith("<bestSeconds>-5</bestSeconds>"));
                    },
                    "mode 4: bestSeconds is not one whole number"},
        DamagedCase{"two_times",
                    [](const TempDir& d) {
                        d.write("records.xml", recordsWith("<bestSeconds>5</bestSeconds>"
                                                           "<bestSeconds>6</bestSeconds>"));
                    },
                    "mode 4: bestSeconds is not one whole number"},
        DamagedCase{"area_beyond_the_mode",
                    [](const TempDir& d) {
                        // Areas count from 0, so the case holds while mode 4 has at most 17 of
                        // them. A longer mode would need a higher number here.
                        d.write("records.xml", recordsWith("<firstTry><area>17</area></firstTry>"));
                    },
                    "mode 4: firstTry holds no area of the mode"},
        DamagedCase{"mode_twice",
                    [](const TempDir& d) {
                        d.write("records.xml",
                                "<records version=\"1\"><mode number=\"2\"/><mode number=\"2\"/>"
                                "</records>");
                    },
                    "mode 2 is given twice"},
        DamagedCase{"one_bad_mode",
                    [](const TempDir& d) {
                        // Modes 0 and 4 read well and are carried over. Mode 7 has a bad time, and
                        // the last entry has no number, so its 5 seconds must not turn up under
                        // any mode.
                        d.write("records.xml",
                                "<records version=\"1\">"
                                "<mode number=\"0\"><bestSeconds>1500</bestSeconds></mode>"
                                "<mode number=\"4\"><bestSeconds>370</bestSeconds></mode>"
                                "<mode number=\"7\"><bestSeconds>x</bestSeconds></mode>"
                                "<mode><bestSeconds>5</bestSeconds></mode></records>");
                    },
                    "mode 7: bestSeconds is not one whole number; the other modes are kept",
                    {{0, 1500}, {4, 370}}},
        DamagedCase{"deeply_nested",
                    [](const TempDir& d) {
                        d.write("records.xml",
                                "<records version=\"1\">" + nested(30000) + "</records>");
                    },
                    "nested more than 64 elements deep"},
        DamagedCase{"huge",
                    [](const TempDir& d) {
                        // Growing the file fills it with zero bytes up to 20 MiB. Those are not
                        // XML either, so the expected reason also shows that the size is judged
                        // first.
                        fs::resize_file(d.write("records.xml", recordsWith("")), 20 << 20);
                    },
                    "too large ("},
        DamagedCase{
            "fifo",
            [](const TempDir& d) { ASSERT_EQ(::mkfifo((d / "records.xml").c_str(), 0644), 0); },
            "not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name of the first copy is taken, so the new one must get the next number and leave the old
// content as it was.
TEST(RecordsFile, ASecondDamagedFileIsSetAsideBesideTheFirst) {
    TempDir data;
    data.write("records.xml.damaged-1", "the first");
    data.write("records.xml", "the second");
    GameSession s(data);
    s.run("frames 1");
    EXPECT_TRUE(s.loggedStarting("records.xml set aside as records.xml.damaged-2: not XML ("));
    EXPECT_EQ(data.read("records.xml.damaged-1"), "the first");
    EXPECT_EQ(data.read("records.xml.damaged-2"), "the second");
    EXPECT_EQ(s.state()["texts"]["MENU/RecordsNotice"],
              "Your records file was damaged; a copy was kept.");
    EXPECT_FALSE(fs::exists(data / "records.xml")) << "nothing to write before a game";
}

TEST(RecordsFile, ANewerVersionIsReadAndWhatItAddedIsWrittenBack) {
    TempDir data;
    const std::string streak = "<streak days=\"4\"><last>2027-01-02</last></streak>";
    const std::string friends = "<friends><friend name=\"A &amp; B\">3</friend></friends>";
    const std::string mode9 = "<mode number=\"9\"><bestSeconds>1</bestSeconds></mode>";
    const std::string since = "<since>2026</since>";
    data.write("records.xml", kDeclaration + "<records version=\"3\" device=\"phone\">" + friends +
                                  "<mode number=\"4\" stars=\"2\"><bestSeconds>9000</bestSeconds>" +
                                  streak + "<firstTry><area>3</area>" + since +
                                  "</firstTry></mode>" + mode9 + "</records>");
    const auto s = playLakes(data);
    EXPECT_FALSE(s->loggedStarting("records.xml set aside"));
    EXPECT_EQ(s->state()["game"]["review"]["newRecord"], true) << "faster than 9000 s";

    const auto read = engine::readXmlTree(data.read("records.xml"));
    // `written` and the iterators found below point into `read`, so it has to live to the end of
    // the test.
    ASSERT_TRUE(read) << read.error();
    const engine::XmlElement* written = &read.value();
    EXPECT_EQ(*written->attribute("version"), "3");
    EXPECT_EQ(*written->attribute("device"), "phone");
    // Finds the first child by element name or by its number attribute. One search serves both, as
    // an XML name cannot begin with a digit: "9" can match only a number. A missing child gives
    // end(), hence the check before each dereference.
    const auto child = [](const engine::XmlElement& e, const std::string& name) {
        return std::find_if(e.children.begin(), e.children.end(), [&](const engine::XmlElement& c) {
            return c.name == name || (c.attribute("number") && *c.attribute("number") == name);
        });
    };
    // Elements are compared as parsed trees, so the layout the writer gives them does not count.
    const auto tree = [](const std::string& text) { return engine::readXmlTree(text).value(); };
    ASSERT_NE(child(*written, "friends"), written->children.end());
    EXPECT_EQ(*child(*written, "friends"), tree(friends));
    ASSERT_NE(child(*written, "9"), written->children.end());
    EXPECT_EQ(*child(*written, "9"), tree(mode9));
    const auto lakes = child(*written, "4");
    ASSERT_NE(lakes, written->children.end());
    EXPECT_EQ(*lakes->attribute("stars"), "2");
    ASSERT_NE(child(*lakes, "streak"), lakes->children.end());
    EXPECT_EQ(*child(*lakes, "streak"), tree(streak));
    const auto firstTry = child(*lakes, "firstTry");
    ASSERT_NE(firstTry, lakes->children.end());
    EXPECT_EQ(*child(*firstTry, "since"), tree(since));
    // The file came with area 3 alone. The search gives the first area, so "0" shows that the
    // areas of this game were merged in ahead of it.
    EXPECT_EQ(child(*firstTry, "area")->text, "0") << "the areas, then what was kept";
    EXPECT_EQ(child(*lakes, "bestSeconds")->text,
              std::to_string(s->state()["game"]["review"]["seconds"].get<int>()));
}

TEST(RecordsFile, AFailedWriteIsLoggedAndTheGamePlaysOn) {
    TempDir data;
    GameSession s(data);
    // No records.xml may exist yet when the directory is made below, as create_directory throws
    // where a regular file has the name. The game must therefore start without saving records.
    s.run("frames 1\nclick BASIC");
    // A directory where the file must go: every write of it fails from now on.
    fs::create_directory(data / "records.xml");
    s.run("place\nplace");
    EXPECT_TRUE(s.loggedStarting("records save failed: "));
    const auto state = s.state();
    EXPECT_EQ(state["CurrentCountry"], 2);
    EXPECT_EQ(state["records"]["modes"][0]["firstTry"].size(), 2u) << "kept in memory";
    // The menu tells the player once, however many saves fail.
    const auto notice = [&] { return s.state()["texts"]["MENU/RecordsNotice"]; };
    // The save has already failed, but the text is set only on the way back to the menu.
    EXPECT_EQ(notice(), "");
    s.run("click BUTTONRETURN\nclick BUTTONLEAVE");
    EXPECT_EQ(notice(), "Your records could not be saved.");
    // The directory is still in the way, so this game's save fails as well; the empty notice shows
    // that the message is not repeated.
    s.run("click BASIC\nplace\nclick BUTTONRETURN\nclick BUTTONLEAVE");
    EXPECT_EQ(notice(), "");
}

TEST(RecordsFile, TheMenuTellsOnceInTheGamesLanguageThatADamagedFileWasSetAside) {
    TempDir data;
    data.write("records.xml", "damaged");
    // The folder holds no settings, so the device's language decides which text the menu shows.
    GameSession s(data, {.deviceLanguage = "ChineseSimplified"});
    s.run("frames 1");
    const auto notice = [&] { return s.state()["texts"]["MENU/RecordsNotice"]; };
    EXPECT_EQ(notice(), "纪录文件已损坏，已保留一份副本。");
    s.run("click BASIC\nclick BUTTONRETURN\nclick BUTTONLEAVE");
    EXPECT_EQ(notice(), "");

    GameSession sound(data);
    sound.run("frames 1");
    EXPECT_EQ(sound.state()["texts"]["MENU/RecordsNotice"], "") << "nothing to tell";
}

TEST(RecordsFile, WhatANewerVersionAddedIsKeptWithinABoundAndWrittenBackAsItReads) {
    // 40,000 empty elements: 160 KB as read, and twice that as written with indent.
    TempDir data;
    std::string many;
    for (int i = 0; i < 40000; ++i) {
        many += "<u/>";
    }
    data.write("records.xml", "<records version=\"2\" note=\"A &amp; B\">" + many + "</records>");
    const auto s = playLakes(data);
    EXPECT_FALSE(s->loggedStarting("records.xml set aside"));
    EXPECT_TRUE(s->loggedStarting("records.xml: "));
    const std::string written = data.read("records.xml");
    // An element takes at least 4 bytes, so 128 KiB holds at most 32,768 of the 40,000. Some must
    // be dropped, which is what the log line checked above reports.
    EXPECT_LE(written.size(), 128u * 1024) << "within the bound, with room to spare";
    EXPECT_GT(written.size(), 64u * 1024) << "what fits is kept";
    const auto read = engine::readXmlTree(written);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(engine::writeXmlTree(read.value()), written) << "reads back as itself";
    EXPECT_EQ(*read->attribute("note"), "A & B");

    // The shortened file must be stable: if reading it dropped more, every start would lose a
    // further part.
    GameSession next(data);
    next.run("frames 1");
    EXPECT_FALSE(next.loggedStarting("records.xml set aside"));
    EXPECT_FALSE(next.loggedStarting("records.xml: ")) << "nothing more to drop";
    EXPECT_EQ(next.state()["records"]["modes"][4]["best"],
              s->state()["records"]["modes"][4]["best"]);
}

TEST(RecordsFile, OnlyTheNewestSetAsideCopiesAreKeptAndSavingGoesOn) {
    TempDir data;
    for (int n = 1; n < 1000; ++n) {
        data.write("records.xml.damaged-" + std::to_string(n), std::to_string(n));
    }
    data.write("records.xml", "damaged again");
    const auto s = playLakes(data);
    EXPECT_TRUE(s->loggedStarting("records.xml set aside as records.xml.damaged-1000: "));
    // The whole folder is compared, so a leftover temporary file would fail too. Five copies stay,
    // 996 to 1000. The names are in text order, which puts 1000 before 996; choosing the oldest by
    // that order would delete the copy just made.
    EXPECT_EQ(data.names(),
              (std::vector<std::string>{"records.xml", "records.xml.damaged-1000",
                                        "records.xml.damaged-996", "records.xml.damaged-997",
                                        "records.xml.damaged-998", "records.xml.damaged-999",
                                        "save.bytes"}));
    EXPECT_EQ(data.read("records.xml.damaged-1000"), "damaged again");
    EXPECT_EQ(data.read("records.xml.damaged-999"), "999");
    EXPECT_FALSE(s->loggedStarting("records save failed"));
    EXPECT_TRUE(engine::readXmlTree(data.read("records.xml"))) << "the game's record was saved";
}

TEST(RecordsFile, ALinkIntoAMissingFolderIsReplacedByTheFileAndLogged) {
    TempDir data;
    fs::create_symlink(data / "gone/records.xml", data / "records.xml");
    fs::create_symlink(data / "gone/save.bytes", data / "save.bytes");
    const auto s = playLakes(data);
    for (const char* name : {"records.xml", "save.bytes"}) {
        EXPECT_TRUE(s->loggedStarting(std::string(name) + " is a link that cannot be followed ("))
            << name;
        // symlink_status looks at the entry itself. Checking the path alone would follow a link
        // and accept one that leads to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / name))) << name;
    }
    // Both checks are needed, because loggedStarting compares the start of a line and "records
    // save failed" does not begin with "save failed".
    EXPECT_FALSE(s->loggedStarting("records save failed"));
    EXPECT_FALSE(s->loggedStarting("save failed"));
    GameSession next(data);
    next.run("frames 1");
    // The chosen mode comes back from save.bytes and the best time from records.xml, so each
    // replaced file is shown to hold what was saved.
    EXPECT_EQ(next.state()["mode"], 4);
    EXPECT_EQ(next.state()["records"]["modes"][4]["best"],
              s->state()["records"]["modes"][4]["best"]);
}
