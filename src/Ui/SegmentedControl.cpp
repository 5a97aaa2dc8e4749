#include "Ui/SegmentedControl.h"

namespace rovane {

namespace looks = Styles::SegmentedControl;

SegmentedControl::SegmentedControl(const QStringList& titles) : View(Colors::pressedRow) {
    setCornerRadius(7);
    for (int index = 0; index < titles.size(); ++index) {
        auto* segment = segments_.emplace_back(add<Button>(titles[index], Styles::segmentTitle));
        segment->setCornerRadius(Metrics::cornerRadius);
        segment->setFill(Colors::accent, Button::Selected);
        segment->setTitleColor(Colors::textOnDark, Button::Selected);
        segment->onClick([this, index] {
            if (index == selectedIndex_)
                return;
            setSelectedIndex(index);
            emit selected(index);
        });
    }
    setSelectedIndex(0);
}

void SegmentedControl::setTint(const QColor& tint) {
    for (Button* segment : segments_) {
        segment->setFill(tint, Button::Selected);
        segment->setTitleColor(tint);
    }
}

void SegmentedControl::setSelectedIndex(int index) {
    selectedIndex_ = index;
    for (int position = 0; Button * segment : segments_)
        segment->setSelected(position++ == index);
}

void SegmentedControl::layoutChildren() {
    const double share = (width() - 2.0 * looks::inset) / static_cast<double>(segments_.size());
    for (int position = 0; Button * segment : segments_)
        place(segment).left(looks::inset + share * position++).width(share).fillHeight(looks::inset);
}

}  // namespace rovane
