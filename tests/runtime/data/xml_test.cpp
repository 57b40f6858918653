/*
 * Runs the same XML expectations over two readers, the platform's and the project's own, so that a
 * document means the same with either. The fixture installs codecs according to the test's
 * parameter, and `parseXml` then goes through whichever are installed. Codecs are shared by the
 * whole process, so the fixture's destructor puts the native ones back. A new case written with
 * `TEST_P` runs over both readers without further work.
 */
#include "runtime/data/xml.h"

#include "runtime/data/xml_reader.h"
#include "tests/runtime/data/data_test.h"

using namespace rt;
using support::repeat;

namespace {

/// The native codecs, but with XML read as in the browser.
class WithOwnXmlReader : public Codecs {
public:
    // The one method that differs; the others pass on to the native codecs, so that everything but
    // XML works as usual.
    void parseXml(std::string_view text, XmlBuilder& builder) const override { readXml(text, builder); }
    Bytes compress(ByteView bytes) const override { return native_->compress(bytes); }
    Bytes decompress(ByteView bytes, std::size_t maxSize) const override {
        return native_->decompress(bytes, maxSize);
    }
    Bytes md5(ByteView bytes) const override { return native_->md5(bytes); }
    Bytes sha256(ByteView bytes) const override { return native_->sha256(bytes); }
    Bytes secureRandomBytes(std::size_t count) const override { return native_->secureRandomBytes(count); }

private:
    // An instance of its own, because installing this class replaces the codecs in use.
    std::unique_ptr<Codecs> native_ = host::makeNativeCodecs();
};

/// Each case runs over both readers: the platform's and our own.
class Xml : public testing::TestWithParam<bool> {
protected:
    Xml() {
        if (GetParam()) {
            installCodecs(std::make_unique<WithOwnXmlReader>());
        } else {
            host::installNativeCodecs();
        }
    }
    // Without this, tests that run later in the process would still read XML with the reader
    // chosen here.
    ~Xml() override { host::installNativeCodecs(); }
};

// The names end up in the test names, so a failure tells which reader it came from.
INSTANTIATE_TEST_SUITE_P(Readers, Xml, testing::Values(false, true),
                         [](const auto& reader) { return reader.param ? "Own" : "Native"; });

}  // namespace

TEST_P(Xml, ReadsElementsAttributesAndText) {
    const XmlElement root = parseXml(
        "\xEF\xBB\xBF<?xml version='1.0'?><!-- note -->\n"
        "<game x:id='a&amp;&quot;' blank=''>\n"
        "  <word> ёж &lt;<![CDATA[<b>]]>&#33; </word>\n"
        "  <rich>one <b>two</b> three</rich>\n"
        "  <word/>\n"
        "</game>\n");
    EXPECT_EQ(root.attribute("x:id"), "a&\"");
    EXPECT_TRUE(root.hasAttribute("blank"));
    EXPECT_EQ(root.children("word").size(), 2u);
    // Entities, CDATA and character references join into one text, and the white space at its ends
    // is trimmed.
    EXPECT_EQ(root.child("word").text(), "ёж <<b>!");
    // Markup keeps the spaces inside `word` that `text` trims, and those around `b`, but drops the
    // indentation between elements. CDATA comes back as escaped text.
    EXPECT_EQ(root.markup(),
              "<game x:id=\"a&amp;&quot;\" blank=\"\"><word> ёж &lt;&lt;b&gt;! </word>"
              "<rich>one <b>two</b> three</rich><word/></game>");

    // A missing child is an empty element that tests as false, so lookups can be chained without
    // checking each step.
    const XmlElement missing = root.child("no").child("such");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.text() + missing.attribute("a") + missing.markup(), "");
}

TEST_P(Xml, RefusesMalformedDocuments) {
    const std::string malformed[] = {
        "",
        "Not found",
        "<a>",
        "<a></b>",
        "<a/><b/>",
        "<a/>tail",
        "<a b='1' b='2'/>",
        "<a>\xFF</a>",
        repeat("<a>", 100000) + repeat("</a>", 100000),
    };
    // The last document nests 100000 deep and must end in an `Error`, not in an exhausted stack;
    // hence also the cut to 20 characters.
    for (const std::string& bad : malformed) EXPECT_THROW(parseXml(bad), Error) << bad.substr(0, 20);
}

TEST_P(Xml, NeverExpandsDeclaredEntities) {
    // The reference stays in the text as written, so the file that it names does not find its way
    // into the document.
    EXPECT_EQ(parseXml("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>").text(), "&e;");
}

TEST_P(Xml, NormalisesLineEndsAndWhiteSpaceInAttributes) {
    // In text, both `\r\n` and a lone `\r` become `\n`, but a return written as `&#13;` is kept.
    // In an attribute, a line end or tab becomes one space.
    const XmlElement root = parseXml("<a v='one\r\ntwo\tthree'>x\r\ny\rz&#13;.</a>");
    EXPECT_EQ(root.attribute("v"), "one two three");
    EXPECT_EQ(root.text(), "x\ny\nz\r.");
}

TEST_P(Xml, RefusesWhatNoReaderTakes) {
    // An unquoted value, an open quote, a missing value, an unclosed comment and CDATA section, a
    // name that starts with a digit, and a tag cut short.
    const std::string malformed[] = {
        "<a b=1/>", "<a b='1/>", "<a b/>", "<a><!-- open</a>", "<a><![CDATA[x</a>", "<1a/>", "<a",
    };
    for (const std::string& bad : malformed) EXPECT_THROW(parseXml(bad), Error) << bad;
}
