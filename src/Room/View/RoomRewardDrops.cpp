#include "Room/View/RoomRewardDrops.h"

#include "Activity/View/RVBonusView.h"
#include "Activity/View/RVGoldEggView.h"
#include "Chat/Model/ChatConnection.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/RoomChatReceiver.h"

#include <QEvent>

namespace rovane {
namespace {

constexpr std::array kSides{RoomRewardDrops::Side::Upright, RoomRewardDrops::Side::Landscape};

int indexOf(RoomRewardDrops::Side side) {
    return side == RoomRewardDrops::Side::Upright ? 0 : 1;
}

}  // namespace

RoomRewardDrops::RoomRewardDrops(Places places, const RoomSession& session, const RoomChatReceiver& chat)
    : places_(std::move(places)), session_(session) {
    connect(&chat, &RoomChatReceiver::listeningBegan, this, &RoomRewardDrops::listen);
    // The drops are announced over the chat: they go with its connection.
    connect(&session, &RoomSession::chatClosed, this, &RoomRewardDrops::clear);
    if (places_.landscape) {
        landscapeLayer_ = places_.landscape->add<View>();
        landscapeEggs_ = landscapeLayer_->add<View>();
        for (View* layer : {landscapeLayer_, landscapeEggs_})
            layer->setTouchPolicy(View::TouchPolicy::ChildrenOnly);
        landscapeLayer_->hide();
        places_.landscape->installEventFilter(this);
    }
    places_.upright->installEventFilter(this);
}

template <class DropView>
DropView* RoomRewardDrops::viewOn(QPointer<DropView>& view, View* parent) {
    if (!parent)
        return nullptr;
    if (!view) {
        view = parent->add<DropView>();
        connect(view, &RewardDropView::clicked, this, &RoomRewardDrops::clicked);
        connect(view, &RewardDropView::finished, this, &RoomRewardDrops::finished);
    }
    view->raise();
    return view;
}

void RoomRewardDrops::listen(QObject* listening) {
    RVGoldEggModel::on(ChatConnection::shared(), listening,
                       [this](const RVGoldEggModel& drop) { arrived(drop); });
}

void RoomRewardDrops::arrived(const RVGoldEggModel& drop) {
    const QString roomId = session_.info() ? session_.info()->ID : session_.config().ID;
    if (drop.source == RVGoldEggModel::Source::Egg) {
        for (const Side side : kSides) {
            if (RVGoldEggView* egg = viewOn(eggViews_[indexOf(side)], eggParentOf(side)))
                egg->show();
        }
        eggs_.setRoomId(roomId);
        eggs_.setGlodModel(drop);
        eggs_.setPointView(eggViews_[0]);
        eggs_.setLandView(eggViews_[1]);
    } else if (places_.envelopes) {
        // Each announcement brings the envelope back, also after a grab hid it; what it announces then
        // sets its face.
        for (const Side side : kSides) {
            if (RVBonusView* envelope = viewOn(envelopeViews_[indexOf(side)], parentOf(side)))
                envelope->showBonus();
        }
        envelopes_.setRoomId(roomId);
        envelopes_.setGlodModel(drop);
        envelopes_.setPointView(envelopeViews_[0]);
        envelopes_.setLandView(envelopeViews_[1]);
    }
    place();
}

void RoomRewardDrops::clear() {
    eggs_.clearData();
}

void RoomRewardDrops::stop() {
    eggs_.stopTimer();
    envelopes_.stopTimer();
}

void RoomRewardDrops::setLandscapeEggHidden(bool hidden) {
    // With the gift effects: the viewer asked for a clear picture.
    if (landscapeEggs_)
        landscapeEggs_->setVisible(!hidden);
}

void RoomRewardDrops::turned(bool landscape) {
    if (landscapeLayer_)
        landscapeLayer_->setVisible(landscape);
}

RVGoldEggView* RoomRewardDrops::eggView(Side side) const {
    return eggViews_[indexOf(side)];
}

RVBonusView* RoomRewardDrops::envelopeView(Side side) const {
    return envelopeViews_[indexOf(side)];
}

void RoomRewardDrops::place() {
    if (landscapeLayer_) {
        landscapeLayer_->setGeometry(places_.landscape->rect());
        landscapeEggs_->setGeometry(landscapeLayer_->rect());
    }
    for (const Side side : kSides) {
        View* parent = parentOf(side);
        for (RewardDropView* view : {static_cast<RewardDropView*>(eggView(side)),
                                     static_cast<RewardDropView*>(envelopeView(side))}) {
            if (view && parent)
                view->setGeometry(places_.frame(*view, side, parent->size()));
        }
    }
}

bool RoomRewardDrops::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}

void RoomRewardDrops::clicked(RewardDropView* view) {
    if (view->model().canBeTaken())
        view->checkUserCountInfo();
}

void RoomRewardDrops::finished(RewardDropView* view) {
    // Once one view's egg is smashed, it is smashed on both.
    if (dynamic_cast<RVGoldEggView*>(view)) {
        for (const Side side : {Side::Landscape, Side::Upright}) {
            if (RVGoldEggView* egg = eggView(side))
                egg->clearData();
        }
        return;
    }
    view->clearData();
}

}  // namespace rovane
