#pragma once

#include "Search/Model/SearchTool.h"
#include "Ui/TextLayout.h"

namespace rovane {

/// The text as the service marked it: the matches in red, the rest in the label's own colour.
StyledText styled(const HighlightedText& text);

/// The band across the middle of an upright screen that a video plays in, 16 by 9.
int videoBandHeight();

}  // namespace rovane
