/*
 * Finds the bundle folder from the environment or from the running executable, and ends the
 * program when neither gives a usable one. bundleFolderFor decides on strings alone;
 * macBundlePath_plimo feeds it and checks the result on disk.
 */
#include "platform/plimoMacBundlePath.h"

#include "platform/bundleFiles.h"

#include <cstdio>
#include <cstdlib>
#include <limits.h>
#include <unistd.h>

namespace {

std::string withoutTrailingSlashes(std::string path)
{
    // Stops at one character, so the root folder "/" survives.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string executableFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    // readlink adds no terminating zero, so the length it returned must bound the string.
    std::string path(buffer, static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

std::optional<std::string> bundleFolderFor(const char* envValue, const std::string& exeFolder)
{
    if (envValue && *envValue)
        return withoutTrailingSlashes(envValue);
    const std::string folder = withoutTrailingSlashes(exeFolder);
    const std::string suffix = "/Contents/MacOS";
    // "/opt/Klein.app/Contents/MacOS" gives "/opt/Klein.app". The strict size test refuses a bare
    // "/Contents/MacOS", which would leave an empty bundle name.
    if (folder.size() > suffix.size() && folder.compare(folder.size() - suffix.size(), suffix.size(), suffix) == 0)
        return folder.substr(0, folder.size() - suffix.size());
    return std::nullopt;
}

std::string macBundlePath_plimo()
{
    const std::string exe = executableFolder();
    if (auto bundle = bundleFolderFor(std::getenv(kBundleEnv), exe)) {
        // The environment's value comes back unchecked, so the folder is tested here before anyone
        // builds paths on it.
        if (pathKind(*bundle + "/Contents/MacOS") == PathKind::Folder)
            return *bundle;
        std::fprintf(stderr, "KleinWalk: the application bundle %s has no folder %s/Contents/MacOS\n",
                     bundle->c_str(), bundle->c_str());
        std::exit(1);
    }
    std::fprintf(stderr,
                 "KleinWalk: no application bundle found: the program must run from "
                 "<bundle>/Contents/MacOS (it runs from \"%s\"), or %s must name the bundle folder\n",
                 exe.c_str(), kBundleEnv);
    std::exit(1);
}
