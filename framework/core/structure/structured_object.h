#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/data/object.h"
#include "runtime/data/value.h"
#include "runtime/data/xml.h"

namespace framework {

class VerimondFrameworkSeriesStructure;

/// A series, and the position in it that applies to one configuration object.
struct SeriesPosition {
    std::shared_ptr<const VerimondFrameworkSeriesStructure> series;
    std::size_t index = 0;
};

/// The series that an object stands in, outermost first.
using SeriesScope = std::vector<SeriesPosition>;

class IVerimondFrameworkStructuredObjectInterface {
public:
    virtual ~IVerimondFrameworkStructuredObjectInterface() = default;

    /// Undefined when absent.
    virtual const rt::Value& getProperty(std::string_view key) const = 0;
    virtual void setProperty(std::string_view key, rt::Value value) = 0;
    virtual void importFromObject(const rt::Map& object) = 0;
    virtual rt::Map exportToObject() const = 0;
    virtual void importFromXML(const rt::XmlElement& xml) = 0;
};

/// One element of the configuration. It holds its texts as written and resolves their placeholders when read.
class VerimondFrameworkAbstractStructuredObject : public rt::Object,
                                                  public IVerimondFrameworkStructuredObjectInterface {
public:
    explicit VerimondFrameworkAbstractStructuredObject(rt::XmlElement xml = {}, SeriesScope scope = {})
        : xml_(std::move(xml)), scope_(std::move(scope)) {}

    /// Constructs an element class, then lets it read its element.
    template <class Structure>
    static std::shared_ptr<Structure> create(const rt::XmlElement& xml, const SeriesScope& scope = {}) {
        auto structure = std::make_shared<Structure>(xml, scope);
        structure->importFromXML(xml);
        return structure;
    }

    const rt::XmlElement& xml() const { return xml_; }

    const rt::Value& getProperty(std::string_view key) const override { return properties_[key]; }
    void setProperty(std::string_view key, rt::Value value) override;
    void importFromObject(const rt::Map& object) override;
    rt::Map exportToObject() const override { return properties_; }
    /// Stores every child under its name, as the type that its attribute `type` names.
    void importFromXML(const rt::XmlElement& xml) override;

protected:
    const SeriesScope& scope() const { return scope_; }

    void importTexts(const rt::XmlElement& xml, std::initializer_list<std::string_view> children);
    /// Builds a list from the child of that name, or from that child's `inner` child.
    template <class List>
    void importList(const rt::XmlElement& xml, std::string_view child, std::string_view inner = {}) {
        setProperty(child, std::make_shared<List>(
                               inner.empty() ? xml.child(child) : xml.child(child).child(inner), scope_));
    }
    template <class T>
    const T& nested(std::string_view key) const {
        return *getProperty(key).as<T>();
    }

    std::string getStringWithSerires(std::string_view text) const;
    static std::string getStringWithVariables(std::string_view text);

    /// The ways of reading the text under a key. What is "kept" is resolved only until it first gives a text.
    std::string asWritten(std::string_view key) const { return getProperty(key).textOr(); }
    std::string getStringWithValue(std::string_view key) const;
    std::string kept(std::string_view key) const;
    std::string withSeries(std::string_view key) const { return getStringWithSerires(asWritten(key)); }
    std::string withSeriesAndVariables(std::string_view key) const {
        return getStringWithVariables(withSeries(key));
    }

private:
    rt::XmlElement xml_;
    SeriesScope scope_;
    rt::Map properties_;
    mutable std::map<std::string, std::string, std::less<>> kept_;
};

using Structure = VerimondFrameworkAbstractStructuredObject;

/// True for every number but 0. A word, "true" included, is false.
bool readFlag(std::string_view text, bool whenEmpty = false);

class VerimondFrameworkSeriesStructure final : public Structure {
public:
    VerimondFrameworkSeriesStructure(std::string_view name, const rt::List& values);

    std::string name() const { return asWritten("name"); }
    const rt::List& values() const { return getProperty("values").list(); }
};

}  // namespace framework
