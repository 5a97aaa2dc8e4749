#include "Anchor/Model/MPRegisterModel.h"

#include "Common/Model/CommonFunc.h"
#include "Records/Json.h"
#include "Records/RVUser.h"

namespace rovane {
namespace {

constexpr int kIdLength = 18;
constexpr std::array kIdWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr auto kCheckCharacters = "10X98765432";

}  // namespace

AnchorApplication MPRegisterModel::application() const {
    return {
        .realName = username,
        .gender = gender,
        .qq = qq,
        .gameId = gameId,
        .idCard = IDNo,
        .idCardFront = idcardFront,
        .idCardBack = idcardBack,
        .idCardHold = idcardHold,
    };
}

bool validIDCard(const QString& number) {
    static const QRegularExpression form(
        "^[1-9]\\d{5}[1-9]\\d{3}(0\\d|1[0-2])([0-2]\\d|3[01])\\d{3}[\\dXx]$");
    if (number.size() != kIdLength || !form.match(number).hasMatch())
        return false;
    int sum = 0;
    for (size_t index = 0; index < kIdWeights.size(); ++index)
        sum += number[int(index)].digitValue() * kIdWeights[index];
    return number.back().toUpper() == QChar(kCheckCharacters[sum % 11]);
}

std::optional<QString> registerFormTip(const MPRegisterModel& model) {
    if (CommonFunc::isEmptyString(model.username))
        return "请输入真实姓名";
    if (CommonFunc::isEmptyString(model.qq))
        return "请输入QQ号便于客服联系及问题反馈";
    if (!validIDCard(model.IDNo))
        return "请输入正确的身份证号";
    if (CommonFunc::isEmptyString(model.gameId))
        return "请选择游戏分类";
    return std::nullopt;
}

void copyAnchorFields(RVUser& user, const Json& record) {
    const QJsonObject fields = record.safeDict();
    const RVUser read = RVUser::fromJson(record);
    if (fields.contains("roomUrl"))
        user.roomUrl = read.roomUrl;
    if (fields.contains("roomId"))
        user.roomId = read.roomId;
    if (fields.contains("isAnchor"))
        user.isAnchor = read.isAnchor;
    if (fields.contains("status"))
        user.status = read.status;
}

QString applicationErrorTip(const Json& reply) {
    const QString code = reply["code"].isNull() ? QString() : reply["code"].safeString();
    const QString message = reply["message"].safeString();
    return code + (message.isEmpty() ? "数据有误~" : message);
}

QString shownRoomAddress(const QString& roomUrl, const QString& baseUrl) {
    if (CommonFunc::isEmptyString(roomUrl))
        return {};
    const QUrl address(roomUrl);
    if (roomUrl.startsWith(baseUrl) || (address.isValid() && !address.scheme().isEmpty()))
        return roomUrl;
    return baseUrl + roomUrl;
}

}  // namespace rovane
