#pragma once

#include "App/State/RVAPIConfig.h"
#include "Platform/DataFolder.h"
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

/// What the parsers find around them in the client: an application, the scope of its services, a
/// configuration and a data folder of its own. Made once and kept for every input.
class FuzzScope {
public:
    static FuzzScope& shared() {
        static FuzzScope scope;
        return scope;
    }

private:
    FuzzScope() {
        scope_.provide<DataFolder>(folder_.path());
        scope_.provide<SecretStore, KeptSecrets>();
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
    QCoreApplication application_{argumentCount_, arguments_};
    QTemporaryDir folder_;
    Scope scope_;
};

}  // namespace rovane::fuzz
