#pragma once

#include "Platform/WebEngine.h"
#include "Web/Model/H5Tool.h"

#include <QPointer>

#include <functional>
#include <map>

namespace rovane {

/// The program's end of the bridge with a platform page. It opens the bridge only for the platform's
/// addresses (see `PlatformHosts`), reads what the page sends on "js_to_native", and sends envelopes to
/// the page's "native_to_js" as JSON text. The page's answers to those are read like its messages.
class H5Bridge {
public:
    /// Called with each message, or with none for one that did not pass the check.
    using Receiver = std::function<void(const std::optional<H5Model>& model)>;
    enum class Answer {
        /// The page's calls get no answer.
        None,
        /// Each call is answered {"msg": "成功回调"}, whatever became of it.
        Acknowledge,
    };

    /// Without a page (no engine) it does nothing.
    H5Bridge(web::WebPage* page, Answer answer, Receiver receiver);
    ~H5Bridge();
    H5Bridge(const H5Bridge&) = delete;
    H5Bridge& operator=(const H5Bridge&) = delete;

    /// Sends nothing for none. What is sent before the page is ready waits for it.
    void send(const std::optional<QJsonObject>& envelope);

private:
    QPointer<web::WebPage> page_;
    /// Shared with the answers still on their way, which find it gone with the bridge.
    std::shared_ptr<Receiver> receiver_;
};

/// A host's reactions to pages' events, one a kind. Events without one are ignored.
///
///     handlers_.on(H5Event::Login, [](const Json&) { Router::shared().open(pages::loginGate, "请先登录");
///     }); bridge_(page, H5Bridge::Answer::None, [this](const auto& model) { handlers_.handle(model); });
class H5Handlers {
public:
    using Handler = std::function<void(const Json& content)>;

    H5Handlers& on(H5Event event, Handler handler);
    void handle(const std::optional<H5Model>& model) const;

private:
    std::map<H5Event, Handler> handlers_;
};

}  // namespace rovane
