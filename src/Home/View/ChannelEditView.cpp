#include "Home/View/ChannelEditView.h"

#include "Home/View/HomeStyles.h"
#include "Ui/Backdrop.h"
#include "Ui/Screen.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = HomeStyles::ChannelEdit;

constexpr double kAutoScrollStep = 4;
constexpr Duration kShowDuration = 300ms;
constexpr Duration kDropDuration = 200ms;

bool isWebAddress(const QString& icon) {
    return icon.startsWith("http");
}

/// The picture that a drag lifts: the view on a clear ground, with a soft shadow, and a margin around it
/// that holds the shadow.
QPixmap liftedPicture(QWidget* view) {
    const double ratio = view->devicePixelRatioF();
    const QSize size = view->size().grownBy(
        {looks::shadowMargin, looks::shadowMargin, looks::shadowMargin, looks::shadowMargin});
    const QPoint origin(looks::shadowMargin, looks::shadowMargin);
    const auto clearImage = [ratio](QSize logical) {
        QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        return image;
    };
    QImage picture = clearImage(size);
    view->render(&picture, origin, {}, QWidget::DrawChildren);

    QImage shadow = picture;
    {
        QPainter painter(&shadow);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRect({}, size), Colors::black(0.4));
    }
    const QSize pixels = shadow.size();
    shadow = shadow.scaled(pixels / looks::shadowBlurFactor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shadow.setDevicePixelRatio(ratio);

    QImage lifted = clearImage(size);
    QPainter painter(&lifted);
    painter.drawImage(looks::shadowOffset, shadow);
    painter.drawImage(QPoint(), picture);
    painter.end();
    return QPixmap::fromImage(lifted);
}

}  // namespace

ChannelCell::ChannelCell() {
    nameLabel_->setMaxLines(0);
    deleteIcon_->setVisible(false);
    deleteIcon_->setTouchPolicy(TouchPolicy::Ignores);
}

void ChannelCell::setData(const Channel& channel) {
    data_ = channel;
    if (!channel.appIcon.isEmpty())
        gameImage_->downloadImage(channel.appIcon,
                                  isWebAddress(channel.appIcon) ? "default_channel_icon" : "");
    nameLabel_->setText(channel.name);
    setAccessibleName(channel.name);
    setDeleteHidden(deleteHidden_);
}

void ChannelCell::setToSelected(bool selected) {
    toSelected_ = selected;
    applyNameColor();
}

void ChannelCell::setDeleteHidden(bool hidden) {
    deleteHidden_ = hidden;
    deleteIcon_->setVisible(!hidden && !data_.locked);
    applyNameColor();
}

void ChannelCell::applyNameColor() {
    if (toSelected_)
        nameLabel_->setTextColor(Colors::accentPressed);
    else
        nameLabel_->setTextColor(data_.locked && !deleteHidden_ ? Colors::secondaryText : Colors::text);
}

void ChannelCell::layoutChildren() {
    place(gameImage_).size(looks::gameIconSide, looks::gameIconSide).top().centerX();
    place(deleteIcon_).size(19, 19).alignTop(gameImage_).alignRight(gameImage_);
    place(nameLabel_).fillWidth().below(gameImage_, 5).bottom();
}

ChannelSectionHeadView::ChannelSectionHeadView() {
    setEdit(false);
}

void ChannelSectionHeadView::setEdit(bool edit) {
    rightLabel_->setVisible(edit);
}

void ChannelSectionHeadView::layoutChildren() {
    place(leftLabel_).left(15).fillHeight();
    place(rightLabel_).rightOf(leftLabel_).right().height(20).centerY(1);
}

ChannelEditView::ChannelEditView() {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    container_->setTouchPolicy(TouchPolicy::ChildrenOnly);
    navBarMask_->onTap([this] { closeBtnClick(); });
    editBtn_->setTitleColor(Colors::accentPressed, Button::Pressed);
    editBtn_->onClick([this] { editBtnClick(); });
    closeBtn_->onClick([this] { closeBtnClick(); });
    Backdrop::addTo(collectionBg_, looks::barTint);
    collection_->setBackground(Qt::transparent);
    collection_->onLongPress([this](const Drag& drag) { pressed(drag); });
    connect(collection_, &ScrollView::scrolled, this,
            [this](double offset) { topLine_->setVisible(offset > collection_->minOffset()); });
    topLine_->setVisible(false);
    setVisible(false);
}

void ChannelEditView::setData(ChannelLists* lists) {
    lists_ = lists;
    reload();
}

void ChannelEditView::setSelectedIndex(int index) {
    if (lists_)
        lists_->selectedIndex = index;
}

void ChannelEditView::updateNavMask(bool navigationBarShown) {
    navigationBarShown_ = navigationBarShown;
    layoutNow();
}

void ChannelEditView::show(bool shows) {
    if (shows) {
        setVisible(true);
        reload();
        raise();
    }
    headView_->setOpacity(shows ? 0 : 1);
    closeBtn_->setRotation(shows ? -45 : 0);
    const double from = shows ? -container_->height() : 0;
    const double to = shows ? 0 : -container_->height();
    slide_.start({
        .duration = kShowDuration,
        .step =
            [this, from, to, shows](double progress) {
                collectionBg_->setTranslation({0, qRound(std::lerp(from, to, progress))});
                headView_->setOpacity(shows ? progress : 1 - progress);
                closeBtn_->setRotation(shows ? -45 * (1 - progress) : -45 * progress);
            },
        .finished =
            [this, shows] {
                if (!shows)
                    setVisible(false);
            },
    });
}

void ChannelEditView::editBtnClick() {
    edit_ = !edit_;
    nameLabel_->setText(edit_ ? "我的游戏(拖动排序)" : "我的游戏");
    editBtn_->setTitle(edit_ ? "完成" : "编辑");
    setNeedsLayout();
    reload();
}

void ChannelEditView::closeBtnClick() {
    if (edit_)
        editBtnClick();
    emit channelWillHideChannelEditView();
    if (std::exchange(changed_, false))
        emit channelFinishEdit();
    show(false);
}

void ChannelEditView::layoutChildren() {
    const int maskHeight = navigationBarShown_ ? Metrics::navigationBarHeight : Metrics::statusBarHeight;
    place(navBarMask_).fillWidth().top().height(maskHeight);
    place(headView_).fillWidth().below(navBarMask_).height(looks::headerHeight);
    place(nameLabel_).left(15).fillHeight();
    place(closeBtn_).size(44, 44).right().centerY();
    place(separator_).size(3, 44).leftOf(closeBtn_).centerY();
    place(editBtn_).width(70).leftOf(separator_).fillHeight();
    place(topLine_).fillWidth().below(headView_).height(1);
    place(container_).fillWidth().below(headView_).bottom();
    place(collectionBg_).fill();
    place(collection_).fill();
    if (!slide_.isRunning() && isHidden())
        collectionBg_->setTranslation({0, -container_->height()});
    reload();
}

void ChannelEditView::reload() {
    // The panel is hidden until it is opened, and opening it reloads: the home page's first paint waits for
    // no grid that nobody sees.
    if (!lists_ || isHidden())
        return collection_->setSections({});
    const auto grid = [this](int count, int section) {
        const int columns = std::max(1, (width() - 2 * looks::sideInset + looks::itemSpacing) /
                                            (looks::itemWidth + looks::itemSpacing));
        return ListSection{
            .count = count,
            .columns = columns,
            .rowLength = looks::itemHeight,
            .columnSpacing = looks::itemSpacing,
            .rowSpacing = 6,
            .insets = {looks::sideInset, 10, looks::sideInset, 10},
            .selected = [this, section](int row) { tapped(section, row); },
        };
    };
    ListSection mine = grid(countOf(lists_->top), 0);
    mine.cells = cellsOf<ChannelCell>([this](ChannelCell& cell, int row) {
        cell.setData(lists_->top[row]);
        cell.setToSelected(row == lists_->selectedIndex);
        cell.setDeleteHidden(!edit_);
        cell.setOpacity(draggedRow_ == row ? 0 : 1);
    });
    ListSection others = grid(countOf(lists_->bottom), 1);
    others.header = {looks::sectionHeaderHeight,
                     cellsOf<ChannelSectionHeadView>(
                         [this](ChannelSectionHeadView& header, int) { header.setEdit(edit_); })};
    others.cells = cellsOf<ChannelCell>([this](ChannelCell& cell, int row) {
        cell.setData(lists_->bottom[row]);
        cell.setToSelected(false);
        cell.setDeleteHidden(true);
        cell.setOpacity(1);
    });
    collection_->setSections({mine, others});
}

void ChannelEditView::tapped(int section, int row) {
    if (section == 0 && edit_) {
        // A locked channel stays where it is, and changes nothing.
        if (lists_ && lists_->remove(row)) {
            changed_ = true;
            reload();
        }
        return;
    }
    changed_ = true;
    if (!lists_)
        return;
    if (section == 0) {
        lists_->selectedIndex = row;
        closeBtnClick();
    } else if (edit_) {
        if (lists_->add(row))
            reload();
    } else if (row < countOf(lists_->bottom)) {
        emit channelSelectedRecChannel(lists_->bottom[row]);
    }
}

std::optional<ListPosition> ChannelEditView::positionAt(QPointF pointInContent) const {
    return collection_->positionAt(pointInContent.toPoint());
}

void ChannelEditView::pressed(const Drag& drag) {
    finger_ = collection_->content()->mapFrom(collection_, drag.position.toPoint());
    const std::optional<ListPosition> under = positionAt(finger_);
    if (under && under->section == 1 && snapshot_) {
        autoScrollTimer_.stop();
        return drop();
    }
    switch (drag.phase) {
    case Drag::Phase::Began:
        if (!edit_)
            editBtnClick();
        if (under && under->section == 0 && under->row >= 0)
            pickUp(under->row);
        break;
    case Drag::Phase::Moved:
        if (!snapshot_)
            return;
        snapshot_->move((finger_ - QPointF(snapshot_->width(), snapshot_->height()) / 2).toPoint());
        if (snapshotMeetsEdge())
            autoScrollTimer_.start([this](Duration) { autoScroll(); });
        else
            autoScrollTimer_.stop();
        if (under && under->section == 0 && under->row >= 0)
            relocate(under->row);
        break;
    case Drag::Phase::Ended:
    case Drag::Phase::Cancelled:
        autoScrollTimer_.stop();
        drop();
        break;
    }
}

void ChannelEditView::pickUp(int row) {
    // A locked channel starts no drag, and so hides no cell.
    if (!lists_ || row >= countOf(lists_->top) || lists_->top[row].locked)
        return;
    View* cell = collection_->cellAt({0, row});
    if (!cell)
        return;
    draggedRow_ = row;
    snapshot_ = collection_->content()->add<ImageView>();
    snapshot_->setPixmap(liftedPicture(cell));
    snapshot_->setGeometry(cell->geometry().adjusted(-looks::shadowMargin, -looks::shadowMargin,
                                                     looks::shadowMargin, looks::shadowMargin));
    snapshot_->setTouchPolicy(TouchPolicy::Ignores);
    snapshot_->show();
    snapshot_->scaleTo(1.03, kDropDuration);
    snapshot_->setOpacity(0.98);
    cell->setOpacity(0);
}

void ChannelEditView::relocate(int row) {
    if (!draggedRow_ || row == *draggedRow_ || row >= countOf(lists_->top) || lists_->top[row].locked)
        return;
    changed_ = true;
    lists_->move(*draggedRow_, row);
    draggedRow_ = row;
    reload();
}

void ChannelEditView::drop() {
    autoScrollDirection_ = 0;
    if (!snapshot_)
        return;
    ImageView* snapshot = std::exchange(snapshot_, nullptr);
    // The picture settles where its cell is, its shadow margin around it.
    const QPoint home = draggedRow_ ? collection_->frameAt({0, *draggedRow_}).topLeft() -
                                          QPoint(looks::shadowMargin, looks::shadowMargin)
                                    : snapshot->geometry().topLeft();
    draggedRow_.reset();
    snapshot->slideTo(home - snapshot->frame().topLeft(), kDropDuration);
    snapshot->scaleTo(1, kDropDuration);
    snapshot->fadeTo(0, kDropDuration, [snapshot] { snapshot->dispose(); });
    reload();
}

bool ChannelEditView::snapshotMeetsEdge() {
    const double top = snapshot_->geometry().top();
    const double bottom = snapshot_->geometry().bottom();
    if (top < collection_->offset()) {
        autoScrollDirection_ = -1;
        return true;
    }
    if (bottom > collection_->offset() + collection_->height()) {
        autoScrollDirection_ = 1;
        return true;
    }
    return false;
}

void ChannelEditView::autoScroll() {
    if (!snapshot_)
        return autoScrollTimer_.stop();
    const double offset = collection_->offset();
    const bool canScroll =
        autoScrollDirection_ < 0 ? offset > collection_->minOffset() : offset < collection_->maxOffset();
    if (autoScrollDirection_ == 0 || !canScroll)
        return;
    const double step = autoScrollDirection_ * kAutoScrollStep;
    collection_->scrollTo(offset + step);
    snapshot_->move(snapshot_->pos() + QPoint(0, qRound(step)));
    finger_ += QPointF(0, step);
    const std::optional<ListPosition> under = positionAt(snapshot_->geometry().center());
    if (under && under->section == 1) {
        autoScrollTimer_.stop();
        drop();
    } else if (under && under->row >= 0) {
        relocate(under->row);
    }
}

}  // namespace rovane
