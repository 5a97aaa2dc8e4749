#include "Support/EndpointTest.h"

#include "App/State/RVSession.h"
#include "Common/Model/DeviceTool.h"

#include <QBuffer>
#include <QImage>

namespace rovane {
namespace {

constexpr auto kAnyValue = "*";

QString placeholderValue(const QString& value) {
    const RVUser& user = RVSession::shared().user();
    const std::map<QString, QString> values{{"$sid", user.token},
                                            {"$uid", user.uid},
                                            {"$ver", DeviceTool::appVersion()},
                                            {"$model", DeviceTool::deviceModel()},
                                            {"$system", DeviceTool::systemVersion()}};
    const auto found = values.find(value);
    return found == values.end() ? value : found->second;
}

sandbox::Fields fieldsOf(const QString& text) {
    sandbox::Fields fields;
    for (const QString& pair : text.split('&', Qt::SkipEmptyParts))
        fields[pair.section('=', 0, 0)] = placeholderValue(pair.section('=', 1));
    return fields;
}

/// Where the expectation takes any value, the actual one stands in.
sandbox::Fields matched(sandbox::Fields expected, const sandbox::Fields& actual) {
    for (auto [name, value] : expected.asKeyValueRange()) {
        if (value == kAnyValue && actual.contains(name))
            value = actual[name];
    }
    return expected;
}

}  // namespace

QByteArray smallJpeg() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

void EndpointTest::SetUp() {
    launch();
    signIn();
}

void EndpointTest::expectWire(const std::vector<WireCase>& cases) {
    for (const WireCase& wire : cases) {
        SCOPED_TRACE(wire.operation);
        server.forgetRequests();
        wire.call();
        drain();
        std::vector<sandbox::Request> sent = server.requests(wire.path);
        std::erase_if(sent, [&](const sandbox::Request& request) { return request.path != wire.path; });
        ASSERT_EQ(sent.size(), 1u) << "requests to " << wire.path;
        const sandbox::Request& request = sent.front();
        EXPECT_EQ(request.method, wire.method);
        sandbox::Fields query = fieldsOf(wire.query);
        if (wire.common)
            query.insert({{"os", "1"}, {"ver", DeviceTool::appVersion()}});
        EXPECT_EQ(request.query, matched(query, request.query));
        EXPECT_EQ(request.form, matched(fieldsOf(wire.form), request.form));
    }
}

}  // namespace rovane
