#pragma once

#include <memory>
#include <utility>

/// Ends callbacks with the plain object that holds this. Unsubscribing is not enough for that: a raise that is under
/// way still calls those who have left since it began.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Callback>
    auto Bind(Callback callback) const {
        return [token = std::weak_ptr(_token), callback = std::move(callback)] {
            if (!token.expired()) callback();
        };
    }

private:
    std::shared_ptr<char> _token = std::make_shared<char>();
};
