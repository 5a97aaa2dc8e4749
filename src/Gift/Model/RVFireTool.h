#pragma once

#include "Chat/Model/RVNotiModel.h"
#include "Records/Json.h"

namespace rovane {

/// The explosion of one firework level: a sprite sheet and how long it plays.
struct RVFireWorkConfig {
    QString configPlist;
    QString configPng;
    /// With one placeholder, the frame number.
    QString configframeName;
    /// Frames of the sheet, and the seconds (plus one) that the explosion lasts.
    qint64 totalCount = 0;
};

/// A lit firework waiting for its explosion, from a "firebro" command.
struct RVFireWorkModel {
    /// Later commands name the firework by this text, a number's decimal text.
    QString uid;
    QString roomid;
    QString name;
    QString ownername;
    /// Seconds until it is lit.
    qint64 lefttime = 0;
    qint64 pos = 0;
    /// The level, 2 to 9.
    qint64 bp = 0;

    static RVFireWorkModel fromJson(const Json& json);
    bool operator==(const RVFireWorkModel&) const = default;
};

/// A reward from a firework, from the data of a "Level.FwGet" command.
struct RVFireWorkResult {
    qint64 gold = 0;
    qint64 coin = 0;
    QString uid;
    QString user;
    qint64 pos = 0;
    qint64 bp = 0;

    static RVFireWorkResult fromJson(const Json& json);
    /// Coins when there are any, else gold.
    qint64 amount() const { return coin >= 1 ? coin : gold; }
    QString currency() const { return coin >= 1 ? "洛凡币" : "金币"; }
};

/// A firework on sale.
struct RVUseFireworkModel {
    /// 2 to 7 are those levels; 8 is the top tier, whose level is the buyer's own tier.
    qint64 fireworkId = 0;
    /// Completed with "_normal", "_selected" or "_disabled".
    QString iconURL;
    QString name;
    /// The price as shown, such as "2000金币".
    QString detail;
    qint64 gold = 0;

    /// The seven on sale, in the order of the firework page.
    static std::vector<RVUseFireworkModel> onSale();
    /// The level that lighting it sends: its own, or for the top tier the buyer's.
    qint64 levelFor(int buyerTier) const;
};

/// The firework levels, 2 (silver) to 9 (creator god).
namespace RVFireTool {

inline constexpr int kLowestLevel = 2;
inline constexpr int kHighestLevel = 9;
inline constexpr int kTopTierOffer = 8;

RVFireWorkConfig getFireWorkConfigWithBp(qint64 level);
/// "未知烟花" for a level that does not exist.
QString getFireworkName(qint64 level);
/// The full-width notice of a lit firework. A room shows it for its own fireworks and, in place of a chat
/// line, for those lit in other rooms.
RVNotiModel fireworkNotice(const RVFireWorkModel& firework);

}  // namespace RVFireTool

}  // namespace rovane
