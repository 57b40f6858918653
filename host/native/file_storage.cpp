#include "host/native/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "runtime/data/digest.h"
#include "runtime/data/error.h"
#include "runtime/data/text.h"

namespace host {

namespace {

constexpr std::size_t MAX_STEM_LENGTH = 160;
constexpr std::size_t MAX_FILE_SIZE = std::size_t{64} << 20;
constexpr std::chrono::seconds LOCK_PATIENCE{5};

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

void writeAndSync(const std::string& path, rt::ByteView content) {
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (file.id < 0) fail(path);
    while (!content.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(file.id, content.data(), content.size()));
        if (written < 0) fail(path);
        content = content.subspan(static_cast<std::size_t>(written));
    }
    if (::fsync(file.id) != 0) fail(path);
}

void makeFolder(const std::filesystem::path& folder) {
    if (::access(folder.c_str(), F_OK) == 0) return;
    if (folder.has_parent_path() && folder.has_relative_path()) makeFolder(folder.parent_path());
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) fail(folder);
}

}  // namespace

/// Sole use of the folder among copies of the program. It ends with its process, however that ends.
class FileStorage::Lock {
public:
    explicit Lock(const std::filesystem::path& folder)
        : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (folder_.id < 0) fail(folder);
        // A copy that was suspended while it saved must not freeze this one. Where the file system has no
        // locks, we save without.
        const auto limit = std::chrono::steady_clock::now() + LOCK_PATIENCE;
        while (::flock(folder_.id, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            if (std::chrono::steady_clock::now() > limit) throw rt::Error(folder.string() + ": in use");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Makes a rename outlast a power cut. Some file systems cannot, and the new content is in place anyway.
    void syncFolder() const { ::fsync(folder_.id); }

private:
    Descriptor folder_;
};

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
    const auto lock = lockFolder();
    const std::string path = pathOf(name);
    // Always the same name, so that each save clears away what a killed one left.
    const std::string draft = path + ".new";
    try {
        writeAndSync(draft, content);
        if (std::rename(draft.c_str(), path.c_str()) != 0) fail(path);
    } catch (const rt::Error&) {
        ::unlink(draft.c_str());
        throw;
    }
    lock->syncFolder();
}

void FileStorage::setAside(const std::string& name) {
    const auto lock = lockFolder();
    const std::string path = pathOf(name);
    const auto aside = [&](int number) { return path + ".damaged-" + std::to_string(number); };
    int number = 1;
    while (::access(aside(number).c_str(), F_OK) == 0) ++number;
    // Another copy of the program may have got there first.
    if (std::rename(path.c_str(), aside(number).c_str()) != 0 && errno != ENOENT) fail(path);
}

void FileStorage::exclusively(const std::function<void()>& work) {
    const auto lock = lockFolder();
    work();
}

std::shared_ptr<FileStorage::Lock> FileStorage::lockFolder() {
    if (auto held = lock_.lock()) return held;
    makeFolder(folder_);
    auto taken = std::make_shared<Lock>(folder_);
    lock_ = taken;
    return taken;
}

std::filesystem::path FileStorage::pathOf(const std::string& name) const {
    const std::string stem = rt::percentEncode(name);
    return folder_ / ((stem.size() > MAX_STEM_LENGTH ? rt::sha256Hex(rt::asBytes(name)) : stem) + ".store");
}

}  // namespace host
