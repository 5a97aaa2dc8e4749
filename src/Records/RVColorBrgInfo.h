#pragma once

#include "Records/Json.h"

namespace rovane {

enum class BarrageColor { White = 0, Blue, Orange, Green, Pink, Purple, Red };

/// Which colours the user may chat in.
struct RVColorBrgInfo {
    /// The lines that the user has sent, in all and in the open room.
    qint64 totalCnt = 0;
    qint64 crrMsgAddCnt = 0;
    /// How many of blue, orange and green have been earned.
    int brgLevel = 0;
    bool canPink = false;
    bool canPurple = false;
    bool canRed = false;

    /// Brings `brgLevel` up to date with `totalCnt`.
    void checkMsgCnt();
    /// Also judges red, the managers' colour, by the permission in the chat's sign-in answer, and purple
    /// by the user's site tier.
    void checkLoginMsgCntLoginInfo(const Json& loginAnswer, int siteTier);
    /// Why the colour may not be used; empty when it may.
    QString checkCanUseBrg(BarrageColor color) const;
};

}  // namespace rovane
