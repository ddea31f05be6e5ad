#pragma once
// Checks on the files and folders of the bundle before they are handed to the
// engine. The engine's configuration reader treats a missing file as a plain
// "no settings" and spins for ever on a folder, so each list is checked here
// first and a problem is named on standard error.

#include <stdexcept>
#include <string>

// A problem with the bundle's own files that ends the run. The entry
// function writes its text on standard error and ends with status 1.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What stands at a path.
enum class PathKind { Missing, RegularFile, Folder, Other };
PathKind pathKind(const std::string& path);

// Empty when path is a regular file that can be opened for reading; otherwise
// a sentence naming it as "<what> <path>" and what is wrong with it.
std::string unreadableFileReason(const std::string& path, const std::string& what);

// 0 when the file at path can be opened for appending (made when missing);
// otherwise the system's error number.
int appendOpenError(const std::string& path);

// Empty when the file at path can be opened for appending (made when
// missing); otherwise a sentence naming it as "<what> <path>" and why it
// cannot.
std::string unwritableFileReason(const std::string& path, const std::string& what);

// Throws BundleError with that sentence when the file cannot be read.
void requireReadableFile(const std::string& path, const std::string& what);
