// The bytes of a chat connection: cut into frames, inflated, parsed and dispatched to the chat of a game
// room, of a portrait room or of the broadcaster's room, whose one receiver has the features decode each
// command and lists, flies and passes on what it hears as on the room's page.

#include "Anchor/View/AnchorChat.h"
#include "Chat/View/ChatListView.h"
#include "Common/Model/Prompter.h"
#include "FuzzScope.h"
#include "Gift/View/GiftPictures.h"
#include "Gift/View/MPLikeView.h"
#include "Gift/View/RVBarrageFireworks.h"
#include "MobileRoom/View/PortraitChat.h"
#include "MobileRoom/View/PortraitPlayback.h"
#include "Network/Barrage/BarrageTool.h"
#include "Platform/Device.h"
#include "Player/View/MPPlayer.h"
#include "Player/View/VideoPlayer.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/Portrait/PortraitPictures.h"
#include "Room/View/RoomChat.h"
#include "Room/View/RoomPlayback.h"
#include "Ui/Pictures.h"
#include "Ui/Popup.h"
#include "Ui/Screen.h"
#include "User/View/LevelPictures.h"

#include <QApplication>

namespace rovane {
namespace {

/// Tips and alerts that go nowhere: the commands that raise them are still read.
class QuietPrompter : public Prompter {
public:
    void showTip(const QString&) override {}
    void showAlert(const QString&, const QString&, const QStringList&, std::function<void(int)>) override {}
    void showHud(const QString&, HudType) override {}
    void dismissHud() override {}
    /// Nothing here waits for a card to go, so what waits its turn goes at once.
    void inTurn(QObject*, std::function<void()> action) override { action(); }
};

/// A mini player that no stream reaches: the rooms' sessions never leave.
class NoMiniPlayer : public MiniPlayer {
public:
    void takeOver(RoomPlayer&, RoomHandOver) override {}
    void closeUnless(const QString&) override {}
};

/// The application, its services and the pictures' catalogues, made before any view.
struct Services {
    Services() {
        fuzz::FuzzScope<QApplication>::shared().services().provide<Prompter, QuietPrompter>();
        // Offline, a request that a command sends fails at once. Online, it would wait for its answer and
        // its time limit, which need an event loop that the fuzzer does not run: each such request and its
        // timer were kept for the rest of the run.
        Device::shared().setNetwork(NetworkKind::None);
        Pictures::shared().addFolder(":/pictures");
        addLevelPictures();
        addGiftPictures();
        addPortraitPictures();
    }
};

/// The chats of both kinds of room, with the views that they fill, on a screen for what they present.
struct Rooms {
    Rooms() {
        screen.setRootPage(std::make_unique<Page>());
        gameSession.listenWith(gameChat);
        portraitSession.listenWith(portraitChat);
        anchorSession.listenWith(anchorChat);
    }

    Services services;
    QWidget window;
    Screen screen{&window};

    NoMiniPlayer miniPlayer;

    RVBarrageView gameList;
    VideoPlayer gamePlayer;
    RoomPlayback gamePlayback{gamePlayer};
    RVBarrageFireworks gameFireworks{&gameList};
    RoomSession gameSession{gamePlayer, miniPlayer, {}};
    RoomChat gameChat{gameList, gameFireworks, gamePlayer, gamePlayback, gameSession};

    MPBarrageView portraitList;
    MPLikeView likes;
    MPPlayer portraitPlayer;
    PortraitPlayback portraitPlayback{portraitPlayer, [] { return true; }};
    RoomSession portraitSession{portraitPlayer, miniPlayer, {.keepsChatOpen = true}};
    PortraitChat portraitChat{portraitList, likes, portraitPlayback, portraitSession};

    MPBarrageView anchorList;
    RoomSession anchorSession{portraitPlayer, miniPlayer, {.broadcasts = true}};
    AnchorChat anchorChat{anchorList, anchorSession};

    /// What the commands presented is closed again, the pages and cards over the root page and the popups
    /// of every layer, so that one input leaves nothing for the next.
    void closePresented() {
        while (screen.isPresenting()) {
            const Page* top = screen.topPage();
            screen.dismiss(top, false);
            if (screen.topPage() == top)
                break;
        }
        // A popup may lie within another, and go with it.
        std::vector<QPointer<Popup>> popups;
        for (Popup* popup : screen.findChildren<Popup*>())
            popups.emplace_back(popup);
        for (const QPointer<Popup>& popup : popups)
            delete popup.data();
    }
};

}  // namespace
}  // namespace rovane

/// What the system's font library keeps for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rovane;
    // Made after the scope, so it ends before the application that its views need.
    static thread_local Rooms rooms;
    BarrageTool& chat = BarrageTool::shared();
    // The first byte is no part of the stream: it picks the room and whether the screen is turned (lines
    // and notices fly over a turned game room), and the rest of its value where the stream is cut in two
    // reads, as a socket may deliver it.
    const int choice = size == 0 ? 0 : data[0];
    const QByteArray stream =
        size == 0 ? QByteArray() : QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // As a room session enters a room: the chat is reset, and the room's chat listens.
    chat.reset();
    RoomChatListener* const listeners[] = {&rooms.gameChat, &rooms.portraitChat, &rooms.anchorChat};
    listeners[choice % 3]->listen();
    Device::shared().rotateTo((choice / 3) % 2 ? Orientation::Landscape : Orientation::Portrait);

    chat::FrameReader reader;
    const qsizetype split = (choice / 6) % (stream.size() + 1);
    reader.append(stream.left(split));
    reader.append(stream.mid(split));
    while (const std::optional<QByteArray> text = reader.takeFrame())
        chat.parsePacket(*text);
    // What the event loop would do next: the queued calls, and the views that were let go.
    QCoreApplication::sendPostedEvents();
    rooms.closePresented();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What one input left on the screen would pile up under the next ones until memory ran out.
    if (rooms.screen.isPresenting() || !rooms.screen.findChildren<Popup*>().isEmpty())
        qFatal("An input left a page or a popup on the screen");
    return 0;
}
