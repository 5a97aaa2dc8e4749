#include "Room/Model/RoomCommands.h"

#include "Network/Barrage/BarrageTool.h"

namespace rovane {
namespace {

/// The status of a room held back for a breach of the rules.
constexpr auto kWarnedRoom = "1";
/// A note of this kind asks the viewer to bind a phone.
constexpr int kBindingNote = 12;

QString timedGiftText(const Json& command) {
    if (command["cmdid"].safeString() != "timegiftbro" || command["cnt"].safeInteger() == 0)
        return {};
    return QString("%1送给主播%2%3%4")
        .arg(command["name"].safeString(), command["cnt"].safeString(), command["unit"].safeString(),
             command["gname"].safeString());
}

/// Whether `uid` is the viewer's, as the chat knows the viewer.
bool isViewer(const BarrageTool& chat, const QString& uid) {
    return !uid.isEmpty() && uid == chat.signInValue().uid;
}

}  // namespace

void RoomCommands::subscribe(BarrageTool& chat, QObject* listening) const {
    if (live)
        chat.on("live", listening,
                [live = live](const QJsonObject& command) { live(Json(command)["status"].safeInt()); });
    if (warned)
        chat.on("warningroom", listening, [warned = warned](const QJsonObject& command) {
            warned(Json(command)["status"].safeString() == kWarnedRoom);
        });
    if (welcomed) {
        for (const char* cmdid : {"notefanslevel", "notevlevel"}) {
            chat.on(cmdid, listening, [welcomed = welcomed](const QJsonObject& command) {
                if (command.contains("data"))
                    welcomed(ChatRow::fromJson(ChatLineKind::Welcome, Json(command)));
            });
        }
    }
    if (muted)
        chat.on("blockusernotify", listening, [&chat, muted = muted](const QJsonObject& command) {
            // The muted viewer is not told so in the list.
            if (!isViewer(chat, Json(command)["blockuid"].safeString()))
                muted(ChatRow::fromJson(ChatLineKind::BlockNotice, Json(command)));
        });
    if (fanSigned)
        chat.on("signmsg", listening, [fanSigned = fanSigned](const QJsonObject& command) {
            fanSigned(ChatRow::fromJson(ChatLineKind::FansSign, Json(command)));
        });
    if (tip)
        chat.on("notetips", listening,
                [tip = tip](const QJsonObject& command) { tip(Json(command)["tips"].safeString()); });
    if (visitors) {
        for (const char* cmdid : {"newava", "noteava"}) {
            chat.on(cmdid, listening, [visitors = visitors](const QJsonObject& command) {
                if (const Json list = Json(command)["data"]; list.isArray())
                    visitors(listOf<MPVistorModel>(list));
            });
        }
    }
    if (noted)
        chat.on("notepopup", listening, [noted = noted](const QJsonObject& note) {
            noted(Json(note)["c"].safeString(), Json(note)["type"].safeInt() == kBindingNote);
        });
    if (activity || timedGift) {
        for (const char* family : {"timegift", "JS_"}) {
            chat.onFamily(family, listening,
                          [activity = activity, timedGift = timedGift](const QJsonObject& command) {
                              if (const QString text = timedGiftText(Json(command)); !text.isEmpty())
                                  callIfSet(timedGift, text);
                              // The activity pages read the command themselves.
                              callIfSet(activity, ActivityMessage{command});
                          });
        }
    }
    if (streamQueryAnswered)
        chat.on("flashquery", listening,
                [answered = streamQueryAnswered](const QJsonObject& answer) { answered(Json(answer)); });
    if (adOrdered)
        chat.on("startad", listening, [ordered = adOrdered](const QJsonObject& command) {
            ordered(VideoAdOrder::fromCommand(command));
        });
    if (signedInElsewhere)
        QObject::connect(&chat, &BarrageTool::didRecivedErrorCode, listening,
                         [signedInElsewhere = signedInElsewhere](const QString& code) {
                             if (code.toInt() == BarrageTool::kSignedInElsewhere)
                                 signedInElsewhere();
                         });
}

}  // namespace rovane
