// The settings file: one "[Stereoscopy]" section in the engine's
// configuration-file syntax.

#include "stereo/StereoManager.h"

#include <OgreConfigFile.h>
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreStringConverter.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <locale>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Ogre {

namespace {

const char* const kSection = "Stereoscopy";

String settingsText(const StereoManager::ModeList& modes, StereoManager::StereoMode mode, Real eyesSpacing,
                    bool focalLengthInfinite, Real focalLength, bool inverted, bool fixedScreen, Real screenWidth)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << "[Stereoscopy]\n";
    out << "# Available Modes: ";
    for (const auto& m : modes)
        out << m.second.name << " ";
    out << "\n";
    auto current = modes.find(mode);
    out << "Stereo mode = "
        << (current != modes.end() ? current->second.name : String("NONE # wrong enum value, defaults to NONE"))
        << "\n";
    out << "Eyes spacing = " << eyesSpacing << "\n";
    out << "# Set to inf for parallel frustrum stereo.\n";
    out << "Focal length = ";
    if (focalLengthInfinite)
        out << "inf";
    else
        out << focalLength;
    out << "\n";
    out << "Inverse stereo = " << (inverted ? "true" : "false") << "\n";
    out << "\n";
    out << "# For advanced use. See StereoManager for details.\n";
    out << "Fixed screen = " << (fixedScreen ? "true" : "false") << "\n";
    out << "Screen width = " << screenWidth << "\n";
    return out.str();
}

[[noreturn]] void cannotWrite(const String& fileName, const String& what, int error)
{
    LogManager::getSingleton().logError("StereoManager: " + fileName + ": " + std::strerror(error));
    OGRE_EXCEPT(Exception::ERR_CANNOT_WRITE_TO_FILE, what, "StereoManager::saveConfig");
}

bool writeAll(int fd, const String& text)
{
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// The permission bits a newly created file gets.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A usable length or width: positive and finite.
bool usableLength(Real value)
{
    return std::isfinite(value) && value > 0;
}

// A field of view the camera can show: neither closed (0) nor a half turn.
bool openFieldOfView(Real fovY)
{
    return fovY > 0 && fovY < static_cast<Real>(Math::PI);
}

} // namespace

void StereoManager::saveConfig(const String& fileName) const
{
    const String text = settingsText(availableModes, stereoMode, eyesSpacing, focalLengthInfinite, focalLength,
                                     eyesInverted, focalPlaneFixed, screenWidth);

    // Written beside the target and renamed over it, so a failed write
    // leaves the old file as it was.
    String tempName = fileName + ".XXXXXX";
    const int fd = ::mkstemp(&tempName[0]);
    if (fd < 0)
        cannotWrite(fileName, "Cannot create settings file.", errno);
    struct stat existing;
    const mode_t mode = ::stat(fileName.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : newFileMode();
    int error = 0;
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, text))
        error = errno ? errno : EIO;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(tempName.c_str(), fileName.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(tempName.c_str());
        cannotWrite(fileName, "Cannot write settings file.", error);
    }
}

StereoManager::StereoMode StereoManager::loadConfig(const String& fileName)
{
    ConfigFile file;
    file.load(fileName, "\t:=", true);

    // The whole file is read before anything is applied.
    const String modeName = file.getSetting("Stereo mode", kSection);
    StereoMode mode = NONE;
    for (const auto& m : availableModes)
        if (m.second.name == modeName) {
            mode = m.first;
            break;
        }
    const bool fixedScreen = StringConverter::parseBool(file.getSetting("Fixed screen", kSection), false);
    const String focalText = file.getSetting("Focal length", kSection);
    const bool infinite = focalText == "inf";
    const Real focal = StringConverter::parseReal(focalText, 0);
    const String spacingText = file.getSetting("Eyes spacing", kSection);
    const Real spacing = StringConverter::parseReal(spacingText, 0);
    const String widthText = file.getSetting("Screen width", kSection);
    const Real width = StringConverter::parseReal(widthText, 0);
    const bool inverse = StringConverter::parseBool(file.getSetting("Inverse stereo", kSection), false);

    // A focal length or screen width of zero, below or beyond any number
    // would break the camera, and so would an eye spacing beyond any number:
    // the current value stays.
    auto keeping = [&](const char* key, const String& text, Real current) {
        LogManager::getSingleton().logWarning("StereoManager: " + fileName + " has no usable \"" + key + "\" ('" +
                                              text + "'), keeping " + StringConverter::toString(current));
    };
    bool focalUsable = infinite || usableLength(focal);
    if (!focalUsable)
        keeping("Focal length", focalText, getFocalLength());
    bool widthUsable = usableLength(width);
    if (!widthUsable)
        keeping("Screen width", widthText, screenWidth);
    const bool spacingUsable = std::isfinite(spacing);
    if (!spacingUsable)
        keeping("Eyes spacing", spacingText, eyesSpacing);

    // A fixed screen gives the camera the field of view of the focal length
    // and the screen width in force once the file is read, whichever lines
    // they come from: one that closes the view or opens it to a half turn
    // leaves the screen, the focal length and the width as they are.
    bool fixedUsable = true;
    const bool infiniteInForce = focalUsable ? infinite : focalLengthInfinite;
    if (fixedScreen && !infiniteInForce) {
        const Real focalInForce = focalUsable ? focal : focalLength;
        const Real widthInForce = widthUsable ? width : screenWidth;
        if (!openFieldOfView(fixedScreenFovY(widthInForce, focalInForce))) {
            LogManager::getSingleton().logWarning(
                "StereoManager: " + fileName + " fixes a screen " + StringConverter::toString(widthInForce) +
                " wide at focal length " + StringConverter::toString(focalInForce) +
                ", which closes the view or opens it to a half turn; keeping the " +
                (focalPlaneFixed ? "fixed" : "free") + " screen, focal length " +
                StringConverter::toString(getFocalLength()) + " and screen width " +
                StringConverter::toString(screenWidth));
            fixedUsable = focalUsable = widthUsable = false;
        }
    }

    // The width comes before the focal length, which refocuses a camera on a
    // fixed screen.
    if (fixedUsable)
        fixFocalPlanePos(fixedScreen);
    if (widthUsable)
        setScreenWidth(width);
    if (infinite && focalUsable)
        focalLengthInfinite = true;
    else if (focalUsable)
        setFocalLength(focal);
    if (spacingUsable)
        setEyesSpacing(spacing);
    inverseStereo(inverse);
    return mode;
}

} // namespace Ogre
