#pragma once

#include <deque>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "server/service/client.hpp"
#include "server/service/service_options.hpp"
#include "server/service/write_queue.hpp"
#include "server/storage/chat_store.hpp"

namespace gw::server {

/// Serves the chat. A room is one channel of one region.
class ChatService {
public:
    ChatService(const ServiceOptions& options, ChatStore& history, WriteQueue& writes, Post post);

    void Join(const Request& request);
    void Leave(const Request& request);
    void Subscribe(const Request& request);
    void Unsubscribe(const Request& request);
    void Publish(const Request& request);

    /// Sends at once what this client is still owed.
    void Flush(Client& client);

    /// Takes a client out of the chat. False if it was not in it.
    bool Remove(Client& client);

private:
    struct Member {
        Client* client;
        std::string region;
        std::string sender;
        std::set<std::string> rooms;
        std::vector<Frame> owed;
    };

    Member& MemberOf(const Request& request);
    void LeaveRoom(Member& member, const std::string& room);
    void Broadcast(const std::string& room, const Frame& frame);
    void ServeSome();

    const ServiceOptions& options;
    ChatStore& history;
    WriteQueue& writes;
    Post post;
    RateLimiter messagesByUser;
    std::unordered_map<Client*, Member> members;
    std::unordered_map<std::string, std::unordered_set<Member*>> rooms;
    /// Who is owed messages. Only looked up in `members`, because some may have gone.
    std::deque<Client*> due;
};

}  // namespace gw::server
