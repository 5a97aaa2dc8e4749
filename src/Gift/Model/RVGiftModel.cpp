#include "Gift/Model/RVGiftModel.h"

#include "App/State/RVAPIConfig.h"

namespace rovane {
namespace {

constexpr auto kMaleGiftPath = "/uploads/2016/10/giftmicon-2016101015385131802.png";
constexpr auto kReplacedType = "5";
constexpr qint64 kFemaleAnchor = 1;

}  // namespace

RVGiftModel RVGiftModel::fromJson(const Json& json) {
    return {json["id"].safeString(),         json["tid"].safeString(),       json["name"].safeString(),
            json["mobileimg"].safeString(),  json["image"].safeString(),     json["icon"].safeString(),
            json["price"].safeInteger(),     json["coinType"].safeInteger(), json["description"].safeString(),
            json["classifier"].safeString(), json["action"].safeString()};
}

QJsonObject RVGiftModel::toJson() const {
    return {{"id", ID},
            {"tid", tid},
            {"name", name},
            {"mobileimg", mobileimg},
            {"image", image},
            {"icon", icon},
            {"price", price},
            {"coinType", coinType},
            {"description", desc},
            {"classifier", classifier},
            {"action", action}};
}

QString RVGiftModel::maleGiftPicture() {
    return RVAPIConfig::shared().baseUrl() + kMaleGiftPath;
}

RVGiftModel RVGiftModel::getMaleGift() {
    const QString picture = maleGiftPicture();
    return {.ID = kReplacedType,
            .tid = kReplacedType,
            .name = "男盆友",
            .mobileimg = picture,
            .image = picture,
            .icon = picture,
            .price = 6600,
            .coinType = qint64(CoinType::Gold),
            .desc = "让我的臂膀变成你的城墙!",
            .classifier = "个",
            .action = "邮寄"};
}

void RVGiftModel::replaceToMaleGift(RVGiftModel& gift) {
    gift = getMaleGift();
}

std::vector<RVGiftModel>& RVGiftModel::genderGiftList(std::vector<RVGiftModel>& gifts, qint64 gender) {
    if (gender != kFemaleAnchor)
        return gifts;
    const auto found = std::find_if(gifts.begin(), gifts.end(),
                                    [](const RVGiftModel& gift) { return gift.tid == kReplacedType; });
    if (found != gifts.end())
        replaceToMaleGift(*found);
    return gifts;
}

void RVGiftHelper::refreshGiftArr(const std::vector<RVGiftModel>& gifts) {
    if (!priceIndex_) {
        priceIndex_.emplace();
        for (const RVGiftModel& gift : gifts)
            priceIndex_->insert(gift.tid, gift.price);
        return;
    }
    for (const RVGiftModel& gift : gifts) {
        if (priceIndex_->contains(gift.tid))
            (*priceIndex_)[gift.tid] = gift.price;
    }
}

qint64 RVGiftHelper::getGiftPriceWithTid(const QString& tid) {
    const auto& index = shared().priceIndex_;
    return index ? index->value(tid, 0) : 0;
}

}  // namespace rovane
