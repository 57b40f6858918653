/*
 * Parses XML text in a single pass and reports what it finds to an `XmlBuilder`. `read` looks at
 * the next characters and picks the routine for that construct, which moves the shared position
 * `at_` past it. The reader keeps its own stack of open names to match end tags, in step with the
 * stack of the builder. Errors are thrown with the line of the current position, so several
 * routines move `at_` only after their checks.
 */
#include "runtime/data/xml_reader.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "runtime/data/error.h"
#include "runtime/data/text.h"
#include "runtime/data/xml.h"

namespace rt {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Every byte of a multi-byte character counts, so that names may be in any script.
bool isNameCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte >= 0x80 || c == '_' || c == ':' || c == '.' || c == '-';
}

// Leaves out most control characters, the surrogates, and U+FFFE and U+FFFF. It is applied to
// numeric references.
bool isXmlCharacter(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

class Reader {
public:
    // Holds a view and a reference, so both the text and the builder must outlive the reader.
    Reader(std::string_view text, XmlBuilder& builder) : text_(text), builder_(builder) {}

    void read() {
        while (at_ < text_.size()) {
            if (text_[at_] != '<') {
                readText();
            } else if (skipping("<!--")) {
                skipPast("-->", "a comment is not closed");
            } else if (skipping("<![CDATA[")) {
                const std::size_t start = at_;
                skipPast("]]>", "a CDATA section is not closed");
                // The 3 is the length of "]]>", which `skipPast` has already passed. References
                // are not resolved here, so "&amp;" in such a section stays as it is.
                builder_.addText(withLineEnds(text_.substr(start, at_ - 3 - start)));
            } else if (skipping("<?")) {
                skipPast("?>", "a processing instruction is not closed");
            } else if (skipping("<!DOCTYPE")) {
                skipDocumentType();
            } else if (skipping("</")) {
                readEndTag();
            } else {
                ++at_;
                readStartTag();
            }
        }
        if (!open_.empty()) fail("the element <" + std::string(open_.back()) + "> is not closed");
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        // Counts the line ends before the position, so the first line is 1.
        const auto before = text_.substr(0, std::min(at_, text_.size()));
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        throw Error("malformed XML in line " + std::to_string(line) + ": " + what);
    }

    bool skipping(std::string_view mark) {
        if (!text_.substr(at_).starts_with(mark)) return false;
        at_ += mark.size();
        return true;
    }

    void skipPast(std::string_view mark, const char* unclosed) {
        const std::size_t found = text_.find(mark, at_);
        // The position has not moved yet, so the error names the line where the construct began,
        // not the end of the text.
        if (found == std::string_view::npos) fail(unclosed);
        at_ = found + mark.size();
    }

    void skipSpace() {
        while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
    }

    /// Declarations in the internal subset are passed over unread, so their entities stay as written.
    void skipDocumentType() {
        if (builder_.root()) fail("a document type follows the root element");
        skipDeclaration([this] {
            // At the end of the text no mark matches, so the last branch fails and the loop can't
            // run on. After "]" the outer `skipDeclaration` goes on to look for its ">".
            for (skipSpace(); !skipping("]"); skipSpace()) {
                if (skipping("<!--")) {
                    skipPast("-->", "a comment is not closed");
                } else if (skipping("<?")) {
                    skipPast("?>", "a processing instruction is not closed");
                } else if (skipping("<!")) {
                    // Brackets may open in the document type itself but not in a declaration
                    // inside it.
                    skipDeclaration([this] { fail("a declaration holds ["); });
                } else if (skipping("%")) {
                    skipPast(";", "a parameter entity reference is not closed");
                } else {
                    fail("the document type holds what is no declaration");
                }
            }
        });
    }

    /// Up to its closing ">", which may stand in quotes.
    template <class InBrackets>
    void skipDeclaration(InBrackets inBrackets) {
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '>') return;
            if (c == '[') inBrackets();
            // Skipping quoted text whole keeps a ">" or "[" in it from counting, as in `<!ENTITY a
            // "b>c">`.
            if (c == '"' || c == '\'') skipPast(std::string_view(&c, 1), "a quoted text is not closed");
        }
        fail("a declaration is not closed");
    }

    std::string_view readName() {
        const std::size_t start = at_;
        while (at_ < text_.size() && isNameCharacter(text_[at_])) ++at_;
        const std::string_view name = text_.substr(start, at_ - start);
        // Digits, "." and "-" may stand in a name but not begin it. An empty name is how a stray
        // "<" followed by a space is refused.
        if (name.empty() || (name[0] >= '0' && name[0] <= '9') || name[0] == '.' || name[0] == '-')
            fail("a name is expected");
        return name;
    }

    void readText() {
        const std::size_t end = std::min(text_.find('<', at_), text_.size());
        const std::string_view raw = text_.substr(at_, end - at_);
        builder_.addText(resolved(raw, false));
        // Moved only now, so that a bad reference is reported at the line where this text starts.
        at_ = end;
    }

    void readStartTag() {
        const std::string_view name = readName();
        builder_.open(std::string(name));
        for (;;) {
            const std::size_t beforeSpace = at_;
            skipSpace();
            if (skipping("/>")) {
                // An element closed at once never enters `open_`, which holds just the names that
                // await an end tag.
                builder_.close();
                return;
            }
            if (skipping(">")) {
                open_.push_back(name);
                return;
            }
            // No white space was passed, so an attribute can't begin here: `<a b="1"c="2">` fails
            // before "c".
            if (at_ == beforeSpace) fail("<" + std::string(name) + "> is not closed");
            readAttribute();
        }
    }

    void readAttribute() {
        const std::string_view name = readName();
        skipSpace();
        if (!skipping("=")) fail("the attribute \"" + std::string(name) + "\" has no value");
        skipSpace();
        // The end of the text gives '\0', which the next test refuses like any other character
        // that is no quote.
        const char quote = at_ < text_.size() ? text_[at_] : '\0';
        if (quote != '"' && quote != '\'') fail("the value of \"" + std::string(name) + "\" is not quoted");
        const std::size_t end = text_.find(quote, ++at_);
        if (end == std::string_view::npos) fail("the value of \"" + std::string(name) + "\" is not closed");
        const std::string_view raw = text_.substr(at_, end - at_);
        if (raw.find('<') != std::string_view::npos)
            fail("the value of \"" + std::string(name) + "\" holds <");
        builder_.addAttribute(std::string(name), resolved(raw, true));
        at_ = end + 1;
    }

    void readEndTag() {
        const std::string_view name = readName();
        skipSpace();
        if (!skipping(">")) fail("</" + std::string(name) + "> is not closed");
        // Only the innermost element may close, so `<a><b></a>` fails. The test also ensures that
        // the builder has an element to close.
        if (open_.empty() || open_.back() != name) fail("</" + std::string(name) + "> closes nothing open");
        open_.pop_back();
        builder_.close();
    }

    static std::string withLineEnds(std::string_view raw) {
        std::string text;
        text.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\r') {
                text += raw[i];
            } else if (i + 1 == raw.size() || raw[i + 1] != '\n') {
                text += '\n';
            }
        }
        return text;
    }

    /// Line ends become "\n", and in an attribute every white space character becomes a space.
    std::string resolved(std::string_view raw, bool inAttribute) const {
        std::string text = withLineEnds(raw);
        // Done before references are resolved, so a line end written as "&#10;" survives in an
        // attribute while a literal one becomes a space.
        if (inAttribute) std::replace_if(text.begin(), text.end(), isSpace, ' ');
        if (text.find('&') == std::string::npos) return text;
        std::string result;
        result.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '&') {
                result += text[i];
                continue;
            }
            const std::size_t end = text.find(';', i);
            if (end == std::string::npos) fail("a lone &");
            // The replacement is not scanned again: "&amp;lt;" gives the text "&lt;", not "<".
            result += reference(std::string_view(text).substr(i + 1, end - i - 1));
            i = end;
        }
        return result;
    }

    std::string reference(std::string_view name) const {
        static constexpr std::pair<std::string_view, std::string_view> NAMED[] = {
            {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
        for (const auto& [entity, character] : NAMED) {
            if (name == entity) return std::string(character);
        }
        if (!name.starts_with('#')) {
            if (name.empty() || !std::all_of(name.begin(), name.end(), isNameCharacter)) fail("a lone &");
            // An entity that isn't built in stays in the text as written.
            return "&" + std::string(name) + ";";
        }
        // "&#x41;" is read in base 16 and "&#65;" in base 10; both give "A". A capital "X" is not
        // taken as the prefix and then fails as a digit.
        const bool hexadecimal = name.starts_with("#x");
        const std::string_view digits = name.substr(hexadecimal ? 2 : 1);
        std::uint32_t code = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), code, hexadecimal ? 16 : 10);
        // `from_chars` stops at the first character that is no digit and reports overflow as an
        // error, so "&#12a;" and numbers beyond 32 bits both fail here.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            !isXmlCharacter(code))
            fail("&" + std::string(name) + "; is no character");
        return toUtf8(std::u32string(1, static_cast<char32_t>(code)));
    }

    std::string_view text_;
    XmlBuilder& builder_;
    std::size_t at_ = 0;
    // Views into `text_`, so no names are copied.
    std::vector<std::string_view> open_;
};

}  // namespace

// When this throws, the builder keeps the part that was read before the error.
void readXml(std::string_view text, XmlBuilder& builder) {
    Reader(text, builder).read();
}

}  // namespace rt
