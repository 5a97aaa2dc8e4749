// The page's side of the bridge, put into every document before the page's own scripts run. The
// channel's library comes first, inside the same function, so that the page sees only
// `window.rovaneBridge`, and that only when the program has opened the channel for this address.
(function () {
    "use strict";
    if (typeof qt === "undefined" || !qt.webChannelTransport)
        return;

    /* CHANNEL LIBRARY */

    var handlers = {};
    var waiting = {};
    var outbox = [];
    var replies = {};
    var nextCallId = 1;
    var endpoint = null;

    // A call of a handler that the page has not registered yet waits for it.
    function deliver(name, data, callId) {
        var handler = handlers[name];
        if (!handler) {
            (waiting[name] = waiting[name] || []).push([data, callId]);
            return;
        }
        var answered = false;
        handler(data, function (answer) {
            if (answered || callId <= 0)
                return;
            answered = true;
            endpoint.answerCall(callId, answer === undefined ? null : answer);
        });
    }

    function send(name, data, callback) {
        var callId = 0;
        if (typeof callback === "function") {
            callId = nextCallId++;
            replies[callId] = callback;
        }
        var message = [name, data === undefined ? null : data, callId];
        if (endpoint)
            endpoint.post(message[0], message[1], message[2]);
        else
            outbox.push(message);
    }

    window.rovaneBridge = Object.freeze({
        registerHandler: function (name, handler) {
            handlers[name] = handler;
            var held = waiting[name] || [];
            delete waiting[name];
            held.forEach(function (call) { deliver(name, call[0], call[1]); });
        },
        callHandler: function (name, data, callback) { send(name, data, callback); }
    });

    new QWebChannel(qt.webChannelTransport, function (channel) {
        endpoint = channel.objects.bridge;
        endpoint.called.connect(deliver);
        endpoint.answered.connect(function (callId, data) {
            var callback = replies[callId];
            delete replies[callId];
            if (callback)
                callback(data);
        });
        outbox.splice(0).forEach(function (message) { endpoint.post(message[0], message[1], message[2]); });
        endpoint.ready();
        document.dispatchEvent(new Event("rovanebridgeready"));
    });
})();
