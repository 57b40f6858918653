#pragma once

#include "runtime/svg/style.h"

namespace rt::svg {

/// Reads the symbols of a library's SVG files into blueprints, each when it is first wanted.
class SymbolReader {
public:
    /// `files` outlives the reader.
    explicit SymbolReader(const std::map<std::string, ByteView>& files);

    bool has(const std::string& className) const { return fileOfClass_.contains(className); }
    std::vector<std::string> names() const;
    /// Throws `Error`, naming the file and the element.
    const Blueprint& read(const std::string& className);
    /// Reading in steps, each shorter than the whole: each file that the symbol may draw on is parsed in a
    /// step of its own, its own file first, and then the symbol is read from them. Throws `Error`.
    bool isOpen(const std::string& className) const { return !fileToOpen(className); }
    void open(const std::string& className);
    bool isRead(const std::string& className) const { return symbols_.contains(className); }

private:
    class Parts;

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

    const Document& document(const std::string& fileName);
    /// Of the symbol's file and those that it refers to, in turn, the first that is still unparsed.
    std::optional<std::string> fileToOpen(const std::string& className) const;
    Source follow(const Source& use, const Style& style);
    std::shared_ptr<const Blueprint> readShared(const Source& source);
    std::shared_ptr<const Blueprint> readClip(const Source& source, const Matrix& matrix, bool masked);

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
    int depth_ = 0;
    int elementsLeft_ = 0;
};

}  // namespace rt::svg
