#pragma once

#include "runtime/svg/style.h"

namespace rt::svg {

/// Reads the symbols of a library's SVG files into blueprints, each when it is first wanted.
class SymbolReader {
public:
    /// `files` outlives the reader.
    explicit SymbolReader(const std::map<std::string, ByteView>& files);
    ~SymbolReader();

    bool has(const std::string& className) const { return fileOfClass_.contains(className); }
    std::vector<std::string> names() const;
    /// Throws `Error`, naming the file and the element.
    const Blueprint& read(const std::string& className);
    /// Reading in steps, each shorter than the whole: each file that the symbol may draw on is parsed in a
    /// step of its own, its own file first, and then the symbol is read from them, an element at a time until
    /// `enough` holds. True once it is read. Throws `Error`, and then begins again when next asked.
    bool isOpen(const std::string& className) const { return !fileToOpen(className); }
    void open(const std::string& className);
    bool readSome(const std::string& className, const std::function<bool()>& enough);
    bool isRead(const std::string& className) const { return symbols_.contains(className); }

private:
    class Parts;
    struct Reading;
    using Deliver = std::function<void(std::shared_ptr<const Blueprint>)>;

    /// An element, with what it has inherited.
    struct Source {
        XmlElement element;
        const Document* document;
        Style inherited;
    };
    struct Shared {
        Style inherited;
        std::shared_ptr<const Blueprint> blueprint;
    };

    /// The element that a failure is told at, and how deep it lies in `use` and groups.
    struct Place {
        const Document* document = nullptr;
        XmlElement element;
        int depth = 0;
    };

    const Document& document(const std::string& fileName);
    /// Of the symbol's file and those that it refers to, in turn, the first that is still unparsed.
    std::optional<std::string> fileToOpen(const std::string& className) const;
    Reading& reading(const std::string& className);
    /// Each step reads one element, and leaves the steps that its content needs to be taken before the rest.
    void later(std::function<void()> step);
    Source follow(const Source& use, const Style& style);

    // Each passes on what it has read once it has read it all, in a later step or at once.
    void readShared(const Source& source, Deliver deliver);
    void readClip(const Source& source, const Matrix& matrix, bool masked, Deliver deliver);

    void add(Parts& parts, const Source& source, const Matrix& matrix);
    void addInstance(Parts& parts, const Source& source, const Matrix& matrix, const std::string& name);
    void addUnnamed(Parts& parts, const Source& source, const Matrix& matrix);
    void addContent(Parts& parts, const Source& source, const Matrix& matrix, double opacity);

    const std::map<std::string, ByteView>& files_;
    std::map<std::string, std::string> fileOfClass_;
    std::map<std::string, Document> documents_;
    std::map<std::string, std::shared_ptr<const Blueprint>> symbols_;
    /// By file and id, so that two instances of one group share their drawings, and so their rasters.
    std::multimap<std::string, Shared> shared_;
    /// Those begun and not yet over.
    std::map<std::string, std::unique_ptr<Reading>> readings_;
    /// While a step is taken.
    Reading* reading_ = nullptr;
    Place place_;
};

}  // namespace rt::svg
