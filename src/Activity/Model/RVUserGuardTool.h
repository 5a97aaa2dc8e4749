#pragma once

#include "Activity/Model/RVUserGuardModel.h"

#include <QString>

#include <vector>

namespace rovane {

/// One privilege of a guard level, as its purchase page lists it.
struct GuardPrerogativeModel {
    QString icon;
    QString title;
    QString des;
};

/// What one purchase of a guard costs and buys.
struct GuardPayInfoModel {
    enum PayType { None = 0, Open = 1, Renew = 2, Upgrade = 3 };

    /// One month of the level, in gold.
    qint64 monthGoldPay = 0;
    /// One month of the level, in yuan.
    qint64 spendRMB = 0;
    /// Site experience that one month gives.
    qint64 experience = 0;
    /// The list price of the months that an upgrade buys.
    qint64 sholdPay = 0;
    /// What is charged.
    qint64 lastPay = 0;
    QString payDay;
    QString payDesName;
    int level = 0;
    int buyMonth = 0;
    int payType = None;
};

/// The seven guard levels: names, pictures, privileges, prices, and what an upgrade costs.
namespace RVUserGuardTool {

inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 7;
inline constexpr int kDaysInMonth = 30;

QString guardName(int level);
QString guardPicName(int level);
/// The level of that name; 1 for any other text.
int guardTypeWithTitle(const QString& title);

std::vector<GuardPrerogativeModel> getShowItemList(int level);
GuardPrerogativeModel getMedal(int level);
GuardPrerogativeModel getSignin(int level);
GuardPrerogativeModel getIntoModel();
GuardPrerogativeModel getGuestModel();
GuardPrerogativeModel getGuestDeskModel();
GuardPrerogativeModel getMascotIconModel();

/// The monthly price row of the level; the lowest level's for any level outside the table.
GuardPayInfoModel guardPayInfo(int level);
/// The upgrade of a running guard to `currentLevel`: whole months of the new level that cover what is
/// left of the old one, less the old days' worth, and never below the smallest charge.
GuardPayInfoModel getCanPayGold(const RVUserGuardModel& guard, int currentLevel);

}  // namespace RVUserGuardTool

}  // namespace rovane
