#include "Web/Model/H5Bridge.h"

#include "Web/Model/PlatformHosts.h"

namespace rovane {
namespace {

const QJsonObject kAcknowledgement{{"msg", "成功回调"}};

}  // namespace

H5Bridge::H5Bridge(web::WebPage* page, Answer answer, Receiver receiver)
    : page_(page), receiver_(std::make_shared<Receiver>(std::move(receiver))) {
    if (!page_)
        return;
    page_->setBridgeAllowed(&PlatformHosts::isPlatformAddress);
    page_->registerHandler(
        kPageToApp, [receiver = receiver_, answer](const QJsonValue& data, const web::WebPage::Reply& reply) {
            // The receiver may close the page, and this handler with it.
            const auto keep = receiver;
            (*keep)(H5Tool::parseJSData(data));
            if (answer == Answer::Acknowledge && reply)
                reply(kAcknowledgement);
        });
}

H5Bridge::~H5Bridge() {
    if (page_)
        page_->registerHandler(kPageToApp, [](const QJsonValue&, const web::WebPage::Reply&) {});
}

void H5Bridge::send(const std::optional<QJsonObject>& envelope) {
    if (!page_ || !envelope)
        return;
    page_->callHandler(kAppToPage, H5Tool::toText(*envelope), page_.data(),
                       [receiver = std::weak_ptr(receiver_)](const QJsonValue& answer) {
                           if (const auto alive = receiver.lock())
                               (*alive)(H5Tool::parseJSData(answer));
                       });
}

H5Handlers& H5Handlers::on(H5Event event, Handler handler) {
    handlers_[event] = std::move(handler);
    return *this;
}

void H5Handlers::handle(const std::optional<H5Model>& model) const {
    if (!model)
        return;
    if (const auto found = handlers_.find(model->event); found != handlers_.end())
        found->second(Json(model->content));
}

}  // namespace rovane
