#include "Activity/Model/RVGoldEggModel.h"
#include "Activity/Model/RVGuessItemModel.h"
#include "Chat/Model/ChatLines.h"
#include "Gift/Model/FireworkCommands.h"
#include "Gift/Model/GiftCommands.h"
#include "Gift/Model/LikeCounter.h"
#include "Network/Barrage/BarrageTool.h"
#include "Pay/Model/SpendingChecks.h"
#include "Platform/DataFolder.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/Model/RoomCommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rovane {
namespace {

/// The room whose chat the recorded commands come in.
constexpr auto kRoomId = "100";

QString joined(const std::vector<qint64>& numbers) {
    QStringList texts;
    for (const qint64 number : numbers)
        texts << QString::number(number);
    return texts.join(',');
}

/// Every feature's decoder of the chat, each writing down the records it gives, one line a record.
class Decoded : public QObject {
public:
    explicit Decoded(BarrageTool& chat) {
        ChatLines::on(chat, this, [this](const RVChatMessage& line) {
            heard << QString("line from=%1 text=%2 colour=%3 notice=%4")
                         .arg(line.fromuid, line.dict["content"].toString(),
                              line.textColor.isValid() ? line.textColor.name() : "none",
                              line.isNotice() ? line.toid : "no");
        });
        GiftCommands::on(chat, this, [this](const GiftGiven& gift) {
            heard << QString("gift %1 from=%2 id=%3 kind=%4 count=%5 room=%6 super=%7")
                         .arg(gift.text(), gift.uid, gift.giftId)
                         .arg(gift.kind)
                         .arg(gift.count)
                         .arg(gift.roomId, gift.isSuper() ? "yes" : "no");
        });
        FireworkCommands{
            .lit =
                [this](const RVFireWorkModel& firework) {
                    heard << QString("firework lit uid=%1 by=%2 level=%3 seconds=%4")
                                 .arg(firework.uid, firework.name)
                                 .arg(firework.bp)
                                 .arg(firework.lefttime);
                },
            .exploded = [this](const QString& uid) { heard << "firework exploded uid=" + uid; },
            .rewarded =
                [this](const RVFireWorkResult& reward) {
                    heard << QString("firework reward uid=%1 to=%2 amount=%3 %4")
                                 .arg(reward.uid, reward.user)
                                 .arg(reward.amount())
                                 .arg(reward.currency());
                },
        }
            .subscribe(chat, this);
        RoomChatRules::onNotice(chat, this, [this](const RVNotiModel& notice) {
            heard << "notice " + notice.content + notice.from + notice.action + notice.target + notice.desc;
        });
        RoomCommands{
            .live = [this](int status) { heard << QString("room live %1").arg(status); },
            .warned = [this](bool warned) { heard << QString("room warned %1").arg(warned ? "yes" : "no"); },
            .welcomed = [this](const ChatRow& row) { heard << "room welcome " + row.text; },
            .muted = [this](const ChatRow& row) { heard << "room mute " + row.text; },
            .fanSigned = [this](const ChatRow& row) { heard << "room fan signed " + row.text; },
            .tip = [this](const QString& tip) { heard << "room tip " + tip; },
            .visitors =
                [this](const std::vector<MPVistorModel>& visitors) {
                    QStringList uids;
                    for (const MPVistorModel& visitor : visitors)
                        uids << visitor.uid + ":" + QString::number(visitor.guardLevel());
                    heard << "room visitors " + uids.join(' ');
                },
            .signedInElsewhere = [this] { heard << "room signed in elsewhere"; },
        }
            .subscribe(chat, this);
        SpendingChecks{
            .smsCodeAsked = [this] { heard << "spending check by sms"; },
            .sentCodeAsked =
                [this](const Json& notice) {
                    heard << "spending check by sent code " + notice["code"].safeString();
                },
            .checked =
                [this](const SpendingCheckResult& result) {
                    heard << QString("spending checked passed=%1 uid=%2 room=%3")
                                 .arg(result.passed() ? "yes" : "no", result.uid, result.roomId);
                },
        }
            .subscribe(chat, this);
        LikesHeard::on(chat, this, [this](const LikesHeard& likes) {
            heard << QString("likes total=%1 tm=%2 hits=%3")
                         .arg(likes.total)
                         .arg(likes.tm)
                         .arg(joined(likes.hits));
        });
        RVGoldEggModel::on(chat, this, [this](const RVGoldEggModel& egg) {
            heard << QString("%1 type=%2 seconds=%3 of=%4")
                         .arg(egg.source == RVGoldEggModel::Source::Egg ? "egg" : "envelope")
                         .arg(egg.type)
                         .arg(egg.lefttm)
                         .arg(egg.nickname);
        });
        GuessCommands{
            .list = [this](const GuessList& list) { heard << QString("quiz list %1").arg(list.size()); },
            .modify = [this](const RVGuessItemModel& quiz) { heard << "quiz modified " + quiz.ID; },
            .stop = [this](const RVGuessItemModel& quiz) { heard << "quiz stopped " + quiz.ID; },
            .end =
                [this](const RVGuessItemModel& quiz) {
                    heard << QString("quiz ended %1 %2").arg(quiz.ID).arg(quiz.answer);
                },
            .notify = [this](const QString& text) { heard << "quiz notice " + text; },
        }
            .subscribe(chat, this);
    }

    QStringList heard;
};

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Each file NAME.json of the folder holds what a frame of the chat carried, a command or a list of them;
/// NAME.expected holds the records that the features decode from it, one a line. A new command is a new
/// pair of files.
TEST(ChatCommandsTest, EachRecordedCommandGivesItsRecords) {
    const QDir folder(ROVANE_CHAT_COMMANDS);
    const QStringList recorded = folder.entryList({"*.json"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(recorded.isEmpty()) << folder.path().toStdString();
    const QTemporaryDir data;
    for (const QString& name : recorded) {
        Scope scope;
        scope.provide<DataFolder>(data.path());
        BarrageTool chat;
        RVRoomInfo room;
        room.ID = kRoomId;
        room.flashvars.servers = {{"127.0.0.1", 1, kRoomId}};
        chat.loadBarrageServerInfo(room);
        Decoded decoded(chat);
        chat.parsePacket(contentsOf(folder.filePath(name)));
        const QString expected =
            QString::fromUtf8(contentsOf(folder.filePath(name.chopped(5) + ".expected")));
        EXPECT_EQ(decoded.heard.join('\n').toStdString(), expected.trimmed().toStdString())
            << name.toStdString();
    }
}

}  // namespace
}  // namespace rovane
