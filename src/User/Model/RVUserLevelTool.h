#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace rovane {

struct FireworkOffer {
    int fireworkId;
    QString name;
    qint64 gold;
    QString detail;
    /// The name of a picture.
    QString iconURL;
};

/// The names, colours and pictures of levels. A level that does not exist has no name and no picture.
namespace RVUserLevelTool {

inline constexpr int kHighestTier = 9;
inline constexpr int kHighestGuard = 7;

QString tierName(int pos);
QColor tierColor(int pos);
/// The badge of a site level, small for a chat line or larger for the me tab.
QString getSLevelImgWithPos(int pos, int level, bool isChat);
QString getLittelGuardIcon(int guardLevel);
QString anchorLevelIcon(int level);
QString userLevelIcon(qint64 level);

const std::vector<FireworkOffer>& getFireworkArray();

}  // namespace RVUserLevelTool

namespace MPUserTool {

/// The address of an avatar that the chat names by its user and file, in the deployment's avatar folder.
QString getUserAvatar(const QString& uid, const QString& imageName);
/// The same address in another folder, which ends without a slash.
QString getUserAvatar(const QString& folder, const QString& uid, const QString& imageName);

}  // namespace MPUserTool

}  // namespace rovane
