/*
 * Gives display tests two shortcuts for building scenes: a coloured rectangle placed in a parent,
 * and a movie clip made from a string of SVG.
 */
#pragma once

#include "runtime/display/shape.h"
#include "runtime/media/library.h"
#include "tests/support/headless_test.h"

namespace support {

class DisplayTest : public HeadlessTest {
protected:
    static std::shared_ptr<rt::Sprite> addBox(rt::Sprite& parent, const rt::Rect& rect, std::uint32_t rgb) {
        const auto shape = std::make_shared<rt::Shape>();
        // The path starts at 0,0 and the sprite carries the offset, so a test can read the box's x
        // and y as the rectangle's position.
        shape->fill(rt::Path::rectangle({0, 0, rect.width, rect.height}), rt::Color{rgb});
        auto box = std::make_shared<rt::Sprite>();
        box->addChild(shape);
        box->setPosition(rect.x, rect.y);
        parent.addChild(box);
        return box;
    }

    /// The symbol of a one-file library whose root has that content.
    static std::shared_ptr<rt::MovieClip> symbol(const std::string& content,
                                                 const std::string& rootAttributes = "") {
        const auto svg = "<svg data-class=\"Scene\" " + rootAttributes + ">" + content + "</svg>";
        // The size line counts the bytes of the SVG, not its characters.
        return rt::Library(rt::toBytes("scene.svg\n" + std::to_string(svg.size()) + "\n" + svg))
            .create("Scene");
    }
};

}  // namespace support
