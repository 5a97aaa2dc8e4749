#pragma once

#include "Platform/Clock.h"

#include <QHostAddress>
#include <QObject>
#include <QUrl>

class QTcpSocket;

namespace rovane {

/// Diagnoses the way to one host: it resolves the name, then connects to each address in turn and times
/// it. It reports its log a line at a time.
class NetDiagnosisService : public QObject {
    Q_OBJECT

public:
    struct Setup {
        QString appCode;
        QString appName;
        QString appVersion;
        QString userId;
        /// A host, with the port to try.
        QUrl domain;
    };

    explicit NetDiagnosisService(Setup setup);
    ~NetDiagnosisService() override;

    /// Begins again from the start when a run is under way.
    void startNetDiagnosis();
    /// Ends the run where it is, without `finished`.
    void stopNetDiagnosis();
    bool isRunning() const { return running_; }

signals:
    /// One line, with its line break.
    void stepped(const QString& text);
    /// The whole log of a run that went to its end.
    void finished(const QString& log);

private:
    void log(const QString& line);
    void resolved(const QList<QHostAddress>& addresses, const QString& problem);
    void connectNext();
    void connected();
    void failedToConnect();
    void dropSocket();
    void finish();
    int port() const;

    Setup setup_;
    QString log_;
    QList<QHostAddress> addresses_;
    int nextAddress_ = 0;
    int lookupId_ = -1;
    /// Counts the runs, so that an answer to an earlier one is dropped.
    int run_ = 0;
    QTcpSocket* socket_ = nullptr;
    Duration stepStart_{};
    Duration runStart_{};
    int successes_ = 0;
    bool running_ = false;
};

}  // namespace rovane
