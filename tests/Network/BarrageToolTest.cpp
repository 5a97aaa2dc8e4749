#include "App/State/CurrentRoom.h"
#include "Network/Barrage/BarrageTool.h"
#include "Network/Barrage/RVSwitchRoomTool.h"
#include "Network/ChatRecorder.h"
#include "Platform/Owner.h"
#include "Room/Model/ChatViewer.h"
#include "Support/ChatTest.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <map>
#include <ranges>

namespace rovane {
namespace {

using sandbox::kGameRoom;

QByteArray header(quint32 inflatedSize, quint32 length) {
    QByteArray bytes(chat::kHeaderSize, '\0');
    qToLittleEndian<quint16>(0xCCBB, bytes.data());
    qToLittleEndian<quint32>(inflatedSize, bytes.data() + 2);
    qToLittleEndian<quint32>(length, bytes.data() + 6);
    return bytes;
}

QByteArray plainFrame(const QByteArray& text) {
    return header(0, quint32(text.size())) + text;
}

QByteArray compressedFrame(const QByteArray& text, quint32 announcedSize) {
    QByteArray packed(qsizetype(compressBound(uLong(text.size()))), '\0');
    uLongf size = uLongf(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
             uLong(text.size()));
    packed.resize(qsizetype(size));
    return header(announcedSize, quint32(packed.size())) + packed;
}

QByteArray line(const QString& content) {
    return QJsonDocument(QJsonObject{{"cmdid", "chatmessage"}, {"content", content}, {"fromuid", "7"}})
        .toJson(QJsonDocument::Compact);
}

/// A chat line whose text is exactly this long.
QByteArray lineOfLength(qsizetype length) {
    return line(QString(length - line("").size(), 'x'));
}

/// What a long line shows: its first character and its length.
QString summaryOf(const RVChatMessage& line) {
    const QString content = line.dict["content"].toString();
    return content.left(1) + QString::number(content.size());
}

/// A port whose queue of connections is full, so that a further one is never answered.
class DeafPort {
public:
    DeafPort() {
        descriptor_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        ::bind(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(descriptor_, 0);
        socklen_t length = sizeof address;
        ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        for (auto& filler : fillers_)
            filler.connectToHost(QHostAddress::LocalHost, port);
    }
    ~DeafPort() { ::close(descriptor_); }
    Q_DISABLE_COPY_MOVE(DeafPort)

    quint16 port = 0;

private:
    int descriptor_;
    std::array<QTcpSocket, 2> fillers_;
};

/// A port on which nothing listens.
quint16 deadPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

class BarrageToolTest : public ChatTest {
protected:
    BarrageToolTest() { launch(); }

    BarrageTool& client = BarrageTool::shared();
    ChatRecorder room;

    void enter(BarrageTool& tool, ChatRecorder& receiver, const RVRoomInfo& info) {
        receiver.listen(tool);
        ChatTest::enter(tool, info);
    }

    void enter(int roomId = kGameRoom) { enter(client, room, roomInfo(roomId)); }

    RVRoomInfo withPorts(const std::vector<quint16>& ports) {
        RVRoomInfo info = roomInfo(kGameRoom);
        info.flashvars.servers.clear();
        for (const quint16 port : ports)
            info.flashvars.servers.push_back({"127.0.0.1", port, QString::number(kGameRoom)});
        return info;
    }

    QStringList sentCommands() const {
        QStringList names;
        for (const QJsonObject& command : chat.received)
            names += command["cmdid"].toString();
        return names;
    }
};

TEST_F(BarrageToolTest, SignsInWithTheDigestOfTheIdentityFromTheApi) {
    signIn();
    enter();
    ASSERT_EQ(client.connectState(), BarrageState::SignedIn);
    EXPECT_EQ(room.states,
              (std::vector{BarrageState::Connecting, BarrageState::Connected, BarrageState::SignedIn}));

    const QJsonObject signIn = chat.received.front();
    const ChatSignIn& identity = client.signInValue();
    const QString text =
        identity.uid + identity.gid + sandbox::kChatDigestText + QString::number(identity.timestamp);
    const QByteArray digest =
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toBase64();
    EXPECT_EQ(signIn["cmdid"], "loginreq");
    EXPECT_EQ(signIn["ssid"].toString().size(), 44);
    EXPECT_EQ(signIn["ssid"].toString(), QString(digest));
    EXPECT_EQ(signIn["roomid"].toInteger(), kGameRoom);
    EXPECT_EQ(signIn["chatroomid"].toInteger(), kGameRoom);
    EXPECT_EQ(signIn["nickname"], "追风少年");
    EXPECT_EQ(signIn["fhost"], "iphone");
    EXPECT_EQ(signIn["roomdata"].toObject()["roomid"].toInt(), kGameRoom);
    EXPECT_EQ(standing.nickname, "追风少年");
    EXPECT_EQ(standing.mascots, 31);
    // The address that the server saw comes back as the stream query.
    EXPECT_EQ(sentCommands(), (QStringList{"loginreq", "flashquery"}));
    EXPECT_TRUE(room.heard.contains("signed in"));
}

TEST_F(BarrageToolTest, TheViewerForARoomThatHasGoneIsToldToNobody) {
    const RVRoomInfo info = roomInfo(kGameRoom);
    server.hold("public/room.viewer");
    QStringList told;
    {
        QObject gone;
        ChatViewer::load(info.uid, false, &gone, [&](const auto&) { told += "gone"; });
        ASSERT_TRUE(waitUntil([this] { return server.repliesHeld() == 1; }));
    }
    server.release("public/room.viewer");
    drain();
    EXPECT_TRUE(told.isEmpty());

    QObject staying;
    ChatViewer::load(info.uid, false, &staying,
                     [&](const std::optional<ChatViewer>& viewer) { told += viewer ? "loaded" : "failed"; });
    drain();
    EXPECT_EQ(told, QStringList{"loaded"});
}

TEST_F(BarrageToolTest, AWrongDigestIsRefusedAndTriedAgainOnTheNextServer) {
    enter();
    ASSERT_EQ(client.connectState(), BarrageState::SignedIn);
    chat.digestText = "another text";
    chat.dropClients();
    settle();
    advance(5s);
    EXPECT_NE(client.connectState(), BarrageState::SignedIn);
    EXPECT_EQ(chat.connections.size(), 2u);
    EXPECT_EQ(Json(chat.received.back())["cmdid"].safeString(), "loginreq");
    chat.digestText = sandbox::kChatDigestText;
    advance(5s);
    EXPECT_EQ(client.connectState(), BarrageState::SignedIn);
    EXPECT_EQ(chat.connections.size(), 3u);
}

TEST_F(BarrageToolTest, TwoViewersChatWithEmoticonsAndMarkupShownAsTyped) {
    signIn("admin");
    BarrageTool other;
    ChatRecorder otherRoom;
    const RVRoomInfo info = roomInfo(kGameRoom);
    enter(other, otherRoom, info);
    signIn("demo");
    enter(client, room, info);

    RVChatMessage message;
    message.text = "<b>好</b> & 'x' [微笑][小凡开心][小凡送花]";
    message.setMsgc(2);
    ASSERT_TRUE(ChatLines::send(client, message, standing.mascots));
    settle();

    const QJsonObject sent = chat.received.back();
    EXPECT_EQ(sent["content"], "&lt;b&gt;好&lt;/b&gt; &amp; &apos;x&apos; [微笑][小凡开心][小凡送花]");
    // The first five mascots come with the account: 送花 is not among them.
    EXPECT_EQ(sent["useemot"], "1#1;");
    EXPECT_EQ(sent["msgc"].toInt(), 2);
    for (ChatRecorder* receiver : {&room, &otherRoom}) {
        ASSERT_FALSE(receiver->lines.empty());
        const RVChatMessage& heard = receiver->lines.back();
        EXPECT_EQ(heard.dict["content"], message.text);
        EXPECT_EQ(heard.dict["fromname"], "追风少年");
        EXPECT_EQ(heard.msgc, 2);
    }
    EXPECT_EQ(room.lines.back().textColor, QColor(0x3959E3)) << "one's own line";
    EXPECT_EQ(otherRoom.lines.back().textColor, Qt::white);
    EXPECT_FALSE(ChatLines::send(client, RVChatMessage{}, standing.mascots));
}

TEST_F(BarrageToolTest, AManagerMutesAViewerAndLiftsTheMute) {
    const RVRoomInfo info = roomInfo(kGameRoom);
    signIn("demo");
    enter(client, room, info);
    const QString viewerUid = client.signInValue().uid;
    signIn("admin");
    BarrageTool manager;
    ChatRecorder managerRoom;
    enter(manager, managerRoom, info);
    ASSERT_EQ(standing.fansPermission, 10) << "the manager's, who entered last";

    ChatLines::sendMute(manager, {.type = 1, .uid = viewerUid, .name = "追风少年", .line = "刷屏"});
    settle();
    EXPECT_TRUE(room.commands.contains("blockusernotify"));
    RVChatMessage message;
    message.text = "还能说话吗";
    ChatLines::send(client, message, standing.mascots);
    settle();
    EXPECT_TRUE(room.heard.contains("message 你已被禁言，暂时不能发言"));
    EXPECT_TRUE(managerRoom.lines.empty());

    ChatLines::sendMute(manager,
                        {.type = 1, .lifted = true, .uid = viewerUid, .name = "追风少年", .line = "刷屏"});
    settle();
    ChatLines::send(client, message, standing.mascots);
    settle();
    ASSERT_FALSE(managerRoom.lines.empty());
    EXPECT_EQ(managerRoom.lines.back().dict["content"], "还能说话吗");
}

TEST_F(BarrageToolTest, FramesArriveSplitCompressedAndBatched) {
    enter();
    room.heard.clear();
    const QByteArray frame = plainFrame(line("一"));
    chat.pushBytes(kGameRoom, frame.first(5));
    drain();
    chat.pushBytes(kGameRoom, frame.sliced(5, 10));
    drain();
    EXPECT_TRUE(room.lines.empty());
    chat.pushBytes(kGameRoom, frame.sliced(15));
    drain();
    EXPECT_EQ(room.heard, QStringList{"line 一"});

    chat.framing = sandbox::ChatServer::Framing::Compressed;
    chat.push(kGameRoom, {{"cmdid", "chatmessage"}, {"content", "二"}});
    drain();
    chat.framing = sandbox::ChatServer::Framing::Automatic;
    chat.push(kGameRoom, {{"cmdid", "chatmessage"}, {"content", "三"}});
    chat.push(kGameRoom, {{"cmdid", "chatmessage"}, {"content", "四"}});
    drain();
    EXPECT_EQ(room.heard, (QStringList{"line 一", "line 二", "line 三", "line 四"}));
}

TEST_F(BarrageToolTest, BadFramesAreSkippedAndTheNextOnesRead) {
    enter();
    room.heard.clear();
    const QByteArray text = line("好");
    QByteArray bytes = plainFrame("not json");
    bytes += plainFrame("[1, \"two\", {\"cmdid\": \"chatmessage\", \"content\": \"一\"}]");
    bytes += plainFrame(R"({"cmdid": "chatmessage", "content": 5, "toid": [], "dp": {}, "permission": "x"})");
    bytes += compressedFrame(text, quint32(text.size() - 1));
    bytes += compressedFrame(text, 0xFFFFFFFF);
    bytes += header(0, 0);
    bytes += plainFrame(line("二"));
    chat.pushBytes(kGameRoom, bytes);
    drain();
    EXPECT_EQ(room.heard, (QStringList{"line 一", "line 5", "line 二"}));
    EXPECT_EQ(client.connectState(), BarrageState::SignedIn);
}

TEST_F(BarrageToolTest, WhatIsLongerThanAChatCanMeanIsDropped) {
    enter();
    room.lines.clear();
    const QByteArray largest = lineOfLength(chat::kLargestText);
    const QByteArray larger = lineOfLength(chat::kLargestText + 1);
    QByteArray bytes = compressedFrame(larger, quint32(larger.size())) + plainFrame(larger);
    bytes += compressedFrame(largest, quint32(largest.size()));
    const qsizetype shown = ChatLines::kLongestShownLine;
    bytes += plainFrame(line(QString(shown - 1, 'x') + "😀"));
    bytes += plainFrame(line(QString("&lt;").repeated(shown * 2)));
    bytes += plainFrame(line("完"));
    chat.pushBytes(kGameRoom, bytes);
    ASSERT_TRUE(waitUntil([this] { return !room.lines.empty() && summaryOf(room.lines.back()) == "完1"; }));
    QStringList shownLines;
    std::ranges::transform(room.lines, std::back_inserter(shownLines), summaryOf);
    const QString whole = QString::number(shown);
    EXPECT_EQ(shownLines, (QStringList{"x" + whole, "x" + QString::number(shown - 1), "<" + whole, "完1"}))
        << "the largest frame is read, and no character is cut in two";
    EXPECT_EQ(client.connectState(), BarrageState::SignedIn);
}

TEST_F(BarrageToolTest, AFloodIsReadABoundedNumberOfCommandsATurnOfTheEventLoop) {
    enter();
    int turn = 0;
    QTimer everyTurn;
    QObject::connect(&everyTurn, &QTimer::timeout, [&turn] { ++turn; });
    everyTurn.start(0);
    std::map<int, int> linesInTurn;
    room.onLine = [&](const RVChatMessage&) { ++linesInTurn[turn]; };
    constexpr int kFlood = 5000;
    QByteArray flood;
    for (int index = 0; index < kFlood; ++index)
        flood += plainFrame(line(QString::number(index)));
    // Frames without a command cost their reading too.
    for (int index = 0; index < kFlood; ++index)
        flood += plainFrame("[]");
    flood += plainFrame(line("最后"));
    chat.pushBytes(kGameRoom, flood);

    ASSERT_TRUE(waitUntil([this] { return room.lines.size() == kFlood + 1; }));
    EXPECT_EQ(room.lines.back().dict["content"], "最后") << "in order, and nothing lost";
    const int busiest = std::ranges::max(linesInTurn | std::views::values);
    EXPECT_LE(busiest, BarrageTool::kMostCommandsATurn);
    EXPECT_GT(linesInTurn.size(), size_t(kFlood / BarrageTool::kMostCommandsATurn));
    // Read alone, the lines would take half as many turns.
    EXPECT_GT(linesInTurn.rbegin()->first - linesInTurn.begin()->first,
              (3 * kFlood / 2) / BarrageTool::kMostCommandsATurn)
        << "the empty frames took turns of their own";
}

TEST_F(BarrageToolTest, ARoomChangeInTheMiddleOfAFrameKeepsTheStream) {
    enter();
    const QByteArray frame = plainFrame(line("接着说"));
    chat.pushBytes(kGameRoom, frame.first(20));
    drain();
    client.reset();
    chat.pushBytes(kGameRoom, frame.sliced(20) + plainFrame(line("再说")));
    drain();
    ASSERT_EQ(room.lines.size(), 2u);
    EXPECT_EQ(room.lines.front().dict["content"], "接着说");
}

TEST_F(BarrageToolTest, AReceiverMayCloseTheClientInTheMiddleOfAChunk) {
    enter();
    room.onLine = [this](const RVChatMessage&) {
        client.closeSocket();
        client.reset();
    };
    chat.pushBytes(kGameRoom, plainFrame(line("一")) + plainFrame(line("二")) +
                                  plainFrame(R"([{"cmdid": "error", "code": 59}, {"cmdid": "live"}])"));
    drain();
    EXPECT_EQ(room.lines.size(), 1u);
    EXPECT_EQ(client.connectState(), BarrageState::Closed);
}

TEST_F(BarrageToolTest, SignedInElsewhereClosesForGood) {
    enter();
    chat.push(kGameRoom, QJsonObject{{"cmdid", "error"}, {"code", 59}});
    drain();
    EXPECT_EQ(client.connectState(), BarrageState::Closed);
    EXPECT_TRUE(room.heard.contains("error 59"));
    advance(60s);
    EXPECT_EQ(chat.connections.size(), 1u);

    // Any other error is a failure, tried again on the next server.
    enter();
    chat.push(kGameRoom, QJsonObject{{"cmdid", "error"}, {"code", 12}});
    drain();
    EXPECT_EQ(client.connectState(), BarrageState::Closed);
    advance(5s);
    EXPECT_EQ(client.connectState(), BarrageState::SignedIn);
}

TEST_F(BarrageToolTest, RefusedSignInsRotateThroughTheServersWithoutAnAlert) {
    chat.refusesSignIns = true;
    enter();
    for (int attempt = 0; attempt < 3; ++attempt)
        advance(5s);
    const std::vector<quint16> ports = chat.ports();
    ASSERT_EQ(chat.connections.size(), 4u);
    EXPECT_TRUE(std::is_permutation(chat.connections.begin(), chat.connections.begin() + 3, ports.begin()));
    EXPECT_EQ(chat.connections[3], chat.connections[0]);
    EXPECT_FALSE(shows("连接聊天服失败"));
}

TEST_F(BarrageToolTest, WhenEveryServerRefusesTheConnectionTheAlertEndsTheTrying) {
    enter(client, room, withPorts({deadPort(), deadPort()}));
    EXPECT_FALSE(shows("连接聊天服失败"));
    advance(5s);
    settle();
    EXPECT_TRUE(shows("连接聊天服失败"));
    EXPECT_EQ(client.connectState(), BarrageState::Closed);
    tap("确定");
    advance(60s);
    EXPECT_FALSE(shows("连接聊天服失败"));
    EXPECT_EQ(client.connectState(), BarrageState::Closed);

    enter(client, room, withPorts({deadPort()}));
    EXPECT_TRUE(shows("连接聊天服失败"));
}

TEST_F(BarrageToolTest, AConnectionThatIsNotAnsweredInEightSecondsFails) {
    const DeafPort deaf;
    enter(client, room, withPorts({deaf.port}));
    EXPECT_EQ(client.connectState(), BarrageState::Connecting);
    advance(7s);
    EXPECT_EQ(client.connectState(), BarrageState::Connecting);
    advance(1s);
    settle();
    EXPECT_EQ(client.connectState(), BarrageState::Closed);
    EXPECT_TRUE(shows("连接聊天服失败")) << "its one server has failed";
}

TEST_F(BarrageToolTest, HeartbeatsKeepTheLineAndSilenceReconnects) {
    enter();
    advance(30s);
    EXPECT_EQ(chat.heartBeats, 1);
    advance(240s);
    EXPECT_EQ(chat.heartBeats, 9);
    EXPECT_EQ(chat.connections.size(), 1u);
    // 300 seconds after the last command, the next heartbeat finds the line silent.
    advance(30s);
    EXPECT_EQ(chat.heartBeats, 9);
    ASSERT_EQ(chat.connections.size(), 2u);
    EXPECT_NE(chat.connections[1], chat.connections[0]);
    EXPECT_EQ(client.connectState(), BarrageState::SignedIn);

    // Any command counts as a sign of life.
    advance(290s);
    chat.push(kGameRoom, QJsonObject{{"cmdid", "anything"}});
    drain();
    advance(60s);
    EXPECT_EQ(chat.connections.size(), 2u);
}

TEST_F(BarrageToolTest, CloseThenResetCancelsTheScheduledRetry) {
    enter();
    chat.push(kGameRoom, QJsonObject{{"cmdid", "error"}, {"code", 1}});
    drain();
    client.closeSocket();
    client.reset();
    advance(30s);
    EXPECT_EQ(chat.connections.size(), 1u);
}

TEST_F(BarrageToolTest, AMoveToAnotherRoomAnswersTheSwitchAndAFailedMoveReconnectsAfresh) {
    enter();
    std::vector<bool> answers;
    RVSwitchRoomTool::switchRoomToolSwitchRoomFrom(
        QString::number(kGameRoom), "101", [&answers](bool switched) { answers.push_back(switched); });
    settle();
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_EQ(chat.clientsIn(101), 1);
    EXPECT_EQ(client.connectState(), BarrageState::SignedIn);

    RVSwitchRoomTool::switchRoomToolSwitchRoomFrom(
        "101", "9999", [&answers](bool switched) { answers.push_back(switched); });
    settle();
    EXPECT_EQ(answers, (std::vector{true, false}));
    EXPECT_EQ(client.connectState(), BarrageState::Closed);

    // The socket is still open, but cannot sign in again: a fresh one does.
    client.connectIMServer();
    settle();
    EXPECT_EQ(chat.connections.size(), 2u);
    EXPECT_EQ(client.connectState(), BarrageState::SignedIn);

    RVSwitchRoomTool::switchRoomToolLeaveRoom();
    chat.push(0, {{"cmdid", "moveroomresp"}, {"result", 0}, {"newchatroomid", 5}});
    drain();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(BarrageToolTest, ARoomMayLeaveTheSwitchFromItsAnswer) {
    QStringList heard;
    const QString room = "portrait room";
    RVSwitchRoomTool::switchRoomToolSwitchRoomFrom("100", "101", [&heard, room](bool switched) {
        RVSwitchRoomTool::switchRoomToolLeaveRoom();
        heard += room + (switched ? " moved" : " stayed");
    });
    RVSwitchRoomTool::shared().didSwitchRoomResp(
        {{"cmdid", "moveroomresp"}, {"result", 0}, {"newchatroomid", 7}});
    RVSwitchRoomTool::shared().didSwitchRoomResp(
        {{"cmdid", "moveroomresp"}, {"result", 0}, {"newchatroomid", 7}});
    EXPECT_EQ(heard, QStringList{"portrait room moved"});
}

TEST_F(BarrageToolTest, CommandsReachTheirSubscribers) {
    struct Case {
        QJsonObject command;
        QStringList heard;
    };
    CurrentRoom::shared().setConfig({.ID = "100", .gender = 1});
    const std::vector<Case> cases{
        {{{"cmdid", "nobody knows"}}, {}},
        {{{"cmdid", "chatmessage"}, {"toid", "7"}, {"content", "私信"}}, {"notice 私信", "line 私信"}},
        {{{"cmdid", "getuc"}, {"count", "12"}}, {"viewers 12"}},
        {{{"cmdid", "Gift.Use"}}, {}},
        {{{"cmdid", "Gift.Use"},
          {"data",
           QJsonObject{{"type", 2}, {"nickname", "甲"}, {"count", 3}, {"classifier", ""}, {"name", "花"}}}},
         {"gift 甲通过聊天送3个花"}},
        {{{"cmdid", "Gift.Use"}, {"data", QJsonObject{{"nickname", "乙"}, {"count", 1}, {"name", "花"}}}},
         {"gift 乙送给主播1花"}},
        // A firework of this room is not told of as another room's.
        {{{"cmdid", "firebro"}, {"roomid", 100}}, {}},
        {{{"cmdid", "wwfirebro"}, {"roomid", 101}, {"name", "丙"}, {"ownername", "丁"}, {"bp", 3}},
         {"message 丙在丁的直播间燃放了黄金烟花"}},
        {{{"cmdid", "sysmsg"}, {"content", ""}}, {}},
        {{{"cmdid", "JS_open"}}, {"activity JS_open"}},
        {{{"cmdid", "timegift_9"}}, {"activity timegift_9"}},
        {{{"cmdid", "sgsonlinetm"}}, {"partner game state"}},
        {{{"cmdid", "Level.Fans"}, {"level", 4}}, {}},
    };
    client.reset();
    client.loadBarrageServerInfo(roomInfo(kGameRoom));
    room.listen(client);
    for (const Case& each : cases) {
        room.heard.clear();
        room.commands.clear();
        client.parsePacketData(each.command);
        EXPECT_EQ(room.heard, each.heard) << each.command["cmdid"].toString().toStdString();
        EXPECT_EQ(room.commands, QStringList{each.command["cmdid"].toString()});
    }
    EXPECT_EQ(room.standing.fansLevel, "4");

    // A woman's room gets the counterpart of this one gift.
    client.parsePacketData({{"cmdid", "Gift.Use"}, {"data", QJsonObject{{"tid", 5}, {"name", "女朋友"}}}});
    EXPECT_EQ(room.gift.name, "男盆友");
    EXPECT_EQ(room.heard.back(), "gift 送给主播0男盆友");
}

TEST_F(BarrageToolTest, AHandlerHearsWhileItsOwnerLivesAndInTheOrderItSubscribed) {
    QStringList heard;
    auto owner = std::make_unique<QObject>();
    Lifetime visit;
    client.on("like", owner.get(), [&heard](const QJsonObject&) { heard += "first"; });
    client.on("like", &visit, [&heard, &owner](const QJsonObject&) {
        heard += "second";
        owner.reset();
    });
    client.on("like", {}, [&heard](const QJsonObject&) { heard += "nobody's"; });
    client.parsePacketData({{"cmdid", "like"}});
    EXPECT_EQ(heard, (QStringList{"first", "second"}));

    visit.reset();
    client.on("like", &visit, [&heard, &visit, this](const QJsonObject&) {
        heard += "third";
        client.on("like", &visit, [&heard](const QJsonObject&) { heard += "added meanwhile"; });
    });
    heard.clear();
    client.parsePacketData({{"cmdid", "like"}});
    client.parsePacketData({{"cmdid", "like"}});
    EXPECT_EQ(heard, (QStringList{"third", "third", "added meanwhile"}));
}

TEST_F(BarrageToolTest, OneRoomListensAtATimeAndNoLongerOnceItStops) {
    QObject game;
    QObject portrait;
    QStringList heard;
    const auto listen = [this, &heard](QObject& room, const QString& name) {
        QObject* listening = client.listen(&room);
        client.on("like", listening, [&heard, name](const QJsonObject&) { heard += name; });
        QObject::connect(&client, &BarrageTool::didRecivedCntChange, listening,
                         [&heard, name] { heard += name + " count"; });
    };
    listen(game, "game");
    EXPECT_TRUE(client.isListening(&game));
    listen(portrait, "portrait");
    EXPECT_FALSE(client.isListening(&game));
    client.parsePacketData({{"cmdid", "like"}});
    client.parsePacketData({{"cmdid", "getuc"}, {"count", 3}});
    EXPECT_EQ(heard, (QStringList{"portrait", "portrait count"}));

    client.stopListening(&game);
    EXPECT_TRUE(client.isListening(&portrait)) << "only the room that listens can stop";
    client.stopListening(&portrait);
    heard.clear();
    client.parsePacketData({{"cmdid", "like"}});
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_FALSE(client.isListening(&portrait));

    {
        QObject closing;
        listen(closing, "closing");
    }
    client.parsePacketData({{"cmdid", "like"}});
    EXPECT_TRUE(heard.isEmpty()) << "a room that has gone hears nothing";
}

TEST_F(BarrageToolTest, SendingNeedsAConnectionAndKeepsItsRules) {
    EXPECT_FALSE(client.sendJson({{"cmdid", "like"}}));
    enter();
    EXPECT_FALSE(GiftCommands::sendGift(client, 3, 0));
    EXPECT_TRUE(GiftCommands::sendGift(client, 3, 2));
    EXPECT_TRUE(RoomChatRules::sendCdnCommand(client, 1, 2, 0));
    EXPECT_TRUE(ChatLines::sendNotice(client, "请注意 <言行>", "9"));
    EXPECT_FALSE(ChatLines::sendNotice(client, "", "9"));
    EXPECT_FALSE(client.sendSwitchRoomCommand(""));
    settle();
    const auto command = [this](int fromEnd) { return chat.received[chat.received.size() - fromEnd]; };
    EXPECT_EQ(command(3), (QJsonObject{{"cmdid", "Gift.Use"}, {"pid", 3}, {"count", 2}}));
    EXPECT_EQ(command(2), (QJsonObject{{"cmdid", "cdn"}, {"swline", 1}, {"swrate", 2}}));
    EXPECT_EQ(command(1)["content"], "请注意 &lt;言行&gt;");
    EXPECT_EQ(command(1)["toid"].toInt(), 9);
}

TEST_F(BarrageToolTest, FramesGoInTheKindOfTheirCommand) {
    enter();
    client.sendActiveJson({{"cmdid", "JS_go"}});
    client.sendActGuessJson({{"cmdid", "ActGuess.ckbet"}});
    ChatSignIn onTrial = client.signInValue();
    onTrial.tryLive = true;
    client.signIn(onTrial);
    GiftCommands::lightFirework(client, 3);
    client.sendSwitchRoomCommand("101");
    settle();
    // The sign-in and the stream query, the four above, and the stream query of the new room.
    EXPECT_EQ(chat.receivedTypes, (std::deque<quint16>{10000, 20005, 10004, 20011, 10012, 10000, 20005}));
}

TEST(ChatText, EntitiesRoundTripAndDecodeOnce) {
    EXPECT_EQ(BarrageTool::htmlEntiyEncode("<&''"), "&lt;&amp;&apos;&apos;");
    EXPECT_EQ(BarrageTool::htmlEntiyDecode("&amp;lt;"), "&lt;");
    for (const QString text : {"a<b>&\"c'", "&lt;", "&amp;amp;", "plain"})
        EXPECT_EQ(BarrageTool::htmlEntiyDecode(BarrageTool::htmlEntiyEncode(text)), text);
}

TEST(ChatFrame, TheHeartbeatIsTwelveLiteralBytes) {
    EXPECT_EQ(chat::frame(chat::MessageType::HeartBeat).toHex(' '), "bb cc 00 00 00 00 00 00 00 00 59 27");
    EXPECT_EQ(chat::frame(chat::MessageType::StreamQuery, "{}").toHex(' '),
              "bb cc 00 00 00 00 02 00 00 00 25 4e 7b 7d");
}

TEST(ChatFrame, AFrameSplitAtAnyByteGivesOneText) {
    const QByteArray bytes = plainFrame(line("一")) + compressedFrame(line("二"), quint32(line("二").size()));
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        chat::FrameReader reader;
        QByteArrayList texts;
        for (const QByteArray& part : {bytes.first(cut), bytes.sliced(cut)}) {
            reader.append(part);
            while (std::optional<QByteArray> text = reader.takeFrame())
                texts += *text;
        }
        EXPECT_EQ(texts, (QByteArrayList{line("一"), line("二")})) << "cut at " << cut;
        EXPECT_EQ(reader.bytesWaiting(), 0);
    }
}

TEST(ChatFrame, TheLargestFrameWaitsAndALargerOneIsDropped) {
    chat::FrameReader reader;
    reader.append(header(0, quint32(chat::kLargestFrame - chat::kHeaderSize)) + "{");
    EXPECT_FALSE(reader.takeFrame());
    EXPECT_EQ(reader.bytesWaiting(), chat::kHeaderSize + 1);

    chat::FrameReader larger;
    larger.append(header(0, quint32(chat::kLargestFrame - chat::kHeaderSize + 1)) + "{" + plainFrame("{}"));
    EXPECT_FALSE(larger.takeFrame());
    EXPECT_EQ(larger.bytesWaiting(), 0);
}

TEST(ChatFrame, AHeaderAloneWaitsForMoreBytes) {
    chat::FrameReader reader;
    reader.append(header(0, 0));
    EXPECT_FALSE(reader.takeFrame());
    reader.append(plainFrame("{}"));
    EXPECT_EQ(reader.takeFrame(), QByteArray());
    EXPECT_EQ(reader.takeFrame(), "{}");
}

}  // namespace
}  // namespace rovane
