#pragma once

#include <deque>

#include <gmock/gmock.h>

#include "server/network/server.hpp"
#include "support/online_player.hpp"
#include "support/temp_folder.hpp"

namespace gw::server {

using online::OnlinePlayer;
using online::Status;

/// A real server on a loopback port, and real clients that each have a device of their own.
class ServerTest : public testing::Test {
protected:
    ServerTest() { Restart(); }

    /// With `options` as they now stand, on the same port.
    void Restart() {
        server.reset();
        server.emplace(options);
        options.port = server->Port();
    }

    OnlinePlayer& NewPlayer(online::ServicesOptions client = {}) {
        client.dataFolder = folder.Path() / std::to_string(players.size());
        if (client.serverUrl.empty()) client.serverUrl = server->Url();
        return players.emplace_back(client);
    }

    TempFolder folder;
    ServerOptions options{.service = {.dataFolder = folder.Path() / "server",
                                      .assetsFolder = online::testAssets,
                                      .quickAndUnsafe = true}};
    std::optional<Server> server;
    std::deque<OnlinePlayer> players;
};

}  // namespace gw::server
