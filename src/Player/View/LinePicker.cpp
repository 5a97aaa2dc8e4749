#include "Player/View/LinePicker.h"

#include "Player/View/PlayerStyles.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {

constexpr int kPanelWidth = 190;
constexpr int kRowHeight = 32;
constexpr int kTitleHeight = 24;
constexpr int kButtonWidth = 74;
constexpr int kPanelMargin = 16;
/// Above the first line and below the last: two lines fit a portrait room's player.
constexpr int kEnds = 10;
constexpr int kLineGap = 6;

}  // namespace

LinePicker::LinePicker() : SlidingPanel(kPanelWidth) {
    setAccessibleName("线路");
}

void LinePicker::setCdnsConfig(const RVCdnsConfig& config) {
    config_ = config;
    rebuild();
}

void LinePicker::setSelectedPath(int route, int quality) {
    route_ = route;
    quality_ = quality;
    for (int line = 0; line < countOf(qualities_); ++line) {
        for (int slot = 0; slot < countOf(qualities_[line]); ++slot)
            qualities_[line][slot]->setSelected(line == route && slot == quality);
    }
}

void LinePicker::rebuild() {
    for (Label* title : lineTitles_)
        title->dispose();
    for (const auto& row : qualities_) {
        for (Button* button : row)
            button->dispose();
    }
    lineTitles_.clear();
    qualities_.clear();
    for (int line = 0; line < countOf(config_.lines); ++line) {
        lineTitles_.push_back(lines_->content()->add<Label>(
            config_.lineNames.value(line, QString("线路%1").arg(line + 1)), PlayerStyles::lineTitle));
        auto& row = qualities_.emplace_back();
        for (int slot = 0; slot < countOf(config_.lines[static_cast<size_t>(line)]); ++slot) {
            auto* button =
                lines_->content()->add<Button>(config_.rateNames.value(slot), PlayerStyles::choice);
            button->setTitleColor(Colors::accent, Button::Selected);
            button->setBorder(Colors::white(0.5), 1);
            button->setBorderColor(Colors::accent, Button::Selected);
            button->setCornerRadius(4);
            button->setVisible(config_.offers(line, slot));
            button->onClick([this, line, slot] {
                show(false, true);
                emit chosen(line, slot);
            });
            row.push_back(button);
        }
    }
    setSelectedPath(route_, quality_);
    setNeedsLayout();
}

void LinePicker::layoutChildren() {
    SlidingPanel::layoutChildren();
    place(lines_).fill();
    int y = kEnds;
    for (int line = 0; line < countOf(qualities_); ++line) {
        place(lineTitles_[line])
            .left(kPanelMargin)
            .width(kPanelWidth - 2 * kPanelMargin)
            .top(y)
            .height(kTitleHeight);
        y += kTitleHeight;
        int column = 0;
        for (int slot = 0; slot < countOf(qualities_[line]); ++slot) {
            if (!config_.offers(line, slot))
                continue;
            Button* button = qualities_[line][static_cast<size_t>(slot)];
            place(button)
                .size(kButtonWidth, kRowHeight - 6)
                .left(kPanelMargin + (column % 2) * (kButtonWidth + 10))
                .top(y);
            y += column % 2 == 1 ? kRowHeight : 0;
            ++column;
        }
        y += column % 2 == 1 ? kRowHeight : 0;
        y += kLineGap;
    }
    lines_->setContentLength(y - kLineGap + kEnds);
}

}  // namespace rovane
