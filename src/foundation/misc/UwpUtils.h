#pragma once

#include <string_view>

/// About the Universal Windows Platform, for which the game is not built: no device that runs it is one of its kinds.
namespace UwpUtils {

inline constexpr std::string_view PRODUCT_CODE = "Tolven";
inline constexpr std::string_view EXE_NAME = "Tolven.exe";

constexpr bool _pIsDeviceMobile() { return false; }
constexpr bool _pIsDeviceDesktop() { return false; }

}  // namespace UwpUtils
