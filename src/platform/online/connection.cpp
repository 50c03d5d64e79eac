/*
 * Queues requests and sends them in `Flush`, then matches what comes back by call id and link
 * number. `Poll` sets the order of a frame: it collects arrivals, runs the frame observers,
 * delivers, expires old calls and sends last, so that requests made by callbacks still leave in
 * the same frame. Calls and links take their numbers from one rising counter, so a number never
 * means two things, except that a GET uses its id as its link. Observers and replies may make new
 * calls at any point, so lists are taken out or copied before callbacks run.
 */
#include "platform/online/connection.hpp"

#include <algorithm>

#include "platform/online/fields.hpp"
#include "server/storage/tree.hpp"

namespace gw::online {
namespace {

constexpr double callSeconds = 10;

/// The game retries a failed call at once; this keeps that from becoming a connection attempt every frame.
constexpr double reopenSeconds = 1;

Status ParseStatus(const nlohmann::json& name) {
    const auto found = std::ranges::find(statusNames, name.get<std::string>());
    // The position in `statusNames` becomes the enum value, so both must keep the same order.
    return found == statusNames.end() ? Status::Invalid : static_cast<Status>(found - statusNames.begin());
}

}  // namespace

void Connection::Call(Json request, Reply onDone) {
    // Must equal the number that `Add` hands out next, so nothing may take a number in between.
    request["id"] = lastNumber + 1;
    std::string text = server::ToText(request);
    if (text.size() > maxRequestBytes) return Fail(Status::Invalid, std::move(onDone));
    waitingCalls.push_back({Add(std::move(onDone)), std::move(text)});
}

void Connection::Get(std::string path, Reply onDone) {
    waitingGets.push_back({Add(std::move(onDone)), std::move(path)});
}

void Connection::Fail(Status status, Reply onDone) {
    // Link 0 matches a call that was never sent, so `Deliver` accepts this like a real answer in
    // the next `Poll`.
    waitingFailures.push_back({0, Add(std::move(onDone)), status});
}

int Connection::Add(Reply onDone) {
    // Rising ids keep the map in order of age, which `ExpireCalls` relies on.
    pending[++lastNumber].onDone = std::move(onDone);
    return lastNumber;
}

void Connection::Poll(double time) {
    now = time;
    Collect();
    std::vector<Incoming> batch = std::exchange(ready, {});
    // Links race each other. Sorting them keeps a run on virtual time repeatable.
    std::ranges::stable_sort(batch, {}, &Incoming::link);
    for (const Observer& observer : observers) {
        if (observer.onFrame) observer.onFrame();
    }
    for (Incoming& incoming : batch) Deliver(incoming);
    // Comes after delivery, so an answer that arrives in the frame of its deadline still counts.
    ExpireCalls();
    Flush();
}

void Connection::Settle(std::chrono::seconds patience) {
    Flush();
    if (pending.empty()) return;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Only marks calls as answered; their replies run in the next `Poll`.
    while (std::ranges::any_of(pending, [](const auto& call) { return call.second.isAwaited; })) {
        if (!transport->inbox.Wait(deadline)) break;
        Collect();
    }
    // Calls that outlasted the wait do not hold up a later `Settle`, but can still be answered.
    for (auto& [id, call] : pending) call.isAwaited = false;
}

void Connection::Flush() {
    for (Incoming& failure : std::exchange(waitingFailures, {})) ready.push_back(std::move(failure));
    for (Outgoing& get : std::exchange(waitingGets, {})) {
        transport->Get(get.id, std::move(get.text));
        MarkSent(get.id, get.id);
    }
    if (!IsOpen() && now >= reopenTime) {
        const auto needsLink = [](const Observer& observer) { return observer.needsLink && observer.needsLink(); };
        if (!waitingCalls.empty() || std::ranges::any_of(observers, needsLink)) OpenLink();
    }
    if (IsOpen()) {
        for (Outgoing& call : std::exchange(waitingCalls, {})) {
            transport->Send(link, std::move(call.text));
            MarkSent(call.id, link);
        }
    }
    for (auto& [id, call] : pending) {
        // Unsent calls get a deadline too, so time without a link counts. A call first flushed at
        // 4 runs out in the first `Poll` at 14 or later.
        if (!call.deadline) call.deadline = now + callSeconds;
    }
}

void Connection::OpenLink() {
    link = ++lastNumber;
    transport->Open(link);
    // Empties the queue so that calls made in `onOpen` come first. With 7 and 8 waiting, the link
    // becomes 9, a call made in `onOpen` becomes 10, and the order sent is 10, 7, 8.
    std::vector<Outgoing> earlier = std::exchange(waitingCalls, {});
    for (const Observer& observer : observers) {
        if (observer.onOpen) observer.onOpen();
    }
    std::ranges::move(earlier, std::back_inserter(waitingCalls));
}

void Connection::MarkSent(int id, int onLink) {
    Pending& call = pending.at(id);
    call.link = onLink;
    // A link whose end has been seen but not yet delivered will answer nothing more.
    call.isAwaited =
        std::ranges::none_of(ready, [&](const Incoming& seen) { return seen.link == onLink && seen.IsEnd(); });
}

void Connection::Collect() {
    for (const Arrival& arrival : transport->inbox.Take()) {
        const Incoming& incoming = ready.emplace_back(Decode(arrival));
        for (auto& [id, call] : pending) {
            // The end of a link settles all its calls, an answer only its own.
            if (call.link == incoming.link && (incoming.IsEnd() || id == incoming.id)) call.isAwaited = false;
        }
    }
}

Connection::Incoming Connection::Decode(const Arrival& arrival) const {
    // A link number found among the pending calls can only be that of a GET, whose text is passed
    // on unparsed.
    const bool isGet = pending.contains(arrival.link);
    if (isGet || arrival.isEnd) {
        return {arrival.link, isGet ? arrival.link : 0, arrival.isEnd ? Status::Unreachable : Status::Ok, arrival.text};
    }
    try {
        Json message = server::ParseJson(arrival.text);
        if (message.contains("event")) return {arrival.link, 0, Status::Ok, std::move(message)};
        return {arrival.link, message.at("id").get<int>(), ParseStatus(message.at("status")),
                std::move(message["value"])};
    } catch (const std::exception&) {
        // Id 0 with a failed status reads as the end of the link, so `Deliver` drops it.
        return {arrival.link, 0, Status::Unreachable};  // Whatever is at the other end, it is not our server.
    }
}

void Connection::Deliver(Incoming& incoming) {
    if (incoming.id != 0) {
        const auto call = pending.find(incoming.id);
        // Rejects an answer that names a call sent on another link or not sent yet.
        if (call != pending.end() && call->second.link == incoming.link) {
            Finish(incoming.id, incoming.status, std::move(incoming.value));
        }
    } else if (incoming.link == link && incoming.IsEnd()) {
        DropLink(Status::Unreachable);
    } else if (incoming.link == link) {
        Announce(incoming.value);
    }
}

void Connection::Announce(Json& event) {
    Json& events = TextField(event, "event") == "batch" ? event["events"] : event;
    // A single event is wrapped in an array of one, so that both kinds share the loop. In a batch,
    // all observers hear one event before the next.
    for (Json& each : events.is_array() ? events : Json::array({std::move(event)})) {
        for (const Observer& observer : observers) {
            if (observer.onEvent) observer.onEvent(each);
        }
    }
}

void Connection::Finish(int id, Status status, Json value) {
    // Taken out first, so the callback can add calls and this one cannot finish twice. An unknown
    // id does nothing.
    const auto call = pending.extract(id);
    if (call && call.mapped().onDone) call.mapped().onDone(status, value);
}

void Connection::DropLink(Status reason) {
    // Cleared before the observers run, so that they see a closed connection. Calls not yet sent
    // have link 0 and stay queued for the next link.
    const int lost = std::exchange(link, 0);
    transport->Close(lost);
    reopenTime = now + reopenSeconds;
    std::vector<int> ids;
    for (const auto& [id, call] : pending) {
        if (call.link == lost) ids.push_back(id);
    }
    // Runs before the failed replies, so a connected chat session has ended by then and ignores
    // its own.
    for (const Observer& observer : observers) {
        if (observer.onLost) observer.onLost();
    }
    for (const int id : ids) Finish(id, reason);
}

void Connection::ExpireCalls() {
    // The oldest call is the first to run out.
    while (!pending.empty()) {
        const auto& [id, call] = *pending.begin();
        // Without a deadline the call was added after the last `Flush`, and so were all behind it.
        if (!call.deadline || now < *call.deadline) return;
        if (IsOpen() && call.link == link) {
            // The server answers in order, so all behind this call are stuck too; and after a sign-in that is
            // answered late, the two ends would disagree on who is signed in.
            DropLink(Status::TimedOut);
        } else {
            transport->Close(call.link);
            // If the text stayed queued, a later `Flush` would send it and `MarkSent` would throw
            // on the missing id.
            std::erase_if(waitingCalls, [expired = id](const Outgoing& waiting) { return waiting.id == expired; });
            Finish(id, Status::TimedOut);
        }
    }
}

}  // namespace gw::online
