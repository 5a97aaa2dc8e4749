#pragma once

#include "Platform/Scope.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace rovane {

/// Who asks for help, as the customer-service service is told. Unknown fields stay empty.
struct CustomerServiceUser {
    /// The platform's account at the service.
    QString enterpriseId;
    std::optional<QString> userId;
    std::optional<QString> phone;
    std::optional<QString> nickname;
    std::optional<QString> email;
    std::optional<QString> avatarAddress;
};

/// The fonts and colours of the chat page.
struct CustomerServiceLook {
    int titleFontSize = 16;
    int listFontSize = 14;
    int chatFontSize = 14;
    QColor pageBackground = Qt::white;
    QColor bottomBarBackground = Qt::white;
    QColor banner = Qt::white;
    QColor serviceBubble = Qt::white;
    QColor serviceText = Qt::black;
    QColor userBubble = Qt::blue;
    QColor userText = Qt::white;
    QColor tipBubble = Qt::lightGray;
    QColor tipText = Qt::black;
    QColor topBarText = Qt::black;
    QColor timeText = Qt::gray;
    QColor nicknameText = Qt::black;
    QColor agentNameText = Qt::black;
    QColor commentButton = Qt::black;
};

struct CustomerServiceSettings {
    CustomerServiceUser user;
    CustomerServiceLook look;
};

/// What the chat page reports of itself.
enum class CustomerServiceEvent { Left = 1, Built = 2 };

/// The chat page's top bar, as far as the opener may restyle it.
class CustomerServiceBar {
public:
    virtual ~CustomerServiceBar() = default;

    virtual void setCloseImage(const QString& picture) = 0;
    virtual void setBackImage(const QString& picture, const QString& title) = 0;
    /// `left` from the bar's left edge, its centre `centerOffset` below the bar's.
    virtual void placeBack(int left, int centerOffset, QSize size) = 0;
    virtual void addBottomLine(const QColor& color) = 0;
};

/// The customer-service chat: a page of the service's, opened over the application's pages.
class CustomerServiceKit : public Service<CustomerServiceKit> {
public:
    /// The bar is there for the call only.
    using PageEvents = std::function<void(CustomerServiceBar& bar, CustomerServiceEvent event)>;
    using LinkTapped = std::function<void(const QString& address)>;

    virtual ~CustomerServiceKit() = default;

    virtual void start(const CustomerServiceSettings& settings, PageEvents pageEvents,
                       LinkTapped linkTapped = {}) = 0;
};

}  // namespace rovane
