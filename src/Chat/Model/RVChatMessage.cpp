#include "Chat/Model/RVChatMessage.h"

#include <array>

namespace rovane {
namespace {

constexpr std::array<QRgb, 7> kColourBarrage{0xFFFFFF, 0x2885F5, 0xFA8740, 0x009849,
                                             0xF15C85, 0xC212EE, 0xFC2246};

constexpr QRgb kRankedColour = 0x0DA2F5;
constexpr QRgb kOwnColour = 0x3959E3;
constexpr QRgb kColouredTextColour = 0x11BD3A;

}  // namespace

RVChatMessage RVChatMessage::fromJson(const Json& json) {
    RVChatMessage message{
        .fromuid = json["fromuid"].safeString(),
        .content = json["content"].safeString(),
        .toid = json["toid"].safeString(),
        .permission = json["permission"].safeInteger(),
        .intotallist = json["intotallist"].safeInteger(),
        .inweeklist = json["inweeklist"].safeInteger(),
        .usexuanzi = json["usexuanzi"].safeBool(),
        .fullSize = json["msgs"].safeInt(),
        .fullMode = json["msgm"].safeInt(),
        .nbro = json["nbro"].safeInteger(),
    };
    message.setTime(json["time"].safeString());
    message.setMsgc(json["msgc"].safeInteger());
    return message;
}

void RVChatMessage::setTime(const QString& milliseconds) {
    time = milliseconds;
    recvTime = milliseconds.isEmpty() ? 0 : milliseconds.toDouble() / 1000;
}

void RVChatMessage::setMsgc(qint64 index) {
    msgc = index;
    fullColor = getFullBrgColor(index);
}

QColor RVChatMessage::getFullBrgColor(qint64 index) {
    const bool known = index >= 0 && index < qint64(kColourBarrage.size());
    return QColor(known ? kColourBarrage[size_t(index)] : kColourBarrage[0]);
}

QColor RVChatMessage::getBrgColor(bool ownLine) {
    if (permission >= kManagerPermission)
        textColor = managerColour;
    else if (intotallist != 0 || inweeklist != 0)
        textColor = QColor(kRankedColour);
    else if (ownLine)
        textColor = QColor(kOwnColour);
    else if (usexuanzi)
        textColor = QColor(kColouredTextColour);
    else
        textColor = Qt::white;
    return textColor;
}

}  // namespace rovane
