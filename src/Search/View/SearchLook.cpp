#include "Search/View/SearchLook.h"

#include "Common/View/Palette.h"
#include "Search/View/SearchStyles.h"
#include "Ui/Screen.h"

namespace rovane {

StyledText styled(const HighlightedText& text) {
    StyledText runs;
    int copied = 0;
    for (const HighlightedText::Run& mark : text.marks) {
        if (mark.start > copied)
            runs.push_back({.text = text.text.mid(copied, mark.start - copied)});
        runs.push_back({.text = text.text.mid(mark.start, mark.length), .color = SearchStyles::searchMatch});
        copied = mark.start + mark.length;
    }
    if (copied < text.text.size())
        runs.push_back({.text = text.text.mid(copied)});
    return runs;
}

int videoBandHeight() {
    const QSize screen = Screen::current().size();
    return qRound(std::min(screen.width(), screen.height()) * 180.0 / 320.0);
}

}  // namespace rovane
