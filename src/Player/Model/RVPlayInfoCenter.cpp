#include "Player/Model/RVPlayInfoCenter.h"

#include <QStringList>

namespace rovane {

RVPlayInfoCenter::RVPlayInfoCenter(RVPlayRoomInfo room, RVPlayerInfo player, RVPlayLineInfo line)
    : room_(std::move(room)), player_(std::move(player)), line_(std::move(line)) {}

QString RVPlayInfoCenter::content() const {
    const QString picture = player_.size.isEmpty() ? QString("无")
                                                   : QString("%1 %2×%3 %4")
                                                         .arg(player_.videoCodec)
                                                         .arg(player_.size.width())
                                                         .arg(player_.size.height())
                                                         .arg(player_.hardwareDecoding ? "硬解" : "软解");
    return QStringList{
        QString("房间：%1 %2").arg(room_.roomId, room_.title),
        QString("主播：%1").arg(room_.nickname),
        QString("线路：%1 · %2 · CDN %3").arg(line_.lineName, line_.qualityName, line_.cdn),
        QString("地址：%1").arg(line_.address),
        QString("服务器：%1").arg(player_.remoteAddress.isEmpty() ? "未知" : player_.remoteAddress),
        QString("画面：%1").arg(picture),
        QString("声音：%1").arg(player_.audioCodec.isEmpty() ? "无" : player_.audioCodec),
        QString("丢帧：%1 / %2").arg(player_.framesDropped).arg(player_.framesShown + player_.framesDropped),
    }
        .join('\n');
}

}  // namespace rovane
