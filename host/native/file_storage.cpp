#include "host/native/file_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/data/digest.h"
#include "runtime/data/error.h"
#include "runtime/data/text.h"

namespace host {

namespace {

constexpr std::size_t MAX_STEM_LENGTH = 160;
constexpr std::size_t MAX_FILE_SIZE = std::size_t{64} << 20;

[[noreturn]] void fail(const std::string& path) {
    const std::string reason = std::strerror(errno);
    throw rt::Error(path + ": " + reason);
}

struct Descriptor {
    explicit Descriptor(int opened) : id(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (id >= 0) ::close(id);
    }

    const int id;
};

/// A new owner-only file under a name that no other copy of the program can be using. Removed unless kept.
class UniqueFile {
public:
    explicit UniqueFile(const std::string& prefix)
        : path_(prefix + "XXXXXX"), file_(::mkostemp(path_.data(), O_CLOEXEC)) {
        if (file_.id < 0) fail(path_);
    }

    ~UniqueFile() {
        if (!kept_) ::unlink(path_.c_str());
    }

    const std::string& path() const { return path_; }
    void keep() { kept_ = true; }

    void writeAndSync(rt::ByteView content) {
        while (!content.empty()) {
            const ssize_t written = TEMP_FAILURE_RETRY(::write(file_.id, content.data(), content.size()));
            if (written < 0) fail(path_);
            content = content.subspan(static_cast<std::size_t>(written));
        }
        if (::fsync(file_.id) != 0) fail(path_);
    }

private:
    std::string path_;
    Descriptor file_;
    bool kept_ = false;
};

void makeFolder(const std::filesystem::path& folder) {
    if (::access(folder.c_str(), F_OK) == 0) return;
    if (folder.has_parent_path() && folder.has_relative_path()) makeFolder(folder.parent_path());
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) fail(folder);
}

/// Makes a rename outlast a power cut. Some file systems cannot, and the new content is in place anyway.
void syncFolder(const std::filesystem::path& folder) {
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.id >= 0) ::fsync(directory.id);
}

}  // namespace

std::optional<rt::Bytes> FileStorage::read(const std::string& name) {
    const std::string path = pathOf(name);
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.id < 0 && errno == ENOENT) return std::nullopt;
    if (file.id < 0) fail(path);

    rt::Bytes content;
    std::array<std::uint8_t, 16384> chunk;
    while (const ssize_t count = TEMP_FAILURE_RETRY(::read(file.id, chunk.data(), chunk.size()))) {
        if (count < 0) fail(path);
        if (content.size() > MAX_FILE_SIZE) throw rt::Error(path + ": the file is too large");
        content.insert(content.end(), chunk.begin(), chunk.begin() + count);
    }
    return content;
}

void FileStorage::write(const std::string& name, rt::ByteView content) {
    makeFolder(folder_);
    const std::string path = pathOf(name);
    UniqueFile draft(path + ".new-");
    draft.writeAndSync(content);
    if (std::rename(draft.path().c_str(), path.c_str()) != 0) fail(path);
    draft.keep();
    syncFolder(folder_);
}

void FileStorage::setAside(const std::string& name) {
    const std::string path = pathOf(name);
    UniqueFile aside(path + ".damaged-");
    if (std::rename(path.c_str(), aside.path().c_str()) == 0) {
        aside.keep();
    } else if (errno != ENOENT) {  // Another copy of the program may have got there first.
        fail(path);
    }
}

std::filesystem::path FileStorage::pathOf(const std::string& name) const {
    const std::string stem = rt::percentEncode(name);
    return folder_ / ((stem.size() > MAX_STEM_LENGTH ? rt::sha256Hex(rt::asBytes(name)) : stem) + ".store");
}

}  // namespace host
