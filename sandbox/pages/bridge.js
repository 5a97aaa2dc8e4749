// The page's half of the client's bridge, shared by the sandbox's platform pages. It keeps what the
// client sent in `page.received` and what the client answered in `page.answers`, for people and tests.
var page = {
    received: [],
    answers: [],
    hasBridge: !!window.rovaneBridge,
    onMessage: null,
    // The viewer's token, from the client's first message; empty for a guest.
    sid: "",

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
    },

    // The reminder button's alert: its second button, "提醒我", has the platform remind the viewer of the
    // activity; a guest is asked to sign in first.
    askToRemind: function (activityId) {
        page.remindedActivity = activityId;
        page.post("JTN_Alert", { alert_id: "remind", title: "开启提醒", content: "活动开始时提醒你？",
                                 btn_list: ["取消", "提醒我"] });
    },

    remind: function () {
        if (!page.sid) {
            page.post("JTN_login");
            return;
        }
        var form = new URLSearchParams({ sid: page.sid, id: String(page.remindedActivity || "") });
        fetch("/act/remind.set", { method: "POST", body: form })
            .then(function (answer) { return answer.json(); })
            .then(function (reply) { page.show("answer", reply.message); })
            .catch(function () { page.show("answer", "网络不太好，请稍后再试"); });
    }
};

if (window.rovaneBridge) {
    window.rovaneBridge.registerHandler("native_to_js", function (text, reply) {
        var message = JSON.parse(text);
        page.received.push(message);
        var content = message.data.content;
        if (message.data.event_id === "NTJ_init") {
            page.sid = content.sid || "";
            page.show("greeting", content.sid ? "已登录，欢迎参加活动" : "登录后参加活动");
        }
        var result = content.alert_reulst || {};
        if (message.data.event_id === "NTJ_Alert_result" && result.alert_id === "remind" && result.click_index === 1)
            page.remind();
        if (page.onMessage)
            page.onMessage(message, reply);
    });
}
