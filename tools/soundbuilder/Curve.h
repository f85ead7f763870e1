#pragma once

#include <vector>

/// A value over time, which holds its first and last keys beyond their ends.
class Curve {
public:
    struct Key {
        float seconds;
        float value;
    };

    Curve(float constant) : _keys{{0, constant}} {}
    explicit Curve(std::vector<Key> keys);

    float Linear(float seconds) const;

    /// Moves by equal ratios between keys, as the ear hears frequencies.
    float Geometric(float seconds) const;

private:
    struct Span {
        float from;
        float to;
        float fraction;
    };

    Span SpanAt(float seconds) const;

    std::vector<Key> _keys;
};
