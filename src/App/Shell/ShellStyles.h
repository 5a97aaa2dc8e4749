#pragma once

#include "Common/View/Palette.h"

/// The looks of the guide that greets a first start.
namespace rovane::ShellStyles {

inline constexpr TextStyle guideDetail{.size = 15, .colour = Colors::secondaryText};
inline constexpr TextStyle guideHeadline{.size = 26};
/// The button to the next page of the guide, white on the accent colour once styled.
inline constexpr TextStyle guideNext{.size = 16};
inline constexpr TextStyle guideSkip{.size = 14, .colour = Colors::secondaryText};

}  // namespace rovane::ShellStyles
