#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/storage/sql.hpp"
#include "server/storage/tree.hpp"

namespace gw::server {

inline constexpr std::string_view usersKey = "Users";
inline constexpr std::string_view deviceKey = "lastDeviceID";
inline constexpr std::size_t documentDepth = 2;

/// A node two keys below the root, such as a player's record, ready to be stored. The fields are JSON texts.
struct Document {
    /// Refuses what `Normalize` does, and a body larger than `maxBytes`.
    static Document From(Json value, std::size_t maxBytes = std::string::npos);
    /// The same at a fraction of the cost, for text that needs no change. Nothing for any other.
    static std::optional<Document> FromNormalText(std::string_view text);

    std::string body;
    // These repeat two keys of the body, so that the commonest questions need no parsing.
    std::string device;
    std::string userName;
};

/// What the rules ask of a stored document, read in one look.
struct StoredMarks {
    std::string device;
    /// Empty when the document is not a player's record.
    std::string userName;
};

/// The JSON tree on disk, a document to a row.
class TreeStore {
public:
    explicit TreeStore(Sql& sql);

    /// The node as JSON text; "null" when it is missing.
    std::string Read(PathView path);

    /// Replaces a node. Call inside a transaction. Refuses the root, a plain value just below it, and a document
    /// that would be larger than `maxDocumentBytes`.
    void Write(PathView path, Json value, std::size_t maxDocumentBytes = std::string::npos);
    /// With `isNameStored` the stored document has this one's name already, and the index of names is left alone.
    void Write(const std::string& root, const std::string& key, const Document& document, bool isNameStored = false);

    /// Nothing when no document is stored under these keys.
    std::optional<StoredMarks> MarksOf(const std::string& root, const std::string& key);

    /// From here on keeps what this connection last read or stored of the marks of up to `most` documents, so that
    /// `MarksOf` asks the file only about the others. Only for the one connection that writes the documents: it must
    /// call `ForgetMarksIfChangedElsewhere` at the start of each transaction, and `ForgetMarks` when one fails.
    void KeepMarks(std::size_t most);
    void ForgetMarks() { keptMarks.clear(); }
    /// Drops the kept marks if another connection has committed since the last call. Inside a transaction, which
    /// keeps the others out until it ends.
    void ForgetMarksIfChangedElsewhere();

    /// The document at the first two keys of `path` once `value` has replaced the node at the path, which is below it.
    Document Merge(PathView path, Json value, std::size_t maxDocumentBytes = std::string::npos);

    /// Writes a document that comes with the game, unless `Write` has changed it since.
    void WriteShipped(const std::string& root, const std::string& key, const Document& document);

    /// Whether a player's record other than the one under `exceptKey` has this name.
    bool UserNameExists(std::string_view name, std::string_view exceptKey = {});

    /// Whether a record other than the one under `key` has this name, given as JSON text, and that one has not. Names
    /// that two players shared before they had to differ stay theirs.
    bool IsNameTakenFrom(std::string_view key, std::string_view nameText);

    /// A running total of the stored text that was fetched: a measure of the work done.
    std::size_t BytesFetched() const { return bytesFetched; }

private:
    const Json& Parse(std::string body);
    Json Gather(PathView path);
    void KeepMarksOf(const std::string& root, const std::string& key, StoredMarks marks);
    void ForgetMarksOf(const std::string& root, const std::string& key);

    Sql& sql;
    std::size_t bytesFetched = 0;
    /// The last document parsed. A profile's reads, and a record's listeners, come one after the other.
    std::string parsedBody;
    std::shared_ptr<const Json> parsed;
    /// None are kept while it is 0.
    std::size_t mostKeptMarks = 0;
    std::unordered_map<std::string, StoredMarks> keptMarks;
    /// The file's count of others' commits when the marks were last found current.
    std::int64_t keptMarksVersion = -1;
};

}  // namespace gw::server
