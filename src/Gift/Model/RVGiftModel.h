#pragma once

#include "Platform/Scope.h"
#include "Records/Json.h"

#include <QHash>

#include <optional>

namespace rovane {

/// What a gift costs in.
enum class CoinType { Coin = 1, Gold = 2 };

/// One gift of a room's gift list.
struct RVGiftModel {
    QString ID;
    /// The type; combos merge by sender and type, and the price index is keyed by it.
    QString tid;
    QString name;
    QString mobileimg;
    QString image;
    QString icon;
    qint64 price = 0;
    /// 1 the platform coin, 2 gold.
    qint64 coinType = 0;
    QString desc;
    QString classifier;
    QString action;

    static RVGiftModel fromJson(const Json& json);
    /// The same keys as it was read from, for the send command.
    QJsonObject toJson() const;
    bool operator==(const RVGiftModel&) const = default;

    /// The gift that takes the place of type "5" in the rooms of female anchors.
    static RVGiftModel getMaleGift();
    /// The picture of that gift, on the platform's image host.
    static QString maleGiftPicture();
    static void replaceToMaleGift(RVGiftModel& gift);
    /// For gender 1 (a female anchor) the first gift of type "5" becomes the built-in one.
    static std::vector<RVGiftModel>& genderGiftList(std::vector<RVGiftModel>& gifts, qint64 gender);
};

/// The app's price index of gifts by type. Its keys are those of the first list it was given; later lists
/// only update their prices.
class RVGiftHelper : public Service<RVGiftHelper> {
public:
    void refreshGiftArr(const std::vector<RVGiftModel>& gifts);
    /// 0 for a type that the index does not hold.
    static qint64 getGiftPriceWithTid(const QString& tid);

private:
    std::optional<QHash<QString, qint64>> priceIndex_;
};

}  // namespace rovane
