#include "Platform/Desktop/DesktopCustomerService.h"

#include "Platform/Desktop/DesktopStyles.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Screen.h"
#include "Ui/WebView.h"

#include <QUrlQuery>

namespace rovane {

namespace looks = DesktopStyles::CustomerService;

namespace {

QString hex(const QColor& color) {
    return color.name(QColor::HexArgb).mid(1);
}

QUrl chatUrl(const QString& address, const CustomerServiceSettings& settings) {
    QUrl url(address);
    QUrlQuery query(url);
    const CustomerServiceUser& user = settings.user;
    query.addQueryItem("ent", user.enterpriseId);
    const auto addIfSet = [&query](const char* key, const std::optional<QString>& value) {
        if (value)
            query.addQueryItem(key, *value);
    };
    addIfSet("uid", user.userId);
    addIfSet("phone", user.phone);
    addIfSet("nickname", user.nickname);
    addIfSet("email", user.email);
    addIfSet("avatar", user.avatarAddress);
    const CustomerServiceLook& look = settings.look;
    query.addQueryItem("font", QString::number(look.chatFontSize));
    query.addQueryItem("userBubble", hex(look.userBubble));
    query.addQueryItem("userText", hex(look.userText));
    query.addQueryItem("serviceBubble", hex(look.serviceBubble));
    query.addQueryItem("serviceText", hex(look.serviceText));
    query.addQueryItem("tipBubble", hex(look.tipBubble));
    query.addQueryItem("tipText", hex(look.tipText));
    query.addQueryItem("timeText", hex(look.timeText));
    query.addQueryItem("ground", hex(look.pageBackground));
    url.setQuery(query);
    return url;
}

/// The chat page: the kit's bar over the service's page.
class ChatPage : public Page, public CustomerServiceBar {
public:
    ChatPage(const QUrl& address, const CustomerServiceLook& look, CustomerServiceKit::PageEvents events)
        : Page(look.pageBackground), events_(std::move(events)) {
        bar_->setBackground(look.banner);
        title_->setTextFont(Fonts::of(DesktopStyles::serviceTitle.at(look.titleFontSize)));
        back_->setAccessibleName("返回");
        close_->setAccessibleName("关闭");
        back_->onClick([this] { goBack(); });
        close_->onClick([this] { goBack(); });
        web_->setBackground(look.pageBackground);
        if (web_->page())
            web_->page()->load(address);
    }

    void goBack() override {
        leave();
        if (events_)
            events_(*this, CustomerServiceEvent::Left);
    }

    void setCloseImage(const QString& picture) override {
        close_->setTitle({});
        close_->setPicture(picture);
        close_->setPicture(picture, Button::Pressed);
    }
    void setBackImage(const QString& picture, const QString& title) override {
        back_->setPicture(picture);
        back_->setTitle(title);
    }
    void placeBack(int left, int centerOffset, QSize size) override {
        backPlace_ = {left, centerOffset, size};
        setNeedsLayout();
    }
    void addBottomLine(const QColor& color) override {
        line_ = bar_->add<Hairline>(color);
        setNeedsLayout();
    }

protected:
    void viewDidLoad() override {
        if (events_)
            events_(*this, CustomerServiceEvent::Built);
    }

    void layoutChildren() override {
        place(bar_).fillWidth().top().height(Metrics::navigationBarHeight);
        const int barMiddle =
            Metrics::statusBarHeight + (Metrics::navigationBarHeight - Metrics::statusBarHeight) / 2;
        place(back_)
            .size(backPlace_.size.width(), backPlace_.size.height())
            .left(backPlace_.left)
            .top(barMiddle + backPlace_.centerOffset - backPlace_.size.height() / 2.0);
        place(close_).size(looks::buttonSide, looks::buttonSide).right(5).top(Metrics::statusBarHeight);
        place(title_)
            .centerX()
            .width(200)
            .top(Metrics::statusBarHeight)
            .height(Metrics::navigationBarHeight - Metrics::statusBarHeight);
        if (line_)
            place(line_).fillWidth().bottom().height(1);
        place(web_).fillWidth().below(bar_).bottom();
    }

private:
    struct BackPlace {
        int left = 5;
        int centerOffset = 0;
        QSize size{looks::buttonSide * 2, looks::buttonSide};
    };

    CustomerServiceKit::PageEvents events_;
    View* bar_ = add<View>();
    Label* title_ = bar_->add<Label>("在线客服", DesktopStyles::serviceTitle, Qt::AlignCenter);
    Button* back_ = add<Button>("‹ 返回", DesktopStyles::serviceButton);
    Button* close_ = add<Button>("关闭", DesktopStyles::serviceButton);
    Hairline* line_ = nullptr;
    WebView* web_ = add<WebView>();
    BackPlace backPlace_;
};

}  // namespace

void DesktopCustomerService::start(const CustomerServiceSettings& settings, PageEvents pageEvents,
                                   LinkTapped) {
    const QUrl address = chatUrl(chatAddress_, settings);
    lastAddress_ = address.toString();
    Screen::current().topFullScreenPage()->push(
        std::make_unique<ChatPage>(address, settings.look, std::move(pageEvents)));
}

}  // namespace rovane
