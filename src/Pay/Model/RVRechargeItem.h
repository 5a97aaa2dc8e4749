#pragma once

#include <QString>

namespace rovane {

/// One gold pack of the store.
struct RVRechargeItem {
    /// In yuan.
    qint64 price = 0;
    qint64 gold = 0;
    QString productId;
    bool isSelect = false;
};

}  // namespace rovane
