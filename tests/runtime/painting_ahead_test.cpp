#include "runtime/display/drawing.h"
#include "runtime/render/compositor.h"
#include "runtime/render/expectation.h"
#include "tests/runtime/display_test.h"

using namespace rt;

namespace {

/// Enough shapes to be painted in parts, among them a clipped group inside a plain one and a faded group.
const std::string SCENE = R"svg(
<defs><clipPath id="window"><circle cx="60" cy="60" r="45"/></clipPath></defs>
<rect x="5" y="5" width="150" height="110" fill="#2a553a"/>
<g>
  <path d="M10 100 Q60 10 110 100Z" fill="#78b650" stroke="#1d4030" stroke-width="3"/>
  <g clip-path="url(#window)">
    <rect x="20" y="20" width="80" height="80" fill="#ffcc00"/>
    <circle cx="60" cy="60" r="30" fill="#cc3300" stroke="#000" stroke-width="2"/>
    <path d="M20 90 L100 30" stroke="#fff" stroke-width="6"/>
  </g>
  <ellipse cx="120" cy="40" rx="30" ry="15" fill="#3355ff"/>
</g>
<g opacity="0.5"><rect x="40" y="50" width="100" height="50" fill="#ff00ff"/><rect x="60" y="70" width="60" height="60" fill="#00ffff"/></g>
<circle cx="140" cy="100" r="12" fill="#111"/>)svg";

class PaintingAhead : public support::DisplayTest {
protected:
    static std::shared_ptr<const Drawing> drawingOf(const DisplayObject& object) {
        if (auto drawing = object.drawing()) return drawing;
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const auto& child : sprite->children()) {
                if (auto drawing = drawingOf(*child)) return drawing;
            }
        }
        return nullptr;
    }

    std::shared_ptr<Canvas> canvas() { return headless.graphics().createCanvas(250, 200); }
};

TEST_F(PaintingAhead, ArtPaintedInPartsLeavesTheSamePixelsAsAtOnce) {
    const auto drawing = drawingOf(*symbol(SCENE));
    ASSERT_TRUE(drawing);
    const Matrix matrix = Matrix::translation(3, 7) * Matrix::scaling(1.5, 1.5);
    const auto whole = canvas();
    drawing->paint(*whole, matrix);

    for (const int every : {1, 2, 3, 5}) {
        const auto parts = canvas();
        Drawing::Progress progress;
        int painted = 0;
        int calls = 1;
        while (!drawing->paintPart(*parts, matrix, progress, [&] { return ++painted % every == 0; })) ++calls;
        // The figures inside the groups are parts of their own.
        EXPECT_GE(calls * every, 8) << every;
        EXPECT_TRUE(parts->readPixels() == whole->readPixels()) << "a part every " << every << " elements";
    }
}

TEST_F(PaintingAhead, AnEffectMadeAheadLooksAsOneMadeOnDemand) {
    const auto scene = symbol(SCENE);
    scene->setFilters({GlowFilter{.color = {0x00FF00}, .blurX = 6, .blurY = 6, .strength = 2},
                       ColorMatrixFilter::saturation(-100)});
    scene->setBrightness(-0.2);
    const Rect area{0, 0, 250, 200};
    const DisplayList items = flatten(*scene, Matrix::translation(20, 10), area);
    ASSERT_TRUE(items.size() == 1 && items[0].effect);

    Compositor onDemand;
    onDemand.beginFrame(items, {}, 16 << 20);
    const auto expected = canvas();
    onDemand.draw(*expected, items, area);

    Compositor ahead;
    ahead.beginFrame({}, {items}, 16 << 20);
    while (!ahead.paintAhead({items}, [] { return true; })) {
    }
    const std::size_t before = rasterCounts().onDemand;
    const auto actual = canvas();
    ahead.draw(*actual, items, area);
    EXPECT_EQ(rasterCounts().onDemand, before);
    EXPECT_TRUE(actual->readPixels() == expected->readPixels());
}

TEST_F(PaintingAhead, AFilteredObjectInAScaledParentIsShownAsPaintedAhead) {
    headless.paintEveryTurn = true;
    const auto parent = std::make_shared<Sprite>();
    parent->setScale(0.5);
    stage().addChild(parent);
    const auto scene = symbol(SCENE);
    scene->setFilters(
        {GlowFilter{.color = {0x00FF00}, .blurX = 6, .blurY = 6}, ColorMatrixFilter::contrast(20)});
    const Subscription expected = expect(scene, *parent);
    advance(1000);

    const std::size_t before = rasterCounts().onDemand;
    parent->addChild(scene);
    advanceFrames();
    EXPECT_EQ(rasterCounts().onDemand, before) << "its blur is measured as on the stage";
}

TEST_F(PaintingAhead, WhatIsExpectedIsPaintedUntilItsHandleEnds) {
    headless.paintEveryTurn = true;
    Subscription expected = expect(symbol(SCENE), stage());
    advance(1000);
    const RasterCounts painted = rasterCounts();
    EXPECT_GT(painted.ahead, 0U);

    expected.end();
    stage().removeChildren();
    const auto other = symbol(SCENE);
    other->setScale(2);
    { const Subscription ended = expect(other, stage()); }
    advance(1000);
    EXPECT_EQ(rasterCounts().ahead, painted.ahead) << "an ended expectation is painted no more";
}

TEST_F(PaintingAhead, RastersMadeAheadKeepToTheCacheAndTheNewestComeFirst) {
    headless.paintEveryTurn = true;
    // Each at a scale of its own, so that every one needs a raster about the size of the screen.
    const auto cover = [](double scale) {
        const auto sheet = std::make_shared<Sprite>();
        sheet->setScale(scale);
        addBox(*sheet, {0, 0, 600, 450}, 0x336699);
        return sheet;
    };
    std::vector<std::shared_ptr<Sprite>> sheets;
    Subscriptions expected;
    for (int i = 0; i < 40; ++i) {
        sheets.push_back(cover(1 - i / 1000.0));
        expected += expect(sheets.back(), stage());
    }
    advance(2000);
    const std::size_t fitted = rasterCounts().ahead;
    EXPECT_GT(fitted, 4U);
    EXPECT_LT(fitted, sheets.size()) << "what would not fit the cache is left for later";
    advance(2000);
    EXPECT_EQ(rasterCounts().ahead, fitted) << "nothing is pushed out only to be painted again";

    sheets.push_back(cover(0.9));
    expected += expect(sheets.back(), stage());
    advance(1000);
    EXPECT_EQ(rasterCounts().ahead, fitted + 1);
    const std::size_t before = rasterCounts().onDemand;
    stage().addChild(sheets.back());
    advanceFrames();
    EXPECT_EQ(rasterCounts().onDemand, before);
}

}  // namespace
