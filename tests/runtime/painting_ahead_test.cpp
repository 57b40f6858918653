/*
 * Checks that art painted ahead of need, in small steps, comes out as it would when painted at
 * once, and that showing it later paints no raster on the spot. The first tests drive
 * `Drawing::paintPart` and `Compositor::paintAhead` by hand until they report that they are done.
 * The later ones go through `expect()` on the stage and let simulated frames do the painting, for
 * as long as the returned handle lives. `rasterCounts()` is a running tally, so a test reads it
 * just before the action it measures and compares the difference.
 */
#include "runtime/display/drawing.h"
#include "runtime/motion/schedule.h"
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

/// Shapes that each cover far more than a band of rows, and faded groups nested in a clipped one and clipped
/// themselves.
const std::string LARGE = R"svg(
<defs>
  <radialGradient id="glare" cx="120" cy="90" r="150" fx="80" fy="60" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#fff8d0"/><stop offset="0.6" stop-color="#e07030" stop-opacity="0.7"/>
    <stop offset="1" stop-color="#301040"/>
  </radialGradient>
  <linearGradient id="dusk" x1="0" y1="0" x2="0.3" y2="1">
    <stop offset="0" stop-color="#2040a0"/><stop offset="1" stop-color="#a0f0c0" stop-opacity="0.4"/>
  </linearGradient>
  <clipPath id="lens"><ellipse cx="150" cy="110" rx="130" ry="90"/></clipPath>
  <clipPath id="slot"><path d="M20 30 L280 60 L250 200 L40 180Z"/></clipPath>
</defs>
<rect x="0" y="0" width="300" height="220" fill="url(#glare)"/>
<path d="M10 200 L60 20 L110 190 L160 25 L210 195 L290 15" fill="none" stroke="#103020" stroke-width="9"/>
<g clip-path="url(#lens)">
  <rect x="10" y="10" width="280" height="200" fill="#ffe0a0"/>
  <g opacity="0.6">
    <circle cx="140" cy="110" r="95" fill="#2060ff" stroke="#000" stroke-width="4"/>
    <g opacity="0.5"><ellipse cx="170" cy="100" rx="120" ry="60" fill="url(#dusk)"/></g>
    <path d="M20 20 L280 200" stroke="#fff" stroke-width="14"/>
  </g>
</g>
<g opacity="0.75" clip-path="url(#slot)"><rect x="0" y="40" width="300" height="150" fill="url(#dusk)"/>
  <circle cx="200" cy="120" r="70" fill="#c02040"/></g>)svg";

class PaintingAhead : public support::DisplayTest {
protected:
    /// Art that needs a raster: a plain rectangle would be filled on the screen without one.
    static void addPanel(Sprite& parent, const Rect& rect) {
        const auto shape = std::make_shared<Shape>();
        shape->fill(Path::roundedRectangle(rect, 12, 12), Color{0x336699});
        parent.addChild(shape);
    }

    // Searches depth first: an object's own drawing wins over those of its children, and the first
    // child that yields one ends the search. The result is null when nothing in the tree has a
    // drawing, so callers assert it before use.
    static std::shared_ptr<const Drawing> drawingOf(const DisplayObject& object) {
        if (auto drawing = object.drawing()) return drawing;
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const auto& child : sprite->children()) {
                if (auto drawing = drawingOf(*child)) return drawing;
            }
        }
        return nullptr;
    }

    // Wide enough for the background of `SCENE` at the 1.5 scale used below: its right edge at 155
    // lands on 155 * 1.5 + 3 = 235.5.
    std::shared_ptr<Canvas> canvas() { return headless.graphics().createCanvas(250, 200); }

    /// Rasters that showing `object` in `parent` paints on the spot.
    std::size_t paintedOnShowing(const std::shared_ptr<DisplayObject>& object, Sprite& parent) {
        // The tally is read before the object joins the parent, so the frame that first shows it
        // is counted. The object stays in the parent afterwards. A result of zero means something
        // only while the host paints, so callers switch `paintEveryTurn` on first.
        const std::size_t before = rasterCounts().onDemand;
        parent.addChild(object);
        advanceFrames();
        return rasterCounts().onDemand - before;
    }

    /// Paints everything expected ahead one step at a time and returns how many calls that took.
    static int paintAllAhead(Compositor& compositor, const DisplayList& items) {
        // The predicate answers whether the time is spent. Answering yes at once ends each call
        // after a single step, which makes the number of calls a measure of how finely the work is
        // cut.
        const auto oneStep = [] { return true; };
        // Starts at one because the last call, the one that reports completion, leaves the loop
        // without being counted in its body.
        int calls = 1;
        while (!compositor.paintAhead({items}, oneStep, true)) ++calls;
        return calls;
    }
};

TEST_F(PaintingAhead, ArtPaintedInPartsLeavesTheSamePixelsAsAtOnce) {
    const auto drawing = drawingOf(*symbol(SCENE));
    ASSERT_TRUE(drawing);
    // The right-hand matrix applies first: the point (10, 10) is scaled to (15, 15) and then moved
    // to (18, 22).
    const Matrix matrix = Matrix::translation(3, 7) * Matrix::scaling(1.5, 1.5);
    const auto whole = canvas();
    drawing->paint(*whole, matrix);

    // A pause after every element, and after every second, third and fifth, so that the breaks
    // fall at different places in and around the groups. With 5, two calls are enough for the
    // bound below, since 2 * 5 = 10.
    for (const int every : {1, 2, 3, 5}) {
        const auto parts = canvas();
        // Carries the place reached from one call to the next, so it belongs to one canvas and one
        // matrix. A new canvas needs a new one.
        Drawing::Progress progress;
        // Runs on across calls without being reset; the remainder alone decides where a part ends.
        int painted = 0;
        int calls = 1;
        while (!drawing->paintPart(*parts, matrix, progress, [&] { return ++painted % every == 0; })) ++calls;
        // The figures inside the groups are parts of their own.
        EXPECT_GE(calls * every, 8) << every;
        EXPECT_TRUE(parts->readPixels() == whole->readPixels()) << "a part every " << every << " elements";
    }
}

TEST_F(PaintingAhead, LargeShapesAndFadedGroupsPaintedInStepsLeaveTheSamePixelsAsAtOnce) {
    const auto art = drawingOf(*symbol(LARGE));
    ASSERT_TRUE(art);
    // Partly see-through at the bottom and opaque in the middle, so blending a band of it twice
    // would change the pixels.
    const auto photo = headless.graphics().createCanvas(120, 90);
    photo->fill(Path::rectangle({0, 0, 120, 90}), Gradient::vertical(0, 90, {0xff0000}, {0x00ff80, 0.5}),
                FillRule::NonZero);
    photo->fill(Path::ellipse({60, 45}, 40, 30), Color{0x202020}, FillRule::NonZero);
    // One element of each composite kind: a nested drawing, a turned picture and outlined
    // lettering. Painting in steps has to pause and resume inside each of them.
    const Drawing scene({
        {Drawing::Group{art}},
        {Drawing::Picture{photo},
         Matrix::translation(150, 60) * Matrix::rotation(20) * Matrix::scaling(1.3, 1.3)},
        {Drawing::Lettering{
            "Spot it", {.size = 70, .bold = true}, {20, 170}, {0xffffff}, Stroke{{0x000000}, 6}}},
    });

    // Both placements put edges between pixels, where bands that do not meet exactly would show.
    // In the first, an edge at x = 20 lands on 20 * 2.37 + 0.3 = 47.7, and the 300 by 220
    // background still fits the canvas, ending near 711 by 522.
    const struct {
        const char* name;
        Matrix matrix;
    } placements[] = {
        {"scaled off the pixel grid", Matrix::translation(0.3, 0.7) * Matrix::scaling(2.37, 2.37)},
        {"turned", Matrix::translation(330, -40) * Matrix::rotation(33) * Matrix::scaling(1.9, 2.2)},
    };
    for (const auto& [name, matrix] : placements) {
        const auto whole = headless.graphics().createCanvas(720, 540);
        scene.paint(*whole, matrix);
        const auto parts = headless.graphics().createCanvas(720, 540);
        // Fresh for each placement, as is the canvas it goes with.
        Drawing::Progress progress;
        int calls = 1;
        while (!scene.paintPart(*parts, matrix, progress, [] { return true; })) ++calls;
        // Each large shape alone is cut into several bands.
        EXPECT_GE(calls, 40) << name;
        EXPECT_TRUE(parts->readPixels() == whole->readPixels()) << name;
    }
}

// The test before this one shows that painting in steps equals `paint()`; this one compares
// `paint()` itself with plain canvas calls that know nothing of bands. Each case holds a single
// element, so a difference points at one kind of content.
TEST_F(PaintingAhead, TheBandsOfALargeShapeLookAsThatShapePaintedWhole) {
    const auto photo = headless.graphics().createCanvas(160, 120);
    photo->fill(Path::ellipse({80, 60}, 80, 60), Gradient::vertical(0, 120, {0xff0000}, {0x00ff80}),
                FillRule::NonZero);
    // Runs from (10, 200) through (66, 15), (122, 205) and so on to (290, 15). The steep turns
    // make long mitres that reach across the edges of bands.
    const Path zigzag = [] {
        Path path;
        path.moveTo({10, 200});
        for (int i = 1; i < 6; ++i) path.lineTo({10.0 + 56 * i, i % 2 ? 15.0 : 205.0});
        return path;
    }();
    const Gradient glare{.radial = true,
                         .start = {100, 80},
                         .end = {120, 90},
                         .radius = 160,
                         .stops = {{0, {0xfff8d0}}, {0.6, {0xe07030}}, {1, {0x301040}}}};
    const struct {
        const char* name;
        Drawing::Element element;
    } shapes[] = {
        {"translucent rectangle", {Drawing::Figure{Path::rectangle({0, 0, 300, 220}), Color{0x3366cc, 0.5}}}},
        {"mitred stroke", {Drawing::Figure{zigzag, {}, FillRule::NonZero, Stroke{{0x103020, 0.8}, 9}}}},
        {"lettering", {Drawing::Lettering{"Spot it", {.size = 90, .bold = true}, {5, 150}, {0x204080, 0.9}}}},
        {"radial gradient", {Drawing::Figure{Path::rectangle({0, 0, 300, 220}), glare}}},
        {"turned picture", {Drawing::Picture{photo}, Matrix::translation(150, 0) * Matrix::rotation(30)}},
    };
    const Matrix matrix = Matrix::translation(0.3, 0.7) * Matrix::scaling(2.37, 2.37);
    for (const auto& [name, element] : shapes) {
        const Drawing drawing(std::vector{element});
        const auto banded = headless.graphics().createCanvas(720, 540);
        drawing.paint(*banded, matrix);

        const auto whole = headless.graphics().createCanvas(720, 540);
        // The reference is drawn in one call per fill or stroke. The element's own matrix applies
        // first and the outer one after it, as the turned picture needs.
        whole->setTransform(matrix * element.matrix);
        if (const auto* figure = std::get_if<Drawing::Figure>(&element.content)) {
            // Fill comes before stroke, so that the stroke lies on top. The mitred case has no
            // fill at all, which is why both are tested.
            if (figure->fill) whole->fill(figure->path, *figure->fill, figure->rule);
            if (figure->stroke) whole->stroke(figure->path, *figure->stroke);
        } else if (const auto* lettering = std::get_if<Drawing::Lettering>(&element.content)) {
            // Draws the letters without an outline, which is enough for the case above. A case
            // with an outline would need a stroke here too.
            whole->fillText(lettering->text, lettering->font, lettering->origin, lettering->color);
        } else {
            // Whatever is neither a figure nor lettering is taken for a picture. `std::get` throws
            // for another kind, so a new kind of case needs a branch of its own.
            whole->drawCanvas(*std::get<Drawing::Picture>(element.content).pixels, 1);
        }

        Drawing::Progress progress;
        int steps = 1;
        // Each step gets a throwaway canvas, because this loop only counts steps and its pixels
        // are not looked at. The position is kept in `progress`, not in the canvas.
        while (!drawing.paintPart(*headless.graphics().createCanvas(720, 540), matrix, progress,
                                  [] { return true; }))
            ++steps;
        EXPECT_GE(steps, 3) << name << " is painted in bands";
        // A band's clip may round a pixel's coverage or shade otherwise, but by a step at most: a band lost
        // or painted twice would show far more.
        const Bytes expected = whole->readPixels();
        const Bytes actual = banded->readPixels();
        // Weighs each byte by the alpha of its pixel, found at the last byte of its group of four:
        // for i = 6 that is 6 - 2 + 3 = 7. Faint pixels then count for little: at alpha 1, colours
        // of 255 and 0 differ by just 1 here. Adding 127 rounds the division to the nearest value.
        const auto premultiplied = [](const Bytes& pixels, std::size_t i) {
            return (pixels[i] * pixels[i - i % 4 + 3] + 127) / 255;
        };
        int worst = 0;
        for (std::size_t i = 0; i < actual.size(); ++i)
            worst = std::max(worst, std::abs(premultiplied(actual, i) - premultiplied(expected, i)));
        EXPECT_LE(worst, 4) << name;
    }
}

TEST_F(PaintingAhead, AnEffectFilteredInBandsLooksAsOneMadeOnDemand) {
    const GlowFilter glow{.color = {0xff8000, 0.8}, .blurX = 9, .blurY = 3, .strength = 1.5, .quality = 2};
    // The glow comes first, then between two colour filters, then not at all, so that the passes
    // in bands are tried in different orders and also without a blur.
    const std::vector<Filter> filterings[] = {
        {glow, ColorMatrixFilter::saturation(-100), ColorMatrixFilter::contrast(40)},
        {ColorMatrixFilter::brightness(-30), glow, ColorMatrixFilter::saturation(60)},
        {ColorMatrixFilter::saturation(-100)},
    };
    for (const auto& filters : filterings) {
        // Several items, cut by a mask, so that the effect has several steps before its filters.
        const auto frame = std::make_shared<Sprite>();
        for (int i = 0; i < 3; ++i) {
            const auto picture = symbol(SCENE);
            // The copies overlap, at (0, 0), (60, 25) and (120, 50), so the order in which the
            // items go into the effect shows in the pixels.
            picture->setPosition(60.0 * i, 25.0 * i);
            frame->addChild(picture);
        }
        frame->setMask(std::make_shared<Path>(Path::ellipse({170, 110}, 160, 100)));
        frame->setFilters(filters);
        frame->setBrightness(0.15);
        const Rect area{0, 0, 900, 700};
        const DisplayList items = flatten(*frame, Matrix::scaling(2.5, 2.5), area);
        // The filters must turn the three pictures into a single item that carries an effect.
        // Without that the rest would compare plain rasters, and the assertion also guards
        // `items[0]`.
        ASSERT_TRUE(items.size() == 1 && items[0].effect);

        // The reference: the items are given as those of the current frame with nothing expected,
        // so drawing has to make the effect itself.
        Compositor onDemand;
        onDemand.beginFrame(items, {}, 64 << 20);
        const auto expected = headless.graphics().createCanvas(900, 700);
        onDemand.draw(*expected, items, area);

        Compositor ahead;
        // The same items, now given as expected while the current frame is empty. What `draw`
        // needs later can then come only from the painting ahead.
        ahead.beginFrame({}, {items}, 64 << 20);
        const int calls = paintAllAhead(ahead, items);
        // Read after the reference was drawn, since that adds to the same tally, and just before
        // the draw under test.
        const std::size_t before = rasterCounts().onDemand;
        const auto actual = headless.graphics().createCanvas(900, 700);
        ahead.draw(*actual, items, area);
        EXPECT_EQ(rasterCounts().onDemand, before);
        // The raster is a few hundred thousand pixels: each pass over them takes several steps.
        EXPECT_GE(calls, 15) << filters.size() << " filters";
        EXPECT_TRUE(actual->readPixels() == expected->readPixels()) << filters.size() << " filters";
    }
}

TEST_F(PaintingAhead, AnEffectMadeAheadLooksAsOneMadeOnDemand) {
    const auto scene = symbol(SCENE);
    scene->setFilters({GlowFilter{.color = {0x00FF00}, .blurX = 6, .blurY = 6, .strength = 2},
                       ColorMatrixFilter::saturation(-100)});
    scene->setBrightness(-0.2);
    // The same size as `canvas()`, so the whole area is compared.
    const Rect area{0, 0, 250, 200};
    const DisplayList items = flatten(*scene, Matrix::translation(20, 10), area);
    ASSERT_TRUE(items.size() == 1 && items[0].effect);

    Compositor onDemand;
    onDemand.beginFrame(items, {}, 16 << 20);
    const auto expected = canvas();
    onDemand.draw(*expected, items, area);

    Compositor ahead;
    ahead.beginFrame({}, {items}, 16 << 20);
    // The number of calls does not matter here; the helper is used to run the work to its end.
    paintAllAhead(ahead, items);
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
    // The scene is not yet a child of the parent. Naming the parent lets its scale of 0.5 count,
    // without which the raster made ahead would not fit the one asked for on showing. The handle
    // must stay in a variable, as the expectation ends with it.
    const Subscription expected = expect(scene, *parent);
    advance(1000);

    EXPECT_EQ(paintedOnShowing(scene, *parent), 0U) << "its blur is measured as on the stage";
}

TEST_F(PaintingAhead, TheOneWhoWaitsHearsOnceItIsPaintedOrWhereNothingPaints) {
    // Declared before the handles whose callbacks refer to it, so it outlives them. Both
    // expectations add to the same count.
    int told = 0;
    const Subscription unpainted = expect(symbol(SCENE), stage(), false, [&] { ++told; });
    advanceFrames(3);
    EXPECT_EQ(told, 1) << "a host that paints nothing holds nobody up";

    // Turned on only after the first half, which needs a host that does not paint. The first
    // handle is still alive here, so a total of 2 below also shows that its callback does not run
    // again.
    headless.paintEveryTurn = true;
    const auto scene = symbol(SCENE);
    scene->setScale(3);
    const Subscription expected = expect(scene, stage(), false, [&] { ++told; });
    advance(2000);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(paintedOnShowing(scene, stage()), 0U);
}

TEST_F(PaintingAhead, FramesThatSpendTheirShareOnTheirOwnWorkStillLetItPaintEveryOtherFrame) {
    headless.paintEveryTurn = true;
    // Every turn is a frame, as on a phone too slow to run any between the game's frames.
    stage().setFrameRate(120);
    const auto box = addBox(stage(), {0, 0, 10, 10}, 0xFF0000);
    // Each frame shows a change, and its own work spends the turn's share.
    const Subscription busy = onFrame([&] {
        box->setX(box->x() + 1);
        const auto spent = frameSlice();
        while (!spent()) {
        }
    });
    // Lets the busy frames start before anything is expected.
    advanceFrames();
    int told = 0;
    const auto scene = symbol(SCENE);
    scene->setScale(6);
    const Subscription expected = expect(scene, stage(), false, [&] { ++told; });
    // If every other frame paints, sixty frames give the scene about thirty turns, and it must be
    // finished and announced within them.
    advanceFrames(60);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(paintedOnShowing(scene, stage()), 0U);
}

TEST_F(PaintingAhead, AFrameThatShowsAChangeLeavesThreeQuartersOfItToWhatMovesEvenAfterAStillOne) {
    headless.paintEveryTurn = true;
    stage().setFrameRate(24);
    const auto box = addBox(stage(), {0, 0, 10, 10}, 0xFF0000);
    // The still round goes first, so the moving one follows frames that had time to spare. Each
    // round builds shapes of its own, so nothing painted in the first helps the second.
    for (const bool changes : {false, true}) {
        // A shape a step: more than a quarter of a frame's steps on the work clock, fewer than three
        // quarters.
        std::vector<Drawing::Element> elements;
        // Lays the squares out in rows of fifty: number 1234 goes to x = 34, y = 24. The division
        // is between integers on purpose of the grid, before the product with 1.0. At one step
        // each, 2000 shapes lie between a quarter and three quarters of any frame of about 2,700
        // to 8,000 steps.
        for (int i = 0; i < 2000; ++i)
            elements.push_back(
                {Drawing::Figure{Path::rectangle({1.0 * (i % 50), 1.0 * (i / 50), 3, 3}), Color{}}});
        const auto shapes = std::make_shared<Shape>(std::make_shared<Drawing>(std::move(elements)));
        advanceFrames(2);
        int told = 0;
        // As a press does that starts a gate and expects what comes after it.
        Subscription expected;
        // The move and the expectation happen inside the same frame, so that frame already has to
        // choose its share. The handle is assigned to a variable outside the callback, or it would
        // end when the callback returns.
        const Subscription press = afterFrames(1, [&] {
            if (changes) box->setX(box->x() + 1);
            expected = expect(shapes, stage(), false, [&] { ++told; });
        });
        advanceFrames();
        // A still frame has room for all the shapes at once. The moving one gives painting a
        // quarter, which is too little, so the word comes in one of the still frames after it.
        EXPECT_EQ(told, changes ? 0 : 1) << (changes ? "the frame that moves" : "the still frame");
        advanceFrames(3);
        EXPECT_EQ(told, 1);
    }
}

TEST_F(PaintingAhead, OneWhoseHandleEndedIsNotToldEvenWithinTheSameTelling) {
    for (const bool painting : {false, true}) {
        headless.paintEveryTurn = painting;
        int told = 0;
        // The newest is told first.
        Subscription older = expect(symbol(SCENE), stage(), false, [&] { ++told; });
        // Its callback ends the older handle while the waiting ones are being told. A telling that
        // worked from a list made beforehand, without looking again, would still reach the older
        // one and raise the count. The callback refers to `older`, which therefore has to be
        // declared first.
        const Subscription newer = expect(symbol(SCENE), stage(), false, [&] { older.end(); });
        advance(1000);
        EXPECT_EQ(told, 0) << (painting ? "painted" : "where nothing paints");
    }
}

TEST_F(PaintingAhead, WhatIsExpectedIsPaintedUntilItsHandleEnds) {
    headless.paintEveryTurn = true;
    Subscription expected = expect(symbol(SCENE), stage());
    advance(1000);
    // A copy of the counts, kept to compare with after the handle has ended.
    const RasterCounts painted = rasterCounts();
    EXPECT_GT(painted.ahead, 0U);

    expected.end();
    stage().removeChildren();
    // Twice the size, so it needs a raster that the first scene did not leave behind. Its handle
    // ends at the closing brace below, before any turn has run, so nothing may be painted for it.
    const auto other = symbol(SCENE);
    other->setScale(2);
    { const Subscription ended = expect(other, stage()); }
    advance(1000);
    EXPECT_EQ(rasterCounts().ahead, painted.ahead) << "an ended expectation is painted no more";
}

TEST_F(PaintingAhead, ALargeCanvasIsMadeOnATurnOfItsOwnAndNotWithinASlice) {
    headless.paintEveryTurn = true;
    advance(0);
    auto& graphics = headless.graphics();
    // Sets the limit at 40,000 pixels. The sheet, 300 by 250, has 75,000 and counts as large,
    // while the badge, roughly 150 by 125, stays below it. Both paths are taken in one test.
    graphics.largePixels = 200 * 200;
    const auto sheet = std::make_shared<Sprite>();
    addPanel(*sheet, {0, 0, 300, 250});
    const auto badge = symbol(SCENE);
    Subscriptions expected;
    expected += expect(sheet, stage());
    expected += expect(badge, stage());
    advance(1000);
    EXPECT_GE(rasterCounts().ahead, 2U);
    EXPECT_EQ(graphics.largeMadeOnTheSpot, 0);

    // The second half shows both objects and checks that neither a raster nor a large canvas is
    // made at that point.
    const std::size_t before = rasterCounts().onDemand;
    stage().addChild(sheet);
    stage().addChild(badge);
    advanceFrames();
    EXPECT_EQ(rasterCounts().onDemand, before);
    EXPECT_EQ(graphics.largeMadeOnTheSpot, 0);
}

TEST_F(PaintingAhead, RastersMadeAheadKeepToTheCacheAndTheNewestComeFirst) {
    headless.paintEveryTurn = true;
    // Each at a scale of its own, so that every one needs a raster about the size of the screen.
    const auto cover = [](double scale) {
        const auto sheet = std::make_shared<Sprite>();
        sheet->setScale(scale);
        addPanel(*sheet, {0, 0, 600, 450});
        return sheet;
    };
    // The tally of rasters made ahead, from which all the later figures are counted.
    const std::size_t before = rasterCounts().ahead;
    std::vector<std::shared_ptr<Sprite>> sheets;
    Subscriptions expected;
    for (int i = 0; i < 40; ++i) {
        // Scales run from 1 down to 0.961, each different, so no two sheets can share a raster. At
        // four bytes a pixel one takes about a million bytes, and the forty together around 41
        // million.
        sheets.push_back(cover(1 - i / 1000.0));
        expected += expect(sheets.back(), stage());
    }
    advance(2000);
    // Taken from the run instead of being written down, so the test depends on the size of the
    // cache only through the two wide bounds that follow.
    const std::size_t fitted = rasterCounts().ahead - before;
    EXPECT_GT(fitted, 4U);
    EXPECT_LT(fitted, sheets.size()) << "what would not fit the cache is left for later";
    advance(2000);
    EXPECT_EQ(rasterCounts().ahead - before, fitted) << "nothing is pushed out only to be painted again";

    // Added when the cache is already full. Exactly one more raster may appear: the newest gets
    // its place, and whatever gave way to it is not painted again.
    sheets.push_back(cover(0.9));
    expected += expect(sheets.back(), stage());
    advance(1000);
    EXPECT_EQ(rasterCounts().ahead - before, fitted + 1);
    EXPECT_EQ(paintedOnShowing(sheets.back(), stage()), 0U);
}

TEST_F(PaintingAhead, LooksThatSomethingInMotionShowsForAFrameApiecePushOutNothingThatWasPaintedAhead) {
    headless.paintEveryTurn = true;
    const auto sheet = std::make_shared<Sprite>();
    addPanel(*sheet, {0, 0, 600, 450});
    {
        // The handle ends with this block, after the sheet was painted ahead and shown. From then
        // on neither an expectation nor the stage holds on to its raster, only the cache.
        const Subscription expected = expect(sheet, stage());
        advance(1000);
        stage().addChild(sheet);
        advanceFrames(2);
    }
    stage().removeChild(*sheet);
    // Each frame's look is about the size of the screen: together they would fill the cache many times.
    const auto growing = std::make_shared<Sprite>();
    addPanel(*growing, {0, 0, 600, 450});
    stage().addChild(growing);
    for (int frame = 1; frame <= 40; ++frame) {
        // Scales go from 1.01 to 1.40, a new one each frame, so no look can reuse the raster of
        // the one before.
        growing->setScale(1 + frame / 100.0);
        advanceFrames();
    }
    stage().removeChild(*growing);
    EXPECT_EQ(paintedOnShowing(sheet, stage()), 0U);
}

}  // namespace

TEST_F(PaintingAhead, ABrightnessThatChangesPaintsNothingAnewAndLooksAsTheWholeTinted) {
    const auto form = std::make_shared<Sprite>();
    form->addChild(symbol(SCENE));
    const auto darker = symbol(SCENE);
    darker->setPosition(70, 40);
    darker->setBrightness(-0.4);
    form->addChild(darker);
    form->setPosition(10, 10);
    stage().addChild(form);
    // Paints everything once, so the rasters exist before the loop starts to count.
    headless.paint();

    const auto premultiplied = [](const Bytes& pixels, std::size_t i) {
        return (pixels[i] * pixels[i - i % 4 + 3] + 127) / 255;
    };
    // Full white, partial tints, full black and, last, no tint at all, which must bring back the
    // plain look after the others.
    for (const double brightness : {1.0, 0.6, 0.25, -0.3, -1.0, 0.0}) {
        const std::size_t before = rasterCounts().onDemand;
        // Clears the filter left by the round before. Otherwise the form would still be a single
        // layer, and both pictures would be made in the same way.
        form->setFilters({});
        form->setBrightness(brightness);
        const Bytes tinted = headless.paint().readPixels();
        EXPECT_EQ(rasterCounts().onDemand, before) << brightness;
        // A filter that changes nothing makes the form one layer, tinted as a whole.
        form->setFilters({ColorMatrixFilter::brightness(0)});
        const Bytes layered = headless.paint().readPixels();
        int worst = 0;
        for (std::size_t i = 0; i < tinted.size(); ++i)
            worst = std::max(worst, std::abs(premultiplied(tinted, i) - premultiplied(layered, i)));
        // Tinting each raster and tinting the finished layer round at different points, so a
        // difference of two steps in 255 is allowed, even where the darker scene overlaps the
        // other with a tint of its own.
        EXPECT_LE(worst, 2) << brightness;
    }
}
