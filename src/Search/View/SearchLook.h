#pragma once

#include "Search/Model/SearchTool.h"
#include "Ui/Style.h"
#include "Ui/TextLayout.h"

namespace rovane {

/// The search page's header and the results' tab bar. They are see-through, and the lists run on
/// under them, inset by their heights.
inline constexpr int kSearchHeaderHeight = Metrics::navigationBarHeight;
inline constexpr int kResultTabsHeight = 44;
inline constexpr double kBarOpacity = 0.92;

/// The text as the service marked it: the matches in red, the rest in the label's own colour.
StyledText styled(const HighlightedText& text);

/// The band across the middle of an upright screen that a video plays in, 16 by 9.
int videoBandHeight();

}  // namespace rovane
