#pragma once

#include "Support/AppTest.h"

namespace rovane {

/// One operation of an endpoint wrapper, and the request that it must send.
struct WireCase {
    const char* operation;
    std::function<void()> call;
    QString method;
    QString path;
    /// "name=value&…" besides "os" and "ver". "*" takes any value; "$sid", "$uid", "$ver", "$model" and
    /// "$system" stand for the signed-in user's token and id and for the device's facts.
    QString query;
    QString form;
    /// Whether "os" and "ver" go in the query.
    bool common = true;
};

/// A small picture, as the pages hand pictures to the uploads.
QByteArray smallJpeg();

/// The client, signed in as the demo user, against the sandbox.
class EndpointTest : public AppTest {
protected:
    void SetUp() override;

    /// Runs each case and checks the one request that the sandbox saw on its path.
    void expectWire(const std::vector<WireCase>& cases);
};

}  // namespace rovane
