/*
 * A pair of integers, zero by default, compared exactly field by field.
 */
#pragma once

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Vector2Int&) const = default;
};
