#pragma once

#include "Common/View/Palette.h"

/// The looks of the player: the bars over the video, its panels, the notices over it and the picture of an
/// audio room.
namespace rovane::PlayerStyles {

/// The ground of the chat-only mode, dark at the top where the status bar's black meets it.
inline constexpr QColor chatOnlyTop{12, 14, 24};
inline constexpr QColor chatOnlyBottom{36, 44, 70};
/// The ground of an audio room's picture.
inline constexpr QColor audioTop{30, 36, 64};
inline constexpr QColor audioBottom{10, 12, 24};

/// The notices over the video while it loads and once it has ended.
inline constexpr TextStyle loadNotice{.size = 14, .colour = Colors::textOnDark};
inline constexpr TextStyle endNotice{.size = 15, .colour = Colors::textOnDark};
inline constexpr TextStyle lineTitle{.size = 13, .colour = Colors::white(0.6)};

inline constexpr TextStyle audience{.size = 12, .colour = Colors::white(0.85)};
/// The buttons of the bars over the video: the quality, back to live.
inline constexpr TextStyle barButton{.size = 13, .colour = Colors::textOnDark};
inline constexpr TextStyle chatOnlyHint{.size = 12, .colour = Colors::white(0.6)};
inline constexpr TextStyle chatPrompt{.size = 13, .colour = Colors::white(0.8)};
/// A quality of a line, and the buttons of the load panel.
inline constexpr TextStyle choice{.size = 14, .colour = Colors::textOnDark};
inline constexpr TextStyle guessTip{.size = 11, .colour = Colors::textOnDark};
inline constexpr TextStyle plays{.size = 12, .colour = Colors::white(0.8)};
inline constexpr TextStyle settingTitle{.size = 14, .colour = Colors::white(0.75)};
/// The position and the length of a recording.
inline constexpr TextStyle time{.size = 12, .colour = Colors::textOnDark};
inline constexpr TextStyle title{.size = 15, .colour = Colors::textOnDark};

}  // namespace rovane::PlayerStyles
