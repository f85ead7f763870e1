#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the "BuildInfo" resource says about this build: one KEY=VALUE pair a line, read on first use. The first
/// occurrence of a key counts, and a missing or empty value gives the default.
namespace QuarnBuildInfo {

/// Replaces the resource's text.
void Initialize(std::string_view data);
/// The whole text; none until something has read it.
std::optional<std::string> GetData();

std::string GetVar(std::string_view key, std::string_view defaultValue = {});
/// The rest of the first define that holds `partialKey`: "DE" for "LANG_" and the define "LANG_DE".
std::string GetDefine(std::string_view partialKey, std::string_view defaultValue = {});
std::vector<std::string> GetLanguages(std::string_view defaultLang);

inline std::string _pBuildDate() { return GetVar("BUILD_DATE", "1985-08-26 01:20:00"); }
inline std::string _pBambooVersion() { return GetVar("BAMBOO_VERSION", "0"); }
inline std::string _pProject() { return GetVar("PROJECT", "TOLVEN"); }
inline std::string _pProjectCode() { return GetVar("PROJECT_CODE", "TOLVEN"); }
inline std::string _pBuildId() { return GetVar("BUILD_ID", "Internal"); }
inline std::string _pTitle() { return GetVar("TITLE", "Project Title"); }
inline std::string _pPlatform() { return GetVar("PLATFORM", "Web"); }
inline std::string _pOsVersion() { return GetVar("OS_VERSION"); }
inline std::string _pVersion() { return GetVar("VERSION", "0"); }
inline std::string _pBundleVersion() { return GetVar("BUNDLE_VERSION", "0"); }
inline std::string _pDeviceCapabilities() { return GetVar("DEVICE_CAPS"); }
inline std::string _pColour() { return GetVar("COLOR", "#000"); }
inline std::string _pBundleId() { return GetVar("BUNDLE_ID"); }
inline std::string _pCertificate() { return GetVar("CERTIFICATE"); }
inline std::string _pAppName() { return GetVar("APP_NAME", "TOLVEN"); }
inline std::string _pExportFormat() { return GetVar("EXPORT_FORMAT"); }
inline std::string _pDefines() { return GetVar("DEFINES"); }

bool _pSplitApk();
bool _pWantAab();
bool _pWantBitcode();
/// The screen's size unless the text gives one; fixed by the first call.
int _pWidth();
int _pHeight();
std::vector<std::string> _pLanguages();

}  // namespace QuarnBuildInfo
