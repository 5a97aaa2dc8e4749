#pragma once

#include "Ui/Style.h"

/// The product's colours, by what they mean, where more than one part of the product uses them. The
/// toolkit's own are `Colors` (Ui/Style.h); a colour that only one part uses is in that part's styles, and
/// pictures keep theirs in their catalogues.
namespace rovane::Palette {

// Text on light pages.
/// Titles and names in plain black: the broadcaster's forms, the guards' and the props' cards.
inline constexpr QColor strongText{0, 0, 0};
/// Titles and descriptions in panels and forms.
inline constexpr QColor bodyText{85, 85, 85};
/// Details, second buttons and hints.
inline constexpr QColor quietText{119, 119, 119};

// Colours that stand out.
/// A second blue, lighter than the accent: the send button, "live now".
inline constexpr QColor brightBlue{18, 183, 245};
/// Follow, delete, held back and missing.
inline constexpr QColor coral{235, 122, 119};

// Lines and fills on light panels.
/// The thin lines of forms and of the gift panel.
inline constexpr QColor lightLine{222, 223, 224};
/// A list a shade off the page's ground.
inline constexpr QColor listBackground{246, 247, 249};

}  // namespace rovane::Palette
