#pragma once
// Where the application bundle lies. The desktop build finds it from the
// running executable; every file of the bundle is found under the returned
// folder followed by "/Contents/MacOS/".

#include <optional>
#include <string>

// The environment setting that names the bundle folder (used by tests).
inline constexpr const char* kBundleEnv = "KLEINWALK_BUNDLE";

// The bundle folder, without a trailing slash, computed anew on every call.
// Exits with status 1 and a message on standard error when no bundle is found.
std::string macBundlePath_plimo();

// The decision itself: the environment's value when set and not empty, else
// the grand-parent of an executable folder that ends in "Contents/MacOS".
std::optional<std::string> bundleFolderFor(const char* envValue, const std::string& executableFolder);
