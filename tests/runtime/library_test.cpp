/*
 * Checks how SVG bundles become display objects, and which ones are refused. Most tests turn a
 * snippet into a clip, then compare its bounds, its pixels on the stage or its state after some
 * frames. Refused content must raise an error whose message says what was wrong. The last tests
 * read a library ahead in steps, and require the result to equal what create gives when it reads
 * everything itself.
 */
#include "runtime/data/error.h"
#include "runtime/display/simple_button.h"
#include "tests/runtime/display_test.h"

using namespace rt;
using testing::HasSubstr;

using SvgLibrary = support::DisplayTest;

TEST_F(SvgLibrary, PathCommandsAndTransformsGiveTheRightBounds) {
    // Some cases traced: in the first, the pair after the move is a relative line, giving corners
    // 10,10, 30,5, 30,35 and 0,35. In "0020" two arc flags are packed against the 20, and the
    // radius of 1 grows to the 10 needed to span the distance. The rotated box turns about 10,0,
    // giving x from 6 to 10, and then moves by 5. The use applies its x inside its own scale: (4 -
    // 3) * 2 = 2.
    const std::pair<const char*, Rect> cases[] = {
        {"<path d='m10 10 20-5v30H0z'/>", {0, 5, 30, 30}},
        {"<path d='M0 0Q10 20 20 0T40 0'/>", {0, -10, 40, 20}},
        {"<path d='M0 0c0 40 20 40 20 0s20-40 20 0'/>", {0, -30, 40, 60}},
        {"<path d='M0 0A10 10 0 0 1 20 0'/>", {0, -10, 20, 10}},
        {"<path d='M0 0a1 1 0 0020 0'/>", {0, 0, 20, 10}},
        {"<path d='M10 0A10 10 0 1 1 0 10'/>", {0, 0, 20, 20}},
        {"<path d='M10 0A10 10 0 0 0 0 10'/>", {0, 0, 10, 10}},
        {"<line x2='10' stroke='#000' style='stroke-width: 4'/>", {-2, -2, 14, 4}},
        {"<g transform='translate(5) rotate(90 10 0)'><rect width='10' height='4'/></g>", {11, -10, 4, 10}},
        {"<defs><circle id='c' r='3'/></defs><use href='#c' x='4' transform='scale(2)'/>", {2, -6, 12, 12}},
    };
    for (const auto& [content, expected] : cases) {
        const Rect bounds = symbol(content)->localBounds();
        // Each rectangle, grown by 0.1, must contain the other, which compares all four sides with
        // a tolerance that curves need.
        EXPECT_TRUE(expected.inflated(0.1).contains(bounds) && bounds.inflated(0.1).contains(expected))
            << content;
    }
}

TEST_F(SvgLibrary, PaintIsInheritedAndAFadedGroupFadesAsOne) {
    // Two stops at the same offset make a hard edge in the middle of the square, at x 120, so 110
    // is red and 130 is blue.
    stage().addChild(symbol(R"svg(
        <defs>
          <linearGradient id="g"><stop offset="50%" stop-color="#f00"/><stop offset=".5" stop-color="#00f"/></linearGradient>
          <rect id="r" width="40" height="40"/>
        </defs>
        <use href="#r" x="100" fill="url(#g)"/>
        <g color="#0f0"><use href="#r" y="100" fill="currentColor"/></g>
        <g opacity=".2" fill="#fff"><use href="#r"/><use href="#r"/></g>)svg"));
    EXPECT_EQ(pixelAt({110, 20}), 0xFF0000U);
    EXPECT_EQ(pixelAt({130, 20}), 0x0000FFU);
    EXPECT_EQ(pixelAt({20, 120}), 0x00FF00U);
    // White at 0.2 over black is 51, or 0x33. The two squares lie on each other, so fading each by
    // itself would give 0.36, or 0x5C.
    EXPECT_EQ(pixelAt({20, 20}), 0x333333U);
}

TEST_F(SvgLibrary, FramesSwapTheirChildrenAndKeepTheirDepth) {
    const auto clip = symbol(R"(
        <rect width="9" height="9" fill="#111"/>
        <g data-frame="up"><rect data-name="face" width="9" height="9" fill="#222"/></g>
        <g data-frame="" display="none"/>
        <g data-frame="down" display="none"><rect data-name="face" width="9" height="9" fill="#333"/></g>
        <rect data-name="hint" width="4" height="9" fill="#444"/>)");
    stage().addChild(clip);
    advanceFrames(2);
    EXPECT_EQ(pixelAt({6, 4}), 0x222222U);
    ASSERT_TRUE(clip->gotoAndStop(2));
    // The second frame has an empty label, so the last named one before it still counts. The face
    // belongs to its neighbours and is gone here.
    EXPECT_EQ(clip->currentLabel(), "up");
    EXPECT_EQ(clip->getChildByName("face"), nullptr);
    ASSERT_TRUE(clip->gotoAndStop("down"));
    // There are three frames, so 4 is as unknown as a missing label. Both calls leave the clip
    // where it was, as the pixels below show.
    EXPECT_FALSE(clip->gotoAndStop("missing") || clip->gotoAndStop(4));
    EXPECT_EQ(pixelAt({6, 4}), 0x333333U);
    // The hint comes after the frames in the file, so it must stay above a face that was swapped
    // in later.
    EXPECT_EQ(pixelAt({2, 4}), 0x444444U);
}

// Key values are offsets from the element's own transform. Frame 3 is halfway between keys 1 and
// 5: x is 100 + 20 and alpha 0.5. Frame 7 is halfway from key 5 to key 9, so y is 4 while x keeps
// its last value, and the label from frame 5 still holds. Four more frames pass the length of 10
// and land on frame 1.
TEST_F(SvgLibrary, KeyedMotionPlaysAndLoops) {
    const auto clip = symbol(R"x(<rect data-name="dot" transform="translate(100)" width="9" height="9"
                                       data-keys="1: x=0; 5: x=40 alpha=0; 9: y=8"/>)x",
                             R"(data-length="10" data-labels="start:1 close:5")");
    const auto dot = clip->getChildByName("dot");
    advanceFrames(2);
    EXPECT_EQ(std::pair(dot->x(), dot->alpha()), std::pair(120.0, 0.5));
    advanceFrames(4);
    EXPECT_EQ((Point{dot->x(), dot->y()}), (Point{140, 4}));
    EXPECT_EQ(clip->currentLabel(), "close");
    advanceFrames(4);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(SvgLibrary, AFourStateButtonFollowsThePointerWithinItsHitArea) {
    stage().addChild(symbol(R"(<g data-name="button">
        <rect data-state="up" width="90" height="90" fill="#111"/>
        <rect data-state="over" width="90" height="90" fill="#222" display="none"/>
        <rect data-state="down" width="90" height="90" fill="#333" display="none"/>
        <rect data-state="hit" width="40" height="90" display="none"/></g>)"));
    // Inside the drawn square but outside the 40 wide hit area, so the button stays up.
    hover({60, 10});
    EXPECT_EQ(pixelAt({5, 5}), 0x111111U);
    hover({10, 10});
    EXPECT_EQ(pixelAt({5, 5}), 0x222222U);
    pointerDown({10, 10});
    EXPECT_EQ(pixelAt({5, 5}), 0x333333U);
}

TEST_F(SvgLibrary, WhatIsOutsideTheSubsetIsRefusedWithItsPlace) {
    std::string bomb = "<defs><rect id='u0' width='1' height='1'/>";
    // Each group uses the one before it twice, so u29 would unfold to 2^29 rectangles from about
    // thirty short elements. It must be refused by its growth, as it contains no loop.
    for (int i = 1; i < 30; ++i) {
        const auto use = "<use href='#u" + std::to_string(i - 1) + "'/>";
        bomb += "<g id='u" + std::to_string(i) + "'>" + use + use + "</g>";
    }
    const std::pair<std::string, const char*> cases[] = {
        {"<image id='photo'/>", "scene.svg: <image id=\"photo\">"},
        {"<rect id='r' filter='url(#f)'/>", "<rect id=\"r\">: filter"},
        {"<rect width='3cm'/>", "<rect>: \"3cm\""},
        {"<rect fill='red'/>", "\"red\""},
        {"<path d='M0 0L1'/>", "not a number"},
        {"<path d='M0 0z1'/>", "numbers follow"},
        {"<circle r='1e99'/>", "not a number"},
        {"<use href='other.svg#a'/>", "no other.svg"},
        {"<g id='loop'><use href='#loop'/></g>", "without end"},
        {"<g id='loop'><use data-name='again' href='#loop'/></g>", "without end"},
        {bomb + "</defs><use href='#u29'/>", "without end"},
        {"<g data-keys='2: x=1; 1: x=0'/>", "later than"},
        {"<g>", "scene.svg"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { symbol(refused.first); }, testing::ThrowsMessage<Error>(HasSubstr(refused.second)));
    }
    // The announced size is far beyond the bytes that follow, and also beyond 32 bits.
    EXPECT_THROW(Library(toBytes("a.svg\n99999999999\n<svg/>")), Error);
}

TEST_F(SvgLibrary, ReadingAheadParsesEachFileInAStepOfItsOwnBeforeTheDrawings) {
    std::string bundle;
    const auto file = [&](const std::string& name, const std::string& svg) {
        bundle += name + "\n" + std::to_string(svg.size()) + "\n" + svg;
    };
    // The folder in "parts/leaves.svg" does not matter: the bundle holds that file as
    // "leaves.svg".
    file("scene.svg", R"(<svg data-class="Scene"><use href="parts/leaves.svg#leaf"/><use href="#own"/>)"
                      R"(<rect id="own" width="2" height="2"/></svg>)");
    file("leaves.svg", "<svg><defs><path id='leaf' d='M0 0h5v5z'/></defs><use href='stems.svg#stem'/></svg>");
    file("stems.svg", "<svg><defs><path id='stem' d='M0 0v5'/></defs></svg>");
    file("broken.svg", R"(<svg data-class="Broken"><use href="missing.svg#a"/></svg>)");
    Library library(toBytes(bundle));

    // Starts at 1 because the call that returns true is a step too, which the loop does not count.
    int steps = 1;
    // Never says enough, so a step is not cut short.
    const auto whole = [] { return false; };
    while (!library.readAhead("Scene", whole)) ++steps;
    // One step for each of the three files reached from the scene and one for the drawings. The
    // broken file is not referred to, so it neither counts nor fails.
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(library.readAhead("Scene", whole));
    // Only the leaf is used from its file, so the stem beside it adds nothing to the bounds.
    EXPECT_EQ(library.create("Scene")->localBounds(), (Rect{0, 0, 5, 5}));

    // What is missing is told by the step that needs it.
    EXPECT_FALSE(library.readAhead("Broken", whole));
    EXPECT_THAT([&] { library.readAhead("Broken", whole); },
                testing::ThrowsMessage<Error>(HasSubstr("no missing.svg")));
}

namespace {

/// What an instance holds, for comparing two readings of one symbol.
std::string describe(const DisplayObject& object) {
    const Rect box = object.localBounds();
    // The numbers are written with six decimals, so smaller differences do not count.
    std::string text = object.name() + " " + std::to_string(box.x) + "," + std::to_string(box.y) + " " +
                       std::to_string(box.width) + "x" + std::to_string(box.height) + " " +
                       std::to_string(object.alpha()) + (object.visible() ? "" : " hidden");
    if (const auto* clip = dynamic_cast<const MovieClip*>(&object))
        text += " frames " + std::to_string(clip->totalFrames()) + " " + clip->currentLabel().value_or("");
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        text += " {";
        // Braces around the children keep the nesting visible, so the same objects at another
        // depth give another text.
        for (const auto& child : sprite->children()) text += describe(*child) + "; ";
        text += "}";
    }
    return text;
}

}  // namespace

TEST_F(SvgLibrary, ReadingAheadAnElementAtATimeGivesWhatReadingAtOnceGives) {
    std::string rows;
    for (int row = 0; row < 40; ++row)
        rows += "<rect y='" + std::to_string(row * 3) + "' width='9' height='2'/>";
    const std::string cases[] = {
        "<defs><g id='leaf'><path d='M0 0h5v5z'/><circle data-name='dew' r='1'/></g></defs>"
        "<use href='#leaf'/><use data-name='second' href='#leaf' x='20' opacity='.5'/>"
        "<g opacity='.5'><rect width='4' height='4'/><rect data-name='inner' x='8' width='4' "
        "height='4'/></g>",
        R"(<g data-name="knob"><rect data-state="up" width="9" height="9"/><rect data-state="hit" width="4"
            height="9" display="none"/></g><g data-frame="up"><rect data-name="face" width="3" height="3"/></g>
            <g data-frame="down" display="none"><rect width="2" height="2"/></g>)",
        "<g><g><g>" + rows + "</g></g></g><text data-name='label' data-box='0 0 40 10'>A</text>",
        "<g id='loop'><use href='#loop'/></g>",
        "<g clip-path='url(#c)'><rect data-name='r' width='1' height='1'/></g><clipPath id='c'><rect "
        "width='1' height='1'/></clipPath>",
        "<g><rect/><path d='M0 0L1'/></g>",
    };
    for (const std::string& content : cases) {
        const std::string svg = "<svg data-class=\"Scene\">" + content + "</svg>";
        const Bytes bundle = toBytes("scene.svg\n" + std::to_string(svg.size()) + "\n" + svg);
        std::string atOnce;
        // An error's message stands in for the description, so content that fails must fail with
        // the same words both ways.
        try {
            atOnce = describe(*Library(bundle).create("Scene"));
        } catch (const Error& error) {
            atOnce = error.what();
        }
        Library library(bundle);
        int steps = 0;
        std::string inSteps;
        try {
            while (!library.readAhead("Scene", [] { return true; })) ++steps;
            inSteps = describe(*library.create("Scene"));
        } catch (const Error& error) {
            inSteps = error.what();
            // The next attempt begins again, and fails again.
            EXPECT_THROW(library.create("Scene"), Error);
        }
        EXPECT_EQ(inSteps, atOnce) << content;
        // Guards the comparison: a reader that did everything in one call would pass it without
        // testing anything.
        EXPECT_GT(steps, 3) << content;
    }
}
