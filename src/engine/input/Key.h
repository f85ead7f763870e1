#pragma once

/// A place on the keyboard, named as on a US layout, so that WASD keeps its shape on any other.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Escape, Enter, Space, Tab, Shift, Control,
    // clang-format on
    Count
};

/// Four keys that together give a direction.
enum class KeyCluster { Wasd, Arrows };
