/*
 * Turns a blueprint into live display objects by recursion. `instantiate` calls `build` for each
 * part, which picks a `buildContent` by the kind of content, and a nested blueprint leads back to
 * `instantiate` or `buildButton`.
 */
#include "runtime/svg/blueprint.h"

#include "runtime/display/shape.h"
#include "runtime/display/simple_button.h"
#include "runtime/text/text_field.h"

namespace rt::svg {
namespace {

std::shared_ptr<DisplayObject> build(const Part& part);

std::shared_ptr<DisplayObject> buildButton(const Blueprint& blueprint) {
    // The first part of that name is taken; a state that no part bears is null.
    const auto state = [&](std::string_view name) -> std::shared_ptr<DisplayObject> {
        for (const Part& part : blueprint.parts) {
            if (part.name == name) return build(part);
        }
        return nullptr;
    };
    return std::make_shared<SimpleButton>(
        SimpleButton::States{state("up"), state("over"), state("down"), state("hit")});
}

std::shared_ptr<DisplayObject> buildContent(const std::shared_ptr<const Drawing>& drawing) {
    return std::make_shared<Shape>(drawing);
}

// A nested button comes as the bare `SimpleButton`. Only `instantiate`, which must return a clip,
// wraps it in one.
std::shared_ptr<DisplayObject> buildContent(const std::shared_ptr<const Blueprint>& blueprint) {
    return blueprint->button ? buildButton(*blueprint) : instantiate(*blueprint);
}

std::shared_ptr<DisplayObject> buildContent(const FieldBlueprint& blueprint) {
    auto field = std::make_shared<TextField>(blueprint.width, blueprint.height, blueprint.style);
    field->setEditable(blueprint.input);
    field->setText(blueprint.text);
    return field;
}

std::shared_ptr<DisplayObject> build(const Part& part) {
    auto object = std::visit([](const auto& content) { return buildContent(content); }, part.content);
    object->setName(part.name);
    object->setMatrix(part.matrix);
    object->setAlpha(part.alpha);
    object->setVisible(part.visible);
    // A nested clip may already have its blueprint's own mask, which a null from the part would
    // take away.
    if (part.mask) object->setMask(part.mask);
    return object;
}

}  // namespace

std::shared_ptr<MovieClip> instantiate(const Blueprint& blueprint) {
    auto clip = std::make_shared<MovieClip>();
    clip->setMask(blueprint.mask);
    if (blueprint.button) {
        clip->addChild(buildButton(blueprint));
        return clip;
    }
    std::vector<MovieClip::Layer> layers;
    // Parts of every frame are built here at once, not when their frame comes.
    for (const Part& part : blueprint.parts) layers.push_back({build(part), part.frame, part.keys});
    clip->setTimeline(blueprint.totalFrames, blueprint.labels, std::move(layers));
    if (blueprint.plays) clip->play();
    return clip;
}

}  // namespace rt::svg
