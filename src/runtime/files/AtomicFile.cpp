/*
 * Puts bytes on disk under a temporary name and gives them the real one only when they are
 * complete. Both functions write and sync a Draft, name it, then sync the folder. replaceFile
 * renames over an existing file, while createFile makes a link, which fails if the name is taken.
 */
#include "runtime/files/AtomicFile.h"

#include "runtime/files/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace glimmora {
namespace {

namespace fs = std::filesystem;

// mkstemp lets only the owner read its file, so the draft needs this mode set.
constexpr mode_t READABLE_BY_ALL = 0644;

[[noreturn]] void failToWrite(const fs::path& path)
{
    // Taken first, since building the message could change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), "Cannot write " + path.string());
}

fs::path folderOf(const fs::path& path)
{
    // A bare name such as "a.txt" has an empty parent until it is made absolute.
    return fs::absolute(path).parent_path();
}

/// A hidden file beside the target, which takes the bytes before they get their name.
class Draft {
public:
    // mkstemp writes the final name into name_, so name_ must be declared before file_. Sharing
    // the target's folder keeps both on one file system, as rename and link require.
    explicit Draft(const fs::path& target)
        : target_(target), name_((folderOf(target) / ".draft-XXXXXX").string()), file_(::mkstemp(name_.data()))
    {
        if (!file_)
            failToWrite(target_);
    }

    // After a rename this name is already gone; after a link the file lives on under the target's
    // name.
    ~Draft() { ::unlink(name_.c_str()); }

    const char* name() const { return name_.c_str(); }

    void write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            // One call may take only a part: after 4 of 10 bytes the loop goes on with the other
            // 6.
            const ssize_t written = ::write(file_.get(), bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(static_cast<size_t>(written));
            else if (errno != EINTR)
                failToWrite(target_);
        }
        // Synced before it is named, or a crash could leave the name on incomplete bytes.
        if (::fchmod(file_.get(), READABLE_BY_ALL) != 0 || ::fsync(file_.get()) != 0)
            failToWrite(target_);
    }

private:
    fs::path target_;
    std::string name_;
    FileDescriptor file_;
};

/// A new name lasts through a power cut only once its folder is on disk too.
void syncFolderOf(const fs::path& path)
{
    const FileDescriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL: a file system whose folders need no such call.
    if (!folder || (::fsync(folder.get()) != 0 && errno != EINVAL))
        failToWrite(path);
}

} // namespace

void replaceFile(const fs::path& path, std::string_view bytes)
{
    Draft draft(path);
    draft.write(bytes);
    if (std::rename(draft.name(), path.c_str()) != 0)
        failToWrite(path);
    syncFolderOf(path);
}

bool createFile(const fs::path& path, std::string_view bytes)
{
    Draft draft(path);
    draft.write(bytes);
    if (::link(draft.name(), path.c_str()) != 0) {
        if (errno == EEXIST)
            return false;
        failToWrite(path);
    }
    syncFolderOf(path);
    return true;
}

} // namespace glimmora
