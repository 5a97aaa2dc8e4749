#pragma once

#include "Anchor/Model/MPLiveModel.h"
#include "Platform/Clock.h"
#include "Records/RVRoomInfo.h"
#include "Ui/Page.h"

#include <QPointer>

namespace rovane {

class LivePublisher;
class MPLiveControlView;
class MPLiveDetailView;
enum class PublishState;

/// What the set-up page hands to the broadcast.
struct Broadcast {
    MPLiveModel live;
    RVRoomInfo room;
    bool landscape = false;
};

/// The camera's picture, drawn in the widget tree, filling the view.
class LivePreviewView : public View {
public:
    explicit LivePreviewView(LivePublisher*& session);

protected:
    void paint(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LivePublisher*& session_;
};

/// The anchor broadcasts from here: the publisher, the picture beneath everything, the overlay above it and,
/// at the end, the summary.
class MPLiveController : public Page {
public:
    /// The broadcast starts this long after the page loaded, once the screen has turned.
    static constexpr Duration kStartDelay = 500ms;

    /// `setUp` is the page beneath, which ends with this one.
    MPLiveController(Broadcast broadcast, Page* setUp);
    ~MPLiveController() override;

    bool supportsOrientation(Orientation orientation) const override;
    LivePublisher* session() const { return session_; }
    MPLiveControlView* controlView() const { return controlView_; }
    MPLiveDetailView* detailView() const { return detailView_; }

    void startLive();
    void showLiveDetail();
    void closeLiveView();

protected:
    void viewDidLoad() override;
    void layoutChildren() override;

private:
    void loadRoomInfo();
    void stateChanged(PublishState state);
    void enteredForeground();
    Orientation orientation() const;

    const Broadcast broadcast_;
    QPointer<Page> setUp_;
    LivePublisher* session_ = nullptr;
    LivePreviewView* preview_;
    MPLiveControlView* controlView_;
    MPLiveDetailView* detailView_ = nullptr;
    bool started_ = false;
    /// Set once the anchor ended the broadcast, or it could not begin: nothing starts it again.
    bool ended_ = false;
    Lifetime start_{this};
};

}  // namespace rovane
