// The XML tree writer and reader, which keep whole documents of data (records.xml).

#include "engine/XmlTree.h"

#include <gtest/gtest.h>

using engine::XmlElement;

// Builds a tree in memory, compares its written form byte for byte, then reads it back and expects
// an equal tree.
TEST(XmlTree, WritesIndentedAndReadsBackEveryNameAttributeAndText) {
    // An element is given as name, attributes, text and children, in that order.
    const XmlElement root{
        "records",
        {{"version", "2"}, {"note", "a\"b<c>&\td\ne\rf"}},
        {},
        {{"mode", {{"number", "0"}}, {}, {{"best", {}, "95", {}}, {"empty", {}, {}, {}}}},
         {"future", {}, "é中文 & <x> \"q\"\r\nnext", {}}}};
    const std::string text = engine::writeXmlTree(root);
    // An attribute needs references for quotes, tabs and line breaks, because a parser would turn
    // raw white space there into spaces. In a text the quotes and the "\n" stay as they are, and
    // only the carriage return needs a reference.
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                    "<records version=\"2\" note=\"a&quot;b&lt;c&gt;&amp;&#9;d&#10;e&#13;f\">\n"
                    "  <mode number=\"0\">\n"
                    "    <best>95</best>\n"
                    "    <empty />\n"
                    "  </mode>\n"
                    "  <future>\xC3\xA9\xE4\xB8\xAD\xE6\x96\x87 &amp; &lt;x&gt; \"q\"&#13;\n"
                    "next</future>\n"
                    "</records>\n");
    const auto read = engine::readXmlTree(text);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value(), root);
    ASSERT_NE(read->attribute("version"), nullptr);
    EXPECT_EQ(*read->attribute("version"), "2");
    EXPECT_EQ(read->attribute("missing"), nullptr);
}

TEST(XmlTree, KeepsDataAndDropsWhatIsNotData) {
    const auto read = engine::readXmlTree("<?xml version=\"1.0\"?>\n<!-- a comment -->\n"
                                          "<r><?pi x?><a><![CDATA[<raw>]]></a>\n"
                                          "  <b>  </b><c>text<d/>more</c></r>");
    ASSERT_TRUE(read) << read.error();
    ASSERT_EQ(read->children.size(), 3u);
    EXPECT_EQ(read->children[0].text, "<raw>");
    EXPECT_EQ(read->children[1].text, "  ") << "white space alone is a text";
    // The element c holds both text and the child d, so "text" and "more" are dropped and only d
    // is kept.
    EXPECT_EQ(read->children[2].text, "") << "mixed content keeps its elements";
    ASSERT_EQ(read->children[2].children.size(), 1u);
    // A control character the program itself put in a text still gives a document.
    const std::string written = engine::writeXmlTree({"r", {}, "a\x01z", {}});
    // The writer puts U+FFFD in place of the control character, so such a text does not read back
    // as itself.
    EXPECT_EQ(engine::readXmlTree(written)->text, "a\xEF\xBF\xBDz");
}

TEST(XmlTree, RefusesWhatIsNotXmlWithAReason) {
    // The control character is refused as a raw byte and as a reference alike.
    for (const char* bad :
         {"", "   ", "not xml", "<r>", "<r></s>", "<r>\x01</r>", "<r>&#1;</r>", "<r>\xff</r>"}) {
        const auto read = engine::readXmlTree(bad);
        ASSERT_FALSE(read) << bad;
        EXPECT_EQ(read.error().rfind("not XML (", 0), 0u) << read.error();
    }
}
