#include "Player/View/LinePicker.h"

#include "Player/View/PlayerStyles.h"
#include "Ui/Placement.h"

namespace rovane {
namespace looks = PlayerStyles::LinePicker;

LinePicker::LinePicker() : SlidingPanel(looks::panelWidth) {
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
    int y = looks::ends;
    for (int line = 0; line < countOf(qualities_); ++line) {
        place(lineTitles_[line])
            .left(looks::panelMargin)
            .width(looks::panelWidth - 2 * looks::panelMargin)
            .top(y)
            .height(looks::titleHeight);
        y += looks::titleHeight;
        int column = 0;
        for (int slot = 0; slot < countOf(qualities_[line]); ++slot) {
            if (!config_.offers(line, slot))
                continue;
            Button* button = qualities_[line][static_cast<size_t>(slot)];
            place(button)
                .size(looks::buttonWidth, looks::rowHeight - 6)
                .left(looks::panelMargin + (column % 2) * (looks::buttonWidth + 10))
                .top(y);
            y += column % 2 == 1 ? looks::rowHeight : 0;
            ++column;
        }
        y += column % 2 == 1 ? looks::rowHeight : 0;
        y += looks::lineGap;
    }
    lines_->setContentLength(y - looks::lineGap + looks::ends);
}

}  // namespace rovane
