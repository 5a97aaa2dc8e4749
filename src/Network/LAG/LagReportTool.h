#pragma once

#include "Network/LAG/LagReport.h"
#include "Platform/Clock.h"

#include <deque>

class QTcpSocket;

namespace rovane {

namespace lag {
enum class Kind : uint16_t;
}

/// Sends the reports of a play's quality to the lag server, in the order of the events they tell of.
class LagReportTool : public QObject, public Service<LagReportTool> {
public:
    LagReportTool();
    ~LagReportTool() override;

    /// Until `closeSocket`, a report that finds the connection lost opens it again.
    void connectToServer();
    void closeSocket();

    void sendOpenRoom(const LagReport& report);
    void sendLoadPlayer(const LagReport& report);
    void sendLag(const LagReport& report);
    void sendStop(const LagReport& report);
    void sendSwitchQuality(const LagReport& report);
    void sendSilenceBroken(const LagReport& report);

private:
    void send(lag::Kind kind, const LagReport& report);
    static QByteArray frame(lag::Kind kind, const LagReport& report);
    void flush();

    QTcpSocket* socket_;
    bool wanted_ = false;
    std::deque<QByteArray> waiting_;
    Timer connectTimeOut_;
};

}  // namespace rovane
