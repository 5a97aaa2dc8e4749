// The bytes of a chat connection: cut into frames, inflated, parsed and dispatched to a room.

#include "Chat/Model/RVChatMessage.h"
#include "FuzzScope.h"
#include "Network/Barrage/BarrageTool.h"

namespace rovane {
namespace {

/// A room that reads what it is told, as the room page would.
class ListeningRoom : public RVBarrageDelegate {
public:
    void didRecivedBarrage(const QJsonObject&, const RVChatMessage& message) override {
        heard(message.content);
    }
    void didRecivedGift(const QJsonObject&, const QString& text) override { heard(text); }
    void didRecivedNotice(const QJsonObject&, const QString& text) override { heard(text); }
    void didRecivedBarrageMessage(const QJsonObject&, const QString& text, int) override { heard(text); }
    void didRecivedWelcome(const QJsonObject&, const QString& text) override { heard(text); }

private:
    void heard(const QString& text) { characters_ += text.size(); }

    qsizetype characters_ = 0;
};

}  // namespace
}  // namespace rovane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rovane;
    fuzz::FuzzScope::shared();
    static ListeningRoom room;
    BarrageTool& chat = BarrageTool::shared();
    chat.setBarrageDelegate(&room);

    chat::FrameReader reader;
    // The input arrives in two reads, as a socket may deliver it.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.isEmpty() ? 0 : bytes[0] % (bytes.size() + 1);
    reader.append(bytes.left(split));
    reader.append(bytes.mid(split));
    while (const std::optional<QByteArray> text = reader.takeFrame())
        chat.parsePacket(*text);
    return 0;
}
