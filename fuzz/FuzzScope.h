#pragma once

#include "App/State/RVAPIConfig.h"
#include "Platform/DataFolder.h"
#include "Platform/ProblemReportKit.h"
#include "Platform/Scope.h"
#include "Platform/SecretStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace rovane::fuzz {

/// Secrets that live as long as the process.
class KeptSecrets : public SecretStore {
protected:
    void persist(const QByteArray&) override {}
};

/// A problem log that keeps nothing, and no remote configuration.
class UnkeptProblemReports : public ProblemReportKit {
public:
    void log(const QString&) override {}
    QJsonObject remoteConfiguration() const override { return {}; }
};

/// What the parsers find around them in the client: an application, the scope of its services, a
/// configuration and a data folder of its own. Made once and kept for every input. Views need a
/// `QApplication`; the models do with a `QCoreApplication`.
template <class Application = QCoreApplication>
class FuzzScope {
public:
    static FuzzScope& shared() {
        // The main thread's own rather than static: when the fuzzer ends the process with `exit`, the
        // objects of the calling thread end before every static one. The network's threads work on until
        // the scope ends them, and they read statics that Qt makes on first use, after the scope was made;
        // a static scope would end after those statics, while the threads still read them.
        static thread_local FuzzScope scope;
        return scope;
    }

    Scope& services() { return scope_; }

private:
    FuzzScope() {
        // A complaint of the client's, such as a picture that no catalogue has, ends the run as a finding.
        qputenv("QT_FATAL_CRITICALS", "1");
        scope_.provide<DataFolder>(folder_.path());
        scope_.provide<SecretStore, KeptSecrets>();
        scope_.provide<ProblemReportKit, UnkeptProblemReports>();
        scope_.provide<RVAPIConfig>(QJsonObject{{"apiBaseUrl", "http://127.0.0.1:1/"},
                                                {"baseUrl", "http://127.0.0.1:1/"},
                                                {"avatarBaseUrl", "http://127.0.0.1:1/"},
                                                {"streamBaseUrl", "http://127.0.0.1:1"},
                                                {"chatDigestText", "digest"},
                                                {"lagServer", "127.0.0.1:1"}});
    }

    int argumentCount_ = 1;
    char name_[5] = "fuzz";
    char* arguments_[2] = {name_, nullptr};
    Application application_{argumentCount_, arguments_};
    QTemporaryDir folder_;
    Scope scope_;
};

}  // namespace rovane::fuzz
