#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

struct Picture {
    Bitmap bitmap;
    std::string label;
};

/// The pictures, all of one size, in rows of `columns`; 0 chooses about as many columns as rows.
Bitmap MakeContactSheet(const std::vector<Picture>& pictures, int columns);
