// Global atoms and the packed DDE parameters.
#include "platform/system.h"
#include "text_compare.h"
#include "widget_text.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

// The two maps mirror each other: byName leads from the case-folded text to the atom, byAtom from
// the atom to the text as first added and its use count. Both must change together under the lock.
struct AtomTable {
    std::mutex lock;
    std::map<std::string, ATOM> byName;
    std::map<ATOM, std::pair<std::string, int>> byAtom;
    ATOM next = 0xC000;
};

AtomTable& atoms() {
    static AtomTable table;
    return table;
}

struct PackedPair {
    std::uintptr_t low;
    std::uintptr_t high;
};

} // namespace

ATOM GlobalAddAtom(const char* name) {
    if (name == nullptr || *name == '\0')
        return 0;
    AtomTable& table = atoms();
    std::lock_guard guard(table.lock);
    std::string key = platform::foldCase(name);
    // Adding "Foo" and then "FOO" gives the same atom with a count of 2, and the stored spelling
    // stays "Foo".
    if (auto found = table.byName.find(key); found != table.byName.end()) {
        ++table.byAtom[found->second].second;
        return found->second;
    }
    // Numbers of deleted atoms are not used again, so 0xC000 to 0xFFFE allow 16383 new names;
    // after that, only names already present succeed.
    if (table.next == 0xFFFF)
        return 0;
    ATOM atom = table.next++;
    table.byName.emplace(key, atom);
    table.byAtom.emplace(atom, std::make_pair(std::string(name), 1));
    return atom;
}

ATOM GlobalFindAtom(const char* name) {
    if (name == nullptr)
        return 0;
    AtomTable& table = atoms();
    std::lock_guard guard(table.lock);
    auto found = table.byName.find(platform::foldCase(name));
    return found == table.byName.end() ? 0 : found->second;
}

UINT GlobalGetAtomName(ATOM atom, char* buffer, int size) {
    AtomTable& table = atoms();
    std::lock_guard guard(table.lock);
    auto found = table.byAtom.find(atom);
    if (found == table.byAtom.end()) {
        if (buffer != nullptr && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(
        platform::copyToBuffer(QByteArray::fromStdString(found->second.first), buffer, size));
}

ATOM GlobalDeleteAtom(ATOM atom) {
    AtomTable& table = atoms();
    std::lock_guard guard(table.lock);
    auto found = table.byAtom.find(atom);
    // The result is reversed from the other calls: the atom itself means failure, 0 means success.
    if (found == table.byAtom.end())
        return atom;
    if (--found->second.second == 0) {
        // The name goes first, since its key is computed from the text that the byAtom entry owns.
        table.byName.erase(platform::foldCase(found->second.first));
        table.byAtom.erase(found);
    }
    return 0;
}

LPARAM PackDDElParam(UINT, std::uintptr_t low, std::uintptr_t high) {
    // The lParam is the address of a heap pair, so it means something only inside this process and
    // must be freed exactly once. Unpacking does not free it.
    return reinterpret_cast<LPARAM>(new PackedPair{low, high});
}

BOOL UnpackDDElParam(UINT, LPARAM packed, std::uintptr_t* low, std::uintptr_t* high) {
    if (packed == 0)
        return FALSE;
    const auto* pair = reinterpret_cast<const PackedPair*>(packed);
    if (low != nullptr)
        *low = pair->low;
    if (high != nullptr)
        *high = pair->high;
    return TRUE;
}

BOOL FreeDDElParam(UINT, LPARAM packed) {
    delete reinterpret_cast<PackedPair*>(packed);
    return TRUE;
}
