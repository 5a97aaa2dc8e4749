#pragma once

#include "Records/Json.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace rovane {

/// Which list a letter is in, as the letter endpoints number them.
enum class LetterBox { Inbox = 1, SendBox = 2 };

/// One row of the inbox or the send box.
struct RVPrivateLetter {
    qint64 ID = 0;
    /// The other user: the sender in the inbox.
    qint64 uid = 0;
    qint64 type = 0;
    qint64 pid = 0;
    QString title;
    QString dateline;
    /// Without its size suffix.
    QString avatar;
    QString nickname;
    /// The day group that the letter came in: "今天", "昨天" or "yyyy/MM/dd".
    QString time;
    /// In the inbox, 1 is read and anything else unread.
    qint64 readtype = 0;
    /// The viewer refuses letters from this sender.
    bool refuse = false;
    bool official = false;
    bool hasAttachment = false;
    bool getAttachment = false;

    bool isAttachmentPending() const { return hasAttachment && !getAttachment; }

    static RVPrivateLetter fromJson(const Json& json);
};

/// One item of an official letter's attachment.
struct RVAttachmentDetail {
    /// The full address of the item's picture.
    QString img;
    qint64 cnt = 0;
    QString name;

    static RVAttachmentDetail fromJson(const Json& json);
};

/// The bundle of items that an official letter carries; it is claimed as a whole.
struct RVAttachmentModel {
    qint64 ID = 0;
    std::vector<RVAttachmentDetail> list;

    static RVAttachmentModel fromJson(const Json& json);
};

/// One opened letter.
struct RVPrivateLetterDetail {
    qint64 ID = 0;
    qint64 uid = 0;
    /// Whom a reply to this letter goes to.
    qint64 touid = 0;
    qint64 type = 0;
    qint64 pid = 0;
    QString title;
    QString dateline;
    QString avatar;
    QString nickname;
    QString content;
    std::optional<RVAttachmentModel> attachment;

    static RVPrivateLetterDetail fromJson(const Json& json);
};

/// The rows of a letter list's reply, the newest day first and each day in the reply's order, each with
/// its day's text as `time`. "今天" and "昨天" count from `now`.
std::vector<RVPrivateLetter> lettersOfReply(const Json& reply, const QDateTime& now);

/// The day texts newest first.
QStringList sortArrWithTime(QStringList days, const QDateTime& now);

}  // namespace rovane
