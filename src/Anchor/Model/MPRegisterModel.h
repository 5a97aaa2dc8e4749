#pragma once

#include "Account/Model/UserTool.h"

#include <QString>

namespace rovane {

struct RVUser;
class Json;

/// The application to become an anchor, as it passes from page to page. Each page keeps its own copy.
struct MPRegisterModel {
    static constexpr auto kDefaultGameId = "65";
    static constexpr auto kDefaultGameName = "百变娱乐";

    QString username;
    /// 2 a man, 1 a woman.
    int gender = 2;
    bool isForeign = false;
    QString qq;
    QString IDNo;
    QString gameId = kDefaultGameId;
    QString gameName = kDefaultGameName;
    /// The liveness check's verification data, in Base64.
    QString verifyData;
    /// The addresses of the uploaded photos of the card.
    QString idcardFront;
    QString idcardBack;
    QString idcardHold;

    AnchorApplication application() const;
};

/// Eighteen characters of the national form, with a date-like middle and the check character of the
/// first seventeen digits.
bool validIDCard(const QString& number);

/// The fields of the first failing check, in the order name, QQ, ID number, game; none when all pass.
std::optional<QString> registerFormTip(const MPRegisterModel& model);

/// Copies the anchor's room and standing from the platform's record of the user, but only the fields that
/// the record holds: a reply that leaves one out does not take it from the user.
void copyAnchorFields(RVUser& user, const Json& record);

/// A refused application: the reply's code, if any, directly followed by its message.
QString applicationErrorTip(const Json& reply);

/// The room's address as the pending-review page shows it: a relative one after the site's address.
QString shownRoomAddress(const QString& roomUrl, const QString& baseUrl);

}  // namespace rovane
