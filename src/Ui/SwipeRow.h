#pragma once

#include "Ui/Button.h"

namespace rovane {

/// A button that a swipe to the left reveals at a row's right end. Its action answers whether the row
/// closes afterwards.
struct SwipeAction {
    QString title;
    QColor fill;
    std::function<bool()> action;
};

/// A list row whose content slides left under a finger to show its actions. Content goes into
/// `content()`; a tap on an open row closes it rather than reaching the row.
class SwipeRow : public View {
public:
    explicit SwipeRow(const QColor& background = Colors::surface);

    View* content() const { return content_; }
    /// The first action is the leftmost. Rows are recycled, so a new set also closes the row.
    void setActions(std::vector<SwipeAction> actions);
    bool isOpen() const { return open_; }
    void setOpen(bool open, bool animated = true);

protected:
    void layoutChildren() override;

private:
    int actionsWidth() const;
    void follow(const Drag& drag);

    View* content_;
    std::vector<Button*> buttons_;
    View* closer_;
    bool open_ = false;
    int dragStart_ = 0;
};

}  // namespace rovane
