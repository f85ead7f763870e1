/*
 * Collects the facts about a Linux PC once, in the constructor, from system files, uname and SDL,
 * and passes later requests on to SDL. A fact that cannot be read gets a fallback, so construction
 * goes on without it.
 */
#include "engine/platform/DesktopDevice.h"

#include <algorithm>
#include <fstream>

#include <SDL.h>
#include <sys/utsname.h>
#include <uuid.h>

#include "engine/core/Log.h"

namespace {

constexpr std::string_view kLogTag = "[DesktopDevice] ";
constexpr std::string_view kUnknown = "Unknown";

// A missing file, an unreadable one and an empty first line all give the fallback.
std::string FirstLine(const char* path, std::string_view fallback) {
    std::ifstream file(path);
    std::string line;
    return std::getline(file, line) && !line.empty() ? line : std::string(fallback);
}

std::string ProcessorName() {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        const size_t colon = line.find(": ");
        // The first processor listed speaks for all. The 2 skips the colon and the space after it.
        if (line.starts_with("model name") && colon != line.npos) return line.substr(colon + 2);
    }
    return std::string(kUnknown);
}

/// The machine's own id is confidential, so what leaves this class is a hash of it that only this game makes.
std::string UniqueId() {
    const std::string machineId = FirstLine("/etc/machine-id", "");
    // Hashing an empty id would give the same result on every such machine, so there is no id
    // instead.
    if (machineId.empty()) return {};

    const std::string name = "Tolven:" + machineId;
    uuid_t id;
    // The hash depends on nothing but the template and the name, which keeps the id the same on
    // each launch. Changing either, even the prefix, gives every machine a new id.
    uuid_generate_sha1(id, *uuid_get_template("oid"), name.data(), name.size());
    char text[UUID_STR_LEN];
    uuid_unparse_lower(id, text);
    return text;
}

bool IsWebAddress(std::string_view url) {
    return std::ranges::any_of(std::array<std::string_view, 3>{"http://", "https://", "mailto:"}, [url](auto scheme) {
        return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    });
}

}  // namespace

DesktopDevice::DesktopDevice() {
    utsname system{};
    uname(&system);
    _facts = {.uniqueId = UniqueId(),
              .model = FirstLine("/sys/class/dmi/id/product_name", kUnknown),
              .name = system.nodename,
              .kind = "Desktop",
              .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
              .processor = ProcessorName(),
              .processorCount = SDL_GetCPUCount(),
              .memoryMegabytes = SDL_GetSystemRAM()};
}

void DesktopDevice::OpenUrl(const std::string& url) {
    // The desktop's opener would just as well run a local file.
    if (!IsWebAddress(url)) return Log::Warning("{}Not a web address: {}", kLogTag, url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{}Cannot open {}: {}", kLogTag, url, SDL_GetError());
}

void DesktopDevice::SetSleepTimeout(int seconds) {
    // Any other value, a number of seconds included, just gives the screen back to the system's
    // own timing.
    if (seconds == kNeverSleep) return SDL_DisableScreenSaver();
    SDL_EnableScreenSaver();
}

std::optional<std::string> DesktopDevice::WifiAddress() const {
    std::ifstream file("/sys/class/net/wlan0/address");
    std::string line;
    return std::getline(file, line) ? std::optional(line) : std::nullopt;
}
