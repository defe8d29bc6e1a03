#pragma once
// Where a text's lines sit inside its rect: left, centre or right, and top, middle or bottom.
namespace engine::ui {

enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// 0, 0.5 or 1 of the free room across (horizontalShare) and down (verticalShare).
constexpr float horizontalShare(TextAlign align) { return static_cast<float>(static_cast<int>(align) % 3) / 2.0f; }
constexpr float verticalShare(TextAlign align) { return static_cast<float>(static_cast<int>(align) / 3) / 2.0f; }

}  // namespace engine::ui
