#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "server/service/client.hpp"
#include "server/service/write_queue.hpp"
#include "server/storage/tree_store.hpp"

namespace gw::server {

/// Serves reads of the tree, writes to it and its listeners.
class TreeService {
public:
    TreeService(TreeStore& tree, WriteQueue& writes) : tree(tree), writes(writes) {}

    void Read(const Request& request);
    void Write(const Request& request);
    void FindName(const Request& request);
    void Listen(const Request& request);
    void Unlisten(const Request& request);

    /// Tells the listeners whose value has changed, after a write at this path.
    void Refresh(PathView written);

    void Forget(Client& client);

private:
    struct Watch {
        std::size_t valueHash = 0;
        std::set<std::pair<Client*, std::uint64_t>> listeners;
    };

    /// A write as the writer's thread makes it, with its own store.
    using Apply = std::function<void(TreeStore&)>;

    static Apply PrepareWrite(const std::string& userId, const Path& path, Json value);
    static Apply PrepareRecord(const std::string& userId, const Path& path, Document document);
    void Report(const Path& path, Watch& watch);
    void Remove(Client& client, std::uint64_t key, const Path& path);

    TreeStore& tree;
    WriteQueue& writes;
    std::map<Path, Watch> watches;
    std::unordered_map<Client*, std::map<std::uint64_t, Path>> listenersByClient;
};

}  // namespace gw::server
