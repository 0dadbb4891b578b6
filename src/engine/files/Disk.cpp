/*
 * Reads, writes and replaces files through POSIX calls. A replacement writes to a draft beside the
 * target and renames it over the target on commit; until then the target is untouched. An open
 * draft descriptor means that there is a draft to commit or remove, so each failure and the
 * destructor go through the same discard.
 */
#include "engine/files/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace engine::disk {

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop goes on with the rest. A call that
        // a signal interrupts is repeated.
        const ssize_t written = TEMP_FAILURE_RETRY(::write(file.get(), bytes.data(), bytes.size()));
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> read(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    // The open descriptor is asked, not the path, so the size belongs to the file that is read.
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(status.st_size, '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(file.get(), &bytes[filled], bytes.size() - filled));
        // A count of 0 means that the file has become shorter since its size was taken. An empty
        // file never gets here and gives an empty string.
        if (count <= 0) return std::nullopt;
        filled += count;
    }
    return bytes;
}

bool createParentFolders(const std::string& path) {
    // The search starts at 1 to pass over a leading slash: "/a/b/c.txt" creates "/a" and "/a/b".
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (::mkdir(path.substr(0, slash).c_str(), S_IRWXU) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool write(const std::string& path, std::string_view bytes) {
    Replacement file(path);
    return file.append(bytes) && file.commit();
}

// The draft's name is fixed, so that what a killed process left behind is reused by the next attempt.
Replacement::Replacement(std::string path) : mPath(std::move(path)), mDraftPath(mPath + kDraftExtension) {
    if (!createParentFolders(mPath)) return;
    mDraft = Descriptor(::open(mDraftPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
}

Replacement::~Replacement() { discard(); }

bool Replacement::append(std::string_view bytes) {
    if (mDraft && writeAll(mDraft, bytes)) return true;
    discard();
    return false;
}

bool Replacement::commit() {
    // Draft and target share a folder, so the rename replaces the target in one step. If it fails,
    // the draft stays open and the destructor removes it.
    if (!mDraft || std::rename(mDraftPath.c_str(), mPath.c_str()) != 0) return false;
    // Clearing the descriptor keeps the destructor from unlinking the draft's path.
    mDraft = Descriptor();
    return true;
}

void Replacement::discard() {
    if (mDraft) ::unlink(mDraftPath.c_str());
    mDraft = Descriptor();
}

}  // namespace engine::disk
