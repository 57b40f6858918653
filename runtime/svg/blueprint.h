#pragma once

#include "runtime/display/drawing.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_style.h"

namespace rt::svg {

struct Blueprint;

struct FieldBlueprint {
    double width = 0;
    double height = 0;
    TextStyle style;
    bool input = false;
    std::string text;
};

/// One child of a clip.
struct Part {
    std::variant<std::shared_ptr<const Drawing>, std::shared_ptr<const Blueprint>, FieldBlueprint> content;
    std::string name{};
    Matrix matrix{};
    double alpha = 1;
    bool visible = true;
    std::shared_ptr<const Path> mask{};
    /// 0 for every frame.
    int frame = 0;
    std::vector<Keyframe> keys{};
};

/// What a symbol is read into, once; every instance is then built from it and shares its drawings.
struct Blueprint {
    /// In a button, each part is one state and bears its name.
    std::vector<Part> parts;
    std::shared_ptr<const Path> mask;
    int totalFrames = 1;
    std::vector<FrameLabel> labels;
    bool plays = false;
    bool button = false;
};

std::shared_ptr<MovieClip> instantiate(const Blueprint& blueprint);

}  // namespace rt::svg
