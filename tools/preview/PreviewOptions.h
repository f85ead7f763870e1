#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

struct PreviewOptions {
    std::vector<std::string> subjects;
    std::string output = "preview.png";
    std::vector<std::string> extraContent;
    std::vector<std::string> keptComponents;

    std::vector<int> size;
    int columns = 0;
    bool isTransparent = false;
    std::string light;
    int quality = 2;

    /// A picture is taken for each pair of a yaw and a time.
    std::vector<float> yaws;
    std::vector<float> times{0.1f};
    std::optional<float> pitch;
    std::optional<float> distance;
    std::optional<float> fieldOfView;
    std::vector<float> focus;
    std::optional<float> mapMetres;
    std::string clip;
};
