#pragma once

#include "Platform/CustomerServiceKit.h"

namespace rovane {

/// The chat is the service's web page at `chatAddress`, told the user and the look by its query, under
/// a bar of the kit's own.
class DesktopCustomerService : public CustomerServiceKit {
public:
    explicit DesktopCustomerService(QString chatAddress) : chatAddress_(std::move(chatAddress)) {}

    void start(const CustomerServiceSettings& settings, PageEvents pageEvents,
               LinkTapped linkTapped) override;

    /// The address of the last chat opened, for tests.
    const QString& lastAddress() const { return lastAddress_; }

private:
    QString chatAddress_;
    QString lastAddress_;
};

}  // namespace rovane
