// The page's half of the client's bridge, shared by the sandbox's platform pages. It keeps what the
// client sent in `page.received` and what the client answered in `page.answers`, for people and tests.
var page = {
    received: [],
    answers: [],
    hasBridge: !!window.rovaneBridge,
    onMessage: null,

    message: function (eventId, content) {
        return { api_version: "1.5", data: { event_id: eventId, content: content || {} } };
    },

    // Sends an event; the client's answers to it are kept too.
    post: function (eventId, content) {
        if (!window.rovaneBridge)
            return;
        window.rovaneBridge.callHandler("js_to_native", page.message(eventId, content), function (answer) {
            page.answers.push(answer);
        });
    },

    // Messages may come before the page's body is there.
    show: function (id, text) {
        var fill = function () { document.getElementById(id).textContent = text; };
        if (document.readyState === "loading")
            document.addEventListener("DOMContentLoaded", fill);
        else
            fill();
    }
};

if (window.rovaneBridge) {
    window.rovaneBridge.registerHandler("native_to_js", function (text, reply) {
        var message = JSON.parse(text);
        page.received.push(message);
        var content = message.data.content;
        if (message.data.event_id === "NTJ_init")
            page.show("greeting", content.sid ? "已登录，欢迎参加活动" : "登录后参加活动");
        if (message.data.event_id === "NTJ_Alert_result")
            page.show("answer", "你选了第 " + (content.alert_reulst.click_index + 1) + " 个按钮");
        if (page.onMessage)
            page.onMessage(message, reply);
    });
}
