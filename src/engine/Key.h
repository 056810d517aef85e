#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

/// A key of the keyboard that the engine passes on. A key stands for the user-interface
/// element that names it (`UiArea::keys`) and that no nearer element covers: held, it presses
/// the element; let go, it releases and clicks it.
enum class Key { Escape, Plus, Minus, H };

/// Every key with the name scene files and scripts give it.
inline constexpr std::array<std::pair<Key, std::string_view>, 4> kKeyNames{{
    {Key::Escape, "escape"},
    {Key::Plus, "plus"},
    {Key::Minus, "minus"},
    {Key::H, "h"},
}};

/// The key of a name of kKeyNames; none for any other name.
inline std::optional<Key> keyNamed(std::string_view name) {
    for (const auto& [key, keyName] : kKeyNames) {
        if (keyName == name) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace engine
