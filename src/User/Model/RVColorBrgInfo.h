#pragma once

#include <QString>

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
    /// Why the colour may not be used; empty when it may.
    QString checkCanUseBrg(BarrageColor color) const;
};

}  // namespace rovane
