// The XML serializer for plain records and whole-file writes.

#include "engine/FileBytes.h"
#include "engine/XmlRecordCodec.h"
#include "support/engine/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct Record {
    std::optional<std::string> name;
    int count = 0;
    static constexpr const char* xmlRoot = "record";
    static constexpr auto xmlFields() {
        return std::tuple{
            engine::XmlMember<Record, std::optional<std::string>>{"name", &Record::name},
            engine::XmlMember<Record, int>{"count", &Record::count}};
    }
};

} // namespace

TEST(Xml, WritesIndentedUtf8WithTheSchemaPrefixesAndLeavesOutMissingFields) {
    Record r{"é", 3};
    const std::string text = engine::XmlRecordCodec::write(r);
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                    "<record xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
                    "  <name>\xC3\xA9</name>\n"
                    "  <count>3</count>\n"
                    "</record>\n");
    EXPECT_NE(static_cast<unsigned char>(text[0]), 0xEF) << "no byte-order mark";
    r.name.reset();
    EXPECT_EQ(engine::XmlRecordCodec::write(r).find("<name>"), std::string::npos);
}

TEST(Xml, ReadsBackSkipsUnknownElementsAndKeepsDefaults) {
    const Record r =
        engine::XmlRecordCodec::read<Record>(engine::XmlRecordCodec::write(Record{"a<b", -7}))
            .value();
    EXPECT_EQ(r.name, "a<b");
    EXPECT_EQ(r.count, -7);
    const auto partial =
        engine::XmlRecordCodec::read<Record>("<record><extra>1</extra><count> 5 </count></record>");
    ASSERT_TRUE(partial);
    EXPECT_FALSE(partial->name.has_value());
    EXPECT_EQ(partial->count, 5);
    const auto empty = engine::XmlRecordCodec::read<Record>("<record><name/></record>");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->name, "");
    // A text of white space alone survives a write and a read.
    const auto blank =
        engine::XmlRecordCodec::read<Record>(engine::XmlRecordCodec::write(Record{" ", 1}));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->name, " ");
}

TEST(Xml, RejectsWhatIsNotARecord) {
    for (const char* bad :
         {"", "   ", "not xml", "<record>", "<other><count>1</count></other>",
          "<record><count>one</count></record>", "<record><count>99999999999</count></record>",
          "<record><count></count></record>"}) {
        EXPECT_FALSE(engine::XmlRecordCodec::read<Record>(bad)) << bad;
    }
}

TEST(FileBytes, AWholeFileWriteReplacesTheFileOrLeavesItAlone) {
    TempDir dir;
    const std::string path = dir.write("save.bytes", "old");
    ASSERT_TRUE(engine::writeFileAtomically(path, "new content"));
    EXPECT_EQ(dir.read("save.bytes"), "new content");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::filesystem::create_directory(path + ".tmp"); // the temporary file cannot be made
    EXPECT_FALSE(engine::writeFileAtomically(path, "lost"));
    EXPECT_EQ(dir.read("save.bytes"), "new content");
    EXPECT_FALSE(engine::writeFileAtomically(dir.path() + "/missing/dir/file", "x"));
}
