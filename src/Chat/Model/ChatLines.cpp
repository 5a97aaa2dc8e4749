#include "Chat/Model/ChatLines.h"

#include "Chat/Model/RVEmojiFile.h"
#include "Network/Barrage/BarrageTool.h"

namespace rovane::ChatLines {
namespace {

/// Lines shown above this are dressed by the server, and keep no colour of the sender's.
constexpr qint64 kHighestPlainDisplay = 29;
/// The longest entity, `&quot;`, stands for one character.
constexpr qsizetype kLongestEntity = 6;

QString shownContent(const QString& encoded) {
    // No more of the encoded text than this can decode into the part that is shown.
    const qsizetype decodable = kLongestShownLine * kLongestEntity;
    QString decoded = BarrageTool::htmlEntiyDecode(encoded.first(std::min(encoded.size(), decodable)));
    if (decoded.size() > kLongestShownLine)
        decoded.truncate(decoded.at(kLongestShownLine - 1).isHighSurrogate() ? kLongestShownLine - 1
                                                                             : kLongestShownLine);
    return decoded;
}

}  // namespace

RVChatMessage received(const QJsonObject& command, const QString& viewerUid) {
    QJsonObject decoded = command;
    decoded["content"] = shownContent(Json(command)["content"].safeString());
    RVChatMessage line = RVChatMessage::fromJson(command);
    const Json json(decoded);
    const bool plain = json["dp"].isNull() || json["dp"].safeInteger() <= kHighestPlainDisplay;
    if (!line.isNotice() && plain && !json["content"].safeString().isEmpty()) {
        const qint64 sender = json["fromuid"].safeInteger();
        line.getBrgColor(sender > 0 && sender == integerValue(viewerUid));
    }
    line.dict = decoded;
    return line;
}

void on(BarrageTool& chat, Owner owner, std::function<void(const RVChatMessage& line)> handler) {
    const auto decoded = [&chat, handler = std::move(handler)](const QJsonObject& command) {
        handler(received(command, chat.signInValue().uid));
    };
    chat.on("chatmessage", owner, decoded);
    chat.on("thirdchatmsg", std::move(owner), decoded);
}

bool send(BarrageTool& chat, const RVChatMessage& line, qint64 mascots) {
    if (line.text.isEmpty())
        return false;
    const qint64 code = RVEmojiFile::shared().getEmojisCodeByText(line.text) & mascots;
    return chat.sendJson({
        {"cmdid", "chatmessage"},
        {"toid", 0},
        {"style", QJsonArray{QJsonObject{{"color", "black"}}}},
        {"extra", "Iphone"},
        {"content", BarrageTool::htmlEntiyEncode(line.text)},
        {"useemot", code > 0 ? QString("1#%1;").arg(code) : QString()},
        {"userxuanzi", 1},
        {"dlt", 15},
        {"msgs", line.fullSize},
        {"msgc", line.msgc},
        {"msgm", line.fullMode},
    });
}

bool sendNotice(BarrageTool& chat, const QString& text, const QString& toId) {
    if (text.isEmpty())
        return false;
    return chat.sendJson({
        {"cmdid", "chatmessage"},
        {"speakinroom", 0},
        {"toid", integerValue(toId)},
        {"fromid", chat.signInValue().gid},
        {"content", BarrageTool::htmlEntiyEncode(text)},
        {"usexuanzi", 0},
        {"time", 0},
    });
}

bool sendMute(BarrageTool& chat, const Mute& mute) {
    // The server takes a mute's action as text and a lift's as a number.
    return chat.sendJson({{"cmdid", "blockuser"},
                          {"type", mute.type},
                          {"action", mute.lifted ? QJsonValue(0) : QJsonValue("1")},
                          {"msg", mute.line},
                          {"uid", mute.uid},
                          {"ip", mute.ip},
                          {"name", mute.name}});
}

bool sendAppointManager(BarrageTool& chat, const QString& uid) {
    constexpr int kManager = 10;
    return chat.sendJson({{"cmdid", "setadminreqbyuid"}, {"uid", uid}, {"type", kManager}, {"action", 1}});
}

}  // namespace rovane::ChatLines
