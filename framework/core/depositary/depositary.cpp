/*
 * Creates the resources that a game's configuration declares, waits for them to load and then
 * finds assets in them by text. Each created resource raises a pending count that its COMPLETE
 * lowers, and at zero the store announces its own COMPLETE on a later turn. A resource whose class
 * cannot be created is reported and not counted, so it does not hold up the rest, whereas one that
 * fails to load stays counted.
 */
#include "framework/core/depositary/depositary.h"

#include "framework/core/structure/translator.h"
#include "framework/framework.h"
#include "framework/messages.h"
#include "runtime/data/text.h"
#include "runtime/motion/schedule.h"

namespace framework {
namespace {

/// The first of that name, or else the first of all; null when there are none.
template <class Kind>
const Kind* resourceNamed(const std::vector<std::shared_ptr<Kind>>& resources, std::string_view name) {
    for (const auto& resource : resources) {
        if (resource->name() == name) return resource.get();
    }
    return resources.empty() ? nullptr : resources.front().get();
}

/// By `find`, a member of the library that "resource::Class" names, given the class name.
template <class Find>
std::optional<AssetClass> lookUp(
    const std::vector<std::shared_ptr<VerimondFrameworkGraphicsResource>>& libraries, std::string_view text,
    Find find) {
    // "ui::Button" splits into "ui" and "Button", the library and the class. Plain "Button" gives
    // one part, which serves as both: unless a library has that name, the search starts from the
    // first library.
    const std::vector<std::string> parts = rt::split(Translator::getEmptyText(text), "::");
    const auto* library = resourceNamed(libraries, parts.front());
    return library ? (library->*find)(parts[parts.size() > 1 ? 1 : 0]) : std::nullopt;
}

// The two differ in whether a missing class is reported. Reading ahead takes the quiet one, as the
// symbol may never be wanted.
constexpr auto REPORTED = &VerimondFrameworkGraphicsResource::getClassByName;
constexpr auto QUIET = &VerimondFrameworkGraphicsResource::findClass;

/// Between two steps of reading ahead: enough for a frame to be painted.
constexpr double READ_STEP_PAUSE = 40;

// One reading under way: `step` is the timer for the next slice, and `result` is what `then`
// returned once the art was read.
struct Reading {
    std::string text;
    std::function<rt::Subscription()> then;
    rt::Subscription step;
    rt::Subscription result;
};

void stepLater(const VerimondFrameworkDepositary& depositary, const std::shared_ptr<Reading>& reading) {
    // The reading owns this timer, so a strong pointer here would form a cycle and keep both
    // alive. The weak one lets the chain stop once the handle is gone. The store is held by
    // reference and must outlive the reading.
    reading->step = rt::setTimeout(READ_STEP_PAUSE, [&depositary, weak = std::weak_ptr(reading)] {
        const auto kept = weak.lock();
        if (!kept) return;
        if (!depositary.readAhead(kept->text)) return stepLater(depositary, kept);
        // Runs one pause after the request at the soonest, even for art already read, so `then` is
        // not called from within whenRead().
        kept->result = kept->then();
    });
}

}  // namespace

VerimondFrameworkDepositary::VerimondFrameworkDepositary(const rt::XmlElement& game) {
    const rt::XmlElement store = game.child("depository");
    graphics_ = createResources<VerimondFrameworkGraphicsResource>(store.child(GRAPHICS));
    sounds_ = createResources<VerimondFrameworkGraphicsResource>(store.child(SOUNDS));
    configurations_ = createResources<VerimondFrameworkConfigurationsResource>(store.child(CONFIGURATIONS));
    // Covers a game that declares no resources, where no resource's COMPLETE would ever come to
    // trigger this.
    completeIfLoaded();
}

std::optional<AssetClass> VerimondFrameworkDepositary::getGraphicClass(std::string_view text) const {
    return lookUp(graphics_, text, REPORTED);
}

std::optional<AssetClass> VerimondFrameworkDepositary::getSoundClass(std::string_view text) const {
    return lookUp(sounds_, text, REPORTED);
}

std::shared_ptr<rt::MovieClip> VerimondFrameworkDepositary::getGraphic(std::string_view text) const {
    const auto found = getGraphicClass(text);
    const auto clip = found ? found->createGraphic() : nullptr;
    // Covers both an unknown symbol and a malformed one, so callers need no null check.
    return clip ? clip : std::make_shared<rt::MovieClip>();
}

bool VerimondFrameworkDepositary::readAhead(std::string_view text) const {
    const auto found = lookUp(graphics_, text, QUIET);
    // What is not found counts as read; otherwise whenRead() would go on trying for ever.
    return !found || found->readAhead();
}

rt::Subscription VerimondFrameworkDepositary::whenRead(std::string text,
                                                       std::function<rt::Subscription()> then) const {
    auto reading = std::make_shared<Reading>(Reading{std::move(text), std::move(then), {}, {}});
    stepLater(*this, reading);
    auto link = std::make_shared<rt::Link>();
    // After the return this callback holds the only lasting reference to the reading, which
    // therefore lives as long as the link. Ending the link stops whichever is active, the timer or
    // what `then` returned.
    link->onEnd = [reading] {
        reading->step.end();
        reading->result.end();
    };
    return rt::Subscription(link);
}

std::vector<std::string> VerimondFrameworkDepositary::graphicNames() const {
    std::vector<std::string> names;
    for (const auto& library : graphics_) {
        for (auto& name : library->symbolNames()) names.push_back(std::move(name));
    }
    return names;
}

std::shared_ptr<const rt::Samples> VerimondFrameworkDepositary::getSound(std::string_view text) {
    // Cached under the text as asked, so "fx::Hit" and "Hit" make two entries even for one sound.
    // A sound that is missing is not cached and is looked up again at each request.
    if (const auto cached = soundCache_.find(text); cached != soundCache_.end()) return cached->second;
    const auto found = getSoundClass(text);
    auto sound = found ? found->createSound() : nullptr;
    if (sound) soundCache_.emplace(text, sound);
    return sound;
}

rt::XmlElement VerimondFrameworkDepositary::getConfiguration(std::string_view name) const {
    const auto* resource = resourceNamed(configurations_, name);
    return resource ? resource->getConfiguration() : rt::XmlElement();
}

template <class Kind>
VerimondFrameworkDepositary::Resources<Kind> VerimondFrameworkDepositary::createResources(
    const rt::XmlElement& declarations) {
    Resources<Kind> resources;
    for (const rt::XmlElement& declaration : declarations.child("resources").children("resource")) {
        const std::string name = declaration.child("name").text();
        const std::string className = declaration.child("class_handler").text();
        try {
            resources.push_back(
                VerimondFrameworkResource::create<Kind>(className, name, declaration.child("items")));
            // The listeners keep a reference to the resource itself, not to its slot, so it stays
            // valid when the vector grows.
            await(*resources.back());
        } catch (const std::exception& failure) {
            reportError(Message::ResourceClassFailed, {className, name, failure.what()});
        }
    }
    return resources;
}

void VerimondFrameworkDepositary::await(VerimondFrameworkResource& resource) {
    ++pending_;
    subscriptions_ += resource.addEventListener(rt::Event::COMPLETE, [this, &resource] {
        --pending_;
        reportInfo(Message::ResourceLoaded, {resource.stPath});
        completeIfLoaded();
    });
    subscriptions_ += resource.addEventListener(rt::Event::IO_ERROR, [this, &resource] {
        reportError(Message::ResourceNotLoaded, {resource.stPath});
        dispatchEvent(rt::Event(rt::Event::IO_ERROR));
    });
}

void VerimondFrameworkDepositary::completeIfLoaded() {
    // Delayed because the constructor can get here before anyone has been able to subscribe.
    if (pending_ == 0)
        subscriptions_ += VerimondFramework::delay([this] { dispatchEvent(rt::Event(rt::Event::COMPLETE)); });
}

}  // namespace framework
