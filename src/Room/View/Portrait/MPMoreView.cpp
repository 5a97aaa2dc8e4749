#include "Room/View/Portrait/MPMoreView.h"

#include "Room/View/RoomStyles.h"
#include "Ui/Backdrop.h"
#include "Ui/ListView.h"
#include "Ui/Pictures.h"

namespace rovane {
namespace {

namespace looks = RoomStyles::MoreMenu;

constexpr int kEntriesInARow = 4;
constexpr Duration kSlide = 200ms;

struct EntryFace {
    const char* picture;
    const char* name;
};

constexpr std::array<EntryFace, 4> kFaces{{
    {"ic_laohuji_normal", "老虎机"},
    {"more_task", "任务中心"},
    {"more_audio", "音频模式"},
    {"more_block_normal", "禁言管理"},
}};
constexpr EntryFace kLiveFace{"more_live", "直播模式"};
/// While the slot machine counts down, its plate loses the glyph, so the time reads alone on the shade.
constexpr const char* kTigerWaiting = "ic_laohuji_waiting";

QString tickText(qint64 seconds) {
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

}  // namespace

MPMoreCell::MPMoreCell() : nameLabel_(add<Label>(QString(), RoomStyles::detail, Qt::AlignHCenter)) {
    icon_->setCornerRadius(looks::iconSide / 2.0);
    icon_->setClipsToCorners(true);
}

void MPMoreCell::setIndex(int index) {
    index_ = index;
    const EntryFace& face = index >= 0 && index < int(kFaces.size()) ? kFaces[index] : kFaces[Tiger];
    setFace(face.picture, face.name);
}

void MPMoreCell::setFace(const QString& picture, const QString& name) {
    icon_->setPicture(picture);
    nameLabel_->setText(name);
    setAccessibleName(name);
}

void MPMoreCell::layoutChildren() {
    place(icon_).size(looks::iconSide, looks::iconSide).centerX().top(looks::iconTop);
    place(nameLabel_).fillWidth().below(icon_).height(looks::nameHeight);
}

MPMoreTigerCell::MPMoreTigerCell()
    : tickLabel_(add<Label>(QString(), RoomStyles::barButton, Qt::AlignHCenter)) {
    icon_->setContentMode(ContentMode::Fill);
    tickLabel_->setBackground(Colors::black(0.5));
    tickLabel_->setCornerRadius(looks::iconSide / 2.0);
    tickLabel_->setVisible(false);
    chanceIcon_->setVisible(false);
}

void MPMoreTigerCell::setFace(const QString& picture, const QString& name) {
    face_ = picture;
    MPMoreCell::setFace(tickLabel_->isHidden() ? picture : kTigerWaiting, name);
}

void MPMoreTigerCell::updateTime(qint64 seconds) {
    tickLabel_->setVisible(seconds > 0);
    icon_->setPicture(seconds > 0 ? kTigerWaiting : face_);
    if (seconds > 0)
        tickLabel_->setText(tickText(seconds));
}

void MPMoreTigerCell::updateChance(int chances) {
    // Counts below one, or beyond those drawn, show no badge.
    const QString badge = QString("ic_shengyu_%1").arg(chances);
    const bool shown = chances != 0 && Pictures::contains(badge);
    chanceIcon_->setVisible(shown);
    chanceIcon_->setPicture(shown ? badge : QString());
}

void MPMoreTigerCell::layoutChildren() {
    MPMoreCell::layoutChildren();
    place(tickLabel_).cover(icon_);
    place(chanceIcon_).size(looks::chanceSide, looks::chanceSide).alignTop(icon_).alignRight(icon_);
}

MPMoreTaskCell::MPMoreTaskCell() {
    badgeIcon_->setVisible(false);
}

void MPMoreTaskCell::showBadge(bool shows) {
    badgeIcon_->setVisible(shows);
}

void MPMoreTaskCell::layoutChildren() {
    MPMoreCell::layoutChildren();
    place(badgeIcon_).size(looks::badgeSide, looks::badgeSide).alignTop(icon_).alignRight(icon_);
}

MPMoreView::MPMoreView() : collection_(blurView_->add<ListView>()) {
    // The room shows through the panel, darkened and blurred, as through the fans' ranking.
    Backdrop::addTo(blurView_, RoomStyles::backdropTint);
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    setVisible(false);
    maskView_->onTap([this] { tapMask(); });
    collection_->setBounces(false);
    blurView_->setTranslation({0, looks::panelHeight});
}

int MPMoreView::blurHeightPortrait(bool) {
    return looks::panelHeight;
}

void MPMoreView::show(bool shows, bool animated, Action completion) {
    isOpen_ = shows;
    if (shows) {
        reload();
        setVisible(true);
        raise();
    }
    const QPoint offset(0, panelOffset());
    const auto finish = [this, shows, completion = std::move(completion)] {
        setVisible(shows);
        callIfSet(completion);
    };
    if (!animated) {
        blurView_->stopAnimations();
        blurView_->setTranslation(offset);
        return finish();
    }
    blurView_->slideTo(offset, kSlide, finish);
}

int MPMoreView::panelOffset() const {
    return isOpen_ ? 0 : blurHeightPortrait(true);
}

void MPMoreView::tapMask() {
    show(false, true);
}

void MPMoreView::updateTigerTime(qint64 seconds) {
    if (tigerCell_)
        tigerCell_->updateTime(seconds);
}

void MPMoreView::updateTigerChance(int chances) {
    if (tigerCell_)
        tigerCell_->updateChance(chances);
}

void MPMoreView::updateTaskChance(int claimable) {
    if (taskCell_)
        taskCell_->showBadge(claimable != 0);
}

void MPMoreView::reload() {
    const auto fillEntry = [this](MPMoreCell& cell, int row) {
        cell.setIndex(row);
        if (row == MPMoreCell::Mode && audioMode_)
            cell.setFace(kLiveFace.picture, kLiveFace.name);
    };
    collection_->setSections({{
        .count = blockIconShow_ ? MPMoreCell::Block + 1 : MPMoreCell::Mode + 1,
        .columns = kEntriesInARow,
        .rowLength = looks::entryHeight,
        .cellsAt =
            [this, fillEntry](int row) {
                if (row == MPMoreCell::Tiger)
                    return cellsOf<MPMoreTigerCell>([this, fillEntry](MPMoreTigerCell& cell, int row) {
                        fillEntry(cell, row);
                        tigerCell_ = &cell;
                    });
                if (row == MPMoreCell::Task)
                    return cellsOf<MPMoreTaskCell>([this, fillEntry](MPMoreTaskCell& cell, int row) {
                        fillEntry(cell, row);
                        taskCell_ = &cell;
                    });
                return cellsOf<MPMoreCell>(fillEntry);
            },
        .selected = [this](int row) { entryTapped(row); },
    }});
}

void MPMoreView::entryTapped(int entry) {
    // The mode entry shows the other mode before the room switches.
    if (entry == MPMoreCell::Mode) {
        audioMode_ = !audioMode_;
        reload();
    }
    emit clickMPMoreType(entry);
}

void MPMoreView::layoutChildren() {
    place(maskView_).fill();
    place(blurView_).fillWidth().bottom(0).height(looks::panelHeight);
    // Four entries fill a portrait row, and keep their size in landscape.
    place(collection_).left(0).top(0).width(Metrics::screenShortSide).height(looks::panelHeight);
}

}  // namespace rovane
