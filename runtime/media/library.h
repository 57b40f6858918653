#pragma once

#include "runtime/display/movie_clip.h"
#include "runtime/platform/audio.h"

namespace rt {

/// The symbols, pictures and sounds of one folder of art (docs/art.md), by class name. A file is read when
/// one of its classes is first wanted. Whatever is malformed throws `Error`.
class Library {
public:
    /// Over embedded bytes, which outlive everything.
    explicit Library(ByteView bundle);
    /// Over loaded bytes.
    explicit Library(Bytes bundle);
    ~Library();

    bool hasSymbol(std::string_view className) const;
    std::vector<std::string> symbolNames() const;
    /// A new instance; null when there is no such symbol.
    std::shared_ptr<MovieClip> create(std::string_view className);
    /// Reads a symbol ahead of its first instance, a step at a time: each of its files, then its elements
    /// until `enough` holds. True once nothing is left to read, as for a picture or an unknown name.
    bool readAhead(std::string_view className, const std::function<bool()>& enough);
    /// Whether a first instance would find nothing left to read.
    bool isRead(std::string_view className) const;
    /// Null when there is no such sound.
    std::shared_ptr<const Samples> sound(std::string_view className);

private:
    struct Content;

    std::unique_ptr<Content> content_;
};

}  // namespace rt
