/*
 * Tests paths with the system's own calls and turns each failure into a sentence for the user,
 * with an empty string meaning no problem. requireReadableFile turns such a sentence into an
 * exception.
 */
#include "platform/bundleFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

// stat follows symbolic links, so a link counts as its target. Any failure of stat gives Missing,
// a dangling link or an unsearchable parent folder included.
PathKind pathKind(const std::string& path)
{
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0)
        return PathKind::Missing;
    if (S_ISREG(info.st_mode))
        return PathKind::RegularFile;
    if (S_ISDIR(info.st_mode))
        return PathKind::Folder;
    return PathKind::Other;
}

std::string unreadableFileReason(const std::string& path, const std::string& what)
{
    const std::string named = what + " " + path;
    // The kind is settled before opening, since opening a folder can succeed and opening a pipe
    // can block.
    switch (pathKind(path)) {
    case PathKind::Missing:
        return named + " does not exist";
    case PathKind::Folder:
        return named + " is a folder, not a file";
    case PathKind::Other:
        return named + " is not a regular file";
    case PathKind::RegularFile:
        break;
    }
    if (!std::ifstream(path))
        return named + " cannot be opened for reading";
    return {};
}

// Existing content is kept, but a missing file is left behind empty after the check.
int appendOpenError(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0666);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

std::string unwritableFileReason(const std::string& path, const std::string& what)
{
    // As the engine opens its log: made when missing.
    const int error = appendOpenError(path);
    if (error == 0)
        return {};
    return what + " " + path + " cannot be written (" + std::strerror(error) + ")";
}

void requireReadableFile(const std::string& path, const std::string& what)
{
    const std::string reason = unreadableFileReason(path, what);
    if (!reason.empty())
        throw BundleError(reason);
}
