#include "sandbox/Chaos.h"
#include "sandbox/ChatServer.h"
#include "sandbox/DemoData.h"
#include "sandbox/Ingest.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Stopping.h"
#include "sandbox/routes/Routes.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSaveFile>

#include <iostream>
#include <mutex>
#include <thread>

namespace {

void print(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

int fail(const QString& problem) {
    std::cerr << "rovane-sandbox: " << problem.toStdString() << '\n';
    return 2;
}

bool writeConfiguration(const QString& path, const QJsonObject& settings) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(settings).toJson()) > 0 &&
           file.commit();
}

/// Makes the streams side by side, since one ffmpeg keeps only a few cores busy. Says which failed.
bool makeStreams(sandbox::Sandbox& sandbox, const QStringList& paths) {
    std::mutex mutex;
    QStringList failed;
    {
        std::vector<std::jthread> makers;
        for (const QString& path : paths)
            makers.emplace_back([&sandbox, &mutex, &failed, path] {
                if (!sandbox::makeStream(sandbox, path)) {
                    const std::lock_guard lock(mutex);
                    failed += path;
                }
            });
    }
    for (const QString& path : failed)
        fail("cannot make the stream " + path);
    return failed.isEmpty();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCommandLineParser parser;
    parser.setApplicationDescription("A local stand-in for the platform's servers.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The HTTP port; 0 takes any free one.", "N", "8750"},
        {"write-config", "Writes a client configuration that points at this sandbox.", "FILE"},
        {"verbose", "Prints every request's path, and each line, gift and wish sent over the chat."},
        {"chat-rate", "Lines a minute from the demo viewers of each room; 0 keeps them quiet.", "N", "20"},
        {"gift-rate", "Gifts a second from the demo accounts to each watched room.", "N", "0"},
        {"first-quality", "The quality that live rooms offer first, from 0 (the best) to 3.", "N", "2"},
        {"reviewed",
         "Tells the app that the store is reviewing its version, which shows the guards' entries."},
        {"rooms", "Adds copies of the demo rooms until there are N, for a long list.", "N", "0"},
        {"anchor-covers",
         "Gives every anchor a cover picture, so that a broadcast starts without asking for one."},
        {"slow-suggestions", "Sends the search suggestions this many milliseconds late.", "MS"},
        {"no-launch-ads",
         "Lists no launch ad and no launch activity, so that nothing covers the tabs at launch."},
        {"no-room-activities", "Lists no activity in the rooms, so that a room shows no web page."},
        {"video-ad-every",
         "Orders an ad that plays as soon as it has loaded in every room every N seconds, in place of the "
         "occasional ad with a countdown.",
         "N"},
        {"print-picture-codes",
         "Prints each picture code as well, though the client shows it: for a script that drives the "
         "client."},
        {"chaos", "Delays, breaks and garbles replies and chat, and cuts streams and chat, from this seed.",
         "SEED"},
        {"make-streams",
         "Makes the streams at these paths, such as /live/100_live_high.flv,/hls/100_live_high/index.m3u8,"
         "/video/100_1.mp4, and quits. Streams are kept in the folder for temporary files.",
         "PATHS"},
    });
    // Read before the application starts, so that a mistake is the only thing said.
    if (!parser.parse(QStringList(argv, argv + argc)))
        return fail(parser.errorText());
    bool isPort = false;
    const int port = parser.value("port").toUShort(&isPort);
    if (!isPort)
        return fail(parser.value("port") + " is not a port");

    // It draws pictures, but opens no window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (parser.isSet("help"))
        parser.showHelp();

    const rovane::Scope scope;
    sandbox::Sandbox sandbox;
    sandbox.announce = print;
    if (!parser.isSet("print-picture-codes"))
        sandbox.announceShown = [](const QString&) {};
    sandbox::addRoomsUpTo(sandbox.world, parser.value("rooms").toInt());
    sandbox.world.isReviewed = parser.isSet("reviewed");
    if (parser.isSet("anchor-covers")) {
        for (sandbox::Account& account : sandbox.world.accounts)
            account.hasCover = account.hasCover || account.isAnchor;
    }
    if (parser.isSet("make-streams"))
        return sandbox.start(0) && makeStreams(sandbox, parser.value("make-streams").split(',')) ? 0 : 1;
    // Ended by a signal or by the end of its parent, it still stops its ingest and removes its folders.
    sandbox::quitWhenAskedToEnd();
    if (!sandbox.start(port))
        return fail(QString("port %1 is in use").arg(port));
    // At a port of its own the sandbox is one that a person starts again and again: it keeps its sessions
    // beside its streams, so that the client stays signed in.
    if (port != 0)
        sandbox.world.keepSessionsIn(
            QDir::temp().filePath(QString("rovane-sandbox-%1-sessions.json").arg(port)));
    sandbox.part<sandbox::ChatServer>().setDemoRate(parser.value("chat-rate").toInt());
    sandbox::setDemoGiftRate(sandbox, parser.value("gift-rate").toInt());
    sandbox::setFirstQuality(sandbox, parser.value("first-quality").toInt());
    sandbox::runDemoQuizzes(sandbox);
    if (parser.isSet("video-ad-every"))
        sandbox::orderVideoAdsEvery(sandbox, std::chrono::seconds(parser.value("video-ad-every").toInt()));
    else
        sandbox::runDemoVideoAds(sandbox);
    if (parser.isSet("no-launch-ads"))
        sandbox::showLaunchAds(sandbox, false);
    if (parser.isSet("no-room-activities"))
        sandbox::showRoomActivities(sandbox, false);
    if (parser.isSet("slow-suggestions"))
        sandbox.server.delay("zsearch/suggest", rovane::Duration(parser.value("slow-suggestions").toInt()));
    if (parser.isSet("chaos"))
        sandbox.part<sandbox::Chaos>().start(parser.value("chaos").toUInt());
    if (parser.isSet("verbose")) {
        QObject::connect(&sandbox.server, &sandbox::Server::requested,
                         [](const sandbox::Request& request) { print(request.method + ' ' + request.path); });
        for (const QString command : {"chatmessage", "Gift.Use", "JS_summerWish"})
            sandbox.part<sandbox::ChatServer>().watchCommand(
                command, [](const sandbox::ChatSender& from, const QJsonObject& sent) {
                    print(QString("Chat in room %1 from uid %2: %3")
                              .arg(from.roomId)
                              .arg(from.uid)
                              .arg(QJsonDocument(sent).toJson(QJsonDocument::Compact)));
                });
    }
    if (parser.isSet("write-config") &&
        !writeConfiguration(parser.value("write-config"), sandbox.clientSettings))
        return fail("cannot write " + parser.value("write-config"));

    print("The sandbox is at " + sandbox.server.baseUrl());
    // Up before the first broadcast, so that its start waits for nothing.
    if (sandbox.part<sandbox::Ingest>().start())
        print(QString("Broadcasts go to %1 and are recorded as %2")
                  .arg(sandbox.part<sandbox::Ingest>().rtmpBase(),
                       sandbox.part<sandbox::Ingest>().recordingOf("NAME")));
    print(QString("Password of every demo account: %1").arg(sandbox::kDemoPassword));
    for (const sandbox::Account& account : sandbox.world.accounts)
        print(QString("  %1  phone %2  %3 gold, %4 coins")
                  .arg(account.account, -8)
                  .arg(account.mobile.isEmpty() ? "none       " : account.mobile)
                  .arg(account.gold)
                  .arg(account.coin));
    print(QString("%1 rooms; %2 is away and %3 is under a warning.")
              .arg(sandbox.world.rooms.size())
              .arg(sandbox::kAwayRoom)
              .arg(sandbox::kWarnedRoom));
    return QGuiApplication::exec();
}
