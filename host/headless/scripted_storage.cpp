/*
 * Keeps named blobs in a map until `useFolder` puts a `FileStorage` behind it, which then does the
 * work. The refusal flags are tested before either is touched, so both kinds of storage can be
 * made to fail.
 */
#include "host/headless/scripted_storage.h"

#include "host/native/file_storage.h"
#include "runtime/data/error.h"

namespace host {

void ScriptedStorage::useFolder(const std::string& folder) {
    folder_ = std::make_unique<FileStorage>(folder);
    // Goes to `folder_` directly, so that the move neither counts in `writeCount` nor heeds
    // `refuseWrites`.
    for (const auto& [name, content] : blobs) folder_->write(name, content);
    blobs.clear();
}

std::optional<rt::Bytes> ScriptedStorage::read(const std::string& name) {
    if (refuseReads) throw rt::Error("the storage refuses to be read");
    if (folder_) return folder_->read(name);
    const auto found = blobs.find(name);
    if (found == blobs.end()) return std::nullopt;
    return found->second;
}

void ScriptedStorage::write(const std::string& name, rt::ByteView content) {
    if (refuseWrites) throw rt::Error("the storage refuses to be written");
    ++writeCount;
    if (folder_) return folder_->write(name, content);
    blobs[name].assign(content.begin(), content.end());
}

void ScriptedStorage::setAside(const std::string& name) {
    if (refuseWrites) throw rt::Error("the storage refuses to be written");
    if (folder_) return folder_->setAside(name);
    // The blob leaves its old name, so a later read finds nothing; an unknown name changes
    // nothing.
    if (auto blob = blobs.extract(name)) blobs[name + ".damaged"] = std::move(blob.mapped());
}

void ScriptedStorage::exclusively(const std::function<void()>& work) {
    if (folder_) return folder_->exclusively(work);
    work();
}

}  // namespace host
