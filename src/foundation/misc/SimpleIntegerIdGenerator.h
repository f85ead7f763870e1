#pragma once

namespace KorviEngine {

/// Hands out 0, 1, 2... After the largest int comes the most negative.
class SimpleIntegerIdGenerator {
public:
    int _pNew() { return static_cast<int>(_next++); }
    void Reset() { _next = 0; }

private:
    unsigned _next = 0;
};

}  // namespace KorviEngine
