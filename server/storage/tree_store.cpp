/*
 * Stores the JSON tree as one row per document, found by its first two keys, with the device and
 * user name in columns of their own. Shorter paths are gathered from many rows or split into them;
 * longer ones read or rewrite part of one document. Writes also update or drop the kept marks, a
 * bounded copy in memory of devices and names. Writing above or inside a document takes several
 * statements, so it belongs in a transaction.
 */
#include "server/storage/tree_store.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "server/storage/normal_text.hpp"
#include "server/storage/refusal.hpp"

namespace gw::server {
namespace {

constexpr std::string_view userNameKey = "userName";

std::string TextOf(const Json* node) {
    return node ? ToText(*node) : "null";
}

/// The root and the key, told apart by the root's length whatever either holds.
std::string MarksKey(const std::string& root, const std::string& key) {
    // "ab" with "c" gives "2:abc", while "a" with "bc" gives "1:abc".
    return std::to_string(root.size()) + ':' + root + key;
}

}  // namespace

Document Document::From(Json value, std::size_t maxBytes) {
    Normalize(value, documentDepth);
    // Device and name are kept as JSON text, so the name Ann keeps its quotes and a missing one is
    // null.
    Document document{ToText(value), TextOf(FindChild(value, deviceKey)), TextOf(FindChild(value, userNameKey))};
    // Measured after normalising, so spaces and nulls in the input do not count.
    Require(document.body.size() <= maxBytes, Status::Invalid);
    return document;
}

std::optional<Document> Document::FromNormalText(std::string_view text) {
    const std::optional<ChildTexts> children = SplitNormalObject(text, documentDepth);
    if (!children) return {};
    const auto textOf = [&](std::string_view key) {
        return std::string(children->contains(key) ? children->at(key) : "null");
    };
    return Document{std::string(text), textOf(deviceKey), textOf(userNameKey)};
}

TreeStore::TreeStore(Sql& sql) : sql(sql) {
    sql.Run(
        "CREATE TABLE IF NOT EXISTS documents (root TEXT NOT NULL, key TEXT NOT NULL, isShipped INTEGER NOT NULL, "
        "userName TEXT, device TEXT NOT NULL, body TEXT NOT NULL, UNIQUE (root, key))");
    sql.Run("CREATE INDEX IF NOT EXISTS documentsByUserName ON documents (userName) WHERE userName IS NOT NULL");
}

std::string TreeStore::Read(PathView path) {
    if (path.size() < documentDepth) return ToText(Gather(path));
    const PathView inner = path.subspan(documentDepth);
    // The device has its own column, so asking for it alone spares fetching and parsing the body.
    const bool isDevice = inner.size() == 1 && inner[0] == deviceKey;
    Rows rows = isDevice ? sql.Query("SELECT device FROM documents WHERE root = ? AND key = ?", path[0], path[1])
                         : sql.Query("SELECT body FROM documents WHERE root = ? AND key = ?", path[0], path[1]);
    if (!rows.Next()) return "null";
    std::string text = rows.Text(0);
    bytesFetched += text.size();
    return isDevice || inner.empty() ? text : TextOf(Find(Parse(std::move(text)), inner));
}

// Keeps the last body parsed, so repeated reads within one document parse it once. The whole text
// is compared, so a changed document is not mistaken for the old one. The reference holds until
// another body is parsed.
const Json& TreeStore::Parse(std::string body) {
    if (!parsed || body != parsedBody) {
        parsed = std::make_shared<const Json>(ParseJson(body));
        parsedBody = std::move(body);
    }
    return *parsed;
}

Json TreeStore::Gather(PathView path) {
    Rows rows = path.empty() ? sql.Query("SELECT root, key, body FROM documents")
                             : sql.Query("SELECT root, key, body FROM documents WHERE root = ?", path[0]);
    Json node;
    while (rows.Next()) (path.empty() ? node[rows.Text(0)] : node)[rows.Text(1)] = ParseJson(rows.Text(2));
    // Turns rows keyed "0" to "n" back into an array. With no rows the node stays null.
    Normalize(node, path.size());
    return node;
}

void TreeStore::Write(PathView path, Json value, std::size_t maxDocumentBytes) {
    if (path.empty()) throw Refusal(Status::Invalid, "the root cannot be replaced");
    if (path.size() < documentDepth) {
        Normalize(value, path.size());
        if (!value.is_null() && !value.is_structured()) throw Refusal(Status::Invalid, "a top node needs children");
        // The delete below takes every document under the root, so the marks are not dropped one
        // by one.
        ForgetMarks();
        sql.Run("DELETE FROM documents WHERE root = ?", path[0]);
        for (const auto& child : value.items())
            Write(path[0], child.key(), Document::From(child.value(), maxDocumentBytes));
        return;
    }
    Write(path[0], path[1], Merge(path, std::move(value), maxDocumentBytes));
}

Document TreeStore::Merge(PathView path, Json value, std::size_t maxDocumentBytes) {
    // A missing document reads as null, which Assign builds upon. If nothing is left afterwards,
    // the body is "null" and Write deletes the row.
    Json document = ParseJson(Read(path.first(documentDepth)));
    Assign(document, path.subspan(documentDepth), std::move(value));
    return Document::From(std::move(document), maxDocumentBytes);
}

// `isNameStored` is the caller's word that the row already has this name. Setting isShipped to 0
// marks the document as changed here, and WriteShipped then leaves it alone.
void TreeStore::Write(const std::string& root, const std::string& key, const Document& document, bool isNameStored) {
    if (document.body == "null") {
        sql.Run("DELETE FROM documents WHERE root = ? AND key = ?", root, key);
        return ForgetMarksOf(root, key);
    }
    sql.Run(
        "INSERT INTO documents (root, key, isShipped, device, body) VALUES (?1, ?2, 0, ?3, ?4) "
        "ON CONFLICT (root, key) DO UPDATE SET isShipped = 0, device = ?3, body = ?4",
        root, key, document.device, document.body);
    // Apart from the rest, so that a save which keeps the name leaves the index alone.
    if (root == usersKey && !isNameStored) {
        // IS NOT treats NULL as a value: with != a new row, whose name is NULL, would never get
        // one.
        sql.Run("UPDATE documents SET userName = ?3 WHERE root = ?1 AND key = ?2 AND userName IS NOT ?3", root, key,
                document.userName);
    }
    // A document that is not a player's record has no name in the index, which reads as empty.
    if (mostKeptMarks > 0)
        KeepMarksOf(root, key, {document.device, root == usersKey ? document.userName : std::string()});
}

std::optional<StoredMarks> TreeStore::MarksOf(const std::string& root, const std::string& key) {
    if (mostKeptMarks > 0) {
        if (const auto kept = keptMarks.find(MarksKey(root, key)); kept != keptMarks.end()) return kept->second;
    }
    Rows rows = sql.Query("SELECT device, userName FROM documents WHERE root = ? AND key = ?", root, key);
    // Absence is not remembered, so a document made later by any connection is found.
    if (!rows.Next()) return {};
    StoredMarks marks{rows.Text(0), rows.Text(1)};
    KeepMarksOf(root, key, marks);
    return marks;
}

void TreeStore::KeepMarks(std::size_t most) {
    mostKeptMarks = most;
    ForgetMarks();
}

void TreeStore::ForgetMarksIfChangedElsewhere() {
    // Moves when another connection commits; this one's own writes keep the marks right
    // themselves. The version is held apart from Store's, so neither check hides a change from the
    // other.
    const std::int64_t version = sql.Integer("PRAGMA data_version");
    if (std::exchange(keptMarksVersion, version) != version) ForgetMarks();
}

void TreeStore::ForgetMarksOf(const std::string& root, const std::string& key) {
    if (mostKeptMarks > 0) keptMarks.erase(MarksKey(root, key));
}

void TreeStore::KeepMarksOf(const std::string& root, const std::string& key, StoredMarks marks) {
    if (mostKeptMarks == 0) return;
    // Beyond its bound it starts afresh: the players who save often are soon back.
    if (keptMarks.size() >= mostKeptMarks) ForgetMarks();
    keptMarks.insert_or_assign(MarksKey(root, key), std::move(marks));
}

void TreeStore::WriteShipped(const std::string& root, const std::string& key, const Document& document) {
    if (document.body == "null") return;
    // Replaces a row only while it is still a shipped one and its body differs, so a document
    // changed through Write stays.
    sql.Run(
        "INSERT INTO documents (root, key, isShipped, device, body) VALUES (?1, ?2, 1, ?3, ?4) "
        "ON CONFLICT (root, key) DO UPDATE SET device = ?3, body = ?4 WHERE isShipped AND body != ?4",
        root, key, document.device, document.body);
    // It may or may not have replaced what was stored.
    ForgetMarksOf(root, key);
}

bool TreeStore::UserNameExists(std::string_view name, std::string_view exceptKey) {
    // Names are stored as JSON text, so the bare name needs its quotes first.
    return sql.Integer("SELECT 1 FROM documents WHERE userName = ? AND key != ?", ToText(name), exceptKey) != 0;
}

// `nameText` is JSON text already. A record that holds the name passes even if others share it;
// what counts is taking a name anew while another record has it.
bool TreeStore::IsNameTakenFrom(std::string_view key, std::string_view nameText) {
    // Only the records under "Users" have a name in the index, and an unnamed one has the text null.
    return nameText != "null" && sql.Integer(
                                     "SELECT 1 FROM documents WHERE userName = ?1 AND key != ?2 AND NOT EXISTS "
                                     "(SELECT 1 FROM documents WHERE userName = ?1 AND key = ?2)",
                                     nameText, key) != 0;
}

}  // namespace gw::server
