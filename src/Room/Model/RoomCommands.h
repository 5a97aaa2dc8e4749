#pragma once

#include "Chat/Model/ChatRow.h"
#include "Room/Model/MPVistorModel.h"
#include "Room/Model/RoomActivity.h"
#include "Web/Model/VideoAd.h"

#include <QObject>

#include <functional>

namespace rovane {

class BarrageTool;

/// The room's own commands of the chat, typed: what the room's status is, who comes and goes, who is muted
/// and what the room is told. A room sets the handlers it has and subscribes them in the name of its
/// listening; a handler left unset is not subscribed.
struct RoomCommands {
    /// "live": the anchor's status, as `LiveStatus` numbers it.
    std::function<void(int status)> live;
    /// "warningroom": the room is held back for a breach of the rules, or no longer.
    std::function<void(bool warned)> warned;
    /// "notefanslevel", "notevlevel": a viewer of standing came in, and is welcomed in the chat list.
    std::function<void(const ChatRow& welcome)> welcomed;
    /// "blockusernotify": someone else than the viewer in the chat was muted, or the mute lifted.
    std::function<void(const ChatRow& notice)> muted;
    /// "signmsg": a fan signed in for the day.
    std::function<void(const ChatRow& row)> fanSigned;
    /// "notetips": a tip to show.
    std::function<void(const QString& tip)> tip;
    /// "newava", "noteava": viewers for the visitors' strip.
    std::function<void(const std::vector<MPVistorModel>& visitors)> visitors;
    /// The chat server's error for a viewer who signed in elsewhere: the connection has closed for good.
    std::function<void()> signedInElsewhere;
    /// "notepopup": a note for the viewer, which may ask the viewer to bind a phone.
    std::function<void(const QString& text, bool asksBinding)> noted;
    /// The activities' commands ("timegift…", "JS_…"), for the room's activity pages.
    std::function<void(const ActivityMessage& command)> activity;
    /// "timegiftbro" that gives something: the line that tells of the timed gift.
    std::function<void(const QString& text)> timedGift;
    /// "flashquery": the chat server's answer to the stream query.
    std::function<void(const Json& answer)> streamQueryAnswered;
    /// "startad": the chat server orders a video ad.
    std::function<void(const VideoAdOrder& order)> adOrdered;

    void subscribe(BarrageTool& chat, QObject* listening) const;
};

}  // namespace rovane
