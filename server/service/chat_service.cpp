/*
 * Keeps who is in which chat room, stores published messages and hands them to subscribers.
 * `members` owns the entries and `rooms` points into them, so a member's own set of rooms and
 * `rooms` must change together. A published message goes through the write queue, then `Broadcast`
 * adds it to what each subscriber is owed, and `ServeSome` sends that in posted turns. `Flush`
 * sends one client's share early.
 */
#include "server/service/chat_service.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace gw::server {
namespace {

constexpr std::size_t maxSenderBytes = 256;

/// A message to a full room goes out this many players at a time, so that saves are served in between. Handing a
/// message to a player's socket thread takes a fraction of a microsecond.
constexpr int membersPerTurn = 1024;

// Region "eu" and channel "5" give "eu/5". `Join` admits three regions, none with a slash, so
// rooms of different regions cannot collide even if a channel name holds one.
std::string RoomOf(const std::string& region, const std::string& channel) {
    Require(!channel.empty() && channel.size() <= online::maxChannelNameBytes, Status::Invalid);
    return region + '/' + channel;
}

}  // namespace

ChatService::ChatService(const ServiceOptions& options, ChatStore& history, WriteQueue& writes, Post post)
    : options(options),
      history(history),
      writes(writes),
      post(std::move(post)),
      messagesByUser(options.limits.chatMessages) {}

void ChatService::Join(const Request& request) {
    const std::string& region = request.Text("region");
    const std::string& sender = request.Text("sender");
    // The dash is part of the check: without it user "12" could send as "123-Bob".
    Require(sender.starts_with(request.UserId() + '-'), Status::Denied);
    // Refused rather than cut: the name was checked whole, and a cut one could read as another player's.
    Require(sender.size() <= maxSenderBytes, Status::Invalid);
    Require(region == "asia" || region == "eu" || region == "us", Status::Invalid);
    // Comes after the checks, so a refused join keeps the old membership. Without it, `emplace`
    // would find the client's old entry and leave it unchanged.
    Remove(*request.client);
    members.emplace(request.client.get(), Member{request.client.get(), region, sender});
    request.Succeed();
}

void ChatService::Leave(const Request& request) {
    Remove(*request.client);
    request.Succeed();
}

void ChatService::Subscribe(const Request& request) {
    Member& member = MemberOf(request);
    const std::string room = RoomOf(member.region, request.Text("channel"));
    // Subscribing again to a room already held is allowed even at the limit, since it adds
    // nothing.
    Require(member.rooms.size() < online::maxChannelsPerPlayer || member.rooms.contains(room), Status::Invalid);
    // Read before either set changes, so a read that throws leaves no subscription behind.
    const std::vector<std::string> messages = history.History(room);
    member.rooms.insert(room);
    // Storing the address is sound because an `unordered_map` does not move its elements when it
    // grows.
    rooms[room].insert(&member);
    // The stored messages are JSON text already, so joining them makes an array; an empty history
    // gives "[]".
    request.Succeed(fmt::format("[{}]", fmt::join(messages, ",")));
}

void ChatService::Unsubscribe(const Request& request) {
    Member& member = MemberOf(request);
    const std::string room = RoomOf(member.region, request.Text("channel"));
    // `LeaveRoom` relies on the room being there, so it is called just for a room the member
    // really held.
    if (member.rooms.erase(room) != 0) LeaveRoom(member, room);
    request.Succeed();
}

void ChatService::Publish(const Request& request) {
    const Member& member = MemberOf(request);
    const std::string& channel = request.Text("channel");
    const std::string& payload = request.Text("payload");
    const std::string room = RoomOf(member.region, channel);
    Require(member.rooms.contains(room), Status::Denied);
    Require(payload.size() <= online::maxChatPayloadBytes, Status::Invalid);
    // Taken last, so that a message refused for another reason costs no allowance.
    Require(messagesByUser.Take(request.UserId(), options.clock()), Status::RateLimited);

    // The sender is the one checked in `Join`, not a field of this request.
    const std::string message = ToText({{"sender", member.sender}, {"payload", payload}});
    const Frame frame =
        MakeFrame(fmt::format(R"({{"event":"message","channel":{},"message":{}}})", ToText(channel), message));
    // A failing disk costs the message its place in the history, but does not silence the chat.
    writes.Add([=](Store& store) { store.chat.Append(room, message); },
               [=, this, client = request.client, answer = request.answer](Status) {
                   // `Broadcast` only queues. The flush then sends the publisher its own copy
                   // ahead of the answer, and does nothing if the client has left the chat
                   // meanwhile.
                   Broadcast(room, frame);
                   Flush(*client);
                   answer(Status::Ok, {});
               });
}

// The client may stay in `due` after this, and may be added a second time; its extra turns then
// find nothing owed.
void ChatService::Flush(Client& client) {
    const auto member = members.find(&client);
    if (member == members.end()) return;
    for (Frame& frame : member->second.owed) client.Deliver(std::move(frame));
    member->second.owed.clear();
}

bool ChatService::Remove(Client& client) {
    const auto member = members.find(&client);
    if (member == members.end()) return false;
    // Must precede the erase, because the rooms point at this entry.
    for (const std::string& room : member->second.rooms) LeaveRoom(member->second, room);
    members.erase(member);
    return true;
}

ChatService::Member& ChatService::MemberOf(const Request& request) {
    const auto member = members.find(request.client.get());
    Require(member != members.end(), Status::Denied);
    return member->second;
}

// The room must exist and hold the member. An emptied room is dropped, so `rooms` does not grow
// with every channel ever used. The member's own set is left to the caller, as `Remove` is
// iterating over it.
void ChatService::LeaveRoom(Member& member, const std::string& room) {
    const auto subscribers = rooms.find(room);
    subscribers->second.erase(&member);
    if (subscribers->second.empty()) rooms.erase(subscribers);
}

void ChatService::Broadcast(const std::string& room, const Frame& frame) {
    const auto subscribers = rooms.find(room);
    if (subscribers == rooms.end()) return;
    // A non-empty `due` means that a turn is already posted, so one chain of turns serves all
    // rooms.
    if (due.empty()) post([this] { ServeSome(); });
    for (Member* member : subscribers->second) {
        // A member who is owed something is in `due` already.
        if (member->owed.empty()) due.push_back(member->client);
        member->owed.push_back(frame);
    }
}

// With 2500 clients due, the turns take 1024, 1024 and 452.
void ChatService::ServeSome() {
    for (int served = 0; served < membersPerTurn && !due.empty(); ++served) {
        // The lookup comes before the pointer is followed, as the client may no longer exist.
        if (members.contains(due.front())) Flush(*due.front());
        due.pop_front();
    }
    if (!due.empty()) post([this] { ServeSome(); });
}

}  // namespace gw::server
