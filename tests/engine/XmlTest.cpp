// The XML serializer for plain records.

#include "engine/XmlRecordCodec.h"

#include <gtest/gtest.h>

namespace {

// A plain record for the codec to write and read. xmlRoot names the outer element, and xmlFields
// pairs each element name with the member that holds its value; elements are written in that
// order. The optional name lets the tests tell a missing element from an empty one. Both
// directions return a result that holds either a value or an error, so malformed input is reported
// without a throw.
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
    const std::string text = engine::XmlRecordCodec::write(r).value();
    // The whole text is compared byte for byte, so a change in indentation, in the order of the
    // prefixes or in the final line break fails here.
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                    "<record xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
                    "  <name>\xC3\xA9</name>\n"
                    "  <count>3</count>\n"
                    "</record>\n");
    EXPECT_NE(static_cast<unsigned char>(text[0]), 0xEF) << "no byte-order mark";
    r.name.reset();
    EXPECT_EQ(engine::XmlRecordCodec::write(r).value().find("<name>"), std::string::npos);
}

TEST(Xml, ReadsBackSkipsUnknownElementsAndKeepsDefaults) {
    // The "<" has to be escaped on the way out and restored on the way in, or the text would not
    // parse.
    const Record r = engine::XmlRecordCodec::read<Record>(
                         engine::XmlRecordCodec::write(Record{"a<b", -7}).value())
                         .value();
    EXPECT_EQ(r.name, "a<b");
    EXPECT_EQ(r.count, -7);
    // The unknown element is skipped, the missing name stays unset, and the spaces around the
    // number are ignored.
    const auto partial =
        engine::XmlRecordCodec::read<Record>("<record><extra>1</extra><count> 5 </count></record>");
    ASSERT_TRUE(partial);
    EXPECT_FALSE(partial->name.has_value());
    EXPECT_EQ(partial->count, 5);
    // An element that is present but empty gives an empty string, not an unset name.
    const auto empty = engine::XmlRecordCodec::read<Record>("<record><name/></record>");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->name, "");
    // A text of white space alone survives a write and a read.
    const auto blank =
        engine::XmlRecordCodec::read<Record>(engine::XmlRecordCodec::write(Record{" ", 1}).value());
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->name, " ");
}

TEST(Xml, RejectsWhatIsNotARecord) {
    // The first rows are broken documents, a wrong root and counts that are no number or too large
    // for a 32-bit int. The later rows hold stray or overlong UTF-8 bytes, surrogates and control
    // characters, both raw and as numeric references.
    for (const char* bad :
         {"", "   ", "not xml", "<record>", "<other><count>1</count></other>",
          "<record><count>one</count></record>", "<record><count>99999999999</count></record>",
          "<record><count></count></record>",
          // What XML 1.0 cannot hold, though pugixml would take it.
          "<record><name>\xff</name></record>", "<record><name>\xc0\xaf</name></record>",
          "<record><name>\xed\xa0\x80</name></record>", "<record><name>\x01</name></record>",
          "<record><name>a&#1;</name></record>", "<record><name>a&#0;b</name></record>",
          "<record><name>&#xD800;</name></record>", "<record><name>&#65534;</name></record>",
          "<record><name>&#99999999999999999999;</name></record>"}) {
        EXPECT_FALSE(engine::XmlRecordCodec::read<Record>(bad)) << bad;
    }
}

TEST(Xml, OddTextReadsBackAsItselfOrIsRefused) {
    // A carriage return reads as itself only from a reference, so it is written as one.
    const auto cr =
        engine::XmlRecordCodec::read<Record>("<record><name>a&#13;b\r\nc</name></record>");
    ASSERT_TRUE(cr);
    EXPECT_EQ(cr->name, "a\rb\nc");
    const std::string written = engine::XmlRecordCodec::write(cr.value()).value();
    EXPECT_NE(written.find("<name>a&#13;b\nc</name>"), std::string::npos) << written;
    EXPECT_EQ(engine::XmlRecordCodec::read<Record>(written)->name, "a\rb\nc");
    EXPECT_EQ(engine::XmlRecordCodec::read<Record>(
                  "<record><name>\xef\xbf\xbd\xf0\x9f\x8c\x8d</name></record>")
                  ->name,
              "\xef\xbf\xbd\xf0\x9f\x8c\x8d");
    // XML 1.0 allows \x7f, so in the third text it is the \x1f that gets it refused.
    for (const char* bad : {"\xff", "a\x01", "\x7f\x1f", "\xed\xa0\x80"}) {
        const auto refused = engine::XmlRecordCodec::write(Record{bad, 1});
        ASSERT_FALSE(refused) << bad;
        // rfind with position 0 only matches at the start, so this checks the beginning of the
        // message, which names the field, and leaves the rest open.
        EXPECT_EQ(refused.error().rfind("name holds text that XML cannot hold (", 0), 0)
            << refused.error();
    }
}
