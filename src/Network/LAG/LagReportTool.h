#pragma once

#include "Platform/Clock.h"

#include <deque>

class QTcpSocket;

namespace rovane {

namespace lag {
enum class Kind : uint16_t;
}

/// Reports the quality of a play. A room sets the fields and then calls one of the sends.
class LagReportTool : public QObject, public Service<LagReportTool> {
public:
    LagReportTool();
    ~LagReportTool() override;

    QString videoId;
    qint64 uid = 0;
    qint64 gid = 0;
    int viewerType = 0;
    qint64 roomId = 0;
    qint64 gameId = 0;
    int videoType = 0;
    int rate = 0;
    int cdnKey = 0;
    quint32 cdnIP = 0;
    int lastCdn = 0;
    int lastRate = 0;
    quint8 currentLineIndex = 0;
    qint64 useTime = 0;
    int protocolld = 0;
    bool bFirst = false;
    qint64 lastInterval = 0;
    qint64 silenceTime = 0;

    /// Until `closeSocket`, a report that finds the connection lost opens it again.
    void connectToServer();
    void closeSocket();

    void sendOpenRoom();
    void sendLoadPlayer();
    void sendLag();
    void sendStop();
    void sendSwitchQuality();
    void sendSilenceBroken();

private:
    void send(lag::Kind kind);
    QByteArray frame(lag::Kind kind) const;
    void flush();

    QTcpSocket* socket_;
    bool wanted_ = false;
    std::deque<QByteArray> waiting_;
    Timer connectTimeOut_;
};

}  // namespace rovane
