#include "runtime/data/xml.h"

#include "tests/runtime/data/data_test.h"

using namespace rt;
using support::repeat;
using Xml = support::DataTest;

TEST_F(Xml, ReadsElementsAttributesAndText) {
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
    EXPECT_EQ(root.child("word").text(), "ёж <<b>!");
    EXPECT_EQ(root.markup(),
              "<game x:id=\"a&amp;&quot;\" blank=\"\"><word> ёж &lt;&lt;b&gt;! </word>"
              "<rich>one <b>two</b> three</rich><word/></game>");

    const XmlElement missing = root.child("no").child("such");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.text() + missing.attribute("a") + missing.markup(), "");
}

TEST_F(Xml, RefusesMalformedDocuments) {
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
    for (const std::string& bad : malformed) EXPECT_THROW(parseXml(bad), Error) << bad.substr(0, 20);
}

TEST_F(Xml, NeverExpandsDeclaredEntities) {
    EXPECT_EQ(parseXml("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>").text(), "&e;");
}
