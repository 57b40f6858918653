/*
 * Expands symbols into blueprints by working through a stack of small steps, so that a long
 * reading can pause between two of them. `readSome` takes steps from the top of the stack, and the
 * reading methods put new ones there through `later`. Whatever must happen last is therefore
 * pushed first, and children are pushed in reverse. `add` sorts elements into instances, which
 * become parts of their own, and unnamed art, which `Parts` merges into drawings. `reading_` and
 * `place_` are set before each step and tell it which reading it belongs to and where errors lie.
 */
#include "runtime/svg/symbol_reader.h"

#include <algorithm>
#include <utility>

#include "runtime/data/error.h"
#include "runtime/svg/syntax.h"

namespace rt::svg {
namespace {

// `use` can refer to itself, or multiply a small file into an endless one.
constexpr int MAX_DEPTH = 64;
// Counted for each symbol's reading. A group taken from `shared_` is not walked again and so costs
// nothing more.
constexpr int MAX_ELEMENTS = 100'000;

/// Already names its file and element.
struct LocatedError : Error {
    using Error::Error;
};

bool anyChildHas(const XmlElement& element, std::string_view attribute) {
    if (!element.hasChildren()) return false;
    const auto children = element.children();
    return std::any_of(children.begin(), children.end(),
                       [&](const auto& child) { return child.hasAttribute(attribute); });
}

bool isGroup(const XmlElement& element) {
    return element.name() == "g" || element.name() == "symbol" || element.name() == "svg";
}

// These become parts of their own in the clip; other elements are merged into the art around them.
bool isInstance(const XmlElement& element) {
    return element.hasAttribute("data-name") || element.hasAttribute("data-keys") ||
           element.hasAttribute("data-length") || element.hasAttribute("data-box") ||
           anyChildHas(element, "data-frame") || anyChildHas(element, "data-state");
}

// `display: none` does not count on a frame or a button state: `add` would drop the frame from the
// clip, and `addInstance` would mark the state as not visible.
bool isHidden(const XmlElement& element) {
    return property(element, "display") == "none" && !element.hasAttribute("data-frame") &&
           !element.hasAttribute("data-state");
}

Matrix placementOf(const XmlElement& element) {
    const Matrix matrix = readTransform(element.attribute("transform"));
    // The offset lies inside the transform: with `scale(2)` an `x` of 10 moves the content by 20.
    return element.name() == "use"
               ? matrix * Matrix::translation(numberOf(element, "x"), numberOf(element, "y"))
               : matrix;
}

}  // namespace

/// Collects a clip's children, merging each run of unnamed art into one drawing.
class SymbolReader::Parts {
public:
    void addArt(Drawing::Element element) { art_.push_back(std::move(element)); }
    void addPart(Part part) {
        // Art collected so far lies beneath the part, so its run must end before the part is
        // added.
        closeRun();
        // Overwrites the frame that the part had in an inner `Parts`, which is how parts lifted
        // out of an unnamed group land in the right frame.
        part.frame = frame_;
        parts_.push_back(std::move(part));
    }
    void setFrame(int frame) {
        // The run is closed while `frame_` still holds the old frame, to which its art belongs.
        if (frame != frame_) closeRun();
        frame_ = frame;
    }
    bool onlyArt() const { return parts_.empty(); }
    // Leaves `art_` empty, ready for the next run.
    std::shared_ptr<const Drawing> takeArt() { return std::make_shared<Drawing>(std::exchange(art_, {})); }
    std::vector<Part> take() {
        closeRun();
        return std::move(parts_);
    }

private:
    void closeRun() {
        if (!art_.empty()) parts_.push_back({.content = takeArt(), .frame = frame_});
    }

    std::vector<Drawing::Element> art_;
    std::vector<Part> parts_;
    int frame_ = 0;
};

SymbolReader::SymbolReader(const std::map<std::string, ByteView>& files) : files_(files) {
    // A plain search finds the class names, so that no file is parsed before it is needed.
    constexpr std::string_view MARK = "data-class=\"";
    for (const auto& [fileName, bytes] : files) {
        if (!fileName.ends_with(".svg")) continue;
        const auto text = asText(bytes);
        for (auto at = text.find(MARK); at != std::string_view::npos; at = text.find(MARK, at)) {
            // Moves past the mark, so that the name starts here and the next search cannot find
            // the same mark again.
            at += MARK.size();
            const std::string name(text.substr(at, text.find('"', at) - at));
            if (!fileOfClass_.emplace(name, fileName).second)
                throw Error(fileName + ": a second symbol " + name);
        }
    }
}

std::vector<std::string> SymbolReader::names() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : fileOfClass_) names.push_back(name);
    return names;
}

/// What is left of reading one symbol.
struct SymbolReader::Reading {
    /// The next step last.
    std::vector<std::pair<Place, std::function<void()>>> steps;
    // Null until the symbol's own clip is delivered.
    std::shared_ptr<const Blueprint> result;
    int elementsLeft = MAX_ELEMENTS;
};

// Defaulted here because `readings_` needs the complete `Reading` to delete it, and the header
// only declares it.
SymbolReader::~SymbolReader() = default;

const Blueprint& SymbolReader::read(const std::string& className) {
    // Never enough, so the loop runs until no step is left and the lookup below succeeds.
    readSome(className, [] { return false; });
    return *symbols_.at(className);
}

// `className` must be one that `has` knows. At least one step is taken per call, even when
// `enough` already holds, so repeated calls always get on.
bool SymbolReader::readSome(const std::string& className, const std::function<bool()>& enough) {
    if (symbols_.contains(className)) return true;
    Reading& reading = this->reading(className);
    try {
        do {
            // Taken off the stack before it runs, because the step pushes its own steps onto the
            // same vector, which may move its contents.
            auto [place, step] = std::move(reading.steps.back());
            reading.steps.pop_back();
            // Readings of several symbols can alternate between calls, so both members are set
            // anew for each step.
            reading_ = &reading;
            place_ = place;
            try {
                step();
            } catch (const LocatedError&) {
                // The innermost element has already been named; naming this one as well would
                // prefix the message twice.
                throw;
            } catch (const Error& error) {
                throw LocatedError(place.document->describe(place.element) + error.what());
            }
        } while (!reading.steps.empty() && !enough());
    } catch (const Error&) {
        // Drops the half-read symbol, so the next call starts over. Entries in `shared_` may stay,
        // since a blueprint enters it only once it is complete.
        readings_.erase(className);
        throw;
    }
    if (!reading.steps.empty()) return false;
    symbols_.emplace(className, reading.result);
    readings_.erase(className);
    return true;
}

SymbolReader::Reading& SymbolReader::reading(const std::string& className) {
    if (const auto begun = readings_.find(className); begun != readings_.end()) return *begun->second;
    auto reading = std::make_unique<Reading>();
    const Document& file = document(fileOfClass_.at(className));
    const auto& path = file.pathToSymbol(className);
    // `later` files the first step under these two, so they must be set before it is called.
    reading_ = reading.get();
    place_ = {&file, path.back(), 0};
    later([this, &file, &path, result = reading.get()] {
        Style style;
        // Stops short of the last element, the symbol itself, whose own properties `readClip`
        // applies.
        for (auto ancestor = path.begin(); ancestor + 1 != path.end(); ++ancestor)
            style = style.within(*ancestor, file);
        readShared({path.back(), &file, style}, [result](auto blueprint) { result->result = blueprint; });
    });
    return *readings_.emplace(className, std::move(reading)).first->second;
}

void SymbolReader::later(std::function<void()> step) {
    // Stores the current place with the step, so that an error or the depth count in a later step
    // still refers to the element that asked for it.
    reading_->steps.emplace_back(place_, std::move(step));
}

const Document& SymbolReader::document(const std::string& fileName) {
    const auto file = files_.find(fileName);
    if (file == files_.end()) throw Error("the library has no " + fileName);
    // Parses the file on first use only. References to the document stay valid as others are
    // added, because a map does not move its entries, and sources and steps rely on that.
    return documents_.try_emplace(fileName, fileName, asText(file->second)).first->second;
}

void SymbolReader::open(const std::string& className) {
    // Parses at most one file per call; repeat until `isOpen` holds.
    if (const auto file = fileToOpen(className)) document(*file);
}

std::optional<std::string> SymbolReader::fileToOpen(const std::string& className) const {
    // Serves as the queue and as the list of files already seen, so files that refer to each other
    // do not loop. It grows during the walk, hence the index.
    std::vector<std::string> files{fileOfClass_.at(className)};
    for (std::size_t next = 0; next < files.size(); ++next) {
        const auto open = documents_.find(files[next]);
        // What an unparsed file refers to is unknown, so the search cannot go past it.
        if (open == documents_.end()) return files[next];
        for (const auto& file : open->second.references()) {
            // A file that is not there is reported by the reading that needs it.
            if (files_.contains(file) && std::find(files.begin(), files.end(), file) == files.end())
                files.push_back(file);
        }
    }
    return std::nullopt;
}

SymbolReader::Source SymbolReader::follow(const Source& use, const Style& style) {
    const auto href = hrefOf(use.element);
    const std::size_t hash = href.find('#');
    if (hash == std::string::npos) throw Error("it must refer to an id");
    const auto file = fileOfReference(href);
    // A bare `#id` refers to the file that holds the `use`, which need not be the symbol's own
    // file.
    const Document& document = file.empty() ? *use.document : this->document(file);
    // The target inherits from the `use`, and not from the ancestors it has in its own file.
    return {document.byId(href.substr(hash + 1)), &document, style};
}

void SymbolReader::readShared(const Source& source, Deliver deliver) {
    // Without an id there is no key to share it by, so it is read afresh each time.
    if (!source.element.hasAttribute("id"))
        return readClip(source, placementOf(source.element), true, deliver);
    const auto key = source.document->name() + "#" + source.element.attribute("id");
    // One key can have several entries, because the same group under a red and under a blue fill
    // gives two different blueprints. Captures are copies, since the lambda is used again in a
    // later step.
    const auto find = [this, key, inherited = source.inherited]() -> std::shared_ptr<const Blueprint> {
        for (auto [entry, end] = shared_.equal_range(key); entry != end; ++entry) {
            if (entry->second.inherited == inherited) return entry->second.blueprint;
        }
        return nullptr;
    };
    if (const auto blueprint = find()) return deliver(blueprint);
    readClip(source, placementOf(source.element), true,
             [this, key, find, inherited = source.inherited, deliver](auto blueprint) {
                 // Another symbol may have read it meanwhile.
                 if (const auto first = find()) return deliver(first);
                 shared_.emplace(key, Shared{inherited, blueprint});
                 deliver(blueprint);
             });
}

// `matrix` goes into the content and the mask. `masked` is false when the part that will hold the
// clip already carries the element's clip path. The blueprint is handed to `deliver` only after
// the steps of its children are done.
void SymbolReader::readClip(const Source& source, const Matrix& matrix, bool masked, Deliver deliver) {
    const XmlElement& element = source.element;
    const Style style = source.inherited.within(element, *source.document);
    auto clip = std::make_shared<Blueprint>();
    if (const auto mask = masked ? source.document->clipOf(element) : nullptr) {
        auto placed = std::make_shared<Path>();
        // The clip path is in the element's own coordinates and so needs the same placement as the
        // content.
        placed->append(*mask, matrix);
        clip->mask = std::move(placed);
    }
    clip->button = anyChildHas(element, "data-state");
    clip->labels = readLabels(element.attribute("data-labels"));

    struct Child {
        XmlElement element;
        int frame;
    };
    std::vector<Child> children;
    int frames = 0;
    for (const auto& child : element.children()) {
        if (drawsNothing(child)) continue;
        const bool isFrame = child.hasAttribute("data-frame");
        // Frames count from 1 in document order, and 0 marks a child that is no frame. A
        // background followed by two frames gives 0, 1, 2.
        children.push_back({child, isFrame ? ++frames : 0});
        if (const auto& label = child.attribute("data-frame"); !label.empty())
            clip->labels.push_back({frames, label});
    }
    clip->plays = element.hasAttribute("data-length");
    // Three frames without `data-length` give 3, with a length of 10 they give 10, and a clip with
    // neither has 1.
    clip->totalFrames = std::max(frames, clip->plays ? readFrameNumber(element.attribute("data-length")) : 1);
    // Stable, so labels on the same frame keep their order, those from `data-labels` first.
    std::stable_sort(clip->labels.begin(), clip->labels.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });

    auto parts = std::make_shared<Parts>();
    // Pushed before the children and so taken after them and after every step they add. It also
    // holds `parts`, which keeps alive the object that those steps refer to.
    later([clip, parts, deliver] {
        clip->parts = parts->take();
        deliver(clip);
    });
    // In reverse, so that the first child ends on top of the stack and is drawn first, beneath the
    // others.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        later([this, parts, matrix, clip, child = *child, source = Source{{}, source.document, style}] {
            parts->setFrame(child.frame);
            const Source placed{child.element, source.document, source.inherited};
            // In a button each child becomes a part of its own named after its state, even where
            // `add` would merge it into art.
            if (clip->button)
                return addInstance(*parts, placed, matrix, child.element.attribute("data-state"));
            add(*parts, placed, matrix);
        });
    }
}

void SymbolReader::add(Parts& parts, const Source& source, const Matrix& matrix) {
    // Steps queued from here on carry the new depth, so nesting is still counted when they run
    // later. After an error nothing is restored, as `readSome` sets the place again before the
    // next step.
    const Place outer = std::exchange(place_, {source.document, source.element, place_.depth + 1});
    try {
        if (place_.depth > MAX_DEPTH || --reading_->elementsLeft < 0) throw Error("it expands without end");
        if (isInstance(source.element)) {
            // Gets the bare `matrix`, because `addInstance` applies the element's placement
            // itself; `addUnnamed` expects it already applied. A hidden instance is kept but
            // marked not visible, while hidden art is left out.
            addInstance(parts, source, matrix, source.element.attribute("data-name"));
        } else if (!isHidden(source.element)) {
            addUnnamed(parts, source, matrix * placementOf(source.element));
        }
    } catch (const LocatedError&) {
        throw;
    } catch (const Error& error) {
        throw LocatedError(source.document->describe(source.element) + error.what());
    }
    place_ = outer;
}

void SymbolReader::addInstance(Parts& parts, const Source& source, const Matrix& matrix,
                               const std::string& name) {
    const XmlElement& element = source.element;
    const Style style = source.inherited.within(element, *source.document);
    Part part{{},
              name,
              matrix * placementOf(element),
              opacityOf(element),
              !isHidden(element),
              source.document->clipOf(element)};
    part.keys = readKeys(element.attribute("data-keys"));
    const auto target = element.name() == "use" ? std::optional(follow(source, style)) : std::nullopt;
    if (element.hasAttribute("data-box")) {
        const auto box = readNumbers(element.attribute("data-box"));
        if (element.name() != "text" || box.size() != 4)
            throw Error("data-box needs a text and four numbers");
        FieldBlueprint field = style.field(element);
        // The box is x, y, width, height: `10 20 100 30` makes a field of 100 by 30, moved by 10
        // and 20.
        field.width = box[2];
        field.height = box[3];
        part.content = std::move(field);
        part.matrix = part.matrix * Matrix::translation(box[0], box[1]);
        return parts.addPart(std::move(part));
    }

    // Runs once the content is read, perhaps many steps later, so it copies `part`. `parts` can
    // stay a reference, because a closing step further down the stack owns it. Steps of later
    // siblings wait below as well, which keeps the parts in drawing order.
    const auto addWith = [&parts, part](std::shared_ptr<const Blueprint> content, double alpha) {
        Part whole = part;
        whole.content = std::move(content);
        whole.alpha *= alpha;
        parts.addPart(std::move(whole));
    };
    if (isGroup(element)) {
        // The part already carries the matrix and the clip path, so neither is applied again
        // inside.
        readClip(source, {}, false, [addWith](auto blueprint) { addWith(std::move(blueprint), 1); });
    } else if (target && isGroup(target->element)) {
        // The target's transform and clip path go into its shared blueprint but its opacity does
        // not, so it is multiplied in here: 0.5 on the `use` and 0.5 on the group give 0.25.
        readShared(*target, [addWith, alpha = opacityOf(target->element)](auto blueprint) {
            addWith(std::move(blueprint), alpha);
        });
    } else {
        // A shape, a text or a `use` of one gets a clip of its own to wrap it. The closing step is
        // pushed before `addContent`, so that it runs after whatever that queues.
        auto inner = std::make_shared<Parts>();
        later([inner, addWith] {
            auto clip = std::make_shared<Blueprint>();
            clip->parts = inner->take();
            addWith(std::move(clip), 1);
        });
        addContent(*inner, source, {}, 1);
    }
}

void SymbolReader::addUnnamed(Parts& parts, const Source& source, const Matrix& matrix) {
    const double opacity = opacityOf(source.element);
    const auto clip = source.document->clipOf(source.element);
    if (opacity == 1 && !clip) return addContent(parts, source, matrix, 1);

    // A shape with one coat of paint fades by that paint; anything more needs a layer of its own.
    const Style style = source.inherited.within(source.element, *source.document);
    // With both fill and stroke, fading each separately would let the fill show through the inner
    // half of the stroke.
    const bool oneCoat =
        style.fill.kind == Style::Ink::Kind::None || style.stroke.kind == Style::Ink::Kind::None;
    const bool isShape =
        !isGroup(source.element) && source.element.name() != "use" && source.element.name() != "text";
    if (isShape && oneCoat && !clip && opacity > 0) return addContent(parts, source, matrix, opacity);

    auto inner = std::make_shared<Parts>();
    later([&parts, inner, matrix, opacity, clip] {
        // The content was read without a matrix, so the clip path and the art share the element's
        // own coordinates, and the matrix places both at once.
        if (inner->onlyArt()) return parts.addArt({Drawing::Group{inner->takeArt(), opacity, clip}, matrix});
        // The clip can go on a drawing group, which holds art only. With a `data-name` the group
        // becomes a part, which has room for a clip path.
        if (clip) throw Error("a clipped group that holds instances needs a data-name");
        // Instances must stay parts, so the group is dissolved and each takes over its matrix and
        // opacity: a part of 0.8 in a group of 0.5 ends at 0.4.
        for (Part& part : inner->take()) {
            part.matrix = matrix * part.matrix;
            part.alpha *= opacity;
            parts.addPart(std::move(part));
        }
    });
    addContent(*inner, source, {}, 1);
}

// Expects `source.inherited` without the element's own properties, which are applied here.
// `opacity` reaches shapes alone; callers pass 1 for texts, groups and `use`.
void SymbolReader::addContent(Parts& parts, const Source& source, const Matrix& matrix, double opacity) {
    const XmlElement& element = source.element;
    const Style style = source.inherited.within(element, *source.document);
    if (auto outline = outlineOf(element)) {
        // A shape without points adds nothing, yet must not fall through to the branches for other
        // elements.
        if (!outline->points().empty()) parts.addArt({style.figure(std::move(*outline), opacity), matrix});
    } else if (element.name() == "text") {
        parts.addArt({style.lettering(element), matrix});
    } else if (element.name() == "use") {
        // `matrix` already includes the offset of the `use`; `add` puts the target's own transform
        // inside it and counts one more level, which ends a `use` that leads back to itself.
        add(parts, follow(source, style), matrix);
    } else {
        const auto children = element.children();
        // Reversed for the stack, as in `readClip`. `parts` is held by reference and outlives
        // these steps, because the step that empties it lies beneath them.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (drawsNothing(*child)) continue;
            later([this, &parts, matrix, source = Source{*child, source.document, style}] {
                add(parts, source, matrix);
            });
        }
    }
}

}  // namespace rt::svg
