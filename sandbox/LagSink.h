#pragma once

#include "LagReport_generated.h"

#include <QTcpServer>

#include <deque>

namespace sandbox {

class Sandbox;

/// Receives lag reports. It hangs up on a client whose frame or table is malformed.
class LagSink : public QObject {
public:
    explicit LagSink(Sandbox& sandbox);

    /// The latest reports, oldest first.
    std::deque<rovane::lag::ReportT> reports;

private:
    void read(QTcpSocket* socket);

    QTcpServer server_;
};

}  // namespace sandbox
