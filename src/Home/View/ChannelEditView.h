#pragma once

#include "Common/View/Palette.h"
#include "Common/View/WebImageView.h"
#include "Home/Model/Channel.h"
#include "Home/View/HomeStyles.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/ListView.h"

namespace rovane {

/// A channel of the editor's grid: its icon, its name and, in edit mode, a mark to remove it.
class ChannelCell : public View {
public:
    ChannelCell();

    void setData(const Channel& channel);
    void setToSelected(bool selected);
    /// A locked channel never shows the mark.
    void setDeleteHidden(bool hidden);
    bool toSelected() const { return toSelected_; }
    bool deleteHidden() const { return deleteHidden_; }

protected:
    void layoutChildren() override;

private:
    void applyNameColor();

    Channel data_;
    bool toSelected_ = false;
    bool deleteHidden_ = true;
    WebImageView* gameImage_ = add<WebImageView>(ContentMode::Fit);
    ImageView* deleteIcon_ = add<ImageView>("channel_delete");
    Label* nameLabel_ = add<Label>("", HomeStyles::gameName, Qt::AlignHCenter | Qt::AlignTop);
};

/// The header above the other games.
class ChannelSectionHeadView : public View {
public:
    ChannelSectionHeadView();

    void setEdit(bool edit);

protected:
    void layoutChildren() override;

private:
    Label* leftLabel_ = add<Label>("游戏推荐", HomeStyles::editSection);
    Label* rightLabel_ = add<Label>("（点击添加游戏）", HomeStyles::editHint);
};

/// The panel in which the person sorts the home tab's channels. It drops down from under the navigation
/// bar: drag to reorder, tap a mark to remove, tap another game to add it.
class ChannelEditView : public View {
    Q_OBJECT

public:
    ChannelEditView();

    /// The lists are edited in place; they belong to the home tab.
    void setData(ChannelLists* lists);
    void setSelectedIndex(int index);
    int selectedIndex() const { return lists_ ? lists_->selectedIndex : 0; }
    /// Whether the navigation bar is in sight above the panel, or only the status bar.
    void updateNavMask(bool navigationBarShown);
    void show(bool shows);
    bool isEditing() const { return edit_; }

    void editBtnClick();
    void closeBtnClick();
    ListView* collection() const { return collection_; }

signals:
    void channelWillHideChannelEditView();
    /// The panel is closing after a change.
    void channelFinishEdit();
    /// A game that is not among the person's channels was tapped outside edit mode.
    void channelSelectedRecChannel(const rovane::Channel& channel);

protected:
    void layoutChildren() override;

private:
    void reload();
    void tapped(int section, int row);
    void pressed(const Drag& drag);
    void pickUp(int row);
    void relocate(int row);
    void drop();
    void autoScroll();
    bool snapshotMeetsEdge();
    std::optional<ListPosition> positionAt(QPointF pointInContent) const;

    ChannelLists* lists_ = nullptr;
    bool edit_ = false;
    bool changed_ = false;
    bool navigationBarShown_ = true;
    /// The row of `top` that is being dragged.
    std::optional<int> draggedRow_;
    QPointF finger_;
    ImageView* snapshot_ = nullptr;
    /// -1 up, 1 down, 0 not at an edge.
    int autoScrollDirection_ = 0;
    FrameTicker autoScrollTimer_;

    View* navBarMask_ = add<View>();
    View* container_ = add<View>();
    /// The grid's ground: the home page blurred beneath a see-through white, which slides with the grid.
    View* collectionBg_ = container_->add<View>();
    ListView* collection_ = collectionBg_->add<ListView>();
    /// White under its blurred bar, so the bar reads as plain white over whatever lies beneath.
    View* headView_ = add<View>(Colors::surface);
    Label* nameLabel_ = headView_->add<Label>("我的游戏", HomeStyles::editTitle);
    ImageView* separator_ = headView_->add<ImageView>("channel_line");
    Button* editBtn_ = headView_->add<Button>("编辑", HomeStyles::edit);
    Button* closeBtn_ = headView_->add<Button>(Icon{"channel_close", "关闭"});
    Hairline* topLine_ = add<Hairline>();
    Tween slide_;
};

}  // namespace rovane
